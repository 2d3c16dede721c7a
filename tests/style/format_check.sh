#!/usr/bin/env bash
# Every C and C++ source of the tree as clang-format lays it out; names each file that is not.
# Usage: format_check.sh CLANG_FORMAT SOURCE_DIR
source "$(dirname "$0")/../support/shell.sh"
clang_format=$1 source_dir=$2
cd "$source_dir"
mapfile -d '' files < <(find engine toolkit windows app assets tests bench \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0)
[ ${#files[@]} -gt 0 ] || fail "no sources found under $source_dir"
unformatted=()
for f in "${files[@]}"; do
    "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${unformatted[@]}" >&2
    echo "run: $clang_format -i ${unformatted[*]}" >&2
    exit 1
fi
echo "${#files[@]} sources formatted"
