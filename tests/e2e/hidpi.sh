#!/usr/bin/env bash
# The real program on screens of 96, 144 and 192 dots per inch (the desktop's Xft.dpi): the window
# keeps its layout and grows by the same factor, so its client area is the one defined times 1, 1.5 and 2.
source "$(dirname "$0")/lib.sh"
start_desktop 1600x1200
read -r width height <<<"$QUESTION_CLIENT"
for dpi in 96 144 192; do
    STEP="$dpi dpi"
    want="$((width * dpi / 96))x$((height * dpi / 96))"
    echo "Xft.dpi: $dpi" | xrdb -merge
    start_program
    w=$(window_titled "${FORM_TITLES[0]}")
    size=$(xwininfo -id "$w" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w "x" h}')
    [ "$size" = "$want" ] || fail "client area $size, not $want"
    close_from_frame "$w"
    expect_exit_0
done
echo "passed"
