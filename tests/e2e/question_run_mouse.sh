#!/usr/bin/env bash
# A whole run by mouse clicks at the design's coordinates: the notice box on Next without a choice,
# dismissed with Esc; after each Next the next window is identified by its exact title; Exit ends it.
source "$(dirname "$0")/lib.sh"
start_desktop
start_program
previous=
for i in "${!FORM_TITLES[@]}"; do
    w=$(question_window "$i" "$previous")
    if [ "$i" -eq 0 ]; then
        click_at "$w" $NEXT_AT                 # "Дальше" with nothing picked
        box=$(window_titled "Information")
        keys "$box" Escape
        gone "Information"
        window_titled "${FORM_TITLES[0]}" >/dev/null
    fi
    option=$(( i % 3 + 1 ))
    click_at "$w" ${OPTION_AT[option - 1]}
    click_at "$w" $NEXT_AT                     # "Дальше"
    previous=$w
done
w=$(window_titled "$RESULT_TITLE")
click_at "$w" $RESULT_EXIT_AT                  # "Выход" on the result window
expect_exit_0
echo "passed"
