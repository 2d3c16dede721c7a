#!/usr/bin/env bash
# Next pressed in bursts, as a bouncing mouse button, a busy machine or a slow remote display deliver it:
# several clicks on "Дальше" (or Enter presses, with $2 = enter) sent at once on every window. Every other
# click burst, and every Enter burst, is sent while the program is stopped, so that all of it waits in the
# program's queue for the window that is being left. (A key sent while the program runs may reach the next
# window, which opens with the focus on "Выход": that is the user's Enter on the new window, and it ends the
# program. A click that reaches the next window is a Next there without a choice: the notice, dismissed.)
# A calm run with one press per window shows what every window must show; the burst run must show exactly
# the same running score on every question window and the same result window, with no error box.
source "$(dirname "$0")/lib.sh"
MODE=${2:-clicks}
[ "$MODE" = clicks ] || [ "$MODE" = enter ] || { echo "usage: burst_run.sh PROGRAM [clicks|enter]"; exit 2; }
# All right but items 4 and 9: wrong answers must stay worth nothing however often they are sent.
ANSWERS=(2 2 3 2 3 3 1 3 2 1 3 1)
BURSTS=(2 50 3 20 2 10 5 30 2 8 4 40)        # presses per window; the large ones stalled

# The running score's pixels on a question window (Label7), into $2.
score_pixels() {
    import -window "$1" "$WORK/shot.png" 2>/dev/null || return 1
    "$PICTURE_TOOL" crop "$WORK/shot.png" $SCORE_BOX "$2"
}
same_image() { [ "$("$PICTURE_TOOL" differ "$1" "$2" 2>/dev/null || true)" = 0 ]; }

# Waits until the window's score stops changing between two looks; keeps it as $2.
settled_score() {
    for _ in $(seq 100); do
        if score_pixels "$1" "$WORK/a.png" && sleep 0.1 && score_pixels "$1" "$WORK/b.png" && same_image "$WORK/a.png" "$WORK/b.png"; then
            mv "$WORK/b.png" "$2"
            return 0
        fi
    done
    fail "the running score on window $1 never settled"
}

# Waits until the window shows the score kept as $2.
shows_score() {
    for _ in $(seq 60); do
        score_pixels "$1" "$WORK/now.png" && same_image "$WORK/now.png" "$2" && return 0
        sleep 0.05
    done
    cp "$WORK/now.png" "${KEEP:-$WORK}/shown-$STEP.png" 2>/dev/null || true
    fail "the running score differs from the calm run's"
}

# Picks the window's option: a click, or by keyboard Shift+Tab to "Дальше", Up to the option, Tab back.
choose() {
    local w=$1 i=$2 option=${ANSWERS[$2]}
    if [ "$MODE" = clicks ]; then
        click_at "$w" ${OPTION_AT[option - 1]}
    else
        # A program started from a shell has no user time, so the window manager may keep the keyboard from
        # its first window: the user clicks its title bar.
        [ "$i" -gt 0 ] || xdotool windowactivate --sync "$w"
        local ups=()
        for _ in $(seq $(( 4 - option ))); do ups+=(Up); done
        keys "$w" shift+Tab "${ups[@]}" Tab
    fi
}

# Presses Next $2 times at once; with $3 = stall, while the program is stopped, so that all of it is queued.
next() {
    local w=$1 presses=$2 stall=${3:-}
    [ -z "$stall" ] || kill -STOP "$APP_PID"
    if [ "$MODE" = clicks ]; then
        xdotool mousemove --window "$w" $NEXT_AT click --repeat "$presses" --delay 0 1
    else
        xdotool key --repeat "$presses" --delay 0 Return
    fi
    [ -z "$stall" ] || { sleep 0.2; kill -CONT "$APP_PID"; }
}

# Once the program has taken in the whole burst: dismisses every notice that clicks on the next window
# brought up, until none has come for half a second.
settle() {
    local quiet=0 box
    while [ "$quiet" -lt 10 ]; do
        box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n 1 || true)
        if [ -n "$box" ]; then
            NOTICES=$((NOTICES + 1)) quiet=0
            keys "$box" Escape
            gone "Information"
        else
            quiet=$((quiet + 1))
            sleep 0.05
        fi
    done
}
NOTICES=0

# The id of question $1's window once it replaces $2 (a failure inside $(...) does not end the script).
question_id() {
    local w
    w=$(question_window "$1" "$2") || exit 1
    [[ $w =~ ^[0-9]+$ ]] || fail "no window for question $(( $1 + 1 ))"
    echo "$w"
}

# Waits for the result window, failing at once if an error box comes up instead.
result_window() {
    local title_re ids
    title_re="^$(regex_of "Тавирон Мирелан")\$"
    for _ in $(seq 200); do
        ids=$(xdotool search --onlyvisible --name "$title_re" 2>/dev/null || true)
        [ -z "$ids" ] || fail "an error box came up instead of the result"
        ids=$(xdotool search --onlyvisible --name "^$(regex_of "$RESULT_TITLE")\$" 2>/dev/null || true)
        [ -n "$ids" ] && break
        sleep 0.05
    done
    window_titled "$RESULT_TITLE"
}

result_pixels() {
    local w=$1 out=$2
    for _ in $(seq 100); do
        import -window "$w" "$WORK/r1.png" 2>/dev/null && sleep 0.2 && import -window "$w" "$out" 2>/dev/null &&
            same_image "$WORK/r1.png" "$out" && return 0
    done
    fail "the result window never settled"
}

start_desktop

STEP="calm run"
start_program
previous=
for i in "${!FORM_TITLES[@]}"; do
    w=$(question_id "$i" "$previous")
    settled_score "$w" "$WORK/score-$i.png"
    choose "$w" "$i"
    next "$w" 1
    previous=$w
done
result=$(result_window)
result_pixels "$result" "$WORK/result-calm.png"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=

start_program
previous=
for i in "${!FORM_TITLES[@]}"; do
    w=$(question_id "$i" "$previous")
    STEP="question $((i + 1)) of the burst run"
    shows_score "$w" "$WORK/score-$i.png"
    choose "$w" "$i"
    if [ "$MODE" = enter ] || [ $((i % 2)) -eq 1 ]; then
        next "$w" "${BURSTS[$i]}" stall
    else
        next "$w" "${BURSTS[$i]}"
        settle
    fi
    previous=$w
done
STEP="result of the burst run"
result=$(result_window)
result_pixels "$result" "$WORK/result-burst.png"
same_image "$WORK/result-burst.png" "$WORK/result-calm.png" || {
    cp "$WORK/result-burst.png" "${KEEP:-$WORK}/result-burst.png" 2>/dev/null || true
    fail "the result window differs from the calm run's"
}
[ "$(program_windows | wc -l)" -eq 1 ] || fail "other windows are on screen with the result"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
echo "passed ($NOTICES notices from clicks that reached the next window)"
