#!/usr/bin/env bash
# The Debian package as a user gets it: lintian, its control fields, and the program started from the unpacked tree.
# Usage: test-package.sh PACKAGE.deb
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/support/shell.sh"
deb=${1:?usage: test-package.sh PACKAGE.deb}
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== lintian $deb"
lintian --fail-on error --info "$deb" || fail "lintian reports errors"

echo "== control fields"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The fonts and Qt's translations by hand, the libraries found by dpkg-shlibdeps.
for needed in fonts-dejavu-core fonts-liberation2 qt6-translations-l10n libqt6widgets6 libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb -f "$deb" Package Version Section)" = "Package: taviron
Version: 3.0.0.0
Section: education" ] || fail "control: $(dpkg-deb -f "$deb" Package Version Section)"

root=$(mktemp -d)
on_exit 'rm -rf "$root"'
dpkg-deb -x "$deb" "$root"

echo "== version record of the packaged program"
bash "$here/../tests/install/checks.sh" version "$root/usr/bin/taviron"

echo "== desktop entry, AppStream metadata and icons of the package"
for check in desktop metainfo compose icon; do
    bash "$here/../tests/install/checks.sh" "$check" "$root" >/dev/null
done

echo "== manual pages of the package"
bash "$here/../tests/install/checks.sh" manual "$root" "$root/usr/bin/taviron" "$(dpkg-deb -f "$deb" Homepage)"

echo "== start and close under Xvfb and openbox"
TAVIRON=$root/usr/bin/taviron bash "$here/../tests/e2e/start_and_close.sh"
