#!/usr/bin/env bash
# A screen reader started after the program: the program was started with the accessibility switch off,
# and once Orca runs, the window, its focus and the options are spoken all the same.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
read_quiz_texts "$2"

start_desktop
start_accessibility_session
status=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.GetAll org.a11y.Status)
# (at-spi2-core 2.62 and later have no ScreenReaderEnabled; where it is there, it is off too.)
[[ "$status" == *"'IsEnabled': <false>"* && "$status" != *"<true>"* ]] || fail "accessibility is on already: $status"
start_program
w=$(window_titled "${FORM_TITLES[0]}")
xdotool windowactivate --sync "$w"

# As it starts, Orca finds the window that has the keyboard and says its summary, with no key pressed; keys
# pressed while it starts would hold its start-up up (start_orca says why).
STEP="Orca started"
mark
start_orca quiet
expect_said "Вопрос 1 из 12. ${QUESTION[1]} ${SCORE_TEXT[0]}"
orca_settled  # its start-up is through once it has spoken; Orca 51 still settles after that
press "$w" shift+Tab
expect_said "Дальше button"
press "$w" Up
expect_said "${QUESTION_LINE[1]}" "${OPTION[1,3]}" "selected radio button" "3 из 3"
# One key at a time: Orca 48 on a busy machine passes over a focus that moved on before it came to it.
press "$w" shift+Tab
expect_said "О программе button"
press "$w" shift+Tab
expect_said "Выход button"
press "$w" Return
expect_exit_0
echo "passed"
