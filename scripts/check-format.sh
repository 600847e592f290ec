#!/bin/bash
# Checks the layout of the C++ sources against the .clang-format at the root.
#
#   bash scripts/check-format.sh                  every tracked .cpp and .h file
#   bash scripts/check-format.sh FILE...          the files named
#   bash scripts/check-format.sh --changed [BASE] only the lines changed since
#                                                 BASE (default HEAD), committed
#                                                 or not
#   bash scripts/check-format.sh --fix FILE...    lays the files named out anew
#
# Prints what differs and exits with 1 when anything checked is laid out
# otherwise, 0 when all of it keeps the layout. Needs clang-format 19 (Debian
# 12: apt-get install clang-format-19, which scripts/deps.sh installs), since
# other versions lay some constructs out otherwise; CLANG_FORMAT names another
# binary.
set -euo pipefail

cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format-19}
if ! command -v "$clang_format" >/dev/null; then
    echo "check-format: $clang_format not found (apt-get install clang-format-19)" >&2
    exit 2
fi

case "${1:-}" in
--changed)
    base=${2:-HEAD}
    out=$(git clang-format --binary "$(command -v "$clang_format")" --extensions cpp,h --diff "$base" -- || true)
    case "$out" in
    "" | "no modified files to format" | "clang-format did not modify any files")
        exit 0 ;;
    esac
    printf '%s\n' "$out"
    exit 1
    ;;
--fix)
    shift
    if [ $# -eq 0 ]; then
        echo "check-format: --fix wants the files to lay out" >&2
        exit 2
    fi
    "$clang_format" -i -- "$@"
    exit 0
    ;;
esac

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

# Several files at a time; each one that would change is named.
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 8 -P "$(nproc)" sh -c 'for f; do "$0" --dry-run -Werror "$f" 2>/dev/null || printf "%s\n" "$f"; done' \
        "$clang_format" | sort)

if [ ${#differing[@]} -eq 0 ]; then
    exit 0
fi
for file in "${differing[@]}"; do
    "$clang_format" "$file" | diff -u --label "$file" --label "$file (laid out)" "$file" - || true
done
echo "check-format: ${#differing[@]} of ${#files[@]} files are laid out otherwise: ${differing[*]}" >&2
exit 1
