#!/usr/bin/env bash
# The program's place on the desktop as installed: the FHS tree, its desktop files, its icon, its version record.
# Usage: checks.sh layout BUILD ROOT | desktop ROOT | metainfo ROOT | icon ROOT | version PROGRAM
set -Eeuo pipefail
# grep reads all of its input here: with pipefail, an early exit would fail the writer with SIGPIPE.

ID=example.velorian.taviron
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every line of $3 must be a whole line of file $1 (named $2 in failures).
has_lines() {
    local file=$1 name=$2 line
    while IFS= read -r line; do
        grep -qxF -- "$line" "$file" || fail "$name has no line [$line]"
    done <<<"$3"
}

case $1 in
layout)
    build=$2 root=$3
    rm -rf "$root"
    DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
    for f in bin/taviron share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
             share/icons/hicolor/32x32/apps/$ID.png; do
        [ -f "$root/usr/$f" ] || { find "$root" >&2; fail "not installed: /usr/$f"; }
    done
    [ -x "$root/usr/bin/taviron" ] || fail "/usr/bin/taviron is not executable"
    ;;
desktop)
    file=$2/usr/share/applications/$ID.desktop
    # Hints and warnings count too: the file is ours and small enough to be clean.
    out=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    # The name, the menu, the launcher and the grouping of the windows by WM_CLASS.
    has_lines "$file" "the desktop file" "Name=Тавирон Мирелан
Categories=Education;Spirituality;
Exec=taviron
Icon=$ID
StartupWMClass=taviron"
    ;;
metainfo)
    file=$2/usr/share/metainfo/$ID.metainfo.xml
    appstreamcli validate --no-net "$file" || fail "appstreamcli validate"
    grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$file" || fail "launchable is not $ID.desktop"
    grep -qF "<binary>taviron</binary>" "$file" || fail "provides no binary taviron"
    ;;
icon)
    file=$2/usr/share/icons/hicolor/32x32/apps/$ID.png
    read -r format width height colours opaque < <(identify -format '%m %w %h %k %[opaque]\n' "$file")
    [ "$format $width $height" = "PNG 32 32" ] || fail "icon is $format ${width}x$height, not PNG 32x32"
    [ "$colours" -le 16 ] || fail "icon has $colours colours, more than 16"
    [ "$opaque" = True ] || [ "$opaque" = true ] || fail "icon has transparent pixels"
    ;;
version)
    program=$2
    readelf -S -W "$program" | grep -F ' .taviron.version ' >/dev/null || fail "$program has no section .taviron.version"
    # Under a UTF-8 locale readelf 2.40 drops the continuation bytes of UTF-8 text; in C it passes them through.
    record=$(mktemp)
    trap 'rm -f "$record"' EXIT
    LC_ALL=C readelf -p .taviron.version "$program" | sed -n 's/^ *\[ *[0-9a-f]*\]  //; s/^ *//; s/\\n$//p' >"$record"
    has_lines "$record" "the version record of $program" "FileVersion=3.0.0.0
ProductVersion=1.0.0.0
CompanyName=VELORIAN 
FileDescription=Тавирон Мирелан
ProductName=Выпуск 3
Comments=Для всех , кто читает Библию!"
    ;;
*)
    fail "unknown check: $1"
    ;;
esac
