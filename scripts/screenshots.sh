#!/usr/bin/env bash
# Pictures of the configuration program's pages under a virtual X server:
# scripts/screenshots.sh [OUTPUT_DIR] [PAGE...]   (default: out/screenshots/, one page of
# each kind). The program runs in a fresh temporary start directory, with
# SCREENSHOT_CONFIG (a ".cnt" file) as its configuration in force if given.
set -euo pipefail
config=${SCREENSHOT_CONFIG:+$(realpath "$SCREENSHOT_CONFIG")}
cd "$(dirname "$0")/.."
repo=$(pwd)
bash scripts/deps.sh --with-screenshots
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZMV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target Configurator >/dev/null

out=${1:-out/screenshots}
shift || true
pages=("$@")
# Status, general, connection, clock, power, perimeter, inputs, input,
# outputs, relay, output, scenarios, profiles, profile, system parameters.
[ ${#pages[@]} -eq 0 ] && pages=(0 1 2 10 11 12 16 17 33 34 36 41 42 43 51)
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$config" ]; then cp "$config" "$work/default.cnt"; fi
cd "$work"
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$repo/build-release/configurator/Configurator" --screenshots "$out" "${pages[@]}"
ls "$out"
