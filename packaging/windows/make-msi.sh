#!/bin/sh
# Builds the Windows installer from the program with wixl, and the same bytes from the same inputs.
# Usage: packaging/windows/make-msi.sh VERSION PROGRAM.exe ICON.ico SITE_ADDRESS OUT.msi
# SOURCE_DATE_EPOCH (else the last commit's time) is every time stamp in it; its product code follows from the
# version and its package code from the inputs. wixl of msitools 0.106 and before (Debian 12 and 13) writes
# the database without its code page and drops every string outside ASCII: the code page and the Cyrillic strings are set again with
# msibuild afterwards, the same values where wixl got them right, and read back.
set -eu
[ $# -eq 5 ] || { echo "usage: $0 VERSION PROGRAM.exe ICON.ico SITE_ADDRESS OUT.msi" >&2; exit 2; }
version=$1 program=$2 icon=$3 site=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
for tool in wixl msibuild msiinfo faketime python3; do
    command -v "$tool" >/dev/null || { echo "make-msi: no $tool (tools/deps.sh windows installs it)" >&2; exit 1; }
done
epoch=$("$here/source-date-epoch")

name='Тавирон Мирелан'
downgrade='Уже установлена более новая версия программы «Тавирон Мирелан». Чтобы установить эту, сначала удалите ту.'
upgrade_code=6f1d3a52-9c4e-4b7a-8e21-3d5c0b9a7f14
# Name-based UUIDs (version 5) under the upgrade code: one product code per version, one package code per
# package's content.
uuid() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$upgrade_code" "$1"; }
digest=$(cat "$program" "$icon" "$here/taviron.wxs" | sha256sum | cut -c1-64)
product_code=$(uuid "product $version")
package_code=$(uuid "package $version $site $digest")
size_kib=$(( ($(wc -c <"$program") + 1023) / 1024 ))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl takes the files by names relative to the source; their times go into the cabinet.
cp "$here/taviron.wxs" "$work/"
cp "$program" "$work/taviron.exe"
cp "$icon" "$work/taviron.ico"
chmod 0644 "$work/taviron.exe" "$work/taviron.ico"
touch -d "@$epoch" "$work/taviron.exe" "$work/taviron.ico"
# wixl takes the summary's times from the clock and not from SOURCE_DATE_EPOCH.
at() { TZ=UTC faketime -f "@$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" "$@"; }
(
    cd "$work"
    at wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -D PackageCode="$package_code" \
        -D Site="$site" -D SizeKiB="$size_kib" -o taviron.msi taviron.wxs
    printf '\r\n\r\n1251\t_ForceCodepage\r\n' >_ForceCodepage.idt
    at msibuild taviron.msi -i _ForceCodepage.idt
    at msibuild taviron.msi \
        -q "UPDATE Property SET Value='$name' WHERE Property='ProductName'" \
        -q "UPDATE Shortcut SET Name='TAVIRO~1|$name' WHERE Shortcut='Start'" \
        -q "UPDATE LaunchCondition SET Description='$downgrade' WHERE Condition='NOT WIX_DOWNGRADE_DETECTED'"
    # The summary: the package code (wixl draws one at random), Russian as the language.
    at msibuild taviron.msi -s "Taviron Mirelan $version" VELORIAN 'x64;1049' "{$package_code}"
)
# Read back: what Windows Installer will show and what makes the upgrade work.
check() {
    got=$(cd "$work" && msiinfo export taviron.msi "$1" | tr -d '\r' | awk -F '\t' -v key="$2" -v col="$3" '$1 == key { print $col }')
    [ "$got" = "$4" ] || { echo "make-msi: $1 $2 is [$got], not [$4]" >&2; exit 1; }
}
check Property ProductName 2 "$name"
check Property ProductVersion 2 "$version"
check Property ProductCode 2 "{$product_code}"
check Shortcut Start 3 "TAVIRO~1|$name"
check LaunchCondition 'NOT WIX_DOWNGRADE_DETECTED' 2 "$downgrade"
mv "$work/taviron.msi" "$out"
