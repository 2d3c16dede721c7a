#!/usr/bin/env bash
# The task-bar entry's Close: the application window that owns the entry is asked to close, as the task bar
# asks it, while a question window and the notice's owner are on screen; the program ends with code 0.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop
start_program
w=$(window_titled "${FORM_TITLES[0]}")
click_at "$w" ${OPTION_AT[1]}                  # an option, so that the form is in use
owner=
for id in $(xdotool search --pid "$APP_PID" --name '^Тавирон Мирелан$' 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id")" = "Тавирон Мирелан" ] && owner=$id
done
[ -n "$owner" ] || fail "no window carries the task-bar title"
close_from_frame "$owner"
expect_exit_0
echo "passed"
