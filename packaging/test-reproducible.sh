#!/usr/bin/env bash
# The same tree packaged twice must give the same .deb files byte for byte: the second build lies in another
# folder (at another depth), starts later, under another umask, locale, time zone and number of jobs.
# Usage: packaging/test-reproducible.sh OUT   (builds in OUT/first and OUT/second/elsewhere)
set -Eeuo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:?usage: test-reproducible.sh OUT}" && cd "$1" && pwd)
rm -rf "$out/first" "$out/second" "$out/tree"
# Both builds take one copy of the tree as it is now, and the last commit's time as it is now: a commit or
# an edit during the first build must not reach the second.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
mkdir -p "$out/tree"
(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done | tar --null -T - -cf -) | tar -C "$out/tree" -xf -
here=$out/tree/packaging
build() {  # build FOLDER UMASK LOCALE TZ JOBS
    local start=$SECONDS
    (umask "$2" && env LC_ALL="$3" LANG="$3" TZ="$4" JOBS="$5" "$here/build-deb.sh" "$1") >"$1.log" 2>&1 ||
        { tail -n 30 "$1.log" >&2; echo "FAIL: the build in $1 failed (see $1.log)" >&2; exit 1; }
    echo "Built in $1 (umask $2, $3, TZ=$4, $5 jobs) in $((SECONDS - start)) s."
}
mkdir -p "$out/second"
build "$out/first" 022 C.UTF-8 UTC 3
build "$out/second/elsewhere" 002 C KIR-14 2
mapfile -t debs < <(cd "$out/first" && ls ./*.deb ./*.ddeb 2>/dev/null)
[ "${#debs[@]}" -gt 0 ] || { echo "FAIL: the first build made no .deb" >&2; exit 1; }
status=0
for deb in "${debs[@]}"; do
    deb=${deb#./}
    if cmp -s "$out/first/$deb" "$out/second/elsewhere/$deb"; then
        echo "same: $deb ($(sha256sum <"$out/first/$deb" | cut -c1-16))"
    else
        status=1
        echo "FAIL: $deb differs between the two builds" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --text "$out/$deb.diffoscope.txt" "$out/first/$deb" "$out/second/elsewhere/$deb" || true
            head -n 60 "$out/$deb.diffoscope.txt" >&2
        fi
    fi
done
exit "$status"
