#!/usr/bin/env bash
# No usable display: each environment gets one sentence naming the display that could not be reached,
# and exit status 1 (never Qt's abort, 134).
source "$(dirname "$0")/lib.sh"

x=$(free_display)
y=$((x + 1))
while [ -e "/tmp/.X11-unix/X$y" ]; do y=$((y + 1)); done
# A compositor that is gone leaves its socket behind: a stale WAYLAND_DISPLAY.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$XDG_RUNTIME_DIR/wayland-stale"

# environment ... -- arguments ... | the sentence
cases=(
    "DISPLAY=:$x --|taviron could not reach the X display \":$x\"."
    "DISPLAY=nohost.invalid:0 --|taviron could not reach the X display \"nohost.invalid:0\"."
    "DISPLAY=:$y -- -display :$x|taviron could not reach the X display \":$x\"."
    "-- --display :$x|taviron could not reach the X display \":$x\"."
    "QT_QPA_PLATFORM=wayland --|taviron could not reach the Wayland display \"wayland-0\"."
    "QT_QPA_PLATFORM=wayland DISPLAY=:$x --|taviron could not reach the Wayland display \"wayland-0\"."
    "WAYLAND_DISPLAY=wayland-stale --|taviron could not reach the Wayland display \"wayland-stale\" nor an X display (DISPLAY is not set)."
    "WAYLAND_DISPLAY=wayland-stale DISPLAY=:$x --|taviron could not reach the Wayland display \"wayland-stale\" nor the X display \":$x\"."
    "DISPLAY=:$x -- -platform bogus|taviron found no display platform named \"bogus\" (Qt has *xcb*)."
    "QT_QPA_PLATFORM=bogus;xcb DISPLAY=:$x --|taviron could not reach the X display \":$x\" and found no display platform named \"bogus\" (Qt has *)."
    "--|taviron needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set."
)
for row in "${cases[@]}"; do
    CASE=${row%%|*}
    sentence=${row#*|}
    read -r -a words <<<"$CASE"
    run_program "${words[@]}"
    [ "$STATUS" -eq 1 ] || { case_failed "exit status $STATUS, wanted 1"; continue; }
    [ ! -s "$OUT" ] || case_failed "standard output is not empty"
    # One line, the sentence (a * in the table stands for Qt's list of its platforms).
    [ "$(wc -l <"$ERR")" -eq 1 ] || { case_failed "standard error is not one line"; continue; }
    # shellcheck disable=SC2053
    [[ "$(cat "$ERR")" == $sentence ]] || case_failed "wanted the sentence [$sentence]"
done
finish
