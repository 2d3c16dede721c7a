#!/usr/bin/env bash
# The real program on screens of 96, 144 and 192 dots per inch (the desktop's Xft.dpi): the window
# keeps its layout and grows by the same factor, so its client area is 650 by 500 times 1, 1.5 and 2.
source "$(dirname "$0")/lib.sh"
start_desktop 1600x1200
for case in 96:650x500 144:975x750 192:1300x1000; do
    STEP="${case%%:*} dpi"
    echo "Xft.dpi: ${case%%:*}" | xrdb -merge
    start_program
    w=$(window_titled "${FORM_TITLES[0]}")
    size=$(xwininfo -id "$w" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w "x" h}')
    [ "$size" = "${case#*:}" ] || fail "client area $size, not ${case#*:}"
    close_from_frame "$w"
    expect_exit_0
done
echo "passed"
