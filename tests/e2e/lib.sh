# Shared steps of the end-to-end tests: a real X server with a window manager, the real program, xdotool.
# Sourced by the test scripts; expects TAVIRON (the program) in the environment or as $1.

source "$(dirname "${BASH_SOURCE[0]}")/../support/shell.sh"
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND"; report' ERR

TAVIRON=${TAVIRON:-${1:-}}
[ -x "$TAVIRON" ] || { echo "no program to test: $TAVIRON"; exit 2; }
# FORM_TITLES, RESULT_TITLE, SHEET_TITLE, ABOUT_TITLE, SITE_ADDRESS, SCORE_TEXTS (0 to 12) and ANNOUNCED (each
# question window as a screen reader is told it in a run answered right so far) from the program's own tables,
# and the tests' ANSWER_KEY; the tool is built beside the program's tests (QUIZ_FACTS names it for a program elsewhere).
QUIZ_FACTS=${QUIZ_FACTS:-$(dirname "$TAVIRON")/tests/support/quiz_facts}
[ -x "$QUIZ_FACTS" ] || { echo "no quiz_facts at $QUIZ_FACTS: build the tests, or set QUIZ_FACTS"; exit 2; }
eval "$("$QUIZ_FACTS")"
WORK=$(mktemp -d)
APP_PID=
XVFB_PID=
WM_PID=

# The program and the window manager, whichever are running when the test ends, then the scratch folder.
stop_e2e() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
on_exit stop_e2e

# What the program and the window manager said, and what is on screen: for a failing step.
report() {
    if [ -s "$WORK/program.log" ]; then sed "s/^/program: /" "$WORK/program.log" >&2; fi
    if [ -s "$WORK/openbox.log" ]; then sed "s/^/openbox: /" "$WORK/openbox.log" >&2; fi
    if [ -n "$WM_PID" ] && ! kill -0 "$WM_PID" 2>/dev/null; then echo "openbox is gone" >&2; fi
    if [ -n "${DISPLAY:-}" ]; then
        { xwininfo -root -tree 2>/dev/null | grep -E 'Тавирон|О программе|Information' | sed "s/^/window: /" >&2; } || true
    fi
}

fail() {
    echo "FAIL${STEP:+ at $STEP}: $*" >&2
    report
    exit 1
}

# Starts Xvfb on a free display number (of size $1, else DESKTOP_SIZE) and openbox on it.
DESKTOP_SIZE=${DESKTOP_SIZE:-1024x768}
start_desktop() {
    start_xvfb "${1:-$DESKTOP_SIZE}" "$WORK/xvfb.log"
    start_openbox
}

# Where the scripts click, from the real windows: OPTION_AT (RadioButton1..3), NEXT_AT, EXIT_AT, ABOUT_AT of
# the question windows, RESULT_EXIT_AT, RESULT_ABOUT_AT, RESULT_SHEET_AT, SHEET_OK_AT, ABOUT_SITE_AT and
# ABOUT_OK_AT, each "X Y" within its window's client area (so passed unquoted, as two arguments); and where
# they look: QUESTION_CLIENT, a question window's client area as defined ("W H"), and SCORE_BOX, its running
# score's box ("X Y W H"); and what a screen reader is told of Form1's Exit and Next (EXIT_TOLD, NEXT_TOLD),
# of its options (OPTION_TOLD: each option's name, then its place) and of About (ABOUT_TOLD). Read once a
# display is there: a program of another platform makes its windows on it, Qt's offscreen.
control_places() {
    local places
    # Wine's own errors too (a Windows build's quiz_facts), kept for a failure.
    places=$(QT_QPA_PLATFORM=offscreen WINEDEBUG=-all,err+all "$QUIZ_FACTS" places 2>"$WORK/places.log") ||
        fail "quiz_facts places failed (status $?): $(cat "$WORK/places.log")"
    eval "$places"
    [ ${#OPTION_AT[@]} -eq 3 ] && [ -n "${ABOUT_OK_AT:-}" ] && [ -n "${SCORE_BOX:-}" ] || fail "quiz_facts places printed [$places]"
}

# Starts openbox on $DISPLAY and waits until it manages the screen, and reads the control places.
start_openbox() {
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    # Openbox announces itself before it has finished starting: its list of managed windows comes last.
    # (xdotool activates windows only where the window manager lists _NET_ACTIVE_WINDOW as supported.)
    for _ in $(seq 400); do
        kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start"
        if xprop -root _NET_CLIENT_LIST 2>/dev/null | grep "window id" >/dev/null &&
            xprop -root _NET_SUPPORTED 2>/dev/null | grep "_NET_ACTIVE_WINDOW" >/dev/null; then
            control_places
            return 0
        fi
        sleep 0.05
    done
    fail "openbox did not take the screen within 20 s"
}

start_program() {
    unset QT_QPA_PLATFORM
    "$TAVIRON" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
}

# Escapes a text for an anchored xdotool regular expression.
regex_of() { printf '%s' "$1" | sed -e 's/[][\.*^$?+(){}|/]/\\&/g'; }

# Prints the one visible window whose title is exactly $1, waiting for it (WINDOW_WAIT polls of 50 ms);
# fails otherwise.
WINDOW_WAIT=${WINDOW_WAIT:-200}
window_titled() {
    local title=$1 ids id found=
    for _ in $(seq "$WINDOW_WAIT"); do
        ids=$(xdotool search --onlyvisible --name "^$(regex_of "$title")\$" 2>/dev/null || true)
        found=
        for id in $ids; do [ "$(xdotool getwindowname "$id")" = "$title" ] && found="$found $id"; done
        set -- $found
        if [ $# -eq 1 ]; then echo "$1"; return 0; fi
        sleep 0.05
    done
    fail "expected exactly one visible window titled [$title], found [${found}]"
}

# Waits for question $1 (counted from 0) to replace the window $2 on screen; prints its id.
question_window() {
    local i=$1 previous=${2:-} w
    STEP="question $((i + 1))"
    w=$(window_titled "${FORM_TITLES[$i]}")
    # Some neighbours share a title: wait for the new window if the old one is still found.
    [ "$w" != "$previous" ] || w=$(sleep 0.3; window_titled "${FORM_TITLES[$i]}")
    [ "$w" != "$previous" ] || fail "the window before is still on screen"
    echo "$w"
}

# Waits until no visible window has the title $1.
gone() {
    for _ in $(seq 200); do
        local ids
        ids=$(xdotool search --onlyvisible --name "^$(regex_of "$1")\$" 2>/dev/null || true)
        [ -z "$ids" ] && return 0
        sleep 0.05
    done
    fail "window [$1] is still on screen"
}

# The program's visible top-level windows (by its process), one id per line.
program_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; }

click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.15; }
# Types keys as the user does, into the window that has the keyboard (checked to be $1).
keys() {
    local w=$1; shift
    for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || fail "window $w does not have the keyboard"
    for k in "$@"; do xdotool key "$k"; sleep 0.08; done
}
close_from_frame() { wmctrl -i -c "$1"; }

# Waits for the program to end; fails unless it ends with code 0.
expect_exit_0() {
    local rc
    for _ in $(seq 200); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$APP_PID" 2>/dev/null; then
        # Where it hangs, for the report: every thread's stack.
        if command -v gdb >/dev/null; then
            gdb -p "$APP_PID" -batch -ex "thread apply all bt" 2>&1 | grep -E '^(Thread|#)' | sed "s/^/stack: /" >&2 || true
        fi
        fail "the program is still running"
    fi
    set +e; wait "$APP_PID"; rc=$?; set -e
    APP_PID=
    [ "$rc" -eq 0 ] || { cat "$WORK/program.log"; fail "exit code $rc"; }
}

# The client area of window $1 on the root: x y width height.
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    awk '/Absolute upper-left X/{x=$NF}/Absolute upper-left Y/{y=$NF}/Width:/{w=$NF}/Height:/{h=$NF}
        END{print x, y, w, h}' <<<"$info"
}
# The frame extents the window manager gives window $1: left right top bottom.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    sed 's/.*= //; s/,//g' <<<"$extents"
}

# The frame of window $1 on the root, from its client and the frame extents openbox gives it: x y width height.
frame_of() {
    local x y w h l r t b geometry extents
    geometry=$(numbers 4 client_geometry "$1")
    extents=$(numbers 4 frame_extents "$1")
    read -r x y w h <<<"$geometry"
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The same once it has stopped moving (the program places a window again once its frame is known).
settled_frame_of() {
    local last= now
    for _ in $(seq 40); do
        now=$(frame_of "$1")
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.1
    done
    fail "window $1 keeps moving: $now"
}

# A program of another platform (the Windows one under Wine) brings its own ways of starting and driving it.
if [ -n "${E2E_PLATFORM:-}" ]; then source "$E2E_PLATFORM"; fi
