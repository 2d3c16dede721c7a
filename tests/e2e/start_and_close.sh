#!/usr/bin/env bash
# The real program under X with a window manager: only Form1 on screen, its exact title, its class and
# icon, its client area as the program defines it; closing it from its frame ends the process with code 0.
source "$(dirname "$0")/lib.sh"
start_desktop
start_program
w=$(window_titled "${FORM_TITLES[0]}")
[ "$(program_windows | wc -l)" -eq 1 ] || fail "more than one window on screen at start"
xprop -id "$w" WM_CLASS | grep '"taviron", "taviron"' >/dev/null || fail "WM_CLASS: $(xprop -id "$w" WM_CLASS)"
xprop -id "$w" _NET_WM_ICON | grep 'Icon (32 x 32)' >/dev/null || fail "no 32x32 window icon"
read -r width height < <(xwininfo -id "$w" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w, h}')
[ "$width $height" = "$QUESTION_CLIENT" ] || fail "client area ${width}x${height}, defined as $QUESTION_CLIENT"
close_from_frame "$w"
expect_exit_0
echo "passed"
