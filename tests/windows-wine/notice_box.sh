#!/usr/bin/env bash
# The notice under Wine: Next without a choice shows MessageBoxW's "Information" box, its window centred on
# the primary screen as Windows has them (openbox's frame is not Windows' own, and differs from it by a few
# pixels depending on Wine's release); Enter dismisses it, and so does Esc; Form1 stays, no option counted;
# Exit ends it.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop 1024x768
start_program
w=$(window_titled "${FORM_TITLES[0]}")
for key in Return Escape; do
    STEP="notice answered with $key"
    click_at "$w" $NEXT_AT                     # "Дальше" with nothing picked
    box=$(window_titled "Information")
    wine_client_area "$box"                    # the box on screen is where Windows has it
    windows_rect_of "Information"
    read -r bx by bw bh <<<"${WINDOWS_RECT[*]}"
    read -r sx sy sw sh <<<"${PRIMARY_SCREEN[*]}"
    dx=$((bx - sx - (sw - bw) / 2)); dy=$((by - sy - (sh - bh) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
        fail "the box's window ($bx,$by ${bw}x$bh) is off the centre of the screen (${PRIMARY_SCREEN[*]}) by $dx,$dy"
    keys "$box" "$key"
    gone "Information"
    [ "$(window_titled "${FORM_TITLES[0]}")" = "$w" ] || fail "Form1 left the screen"
    # The box gives the keyboard back to the form it came from (and the form takes clicks again).
    for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || fail "Form1 is not active again"
    sleep 0.2
done
STEP="exit"
click_at "$w" $EXIT_AT                         # "Выход"
expect_exit_0
echo "passed"
