#!/usr/bin/env bash
# The real program under a headless Wayland compositor: closed at once, a whole run by keyboard, the compositor lost.
# Arguments: the program, the compositor module that gives the compositor its keyboard (key_seat.c).
KEY_SEAT=${2:-}
source "$(dirname "$0")/../e2e/lib.sh"
[ -f "$KEY_SEAT" ] || { echo "no compositor module: $KEY_SEAT"; exit 2; }
command -v weston >/dev/null || { echo "weston is not installed"; exit 2; }
unset DISPLAY
WESTON_PID=

stop_compositor() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null || true
}
on_exit stop_compositor

fail() {
    echo "FAIL${STEP:+ at $STEP}: $*" >&2
    [ -s "$WORK/program.log" ] && sed "s/^/program: /" "$WORK/program.log" >&2
    [ -s "$WORK/weston.log" ] && sed "s/^/weston: /" "$WORK/weston.log" >&2
    [ -s "$KEY_SEAT_DIR/focus" ] && sed "s/^/seat: /" "$KEY_SEAT_DIR/focus" >&2
    exit 1
}

# Starts weston, headless, with the keyboard seat, in a runtime directory of its own.
start_compositor() {
    export XDG_RUNTIME_DIR=$WORK/runtime KEY_SEAT_DIR=$WORK/seat WAYLAND_DISPLAY=wayland-test
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    mkdir -p "$KEY_SEAT_DIR"
    rm -f "$KEY_SEAT_DIR/keys" "$KEY_SEAT_DIR/focus"
    mkfifo "$KEY_SEAT_DIR/keys"
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 --idle-time=0 \
        --no-config --modules="$KEY_SEAT" --log="$WORK/weston.log" >/dev/null 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && [ -e "$KEY_SEAT_DIR/focus" ] && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.05
    done
    fail "weston did not start"
}

start_program() {
    QT_QPA_PLATFORM=wayland "$TAVIRON" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
}

# The seat's latest focus line, "focus <number> <title>" (tab-separated, number 0 for none).
last_focus() { grep -a '^focus' "$KEY_SEAT_DIR/focus" | tail -n 1 || true; }

# Waits for the keyboard to be on a window titled exactly $1 that is not window $2; prints its number.
window_focused() {
    local title=$1 previous=${2:-} line id
    for _ in $(seq 200); do
        line=$(last_focus)
        id=$(cut -f2 <<<"$line")
        if [ -n "$id" ] && [ "$id" != 0 ] && [ "$id" != "$previous" ] && [ "$(cut -f3- <<<"$line")" = "$title" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    fail "the keyboard is not on a new window titled [$title]; last: [$(last_focus)]"
}

# Waits until window $1 has left the compositor.
surface_gone() {
    for _ in $(seq 200); do
        grep -qx "gone	$1" "$KEY_SEAT_DIR/focus" && return 0
        sleep 0.05
    done
    fail "window $1 is still there"
}

# Types keys into window $1, which must have the keyboard; key names as in lib.sh's keys.
wl_keys() {
    local w=$1 k chord code
    shift
    [ "$(last_focus | cut -f2)" = "$w" ] || fail "window $w does not have the keyboard"
    for k in "$@"; do
        chord=
        for code in ${k//+/ }; do
            case $code in
                shift) code=42 ;; Tab) code=15 ;; Return) code=28 ;; Up) code=103 ;; Down) code=108 ;;
                *) fail "no code for key $code" ;;
            esac
            chord=${chord:+$chord+}$code
        done
        echo "$chord" >"$KEY_SEAT_DIR/keys"
    done
}

start_compositor

STEP="close at once"
start_program
w=$(window_focused "${FORM_TITLES[0]}")
wl_keys "$w" Return                                # "Выход" has the focus
expect_exit_0

previous=
start_program
for i in "${!FORM_TITLES[@]}"; do
    STEP="question $((i + 1))"
    w=$(window_focused "${FORM_TITLES[$i]}" "$previous")
    [ -z "$previous" ] || surface_gone "$previous"
    option=${ANSWER_KEY[$i]}
    ups=()
    for _ in $(seq $(( 4 - option ))); do ups+=(Up); done
    wl_keys "$w" shift+Tab "${ups[@]}" Tab Return
    previous=$w
done
STEP="result"
w=$(window_focused "$RESULT_TITLE" "$previous")
surface_gone "$previous"
wl_keys "$w" Return                                # "Выход" has the focus
expect_exit_0
[ -s "$WORK/program.log" ] && fail "the program wrote to its output"

# Losing the compositor is not a close: Qt ends the program itself, with a message and a failure code.
STEP="compositor gone"
start_program
window_focused "${FORM_TITLES[0]}" >/dev/null
kill "$WESTON_PID"
wait "$WESTON_PID" || true
WESTON_PID=
for _ in $(seq 200); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program still runs without its compositor"
rc=0; wait "$APP_PID" || rc=$?
APP_PID=
[ "$rc" -eq 1 ] || fail "exit code $rc, not 1"
grep -qF "taviron lost the Wayland display \"$WAYLAND_DISPLAY\"" "$WORK/program.log" || fail "the program did not say why it ended"
echo "passed"
