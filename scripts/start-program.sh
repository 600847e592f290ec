#!/usr/bin/env bash
# Installs what is missing, builds one of the two programs and starts it in
# a working directory of its own outside the checkout, where it keeps its
# files between runs: scripts/start-program.sh configurator|sayloader [ARG...].
#
#   Configurator: ${XDG_DATA_HOME:-~/.local/share}/zmv/configurator
#                 ("default.cnt", "ZMVConfig.cfg"; "lng.txt" is read there)
#   Sayloader:    ${XDG_DATA_HOME:-~/.local/share}/zmv/sayloader
#                 ("default.vce", "sld.cfg"; "Vcelng.txt" is read there)
set -euo pipefail
case "${1:-}" in
  configurator) target=Configurator folder=configurator ;;
  sayloader) target=Sayloader folder=voice ;;
  *) echo "usage: $0 configurator|sayloader [ARG...]" >&2; exit 2 ;;
esac
name=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZMV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target "$target"

data=${XDG_DATA_HOME:-$HOME/.local/share}
[ "${data#/}" != "$data" ] || data=$HOME/.local/share # the base directory must be absolute
work=$data/zmv/$name
mkdir -p "$work"
echo "$target keeps its files in $work"
cd "$work"
exec "$root/build-release/$folder/$target" "$@"
