#!/usr/bin/env bash
# While the notice is up no window of the program takes input: a click on About's "OK" does nothing; once
# the notice is dismissed, About takes it and closes.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop 1280x800                         # room beside the question for About, dragged aside
start_program
STEP="About opened"
w=$(window_titled "${FORM_TITLES[0]}")
click_at "$w" $ABOUT_AT                        # "О программе"
about=$(window_titled "$ABOUT_TITLE")
xdotool windowmove --sync "$about" 0 0         # dragged to the left, clear of the question
sleep 0.3
keys "$w"                                      # back on the question (its caption), About behind it
STEP="the notice up"
click_at "$w" $NEXT_AT                         # "Дальше" with nothing picked
box=$(window_titled "Information")
click_at "$about" $ABOUT_OK_AT                 # About's "OK"
sleep 0.5
[ "$(window_titled "$ABOUT_TITLE")" = "$about" ] || fail "About took a click while the notice was up"
[ "$(window_titled "Information")" = "$box" ] || fail "the notice went"
keys "$box" Return
gone "Information"
STEP="the notice gone"
click_at "$about" $ABOUT_OK_AT
gone "$ABOUT_TITLE"
[ "$(window_titled "${FORM_TITLES[0]}")" = "$w" ] || fail "the question left the screen"
click_at "$w" $EXIT_AT                         # "Выход"
expect_exit_0
echo "passed"
