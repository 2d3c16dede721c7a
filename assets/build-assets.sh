#!/bin/sh
# Renders the program's pictures and icons in assets/images/ from the SVG drawings in assets/src/.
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
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# svg_to_png NAME WIDTH HEIGHT: render src/NAME.svg at exactly WIDTH x HEIGHT
svg_to_png() {
    rsvg-convert --width "$2" --height "$3" --format png \
        --output "$tmp/$1.png" "$src/$1.svg"
    size=$(identify -format '%wx%h' "$tmp/$1.png")
    if [ "$size" != "$2x$3" ]; then
        echo "build-assets: $1 came out $size, not $2x$3" >&2
        exit 1
    fi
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

echo "build-assets: pictures written to $out"
