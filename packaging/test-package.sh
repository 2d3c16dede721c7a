#!/usr/bin/env bash
# The Debian packages as a user and a maintainer meet them, in a clean chroot (tools/test-release.sh makes it):
# lintian, the control fields, install, upgrade from the earlier package and purge with nothing left behind,
# then autopkgtest's tests against the installed package.
# Usage: packaging/test-package.sh OUT PREVIOUS.deb   (OUT as packaging/build-deb.sh left it)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/support/shell.sh"
out=$(cd "${1:?usage: test-package.sh OUT PREVIOUS.deb}" && pwd)
previous=$(realpath "${2:?usage: test-package.sh OUT PREVIOUS.deb}")
fail() { echo "FAIL: $*" >&2; exit 1; }
# It installs and purges packages: only where tools/test-release.sh made the system for it.
[ -f /.taviron-base ] || fail "test-package.sh runs in a chroot of tools/test-release.sh only (make test-package)"
version=$(dpkg-parsechangelog -l "$here/../debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
deb=$out/taviron_${version}_$arch.deb
changes=$out/taviron_${version}_$arch.changes
[ -f "$deb" ] && [ -f "$changes" ] || fail "no package taviron $version in $out"
[ -f "$previous" ] || fail "no earlier package $previous"
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -y -qq -o Dpkg::Use-Pty=0 "$@" >/dev/null; }
step() { echo "== $* ($SECONDS s)"; }

step "lintian and autopkgtest installed"
apt_get install --no-install-recommends lintian autopkgtest

step "lintian $(lintian --version) on the source and binary packages"
# Shown with the overridden tags; judged apart, since Debian 12's lintian counts an overridden warning as one.
lintian --fail-on none --info --display-info --show-overrides "$changes"
lintian --fail-on error,warning "$changes" >/dev/null || fail "lintian reports errors or warnings"

step "control fields"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The fonts and Qt's translations by hand, the libraries found by dpkg-shlibdeps.
for needed in fonts-dejavu-core fonts-liberation2 qt6-translations-l10n 'libqt6widgets6[a-z0-9]*' libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb -f "$deb" Package Version Section)" = "Package: taviron
Version: $version
Section: education" ] || fail "control: $(dpkg-deb -f "$deb" Package Version Section)"

# What is on the system, but for what changes on its own or records packages: the comparison piuparts makes.
snapshot() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
        -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /root \
        -o -path /src -o -path /carry \) -prune -o -print | LC_ALL=C sort
}
# The packages installed, or removed with their configuration kept.
packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk 'substr($1, 2, 1) != "n" { print $2 }' | LC_ALL=C sort; }
# Purges taviron and whatever its installation brought, then compares the system with the snapshot $1.
purge_and_compare() {
    # dpkg, not apt: after a removal apt no longer knows a package installed from a file.
    dpkg --purge taviron >/dev/null
    local added
    added=$(LC_ALL=C comm -13 "$1.packages" <(packages))
    # shellcheck disable=SC2086  # a list of package names
    [ -z "$added" ] || apt_get purge $added
    local status
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' taviron 2>/dev/null || true)
    [[ -z $status || $status == ?n* ]] || fail "taviron is still installed after the purge: $status"
    local left
    left=$(LC_ALL=C diff "$1.files" <(snapshot) | grep '^[<>]' || true)
    [ -z "$left" ] || fail "after the purge the system differs from before the install: $left"
}
installed_version() { dpkg-query -W -f='${Version}' taviron; }
before=$(mktemp)
on_exit "rm -f '$before' '$before.files' '$before.packages'"
snapshot >"$before.files"
packages >"$before.packages"

step "install, remove and purge"
apt_get install "$deb"
[ "$(installed_version)" = "$version" ] || fail "installed taviron $(installed_version), not $version"
bash "$here/../tests/install/checks.sh" files /
bash "$here/../tests/install/checks.sh" version /usr/bin/taviron
apt_get remove taviron
[ ! -e /usr/bin/taviron ] || fail "/usr/bin/taviron is left after removal"
purge_and_compare "$before"

step "upgrade from $(dpkg-deb -f "$previous" Version) and purge"
apt_get install "$previous"
old_version=$(installed_version)
dpkg --compare-versions "$old_version" lt "$version" || fail "the earlier package $old_version is not older than $version"
apt_get install "$deb"
[ "$(installed_version)" = "$version" ] || fail "the upgrade left taviron $(installed_version), not $version"
bash "$here/../tests/install/checks.sh" files /
# Each file of the new package is in place, and whatever only the earlier one had is gone.
while read -r path; do
    [ -e "$path" ] || fail "after the upgrade $path is missing"
done < <(dpkg -L taviron)
while read -r path; do
    [ -d "$path" ] || [ ! -e "$path" ] || dpkg -S "$path" >/dev/null 2>&1 || fail "the upgrade left $path of $old_version behind"
done < <(dpkg-deb --fsys-tarfile "$previous" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$')
said=$(env -u DISPLAY -u WAYLAND_DISPLAY taviron --version)
[ "$said" = "taviron $upstream" ] || fail "the upgraded program says it is [$said], not taviron $upstream"
purge_and_compare "$before"

step "autopkgtest against the installed package"
status=0
autopkgtest --output-dir "$out/autopkgtest" "$changes" -- null || status=$?
[ "$status" = 0 ] || fail "autopkgtest: status $status (see $out/autopkgtest)"
step "done"
