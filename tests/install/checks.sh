#!/usr/bin/env bash
# The program's place on the desktop as installed: the FHS tree, its desktop files, its icons, its version record.
# Usage: checks.sh layout BUILD ROOT | desktop ROOT | search ROOT | metainfo ROOT | compose ROOT | icon ROOT
#        | version PROGRAM | assets SOURCE | manual ROOT PROGRAM SITE_ADDRESS
set -Eeuo pipefail
# grep reads all of its input here: with pipefail, an early exit would fail the writer with SIGPIPE.

ID=example.velorian.taviron
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter, which has the GObject bindings; not whatever python3 comes first on PATH.
PYTHON=/usr/bin/python3
# The hicolor sizes of the launcher icon; at 32 it is the window icon itself.
ICON_SIZES="16 22 24 32 48 64 128 256"
# The one note the AppStream tools may make: the program's id is fixed and lies under "example", a
# reserved top-level domain that they do not know, so they cannot tell it is a reversed domain name.
ALLOWED_NOTE=cid-maybe-not-rdns
fail() { echo "FAIL: $*" >&2; exit 1; }
# Whether $1 holds a Cyrillic letter.
cyrillic() { LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$1"; }
# A scratch folder, removed on exit.
scratch() { scratch_dir=$(mktemp -d); trap 'rm -rf "$scratch_dir"' EXIT; }

# Every line of $3 must be a whole line of file $1 (named $2 in failures).
has_lines() {
    local file=$1 name=$2 line
    while IFS= read -r line; do
        grep -qxF -- "$line" "$file" || fail "$name has no line [$line]"
    done <<<"$3"
}

# The colours of one pixel row of a picture, left to right, each run of one colour once: "pixel_runs FILE ROW".
pixel_runs() {
    local size
    size=$(identify -format '%w' "$1")
    convert "$1" -crop "${size}x1+0+$2" +repage -alpha off -depth 8 txt:- |
        sed -n 's/^[^#]*\(#[0-9A-F]\{6\}\).*/\1/p' | uniq | tr '\n' ' '
}

case $1 in
layout)
    build=$2 root=$3
    rm -rf "$root"
    DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
    files="bin/taviron share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml
           share/icons/hicolor/scalable/apps/$ID.svg share/man/man1/taviron.1.gz share/man/ru/man1/taviron.1.gz"
    for size in $ICON_SIZES; do files+=" share/icons/hicolor/${size}x$size/apps/$ID.png"; done
    for f in $files; do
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
    # The name is the program's own in every language; what describes it is English, translated into Russian.
    ! grep -q '^Name\[' "$file" || fail "the desktop file translates the name: $(grep '^Name\[' "$file")"
    for key in GenericName Comment Keywords; do
        default=$(sed -n "s/^$key=//p" "$file") russian=$(sed -n "s/^$key\[ru\]=//p" "$file")
        [ -n "$default" ] || fail "the desktop file has no $key"
        ! cyrillic "$default" || fail "$key=$default is not English"
        { [ -n "$russian" ] && cyrillic "$russian"; } || fail "the desktop file has no Russian ${key}[ru]"
    done
    ;;
search)
    # What a launcher finds by each word, on a desktop in English and in Russian.
    scratch
    while read -r language word found; do
        ids=$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" XDG_DATA_DIRS="$2/usr/share" \
              XDG_DATA_HOME="$scratch_dir/data" XDG_CONFIG_HOME="$scratch_dir/config" \
              "$PYTHON" "$here/launcher_search.py" "$word")
        if grep -qxF "$ID.desktop" <<<"$ids"; then got=yes; else got=no; fi
        [ "$got" = "$found" ] || fail "searching [$word] on a desktop in [$language]: found $got, expected $found"
    done <<'CASES'
en        quiz       yes
en        Bible      yes
en        bible      yes
en        Тавирон    yes
en        chess      no
ru        викторина  yes
ru        Библия     yes
ru        библия     yes
ru        Писание    yes
ru        quiz       yes
ru        Bible      yes
ru        шахматы    no
ru_RU:ru  викторина  yes
CASES
    ;;
metainfo)
    file=$2/usr/share/metainfo/$ID.metainfo.xml
    report=$(appstreamcli validate --pedantic --no-net --format=yaml "$file") || fail "appstreamcli validate: $report"
    notes=$(sed -n 's/^- tag: //p' <<<"$report" | grep -vxF "$ALLOWED_NOTE" || true)
    [ -z "$notes" ] || fail "appstreamcli validate --pedantic: $report"
    grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$file" || fail "launchable is not $ID.desktop"
    grep -qF "<binary>taviron</binary>" "$file" || fail "provides no binary taviron"
    ;;
compose)
    # What a software centre gets: the catalog that appstreamcli composes from the installed tree.
    scratch
    # It colours its report even when told not to; the colours are taken out.
    report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=taviron \
             --result-root="$scratch_dir" "$2" 2>&1) || fail "appstreamcli compose: $report"
    report=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$report")
    echo "$report"
    notes=$(sed -n 's/^ *[EWIP]: *//p' <<<"$report" | grep -vxF "asv-$ALLOWED_NOTE" || true)
    [ -z "$notes" ] || fail "appstreamcli compose notes: $notes"
    "$PYTHON" "$here/catalog.py" "$scratch_dir/usr/share/swcatalog/xml/taviron.xml.gz" "$ID" >"$scratch_dir/facts" \
        || fail "the catalog does not list $ID"
    facts=$(<"$scratch_dir/facts")
    echo "$facts"
    has_lines "$scratch_dir/facts" "the catalog" "name - Тавирон Мирелан
keyword - Bible
keyword - quiz
keyword ru Библия
keyword ru викторина
icon stock -x- $ID"
    ! grep -q '^name [^-]' <<<"$facts" || fail "the catalog translates the name"
    for field in summary description; do
        default=$(sed -n "s/^$field - //p" <<<"$facts") russian=$(sed -n "s/^$field ru //p" <<<"$facts")
        { [ -n "$default" ] && ! cyrillic "$default"; } || fail "the catalog's $field is not English: [$default]"
        { [ -n "$russian" ] && cyrillic "$russian"; } || fail "the catalog has no Russian $field"
    done
    # The catalog's cached icons are the installed ones, not another size scaled.
    for size in 64 128; do
        grep -qxF "icon cached ${size}x$size $ID.png" <<<"$facts" || fail "the catalog has no cached ${size}x$size icon"
        cached=$scratch_dir/usr/share/swcatalog/icons/taviron/${size}x$size/$ID.png
        difference=$(compare -metric AE "$cached" "$2/usr/share/icons/hicolor/${size}x$size/apps/$ID.png" null: 2>&1) || true
        [ "$difference" = 0 ] || fail "the cached ${size}x$size icon differs from the installed one: $difference"
    done
    ;;
icon)
    icons=$2/usr/share/icons/hicolor
    for size in $ICON_SIZES; do
        file=$icons/${size}x$size/apps/$ID.png
        read -r format width height opaque < <(identify -format '%m %w %h %[opaque]\n' "$file")
        [ "$format $width $height" = "PNG $size $size" ] || fail "$file is $format ${width}x$height, not PNG ${size}x$size"
        [ "$opaque" = True ] || [ "$opaque" = true ] || fail "$file has transparent pixels"
        # Sharp at its own size: the top row is the frame in pure blue, and the row just above the middle
        # crosses the red rule in pure red between the frame's two sides; a scaled drawing mixes the colours.
        [ "$(pixel_runs "$file" 0)" = "#0000FF " ] || fail "$file: the top row is [$(pixel_runs "$file" 0)], not pure blue"
        rule=$(pixel_runs "$file" $(( size / 2 - 1 )))
        [ "$rule" = "#0000FF #FF0000 #0000FF " ] || fail "$file: the rule's row is [$rule], not blue, red, blue"
    done
    colours=$(identify -format '%k' "$icons/32x32/apps/$ID.png")
    [ "$colours" -le 16 ] || fail "the 32x32 window icon has $colours colours, more than 16"
    # The scalable icon is the very drawing of the large sizes.
    scratch
    for size in 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png --output "$scratch_dir/$size.png" \
            "$icons/scalable/apps/$ID.svg" || fail "rsvg-convert cannot draw the scalable icon"
        difference=$(compare -metric AE "$scratch_dir/$size.png" "$icons/${size}x$size/apps/$ID.png" null: 2>&1) || true
        [ "$difference" = 0 ] || fail "the scalable icon drawn at $size differs from the ${size}x$size icon in $difference pixels"
    done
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
assets)
    # The committed pictures are what their drawings render to, byte for byte: rebuild a copy and compare.
    scratch
    cp -r "$2/assets" "$scratch_dir/assets"
    sh "$scratch_dir/assets/build-assets.sh" >/dev/null
    diff -r "$2/assets" "$scratch_dir/assets" || fail "assets/build-assets.sh renders pictures other than the committed ones"
    ;;
manual)
    root=$2 program=$3 site=$4
    # As a user reads them: man finds each page by its language, and groff has nothing to say about them.
    export LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=$root/usr/share/man
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
    scratch
    page=$scratch_dir/page
    for language in en ru; do
        warnings=$(man --warnings -L "$language" taviron 2>&1 >"$page") || fail "man -L $language taviron: $warnings"
        [ -z "$warnings" ] || fail "man --warnings -L $language taviron: $warnings"
        case $language in
        en) heading=NAME what="taviron - a Bible quiz of twelve questions" statuses="EXIT STATUS" ;;
        ru) heading=ИМЯ what="taviron - викторина по Библии из двенадцати вопросов" statuses="КОД ВОЗВРАТА" ;;
        esac
        [ "$(grep -m1 -v -e '^TAVIRON(1)' -e '^$' "$page")" = "$heading" ] || fail "man -L $language shows no page with the heading $heading"
        grep -qF -- "$what" "$page" || fail "the $language page has no [$what]"
        # What the program itself says it is, and what it was configured with.
        grep -qF -- "$version" "$page" || fail "the $language page does not name [$version]"
        grep -qF -- "$site" "$page" || fail "the $language page does not name the site $site"
        # The terms of use, as the About window states them, in both languages.
        for words in "as is" "как есть"; do
            tr -s ' \n' '  ' <"$page" | grep -qF -- "$words" || fail "the $language page does not give the terms of use [$words]"
        done
        for option in -h --help -v --version -platform -display; do
            grep -qE -- "(^|[ ,])$option([ ,]|$)" "$page" || fail "the $language page does not name the option $option"
        done
        # The exit statuses: 0 and 1, and no other.
        sed -n "/^$statuses\$/,/^[^ ]/p" "$page" | grep -oE '^ {7}[0-9]+' | tr -d ' ' | tr '\n' ' ' | grep -qx '0 1 ' \
            || fail "the $language page's exit statuses are not 0 and 1"
    done
    # The search by name finds both (man-db's own reading of the NAME lines).
    for f in "$root"/usr/share/man/man1/taviron.1.gz "$root"/usr/share/man/ru/man1/taviron.1.gz; do
        lexgrog "$f" >/dev/null || fail "lexgrog cannot read the name line of $f"
    done
    ;;
*)
    fail "unknown check: $1"
    ;;
esac
