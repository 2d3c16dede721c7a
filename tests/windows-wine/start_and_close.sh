#!/usr/bin/env bash
# The Windows program under Wine: only Form1 on screen, by its exact title, with its client area as defined
# inside the frame Wine draws; the hidden application window carries the task-bar title; closing Form1
# from its frame ends the process with code 0.
source "$(dirname "$0")/../e2e/lib.sh"
start_desktop
start_program
w=$(window_titled "${FORM_TITLES[0]}")
[ "$(program_windows | wc -l)" -eq 1 ] || fail "more than one window on screen at start: $(program_windows)"
wine_client_area "$w"
[ "${CLIENT_AREA[2]} ${CLIENT_AREA[3]}" = "$QUESTION_CLIENT" ] ||
    fail "client area ${CLIENT_AREA[*]} in the window, defined as $QUESTION_CLIENT"
xprop -id "$w" _NET_WM_ICON | grep 'Icon (32 x 32)' >/dev/null || fail "no 32x32 window icon"
# The task-bar entry's window: the program's, titled with its name, never on screen itself.
found=
for id in $(xdotool search --name '^Тавирон Мирелан$' 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id")" = "Тавирон Мирелан" ] && found=$id
done
[ -n "$found" ] || fail "no window carries the task-bar title"
close_from_frame "$w"
expect_exit_0
echo "passed"
