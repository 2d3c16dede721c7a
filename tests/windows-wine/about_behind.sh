#!/usr/bin/env bash
# About left open behind a question window: after Next the new question is the active window, and the
# keys the user types go to it (Shift+Tab to "Дальше" and Enter: the notice of a Next without a choice),
# never to About behind it.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop
start_program
STEP="About opened"
w=$(window_titled "${FORM_TITLES[0]}")
click_at "$w" $ABOUT_AT                        # "О программе"
about=$(window_titled "$ABOUT_TITLE")
STEP="back on the question, About behind it"
keys "$w"                                      # its caption clicked (see keys in wine.sh)
click_at "$w" ${OPTION_AT[ANSWER_KEY[0] - 1]}
click_at "$w" $NEXT_AT                         # "Дальше"
w2=$(question_window 1 "$w")
sleep 0.5                                      # what the window manager does once the old window is gone
STEP="keys after Next"
xdotool key shift+Tab                          # to whichever window has the keyboard
sleep 0.1
xdotool key Return
box=$(window_titled "Information")
[ "$(window_titled "$ABOUT_TITLE")" = "$about" ] || fail "About left the screen"
keys "$box" Return
gone "Information"
[ "$(window_titled "${FORM_TITLES[1]}")" = "$w2" ] || fail "the second question left the screen"
click_at "$w2" $EXIT_AT                        # "Выход"
expect_exit_0
echo "passed"
