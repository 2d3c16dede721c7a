#!/usr/bin/env bash
# The program under a locale without UTF-8 (no LANG at all, as on a minimal system or in a container, LANG=C,
# LC_ALL=C): it starts, shows its Russian captions, writes nothing, ends with 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../e2e/lib.sh" "$TAVIRON"
start_desktop

# The locale's variables as the program finds them; every other one is unset.
cases=(
    ""
    "LANG=C"
    "LANG=POSIX"
    "LC_ALL=C"
    "LANG=C.UTF-8 LC_CTYPE=C"
    "LANG=C.UTF-8 LC_ALL=POSIX LC_MESSAGES=C.UTF-8"
)
for CASE in "${cases[@]}"; do
    STEP="locale [$CASE]"
    read -r -a assignments <<<"$CASE"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES \
        "${assignments[@]}" "$TAVIRON" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    w=$(window_titled "${FORM_TITLES[0]}")
    close_from_frame "$w"
    expect_exit_0
    OUT=/dev/null ERR=$WORK/program.log
    [ ! -s "$WORK/program.log" ] || case_failed "the program wrote to its output"
done
finish
