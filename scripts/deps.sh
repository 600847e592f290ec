#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev
  qt6-translations-l10n  # Qt's Russian texts of standard buttons and dialogs
  qt6-base-private-dev   # tests: input queued as the window system queues it
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang-format-19        # tests: every source keeps the layout of .clang-format
  xvfb                   # tests: a program whose window system goes away
)
if [ "${1:-}" = "--with-screenshots" ]; then
  packages+=(x11-apps imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
