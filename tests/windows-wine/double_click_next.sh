#!/usr/bin/env bash
# A double click on "Дальше" acts as one click: the next question, no notice of a Next without a choice on
# it, and the right answer counted once (as a screen reader reads the new window's score).
source "$(dirname "$0")/../e2e/lib.sh"
READER=${READER:?the accessible reader (accessible-reader-wine in the Windows build)}
start_desktop
start_program
STEP="question 1"
w=$(window_titled "${FORM_TITLES[0]}")
click_at "$w" ${OPTION_AT[ANSWER_KEY[0] - 1]}
wine_client_area "$w"
read -r next_x next_y <<<"$NEXT_AT"
xdotool mousemove --window "$w" $((next_x + CLIENT_AREA[0])) $((next_y + CLIENT_AREA[1])) click --repeat 2 --delay 0 1
STEP="question 2"
w2=$(question_window 1 "$w")
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null || true)" ] ||
    fail "the second half of the double click pressed the new question's Next"
# The reader's line of the foreground window: "window", its name, its announcement ending in the score.
shows_one_point() { awk -F'\t' -v title="${FORM_TITLES[1]}" -v score=" ${SCORE_TEXTS[1]}" '$1 == "window" && $2 == title && substr($3, length($3) - length(score) + 1) == score { found = 1 } END { exit !found }' <<<"$1"; }
seen=
for _ in $(seq 40); do
    seen=$("$READER" 2>/dev/null || true)
    shows_one_point "$seen" && break
    sleep 0.25
done
shows_one_point "$seen" || fail "the second question does not show 1 point; the reader read: ${seen:-nothing}"
click_at "$w2" $EXIT_AT                        # "Выход"
expect_exit_0
echo "passed"
