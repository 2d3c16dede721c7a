#!/usr/bin/env bash
# Two desktops' fonts side by side on this machine, for the benchmarks and the font tests: a small one with
# only the two families the program needs (DejaVu and Liberation) and a big one with Debian's Noto families
# besides. The Noto packages are fetched with `apt-get download` and unpacked into DIR, never installed, so
# the rest of the machine keeps its fonts; both desktops keep the system's /etc/fonts and the user's rules.
# Usage: desktop_fonts.sh DIR   then FONTCONFIG_FILE=DIR/small.conf or DIR/big.conf
# Exit status 2 when the packages cannot be fetched (no network, no apt): DIR then has small.conf alone.
set -euo pipefail
DIR=$(mkdir -p "$1" && cd "$1" && pwd)
PACKAGES=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-cjk fonts-noto-cjk-extra)

exec 9>"$DIR/.lock"
flock 9  # benchmarks and tests may prepare the same folder at once
[ -s "$DIR/big.conf" ] && [ -s "$DIR/small.conf" ] && exit 0

# The small desktop: the machine's fonts but for the folders of other families than these two.
others=$(env -u FONTCONFIG_FILE -u FONTCONFIG_PATH fc-list --format '%{file}\n' | xargs -r -n1 dirname | sort -u | grep -v -e '/dejavu$' -e '/liberation2\?$' || true)
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo "  <cachedir>$DIR/cache</cachedir>"
    echo '  <include>/etc/fonts/fonts.conf</include>'
    echo '  <selectfont><rejectfont>'
    for dir in $others; do echo "    <glob>$dir/*</glob>"; done
    echo '  </rejectfont></selectfont>'
    echo '</fontconfig>'
} >"$DIR/small.conf.tmp"
mv "$DIR/small.conf.tmp" "$DIR/small.conf"

if ! ls "$DIR"/debs/*.deb >/dev/null 2>&1 || [ "$(ls "$DIR"/debs/*.deb | wc -l)" -lt ${#PACKAGES[@]} ]; then
    rm -rf "$DIR/debs.tmp" && mkdir -p "$DIR/debs.tmp"
    if ! (cd "$DIR/debs.tmp" && apt-get download -q "${PACKAGES[@]}" >/dev/null 2>"$DIR/apt.log"); then
        echo "desktop_fonts: apt-get download ${PACKAGES[*]} failed: $(tail -n1 "$DIR/apt.log")" >&2
        rm -rf "$DIR/debs.tmp"
        exit 2
    fi
    rm -rf "$DIR/debs" && mv "$DIR/debs.tmp" "$DIR/debs"
fi
rm -rf "$DIR/root" "$DIR/root.tmp" "$DIR/cache"
for deb in "$DIR"/debs/*.deb; do dpkg -x "$deb" "$DIR/root.tmp"; done
mv "$DIR/root.tmp" "$DIR/root"

# The big desktop: the small one, the Noto folder and the rules the packages link into /etc/fonts/conf.d.
{
    sed '$d' "$DIR/small.conf"
    echo "  <dir>$DIR/root/usr/share/fonts</dir>"
    for conf in "$DIR"/root/etc/fonts/conf.d/*.conf; do
        [ -e "$conf" ] || [ -L "$conf" ] || continue
        target=$(readlink "$conf" || true)
        case $target in
            "") target=$conf ;;
            /*) target=$DIR/root$target ;;
            *) target=$(dirname "$conf")/$target ;;
        esac
        echo "  <include ignore_missing=\"yes\">$target</include>"
    done
    echo '</fontconfig>'
} >"$DIR/big.conf.tmp"
# As the packages' installation does: the caches are written once, so that no start-up scans the fonts.
FONTCONFIG_FILE="$DIR/big.conf.tmp" fc-cache "$DIR/root/usr/share/fonts"
mv "$DIR/big.conf.tmp" "$DIR/big.conf"
