#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb with openbox: a question window, the
# result window of each tier, the answers sheet and the About window. Usage: screenshots.sh build/taviron [out]
source "$(dirname "$0")/lib.sh"
OUT=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/screenshots}
mkdir -p "$OUT"

shot() { sleep 0.4; import -window "$1" -frame "$OUT/$2.png" 2>/dev/null || import -window "$1" "$OUT/$2.png"; }

# Answers to reach a score: the first $1 right, the rest wrong.
run_to() {
    local score=$1 previous= w option
    for i in "${!FORM_TITLES[@]}"; do
        w=$(question_window "$i" "$previous")
        [ "$i" -gt 0 ] || [ -z "${2:-}" ] || shot "$w" "$2"
        option=${ANSWER_KEY[$i]}
        [ "$i" -lt "$score" ] || option=$(( option % 3 + 1 ))
        click_at "$w" ${OPTION_AT[option - 1]}
        [ "$i" -gt 0 ] || [ -z "${2:-}" ] || shot "$w" "$2-answered"
        click_at "$w" $NEXT_AT
        previous=$w
    done
}

start_desktop 1024x820
for tier in top:12 good:9 low:3; do
    start_program
    if [ "${tier%%:*}" = top ]; then run_to 12 question; else run_to "${tier#*:}"; fi
    result=$(window_titled "$RESULT_TITLE")
    shot "$result" "result-${tier%%:*}"
    if [ "${tier%%:*}" = top ]; then
        click_at "$result" $RESULT_ABOUT_AT
        about=$(window_titled "$ABOUT_TITLE")
        shot "$about" about
        click_at "$about" $ABOUT_OK_AT         # "OK"
        gone "$ABOUT_TITLE"
        click_at "$result" $RESULT_SHEET_AT
        sleep 0.5
        for id in $(program_windows); do [ "$id" != "$result" ] && shot "$id" sheet; done
    fi
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
done
ls "$OUT"
