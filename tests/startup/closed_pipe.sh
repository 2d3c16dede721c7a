#!/usr/bin/env bash
# Output to a pipe that nobody reads (taviron 2>&1 | true): the messages are lost, the program is not
# killed by SIGPIPE (status 141). The reading end is closed before the program starts, so every write fails.
source "$(dirname "$0")/lib.sh"

# Runs a command with standard output and error on a pipe whose reading end is already closed.
closed_pipe=$SCRATCH/closed_pipe.py
cat >"$closed_pipe" <<'PY'
import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # Python ignores it, and exec would pass that on
r, w = os.pipe()
os.close(r)
os.dup2(w, 1)
os.dup2(w, 2)
os.execvp(sys.argv[1], sys.argv[1:])
PY

# Without a display: what the program says is lost, its status is not.
x=$(free_display)
OUT=/dev/null ERR=/dev/null
# environment -- arguments | status
for row in "-- --help|0" "-- --version|0" "-- --bogus|1" "DISPLAY=:$x --|1" "--|1"; do
    IFS='|' read -r CASE status <<<"$row"
    read -r -a words <<<"$CASE"
    assignments=()
    while [ "${words[0]}" != -- ]; do assignments+=("${words[0]}"); words=("${words[@]:1}"); done
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${assignments[@]}" python3 "$closed_pipe" "$TAVIRON" "${words[@]:1}"
    STATUS=$?
    set -e
    [ "$STATUS" -eq "$status" ] || case_failed "exit status $STATUS, wanted $status"
done

# On a real display, with a warning from Qt at start (an unknown style): the quiz comes up and ends with 0.
source "$(dirname "$0")/../e2e/lib.sh" "$TAVIRON"
start_desktop
STEP="start with a closed pipe"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM python3 "$closed_pipe" "$TAVIRON" -style no-such-style &
APP_PID=$!
w=$(window_titled "${FORM_TITLES[0]}")
close_from_frame "$w"
expect_exit_0
finish
