#!/usr/bin/env bash
# A whole run to the tier of the score given as $2 (by mouse), then the result window as the user meets
# it: its tier's picture on screen, the answers sheet opened and closed, the About window and its site
# button (a stub xdg-open records what it was given), and the end: Exit, or with "frame" as $3, closing
# the result window from its frame and then the sheet with "ОК".
source "$(dirname "$0")/lib.sh"
SCORE=${2:?score}
ENDING=${3:-exit}
ASSETS=$(cd "$(dirname "$0")/../../assets/images" && pwd)

# The desktop's URL handler, as the program finds it on PATH.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >>"$WORK/opened"
STUB
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

start_desktop
start_program
previous=
for i in "${!FORM_TITLES[@]}"; do
    w=$(question_window "$i" "$previous")
    option=${ANSWER_KEY[$i]}
    [ "$i" -lt "$SCORE" ] || option=$(( option % 3 + 1 ))
    click_at "$w" ${OPTION_AT[option - 1]}
    click_at "$w" $NEXT_AT
    previous=$w
done

STEP="result window"
result=$(window_titled "$RESULT_TITLE")
if [ "$SCORE" -eq 12 ]; then picture=clergyman; at=352,232; size=200x217
elif [ "$SCORE" -ge 8 ]; then picture=graduate; at=352,248; size=200x196
else picture=schoolgirl; at=352,248; size=200x201; fi
sleep 0.3
import -window "$result" "$WORK/result.png"
"$PICTURE_TOOL" crop "$WORK/result.png" "${at%,*}" "${at#*,}" "${size%x*}" "${size#*x}" "$WORK/shown.png"
"$PICTURE_TOOL" crop "$ASSETS/$picture.jpg" 0 0 "${size%x*}" "${size#*x}" "$WORK/expected.png"
difference=$("$PICTURE_TOOL" differ "$WORK/shown.png" "$WORK/expected.png" 6%)
[ "$difference" -lt 200 ] || fail "the $picture is not what the result window shows ($difference pixels differ)"

STEP="answers sheet"
click_at "$result" $RESULT_SHEET_AT            # "Правильные ответы"
sheet=
for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$(regex_of "$SHEET_TITLE")\$" 2>/dev/null || true); do
        [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 700 ] && sheet=$id
    done
    [ -n "$sheet" ] && break
    sleep 0.05
done
[ -n "$sheet" ] || fail "the sheet did not open"
# At its design size everything fits: no scroll bar (where the platform tells it, see wine.sh).
if declare -F scroll_bars_of >/dev/null; then
    [ "$(scroll_bars_of "$SHEET_TITLE")" = "0 0" ] || fail "the sheet shows scroll bars (horizontal, vertical: $(scroll_bars_of "$SHEET_TITLE"))"
fi
click_at "$sheet" $SHEET_OK_AT                 # "ОК"
for _ in $(seq 100); do [ "$(program_windows | wc -l)" -eq 1 ] && break; sleep 0.05; done
[ "$(program_windows | wc -l)" -eq 1 ] || fail "the sheet did not close"

STEP="About window"
click_at "$result" $RESULT_ABOUT_AT            # "О программе"
about=$(window_titled "$ABOUT_TITLE")
click_at "$about" $ABOUT_SITE_AT               # "Перейти на сайт VELORIAN "
gone "$ABOUT_TITLE"
for _ in $(seq 100); do [ -s "$WORK/opened" ] && break; sleep 0.05; done
[ "$(cat "$WORK/opened" 2>/dev/null)" = "$SITE_ADDRESS" ] || fail "the desktop was handed [$(cat "$WORK/opened" 2>/dev/null)]"

STEP="the end"
if [ "$ENDING" = frame ]; then
    click_at "$result" $RESULT_SHEET_AT
    sheet=
    for _ in $(seq 100); do [ "$(program_windows | wc -l)" -eq 2 ] && break; sleep 0.05; done
    close_from_frame "$result"
    for _ in $(seq 100); do [ "$(program_windows | wc -l)" -eq 1 ] && break; sleep 0.05; done
    sheet=$(program_windows)
    [ "$sheet" != "$result" ] || fail "the result window is still on screen"
    click_at "$sheet" $SHEET_OK_AT             # "ОК": the last window leaves the screen
else
    click_at "$result" $RESULT_EXIT_AT         # "Выход"
fi
expect_exit_0
echo "passed"
