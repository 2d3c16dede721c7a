#!/usr/bin/env bash
# A whole run by keyboard alone: Shift+Tab to "Дальше", Up to the wanted option, Tab back to "Дальше",
# Enter; every window opens with the focus on "Выход", so Enter on the result window ends the program.
source "$(dirname "$0")/lib.sh"
start_desktop
start_program
previous=
for i in "${!FORM_TITLES[@]}"; do
    w=$(question_window "$i" "$previous")
    # A program started from a shell has no user time, so the window manager may keep the keyboard from
    # its first window: the user clicks its title bar.
    [ "$i" -gt 0 ] || xdotool windowactivate --sync "$w"
    option=${ANSWER_KEY[$i]}
    ups=()
    for _ in $(seq $(( 4 - option ))); do ups+=(Up); done
    keys "$w" shift+Tab "${ups[@]}" Tab Return
    previous=$w
done
w=$(window_titled "$RESULT_TITLE")
keys "$w" Return                               # "Выход" has the focus
expect_exit_0
echo "passed"
