#!/bin/sh
# Checks an installation of Vessant 3 under PREFIX as a user would meet it: every file in
# its place, the libraries found, the calendar finding its help program, language modules
# and locations.ini from where it is installed, the calendar drawing its months without a
# display, DataCarry answering, and `vessant day` answering as the built program does.
# Usage: check-installed.sh PREFIX REFERENCE [DATA-FILE-NAME...]
#   REFERENCE  the output of the built `vessant day 2024-04-22 --place Jerusalem`
#   DATA-FILE-NAME  the files expected in PREFIX/share/vessant3 (Vessant3_0d.lng, ...)
# Runs with /bin/sh and the tools of a minimal Debian root; prints what it checked and
# exits 1 at the first fault.
set -eu
prefix="$1" reference="$2"
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" VESSANT_DATA_DIR="$scratch/data" LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
mkdir -p "$HOME"

bin="$prefix/bin" share="$prefix/share"
for program in Vessant3 Vessant3Help DataCarry vessant; do
  [ -x "$bin/$program" ] || fail "$bin/$program is not installed"
  # A static program has no libraries to find; a dynamic one must find all of its own.
  if missing="$(ldd "$bin/$program" 2>&1 | grep 'not found')"; then
    fail "$program: libraries not found: $missing"
  fi
done
ok "the four programs, their libraries found"

for file in applications/org.vessant3.Vessant3.desktop applications/org.vessant3.DataCarry.desktop \
            metainfo/org.vessant3.Vessant3.metainfo.xml \
            icons/hicolor/scalable/apps/org.vessant3.Vessant3.svg \
            icons/hicolor/scalable/apps/org.vessant3.DataCarry.svg \
            man/man1/vessant.1.gz man/man1/Vessant3.1.gz man/man1/Vessant3Help.1.gz \
            man/man1/DataCarry.1.gz doc/vessant3/copyright doc/vessant3/changelog.gz \
            fontconfig/conf.avail/61-vessant3-fonts.conf; do
  [ -s "$share/$file" ] || fail "$share/$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  for name in org.vessant3.Vessant3 org.vessant3.DataCarry; do
    [ -s "$share/icons/hicolor/${size}x$size/apps/$name.png" ] || fail "$name.png of $size pixels is missing"
  done
done
for name in "$@"; do
  [ -s "$share/vessant3/$name" ] || fail "$share/vessant3/$name is missing"
done
ok "desktop entries, metadata, icons, manual pages, documents, data ($*)"

# The calendar's own account of what it found.
"$bin/Vessant3" --paths >"$scratch/paths" || fail "Vessant3 --paths failed"
expect_line() {
  grep -qxF "$1" "$scratch/paths" || { cat "$scratch/paths" >&2; fail "Vessant3 --paths lacks: $1"; }
}
expect_line "help program: $bin/Vessant3Help"
languages=""
for name in "$@"; do
  case "$name" in
    Vessant3_??.lng)
      id=$(printf '%d' "0x$(echo "$name" | sed 's/^Vessant3_\(..\)\.lng$/\1/')")
      expect_line "language module $id: $share/vessant3/$name"
      languages="$languages $id" ;;
    locations.ini) expect_line "locations.ini: $share/vessant3/locations.ini" ;;
  esac
done
ok "the calendar finds its help program, language modules ($languages ) and place lists"

# Started from its installed place without a display: it draws both months and ends.
QT_QPA_PLATFORM=offscreen "$bin/Vessant3" --date 2024-04-22 --size 800x600 --screenshot "$scratch/shot" \
  >"$scratch/calendar.out" 2>&1 || { cat "$scratch/calendar.out" >&2; fail "the calendar did not start"; }
for view in civil hebrew; do
  [ -s "$scratch/shot-$view.png" ] || fail "the calendar drew no $view month"
done
[ -s "$VESSANT_DATA_DIR/options.ini" ] || fail "the calendar made no options.ini"
ok "the calendar starts, draws both months and makes its data folder"

# DataCarry without a window: a folder without the old files is refused with a reason.
if QT_QPA_PLATFORM=offscreen "$bin/DataCarry" --folder "$scratch/none" >"$scratch/carry.out" 2>&1; then
  fail "DataCarry accepted a folder without old files"
fi
[ -s "$scratch/carry.out" ] || fail "DataCarry gave no reason"
ok "DataCarry answers"

rm -rf "$VESSANT_DATA_DIR"
"$bin/vessant" day 2024-04-22 --place Jerusalem >"$scratch/day" || fail "vessant day failed"
cmp -s "$scratch/day" "$reference" || { diff "$reference" "$scratch/day" >&2 || true; fail "the installed vessant answers otherwise than the built one"; }
for id in $languages; do
  "$bin/vessant" day 2024-04-22 --place Jerusalem --lang "$id" >"$scratch/day-$id" \
    || fail "vessant day --lang $id failed"
  ! cmp -s "$scratch/day-$id" "$reference" || fail "vessant day --lang $id answered in English"
done
ok "vessant day answers as the built program, and in each language module"
