#!/bin/sh
# Installs the build into a scratch prefix nobody would choose (the programs must find
# their data from where they are, not from where the build meant them to go), checks the
# installation with check-installed.sh, removes every installed file by the install
# manifest and checks that nothing is left.
# Usage: install-layout.sh BUILD-DIR SOURCE-DIR
set -eu
build="$1" source="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/opt/vessant 3"

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log" >&2; exit 1; }

# No data folder: Jerusalem and the defaults, as check-installed.sh runs it.
VESSANT_DATA_DIR="$scratch/nodata" LANG=C.UTF-8 "$build/cli/vessant" day 2024-04-22 --place Jerusalem \
  >"$scratch/reference"
set --
for file in "$source"/app/lang/Vessant3_??.lng "$source/locations/data/locations.ini"; do
  [ -f "$file" ] && set -- "$@" "$(basename "$file")"
done
sh "$source/packaging/tests/check-installed.sh" "$prefix" "$scratch/reference" "$@"

# Removing what the manifest names must leave only empty folders.
while IFS= read -r file || [ -n "$file" ]; do
  rm -f "$file"
done <"$build/install_manifest.txt"
find "$prefix" -depth -type d -empty -delete
if [ -e "$prefix" ]; then
  echo "FAIL: left after removing the installed files:" >&2
  find "$prefix" >&2
  exit 1
fi
echo "ok: removing the installed files leaves nothing"
