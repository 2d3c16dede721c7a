#!/usr/bin/env bash
# The notice box under openbox: its caption shown whole in the title bar (as wide as the same caption on a
# wide window), and an OK button without a picture (no green pixels).
source "$(dirname "$0")/lib.sh"
start_desktop 1024x768

# The extent of the caption's text (pure white on the active title bar) of the window whose frame is at
# $2,$3, $4 wide; the window icon's square at the left is left out.
caption_extent() {
    local shot=$1 x=$2 y=$3 w=$4 top=$5
    "$PICTURE_TOOL" extent "$shot" $((x + top + 2)) $((y + 1)) $((w - top - 2)) $((top - 1)) '#ffffff'
}

# The height of the frame above the client of window $1 (border and title bar).
frame_top_of() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' | awk '{print $3}'; }

# The caption as openbox writes it on a window wide enough for it.
STEP="reference caption"
xmessage -title Information -geometry 400x60+100+100 reference >/dev/null 2>&1 &
REF_PID=$!
ref=$(window_titled "Information")
for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$ref" ] && break; sleep 0.05; done
read -r rx ry rw rh < <(settled_frame_of "$ref")
rtop=$(frame_top_of "$ref")
import -window root "$WORK/reference.png"
want=$(caption_extent "$WORK/reference.png" "$rx" "$ry" "$rw" "$rtop")
kill "$REF_PID"; wait "$REF_PID" 2>/dev/null || true
gone "Information"
[ -n "$want" ] && [ "$want" -gt 40 ] || fail "no caption found on the reference window ($want)"

STEP="the notice box"
start_program
w=$(window_titled "${FORM_TITLES[0]}")
click_at "$w" $NEXT_AT                         # "Дальше" with nothing picked
box=$(window_titled "Information")
for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ] && break; sleep 0.05; done
read -r bx by bw bh < <(settled_frame_of "$box")
btop=$(frame_top_of "$box")

import -window root "$WORK/box.png"
got=$(caption_extent "$WORK/box.png" "$bx" "$by" "$bw" "$btop")
echo "caption: $got px on the box, $want px on a wide window"
[ "$got" = "$want" ] || fail "the title bar cuts the caption: $got px of $want"

# The client area holds the information icon (blue, white, grey) and the OK button; Qt's check mark on
# the button is olive green (about 106, 121, 91), nothing else in the box is greener than grey.
read -r cx cy cw ch < <(xwininfo -id "$box" | awk '/Absolute upper-left X/{x=$NF}/Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF}/Height:/{h=$NF}END{print x, y, w, h}')
green=$("$PICTURE_TOOL" count "$WORK/box.png" "$cx" "$cy" "$cw" "$ch" greenish)
[ "$green" -eq 0 ] || fail "$green green pixels in the box: the OK button carries a picture"

keys "$box" Escape
gone "Information"
close_from_frame "$w"
expect_exit_0
echo "passed"
