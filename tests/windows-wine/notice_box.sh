#!/usr/bin/env bash
# The notice under Wine as the user meets it: Next without a choice shows MessageBoxW's box; Enter dismisses
# it, and so does Esc; Form1 stays and has the keyboard again; Exit ends it.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop 1024x768
start_program
w=$(window_titled "${FORM_TITLES[0]}")
for key in Return Escape; do
    STEP="notice answered with $key"
    click_at "$w" $NEXT_AT                     # "Дальше" with nothing picked
    box=$(window_titled "Information")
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
