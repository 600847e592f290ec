#!/usr/bin/env bash
# Installs what is missing, builds and starts the configuration program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZMV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target Configurator
exec build-release/configurator/Configurator "$@"
