#!/usr/bin/env bash
# Two desktops' fonts side by side on this machine, for the benchmarks and the font tests: a small one with
# only the two families the program needs (DejaVu and Liberation) and a big one with Debian's Noto families
# besides. The Noto packages are fetched with `apt-get download` and unpacked into DIR, never installed, so
# the rest of the machine keeps its fonts; both desktops keep the system's /etc/fonts and the user's rules.
# Usage: desktop_fonts.sh DIR   then FONTCONFIG_FILE=DIR/small.conf or DIR/big.conf
# The Noto packages are about 280 MB to fetch (Debian's mirror, once per DIR) and 680 MB unpacked. Exit status
# 77 when they cannot be fetched (no network, no apt): DIR then has small.conf alone, and DIR/unavailable says why.
set -euo pipefail
DIR=$(mkdir -p "$1" && cd "$1" && pwd)
PACKAGES=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-cjk fonts-noto-cjk-extra)

exec 9>"$DIR/.lock"
flock 9  # benchmarks and tests may prepare the same folder at once
MADE_BY="made by desktop_fonts.sh 3"  # a new way of making them makes the configurations anew
grep -qs "$MADE_BY" "$DIR/small.conf" && grep -qs "$MADE_BY" "$DIR/big.conf" && exit 0

# The small desktop: the system's configuration (/etc/fonts/fonts.conf, its conf.d and the user's), with
# the folders of the two font packages in place of the system's font folders (/usr/share/fonts, which
# fontconfig also reaches as a data folder of XDG_DATA_DIRS; the user's own stays).
folders=$(for family in 'DejaVu Sans' 'Liberation Serif'; do
              env -u FONTCONFIG_FILE -u FONTCONFIG_PATH fc-list --format '%{file}\n' "$family"
          done | xargs -r -n1 dirname | sort -u | sed 's|.*|<dir>&</dir>|' | tr -d '\n')
[ -n "$folders" ] || { echo "desktop_fonts: this machine has neither DejaVu Sans nor Liberation Serif" >&2; exit 1; }
sed -e "s|<dir>/usr/share/fonts</dir>|$folders|" -e 's|<dir prefix="xdg">fonts</dir>|<dir>~/.local/share/fonts</dir>|' \
    -e 's|>conf.d</include>|>/etc/fonts/conf.d</include>|' \
    /etc/fonts/fonts.conf >"$DIR/system.conf"
grep -q "$folders" "$DIR/system.conf" || { echo "desktop_fonts: /etc/fonts/fonts.conf names no /usr/share/fonts" >&2; exit 1; }
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo "<fontconfig><!-- $MADE_BY -->"
    echo "  <cachedir>$DIR/cache</cachedir>"
    echo "  <include>$DIR/system.conf</include>"
    echo '</fontconfig>'
} >"$DIR/small.conf.tmp"
mv "$DIR/small.conf.tmp" "$DIR/small.conf"

if ! ls "$DIR"/debs/*.deb >/dev/null 2>&1 || [ "$(ls "$DIR"/debs/*.deb | wc -l)" -lt ${#PACKAGES[@]} ]; then
    rm -rf "$DIR/debs.tmp" "$DIR/big.conf" && mkdir -p "$DIR/debs.tmp"
    echo "desktop_fonts: fetching Debian's Noto font packages once, about 280 MB, into $DIR/debs"
    if ! (cd "$DIR/debs.tmp" && apt-get download -q "${PACKAGES[@]}" >/dev/null 2>"$DIR/apt.log"); then
        echo "the Noto font packages (${PACKAGES[*]}, about 280 MB) could not be fetched with apt-get download:" \
            "$(tail -n1 "$DIR/apt.log")" >"$DIR/unavailable"
        echo "desktop_fonts: skipped: $(cat "$DIR/unavailable")" >&2
        rm -rf "$DIR/debs.tmp"
        exit 77
    fi
    rm -rf "$DIR/debs" && mv "$DIR/debs.tmp" "$DIR/debs"
fi
if [ ! -d "$DIR/root" ]; then
    rm -rf "$DIR/root.tmp" "$DIR/cache"
    for deb in "$DIR"/debs/*.deb; do dpkg -x "$deb" "$DIR/root.tmp"; done
    mv "$DIR/root.tmp" "$DIR/root"
fi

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
rm -f "$DIR/unavailable"
