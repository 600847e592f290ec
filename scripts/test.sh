#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs
# every test; then the thread tests once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZMV_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest -j "$jobs" --output-on-failure)

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZMV_TSAN=ON >/dev/null
# The tests of worker threads: every test program marked THREADS in the
# tests' CMakeLists.txt (label "threads").
cmake --build build-tsan -j "$jobs" --target threaded_test_programs
(cd build-tsan && QT_QPA_PLATFORM=offscreen \
  TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/../scripts/tsan-qt.supp" \
  ctest -j "$jobs" --output-on-failure -L '^threads$')
