#!/usr/bin/env bash
# A screen reader that stops answering (SIGSTOP) keeps no key from the program: Shift+Tab still moves the
# focus (Enter then asks for a choice rather than ending the program), the notice comes and goes, and once the
# reader goes on it is heard again.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
read_quiz_texts "$2"

start_desktop
start_accessibility_session
start_orca
start_program
w=$(window_titled "${FORM_TITLES[0]}")
xdotool windowactivate --sync "$w"
STEP="question 1 announced"
expect_said "Вопрос 1 из 12. ${QUESTION[1]}"

reader=$(apart_child "$ORCA_PID")
[ -n "$reader" ] || reader=$ORCA_PID
kill -STOP "$reader"
on_exit "kill -CONT $reader 2>/dev/null || true"
STEP="the reader stopped"
# From "Выход", the focus on opening: Shift+Tab to "Дальше", Enter there with nothing chosen.
t0=$(date +%s%N)
keys "$w" shift+Tab Return
box=$(window_titled "Information")
t1=$(date +%s%N)
echo "the notice came $(( (t1 - t0) / 1000000 )) ms after the first key (two keys, 80 ms apart)"
keys "$box" Return
gone "Information"
kill -0 "$APP_PID" || fail "the program ended: Enter reached Выход, the focus had not moved"

STEP="the reader goes on"
kill -CONT "$reader"
press "$w" Tab
expect_said "Выход button"
press "$w" Return
expect_exit_0
echo "passed"
