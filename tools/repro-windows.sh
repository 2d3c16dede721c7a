#!/usr/bin/env bash
# Builds the Windows artefacts (taviron.exe, the zip, the installer) of the last commit twice, in folders of
# different names and depths, at different times, under a different umask, locale and time zone, and fails
# unless both builds give the same bytes. Uncommitted changes are not in either build.
# Usage: tools/repro-windows.sh [COMMIT]   (KEEP=1 keeps the two trees; diffoscope shows a difference if present)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
work=$(mktemp -d /tmp/taviron-repro.XXXXXX)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8" >/dev/null 2>&1 || [ -f "$work/ru_RU.UTF-8/LC_CTYPE" ] ||
    { echo "repro-windows: cannot make the ru_RU.UTF-8 locale (package locales)" >&2; exit 1; }

# build DIR UMASK LOCALE TZ [SOURCE_DATE_EPOCH]: a fresh clone of the commit, configured and built in DIR.
build() {
    local dir=$1
    git clone -q --no-hardlinks "$repo" "$dir/src"
    git -C "$dir/src" checkout -q "$commit"
    (
        umask "$2"
        export LC_ALL=$3 TZ=$4 LOCPATH=$work
        if [ -n "${5:-}" ]; then export SOURCE_DATE_EPOCH=$5; else unset SOURCE_DATE_EPOCH; fi
        cmake -S "$dir/src" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$dir/src/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$dir/configure.log" 2>&1 ||
            { cat "$dir/configure.log" >&2; exit 1; }
        cmake --build "$dir/build" -j3 --target windows_packages >"$dir/build.log" 2>&1 ||
            { cat "$dir/build.log" >&2; exit 1; }
    )
}
start=$(date +%s)
build "$work/a" 022 C.UTF-8 UTC
# The second: deeper, another name, group-writable files, Russian messages, another zone, a few seconds later,
# and the commit's time given as SOURCE_DATE_EPOCH instead of read from git.
sleep 2
build "$work/second-build/of/the/same/commit" 002 ru_RU.UTF-8 Asia/Vladivostok "$(git -C "$repo" log -1 --format=%ct "$commit")"

status=0
b=$work/second-build/of/the/same/commit
for file in taviron.exe taviron-*-windows.zip taviron-*-windows.msi; do
    first=$(cd "$work/a/build" && echo $file) second=$(cd "$b/build" && echo $file)
    [ -f "$work/a/build/$first" ] && [ "$first" = "$second" ] || { echo "repro-windows: no $file in a build" >&2; status=1; continue; }
    if cmp -s "$work/a/build/$first" "$b/build/$second"; then
        echo "same bytes: $first ($(wc -c <"$work/a/build/$first") bytes, sha256 $(sha256sum <"$work/a/build/$first" | cut -c1-16)...)"
    else
        echo "DIFFERENT: $first" >&2
        if command -v diffoscope >/dev/null; then diffoscope "$work/a/build/$first" "$b/build/$second" >&2 || true; fi
        status=1
    fi
done
echo "two builds of ${commit:0:12} in $(( $(date +%s) - start )) s"
exit "$status"
