#!/usr/bin/env bash
# Pictures of the page rules at work under a virtual X server at 1024x768:
# scripts/page-rule-screenshots.sh [OUTPUT_DIR] (default out/page-rules/).
# Uses the test build directory build-test.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
bash scripts/deps.sh --with-screenshots
[ -f build-test/build.ninja ] || cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
nice -n 10 cmake --build build-test --target configurator_page_shots -j 4 >/dev/null
out=${1:-out/page-rules}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$repo/build-test/tests/configurator/configurator_page_shots" "$out"
ls "$out"
