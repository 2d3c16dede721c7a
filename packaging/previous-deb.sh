#!/usr/bin/env bash
# The earlier package, as CPack made it at COMMIT (`make package` there), which the Debian package upgrades.
# Usage: packaging/previous-deb.sh COMMIT OUT   (OUT/taviron_*.deb; kept there and not made again)
set -Eeuo pipefail
commit=${1:?usage: previous-deb.sh COMMIT OUT} out=${2:?usage: previous-deb.sh COMMIT OUT}
source=$(cd "$(dirname "$0")/.." && pwd)
if ls "$out"/taviron_*.deb >/dev/null 2>&1; then
    echo "The earlier package: $(ls "$out"/taviron_*.deb)"
    exit 0
fi
git -C "$source" rev-parse --verify -q "$commit^{commit}" >/dev/null ||
    { echo "FAIL: commit $commit is not in this clone's history; the earlier package is made from it" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"
git clone -q --no-checkout "$source" "$out/src"
git -C "$out/src" checkout -q "$commit"
echo "Making the earlier package at $commit with CPack."
make -C "$out/src" package PKG_BUILD=build-pkg >"$out/make.log" 2>&1 || { tail -n 30 "$out/make.log" >&2; exit 1; }
cp "$out"/src/build-pkg/taviron_*.deb "$out/"
rm -rf "$out/src"
echo "The earlier package: $(ls "$out"/taviron_*.deb)"
