#!/usr/bin/env bash
# Runs the demo's sale under the sanitizer build with exactly the ASAN_OPTIONS and LSAN_OPTIONS
# lines of the README's sanitizer example, from the source folder as the README's paths are
# written; the run must end with status 0 (its result, and no leak reported).
# Usage: readme-asan-settings.sh <source dir> <demo_app>
set -euo pipefail
source_dir=$1
demo=$2
readme=$source_dir/README.md
asan=$(grep -m1 -oE '^ASAN_OPTIONS=[^ ]+' "$readme") || { echo "no ASAN_OPTIONS line in $readme"; exit 1; }
lsan=$(grep -m1 -oE '^LSAN_OPTIONS=[^ ]+' "$readme") || { echo "no LSAN_OPTIONS line in $readme"; exit 1; }
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
cd "$source_dir"
echo "$asan"
echo "$lsan"
status=0
env "$asan" "$lsan" QT_QPA_PLATFORM=offscreen "$demo" --pictures "$pictures" >"$pictures/run.log" 2>&1 || status=$?
reports=$(grep -cE '^(Direct|Indirect) leak' "$pictures/run.log" || true)
echo "exit status $status, $reports leak reports"
if ((status != 0)); then
  grep -E '^(Direct|Indirect) leak|SUMMARY|result:' -A3 "$pictures/run.log" | head -60
fi
exit "$status"
