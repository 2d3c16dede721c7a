#!/usr/bin/env bash
# The Debian source and binary packages of this tree: the upstream tarball, the tree unpacked beside it, then
# dpkg-buildpackage. Usage: packaging/build-deb.sh OUT   (OUT receives the tarballs, .dsc, .deb, .changes)
# The tree packaged is this work tree's files, committed or not, less what git ignores (without git: all of
# it but the build folders). SOURCE_DATE_EPOCH, unless set, is the last commit's time, else the changelog's.
set -Eeuo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:?usage: packaging/build-deb.sh OUT}" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    { [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ] &&
        SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct); } ||
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

files() {
    # A copy of the tree inside another work tree (a build folder) is no work tree of its own.
    if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
        git -C "$source" ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do [ -e "$source/$f" ] && printf '%s\0' "$f"; done
    else
        (cd "$source" && find . -mindepth 1 \( -path './build*' -o -path ./.git \) -prune -o ! -type d -print0)
    fi
}

tree=$out/taviron-$upstream
rm -rf "$tree" "$out"/taviron_"$upstream"*
mkdir -p "$tree"
files | (cd "$source" && tar --null -T - -cf -) | tar -C "$tree" -xf -
# The upstream tarball holds the same bytes whoever makes it, wherever and whenever: sorted, owned by root,
# stamped with the commit's time, compressed in one thread.
(cd "$out" && tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --clamp-mtime --owner=0 --group=0 --numeric-owner \
    --mode=go-w --exclude="taviron-$upstream/debian" -cf - "taviron-$upstream") |
    xz -6 -T1 >"$out/taviron_$upstream.orig.tar.xz"
echo "Building taviron $version in $tree (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)."
cd "$tree"
dpkg-buildpackage -us -uc -J"${JOBS:-3}"
