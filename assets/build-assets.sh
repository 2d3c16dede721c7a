#!/bin/sh
# Renders the program's pictures and icons in assets/images/, and its launcher icons in assets/launcher/,
# from the drawings in assets/src/ (SVG, and XPM for the smallest icons, drawn pixel by pixel).
# needs: librsvg2-bin imagemagick icoutils fonts-dejavu-core
#
# Run it from anywhere: sh assets/build-assets.sh
# The output is byte-identical from run to run: no noise without a fixed seed,
# metadata stripped, no date/time chunks in the PNGs. The rendered files are
# kept in git, so building the program itself never needs these tools.
#
# SVGs are always rendered with rsvg-convert; convert only ever reads PNGs
# (its own SVG reader draws these files wrongly).

set -eu

here=$(cd "$(dirname "$0")" && pwd)
src="$here/src"
out="$here/images"
launcher_out="$here/launcher"
mkdir -p "$out" "$launcher_out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# has_size FILE WIDTH HEIGHT: stop unless the rendering came out exactly WIDTH x HEIGHT
has_size() {
    size=$(identify -format '%wx%h' "$1")
    if [ "$size" != "$2x$3" ]; then
        echo "build-assets: $(basename "$1") came out $size, not $2x$3" >&2
        exit 1
    fi
}

# svg_to_png NAME WIDTH HEIGHT: render src/NAME.svg at exactly WIDTH x HEIGHT
svg_to_png() {
    rsvg-convert --width "$2" --height "$3" --format png \
        --output "$tmp/$1.png" "$src/$1.svg"
    has_size "$tmp/$1.png" "$2" "$3"
}

# jpeg NAME WIDTH HEIGHT: a picture, flattened onto white, quality 92
jpeg() {
    svg_to_png "$1" "$2" "$3"
    convert "$tmp/$1.png" -background white -alpha remove -alpha off \
        -strip -quality 92 "$out/$1.jpg"
}

# The classic 16-colour palette; the icons are mapped onto exactly these colours.
convert \
    xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
    xc:'#000080' xc:'#800080' xc:'#008080' xc:'#c0c0c0' \
    xc:'#808080' xc:'#ff0000' xc:'#00ff00' xc:'#ffff00' \
    xc:'#0000ff' xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' \
    +append -strip "$tmp/pal16.png"

# icon NAME SIZE: a fully opaque 16-colour PNG and a 4-bit ICO made from it
icon() {
    svg_to_png "$1" "$2" "$2"
    convert "$tmp/$1.png" -background white -alpha remove -alpha off \
        +dither -remap "$tmp/pal16.png" \
        -strip -define png:exclude-chunks=date,time \
        -define png:color-type=3 -define png:bit-depth=4 \
        "$out/$1.png"
    icotool --create --bit-depth=4 --output="$out/$1.ico" "$out/$1.png"
}

jpeg hands 200 150
jpeg clergyman 200 342
jpeg graduate 200 196
jpeg schoolgirl 200 271
jpeg banner 250 41

icon about-icon 16
icon taviron 32

# launcher SIZE DRAWING: the launcher icon of SIZE x SIZE pixels, opaque RGB, from src/DRAWING.
# Each size is drawn for its own pixel grid: a downscaled larger drawing would blur its strokes.
launcher() {
    case $2 in
    *.svg) rsvg-convert --width "$1" --height "$1" --format png --output "$tmp/launcher.png" "$src/$2" ;;
    *.xpm) convert "$src/$2" "$tmp/launcher.png" ;;
    esac
    has_size "$tmp/launcher.png" "$1" "$1"
    convert "$tmp/launcher.png" -background white -alpha remove -alpha off \
        -strip -define png:exclude-chunks=date,time -define png:color-type=2 \
        "$launcher_out/taviron-$1.png"
}

# 32 x 32 is the window icon itself, images/taviron.png.
launcher 16 taviron-16.xpm
launcher 22 taviron-22.xpm
launcher 24 taviron-24.xpm
launcher 48 taviron-48.svg
launcher 64 taviron-scalable.svg
launcher 128 taviron-scalable.svg
launcher 256 taviron-scalable.svg

echo "build-assets: pictures written to $out and $launcher_out"
