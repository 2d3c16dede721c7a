#!/usr/bin/env bash
# The program's accessible tree as AT-SPI serves it, without a screen reader running: the question window
# before and after an option is picked, the notice, the About window and the answers sheet.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
TREE="/usr/bin/python3 $(dirname "$0")/tree.py"

start_desktop
start_accessibility_session
start_program
w=$(window_titled "${FORM_TITLES[0]}")
xdotool windowactivate --sync "$w"
STEP="question window"; $TREE question || fail "the question window"
keys "$w" shift+Tab Return
STEP="notice"; box=$(window_titled "Information"); $TREE notice || fail "the notice"
keys "$box" Return
gone "Information"
keys "$w" Up Up
STEP="question window, option 2 picked"; $TREE question "Иона" || fail "the picked option"
keys "$w" shift+Tab Return
STEP="About window"; about=$(window_titled "$ABOUT_TITLE"); $TREE about || fail "the About window"
keys "$about" Tab Return
gone "$ABOUT_TITLE"
# To the sheet: every question answered with its first option, by the keyboard.
previous=$w
keys "$w" Tab Tab Return
for i in $(seq 1 11); do
    w=$(question_window "$i" "$previous")
    keys "$w" shift+Tab Up Up Up Tab Return
    previous=$w
done
result=$(window_titled "$RESULT_TITLE")
keys "$result" Tab Tab Return
STEP="answers sheet"; sheet_window >/dev/null; $TREE sheet || fail "the answers sheet"
echo "passed"
