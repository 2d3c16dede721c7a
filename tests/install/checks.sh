#!/usr/bin/env bash
# The program's place on the desktop as installed: the FHS tree, its desktop files, its icons, its version record.
# Usage: checks.sh layout BUILD ROOT | files ROOT | desktop ROOT | search ROOT | metainfo ROOT | compose ROOT | icon ROOT
#        | version PROGRAM | assets SOURCE | manual ROOT PROGRAM SITE_ADDRESS
source "$(dirname "$0")/../support/shell.sh"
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
# The metainfo names its developer with <developer>, as AppStream 1.0 (Debian 13 and later) asks, in place of
# <developer_name>, which it calls deprecated. AppStream 0.16 (Debian 12) predates that element and notes it
# as unknown: that note is about the older tool, not the file.
OLD_TOOLS_NOTE="unknown-tag developer"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Whether $1 holds a Cyrillic letter.
cyrillic() { LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$1"; }
# The build's picture_tool (tests/support), which reads pictures alike on every release.
picture_tool() { "${PICTURE_TOOL:?PICTURE_TOOL names no picture_tool}" "$@"; }
# A scratch folder, removed on exit.
scratch() {
    scratch_dir=$(mktemp -d)
    on_exit "rm -rf '$scratch_dir'"
}

# Every line of $3 must be a whole line of file $1 (named $2 in failures).
has_lines() {
    local file=$1 name=$2 line
    while IFS= read -r line; do
        grep -qxF -- "$line" "$file" || fail "$name has no line [$line]"
    done <<<"$3"
}

# The colours of one pixel row of a picture, left to right, each run of one colour once: "pixel_runs FILE ROW".
pixel_runs() { picture_tool runs "$1" "$2"; }

case $1 in
layout)
    build=$2 root=$3
    rm -rf "$root"
    DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
    bash "$here/checks.sh" files "$root"
    ;;
files)
    # Every file of the installed tree under ROOT, from either `cmake --install` or the package.
    root=$2
    files="bin/taviron share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml
           share/icons/hicolor/scalable/apps/$ID.svg share/man/man1/taviron.1.gz share/man/ru/man1/taviron.1.gz"
    for size in $ICON_SIZES; do files+=" share/icons/hicolor/${size}x$size/apps/$ID.png"; done
    for f in $files; do
        [ -f "$root/usr/$f" ] || fail "not installed: /usr/$f"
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
    tags=$("$PYTHON" "$here/validation_tags.py" <<<"$report") || fail "appstreamcli validate wrote no report: $report"
    notes=$(grep -vx -e "$ALLOWED_NOTE .*" -e "$OLD_TOOLS_NOTE" <<<"$tags" || true)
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
    # Each note as "TAG HINT": a line "X: TAG", and the line after it "`:LINE` - HINT" where there is one.
    notes=$(awk 'function put() { if (tag != "") print tag (hint != "" ? " " hint : ""); tag = hint = "" }
                 /^ *[EWIP]: / { put(); tag = $2; next }
                 tag != "" && hint == "" && /^ *`:[0-9]+` - / { sub(/^ *`:[0-9]+` - /, ""); hint = $0 }
                 END { put() }' <<<"$report" |
            grep -vx -e "asv-$ALLOWED_NOTE.*" -e "asv-$OLD_TOOLS_NOTE" || true)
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
    # The catalog's cached icons are the installed ones, not another size scaled. AppStream 1.2 (testing)
    # caches them as lossless JPEG XL where earlier ones keep PNG; either is decoded and compared pixel for pixel.
    for size in 64 128; do
        name=$(sed -n "s/^icon cached ${size}x$size \($ID\.\(png\|jxl\)\)\$/\1/p" <<<"$facts")
        [ -n "$name" ] || fail "the catalog has no cached ${size}x$size icon"
        cached=$scratch_dir/usr/share/swcatalog/icons/taviron/${size}x$size/$name
        if [[ "$name" == *.jxl ]]; then
            djxl "$cached" "$scratch_dir/$size.png" >/dev/null 2>&1 || fail "djxl cannot decode the cached ${size}x$size icon"
            cached=$scratch_dir/$size.png
        fi
        difference=$(picture_tool differ "$cached" "$2/usr/share/icons/hicolor/${size}x$size/apps/$ID.png") || true
        [ "$difference" = 0 ] || fail "the cached ${size}x$size icon differs from the installed one: $difference"
    done
    ;;
icon)
    icons=$2/usr/share/icons/hicolor
    for size in $ICON_SIZES; do
        file=$icons/${size}x$size/apps/$ID.png
        read -r format width height opaque _ < <(picture_tool describe "$file")
        [ "$format $width $height" = "PNG $size $size" ] || fail "$file is $format ${width}x$height, not PNG ${size}x$size"
        [ "$opaque" = yes ] || fail "$file has transparent pixels"
        # Sharp at its own size: the top row is the frame in pure blue, and the row just above the middle
        # crosses the red rule in pure red between the frame's two sides; a scaled drawing mixes the colours.
        [ "$(pixel_runs "$file" 0)" = "#0000FF" ] || fail "$file: the top row is [$(pixel_runs "$file" 0)], not pure blue"
        rule=$(pixel_runs "$file" $(( size / 2 - 1 )))
        [ "$rule" = "#0000FF #FF0000 #0000FF" ] || fail "$file: the rule's row is [$rule], not blue, red, blue"
    done
    read -r _ _ _ _ colours < <(picture_tool describe "$icons/32x32/apps/$ID.png")
    [ "$colours" -le 16 ] || fail "the 32x32 window icon has $colours colours, more than 16"
    # The scalable icon is the very drawing of the large sizes.
    scratch
    for size in 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png --output "$scratch_dir/$size.png" \
            "$icons/scalable/apps/$ID.svg" || fail "rsvg-convert cannot draw the scalable icon"
        difference=$(picture_tool differ "$scratch_dir/$size.png" "$icons/${size}x$size/apps/$ID.png") || true
        [ "$difference" = 0 ] || fail "the scalable icon drawn at $size differs from the ${size}x$size icon in $difference pixels"
    done
    ;;
version)
    program=$2
    readelf -S -W "$program" | grep -F ' .taviron.version ' >/dev/null || fail "$program has no section .taviron.version"
    # Under a UTF-8 locale readelf 2.40 drops the continuation bytes of UTF-8 text; in C it passes them through.
    record=$(mktemp)
    on_exit "rm -f '$record'"
    LC_ALL=C readelf -p .taviron.version "$program" | sed -n 's/^ *\[ *[0-9a-f]*\]  //; s/^ *//; s/\\n$//p' >"$record"
    has_lines "$record" "the version record of $program" "FileVersion=3.0.0.0
ProductVersion=1.0.0.0
CompanyName=VELORIAN 
FileDescription=Тавирон Мирелан
ProductName=Выпуск 3
Comments=Для всех , кто читает Библию!"
    ;;
assets)
    # The committed pictures are what their drawings render to: rebuild a copy and compare. Every file is the
    # same byte for byte, but for the photographs: librsvg 2.60 (Debian 13) smooths a few edges otherwise than
    # 2.54 (Debian 12), which JPEG spreads into tiny changes over many pixels. Those must look the same: no
    # pixel's colour more than 5 % away from the committed one (the largest change seen is under 5 %).
    scratch
    cp -r "$2/assets" "$scratch_dir/assets"
    sh "$scratch_dir/assets/build-assets.sh" >/dev/null
    while IFS= read -r line; do
        case $line in
        "Files $2/assets/"*" and $scratch_dir/assets/"*" differ")
            file=${line#"Files $2/assets/"}; file=${file%%" and "*}
            [[ "$file" == *.jpg ]] || fail "assets/build-assets.sh renders $file otherwise than committed"
            far=$(picture_tool differ "$2/assets/$file" "$scratch_dir/assets/$file" 5%) ||
                fail "$file is rendered at another size"
            [ "$far" = 0 ] || fail "assets/build-assets.sh renders $file otherwise than committed: $far pixels differ"
            ;;
        *) fail "assets/build-assets.sh does not render the committed tree: $line" ;;
        esac
    done < <(diff -rq "$2/assets" "$scratch_dir/assets" || true)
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
        # The exit statuses: 0 and 1, and no other; each one opens a paragraph at the section's own indent
        # (groff's indent differs between releases).
        awk -v heading="$statuses" '$0 == heading { on = 1; next } on && /^[^ ]/ { exit }
            on && NF { at[++n] = match($0, /[^ ]/); line[n] = $0; if (!least || at[n] < least) least = at[n] }
            END { for (k = 1; k <= n; k++) if (at[k] == least) { split(line[k], w, " "); if (w[1] ~ /^[0-9]+$/) printf "%s ", w[1] } }' \
            "$page" | grep -qx '0 1 ' \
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
