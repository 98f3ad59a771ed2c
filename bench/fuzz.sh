#!/bin/sh
# Fuzzes the readers of what users and damaged disks hand the programs: profile files,
# language modules, location rows, events.ini/reminders.ini/shitot.ini/options.ini as the
# stores load them, the command line's arguments and dates, and the older generations'
# files. Builds the libFuzzer harnesses (fuzz/) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each for a number of executions from seeds taken from
# the tests' fixtures, and prints the executions run and the coverage reached per harness.
#
# Usage: bench/fuzz.sh [executions-per-harness] [build-dir]   (defaults 200000, build-fuzz)
# HARNESSES limits the run to some harnesses ("ProfileFile UserFiles"). A harness that
# crashes leaves its input in fuzz/regressions/<harness>/, where the fuzz build runs it as
# a test from then on; the script then ends with status 1.
# clang comes from Debian; the script installs it when it is missing.
set -eu
cd "$(dirname "$0")/.."
RUNS="${1:-200000}"
BUILD="${2:-build-fuzz}"
HARNESSES="${HARNESSES:-ProfileFile LanguageModule LocationRow UserFiles CliArguments DataCarryInput}"

if ! command -v clang++ >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" != 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends clang
fi

SANITIZERS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$SANITIZERS" \
  -DVESSANT_FUZZ=ON -DVESSANT_TESTS=OFF -DVESSANT_BENCH=OFF -DVESSANT_STATIC_CLI=OFF >/dev/null
targets=""
for h in $HARNESSES; do targets="$targets fuzz_$h"; done
# shellcheck disable=SC2086
cmake --build "$BUILD" -j2 --target $targets

# Seeds: the fixtures the tests already keep for each reader; the files DataCarry reads
# (vessant.usr, vessant.loc), which its tests build in code, have a few of their own in
# fuzz/seeds.
seeds() {
  case "$1" in
    ProfileFile) echo platform/tests/data app/settings/tests/data userdata/tests/data ;;
    LanguageModule) echo text/tests/data ;;
    LocationRow) echo locations/tests/data ;;
    UserFiles) echo userdata/tests/data app/settings/tests/data locations/tests/data ;;
    CliArguments) echo ;;
    DataCarryInput) echo fuzz/seeds/DataCarryInput ;;
  esac
}

status=0
printf '%-15s %12s %8s %8s %s\n' harness executions cov features result
for h in $HARNESSES; do
  work="$BUILD/fuzz-work/$h"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  for folder in $(seeds "$h"); do
    [ -d "$folder" ] && find "$folder" -maxdepth 1 -type f -size -64k -exec cp {} "$work/corpus/" \;
  done
  log="$work/log"
  if "$BUILD/fuzz/fuzz_$h" -runs="$RUNS" -max_len=8192 -timeout=20 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" >"$log" 2>&1; then
    result=ok
  else
    result=CRASH
    status=1
    mkdir -p "fuzz/regressions/$h"
    cp "$work"/artifacts/* "fuzz/regressions/$h/" 2>/dev/null || true
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  printf '%-15s %12s %8s %8s %s\n' "$h" "${executions:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $status
