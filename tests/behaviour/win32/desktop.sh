#!/usr/bin/env bash
# Runs a program on an X server of its own with openbox managing it: where no window manager runs, Wine
# waits seconds for one at every window shown or hidden.
# Usage: desktop.sh PROGRAM [ARGS...]
source "$(dirname "$0")/../../support/shell.sh"
start_xvfb 1280x1024
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
on_exit "end_process $wm"
# Openbox announces itself before it has finished starting: its list of managed windows comes last.
for _ in $(seq 400); do
    kill -0 "$wm" 2>/dev/null || fail "openbox did not start"
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" || fail "openbox did not take the screen within 20 s"
"$@"
