#!/usr/bin/env bash
# Runs a program on an X server of its own with openbox managing it: where no window manager runs, Wine
# waits seconds for one at every window shown or hidden, and Qt's windows get no frame and no activation.
# With --session the program also gets what a desktop session gives it: a runtime folder and a session bus
# of its own.
# Usage: desktop.sh [--session] PROGRAM [ARGS...]
source "$(dirname "$0")/../support/shell.sh"
session=
if [ "${1:-}" = --session ]; then
    session=1
    shift
fi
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
if [ -z "$session" ]; then
    "$@"
    exit
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
dbus-run-session -- "$@"
