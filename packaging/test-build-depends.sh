#!/usr/bin/env bash
# Each of debian/control's Build-Depends is needed: with only that package taken away, and the packages of its
# own source that it depends on (pkgconf's command is in pkgconf-bin), its dependants left installed, the package
# fails to build. That the list is enough, the clean build from it alone shows (make package in such a chroot).
# Runs in a chroot of tools/test-release.sh only (it removes and reinstalls packages):
#   BASE=build-essential tools/test-release.sh RELEASE test-build-depends
set -Eeuo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
[ -f /.taviron-base ] || { echo "FAIL: test-build-depends.sh runs in a chroot of tools/test-release.sh only" >&2; exit 1; }
sh "$source/tools/deps.sh" package
export DEBIAN_FRONTEND=noninteractive
# The names of the Build-Depends, versions and alternatives left out; debhelper-compat is debhelper's.
mapfile -t needed < <(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source/debian/control" | sed 's/^Build-Depends://; /^[A-Z]/d' |
    tr ',' '\n' | sed 's/[(|].*//; s/^ *//; s/ *$//' | grep -v '^$' | sed 's/^debhelper-compat$/debhelper/')
[ "${#needed[@]}" -gt 0 ] || { echo "FAIL: no Build-Depends read from debian/control" >&2; exit 1; }
source_of() { dpkg-query -W -f='${source:Package}' "$1" 2>/dev/null || true; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for package in "${needed[@]}"; do
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    (cd "$source" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' -exec cp -a {} "$work/tree/" \;)
    away=$package
    for dependency in $(dpkg-query -W -f='${Depends}' "$package" | tr -s ',|' '\n' | sed 's/[(:].*//; s/ //g'); do
        [ "$(source_of "$dependency")" = "$(source_of "$package")" ] && away+=" $dependency"
    done
    # shellcheck disable=SC2086  # a list of package names
    dpkg --force-depends --purge $away >/dev/null 2>&1
    start=$SECONDS
    if (cd "$work/tree" && dpkg-buildpackage -d -b -us -uc -J3 >"$work/$package.log" 2>&1); then
        echo "FAIL: without $away the package still builds: $package is not needed"
        status=1
    else
        echo "needed: $package (without $away the build fails after $((SECONDS - start)) s: $(grep -m1 -E 'Error|error:|not found' "$work/$package.log" | cut -c1-120))"
    fi
    # shellcheck disable=SC2086
    apt-get install -y -qq -f $away >/dev/null
done
exit "$status"
