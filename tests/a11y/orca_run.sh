#!/usr/bin/env bash
# A blind user takes the whole quiz by keyboard with Orca running: what Orca says on every window, the
# options and their states, the notice, the result with its grading, the answers sheet, the About window.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
read_quiz_texts "$2"
# A window that comes up is heard with its summary, then the control that has the focus. Orca 48 and later
# leave that control unsaid when the window came up while they were still handling the key that brought it
# (they find the new window as they handle the key and take its focus without a word), so every other
# question is left with a click: the window it brings must be heard with its focused control on every Orca.
# After a key, where the focus stands is checked by the key pressed next.

start_desktop
start_accessibility_session
start_orca
start_program

# Three answers wrong, so that the score wording and the grading are not those of a perfect run.
WRONG=" 4 7 10 "
score=0
previous=
clicked=1   # the first window is brought up by the window manager, with no key
for i in "${!FORM_TITLES[@]}"; do
    n=$((i + 1))
    w=$(question_window "$i" "$previous")
    [ "$i" -gt 0 ] || xdotool windowactivate --sync "$w"
    STEP="question $n announced"
    expect_said "Вопрос $n из 12. ${QUESTION[$n]} ${SCORE_TEXT[$score]}"
    expect_not_said "Вопрос $n из 12. $n."     # the number is said once
    [ "$clicked" = 0 ] || expect_said "Вопрос $n из 12. ${QUESTION[$n]} ${SCORE_TEXT[$score]}" "Выход button"
    if [ "$n" -eq 1 ]; then
        STEP="the notice"
        press "$w" shift+Tab
        expect_said "Дальше button"
        press "$w" Return
        box=$(window_titled "Information")
        expect_said "Сделай выбор!"      # the box's text; its caption is said or left out as the reader sees fit
        press "$box" Return
        gone "Information"
        expect_said "Дальше button"
    else
        press "$w" shift+Tab
        expect_said "Дальше button"
    fi

    STEP="question $n options"
    option=${RIGHT[$n]}
    [[ "$WRONG" == *" $n "* ]] && option=$(( option % 3 + 1 ))
    # Up from "Дальше" lands on option 3: the question is said once, on entering the options.
    press "$w" Up
    expect_said "${QUESTION_LINE[$n]}" "${OPTION[$n,3]}" "selected radio button" "3 из 3"
    expect_said_once "${QUESTION_LINE[$n]}"
    for pos in $(seq 2 -1 "$option"); do
        press "$w" Up
        expect_said "${OPTION[$n,$pos]}" "selected radio button" "$pos из 3"
        expect_not_said "${QUESTION_LINE[$n]}"   # among the options, only the option, its state and its place
    done
    press "$w" Tab
    expect_said "Дальше button"
    [ "$option" -eq "${RIGHT[$n]}" ] && score=$((score + 1))
    clicked=$((n % 2 == 0))
    if [ "$clicked" = 1 ]; then mark; click_at "$w" $NEXT_AT; else press "$w" Return; fi
    previous=$w
done

STEP="result window"
result=$(window_titled "$RESULT_TITLE")
expect_said "Вы набрали: ${SCORE_TEXT[$score]}." "Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам." "Выход button"
expect_not_said "радио"

STEP="answers sheet"
press "$result" Tab Tab
expect_said "Правильные ответы button"
press "$result" Return
sheet=$(sheet_window)
expect_said "Правильные ответы" "frame"
# The arrows read the sheet item by item, each question with its answer and nothing of the other items;
# past either end of the list they move on to "ОК", and back from it they enter at the last item.
sheet_item() {
    local n=$1 other
    expect_said "${SHEET_QUESTION[$n]} ${ANSWER_LINE[$n]}"
    expect_said_once "${ANSWER_LINE[$n]}"   # the item is said whole, not its texts again after it
    for other in "${!SHEET_QUESTION[@]}"; do
        [ "$other" -eq "$n" ] || expect_not_said "${SHEET_QUESTION[$other]}"
    done
}
press "$sheet" Down
expect_said "Вопросы и правильные ответы"
sheet_item 1
press "$sheet" Down
sheet_item 2
press "$sheet" Up
sheet_item 1
press "$sheet" Up
expect_said "ОК button"
press "$sheet" Up
sheet_item 12
press "$sheet" Down
expect_said "ОК button"
press "$sheet" Return
expect_said "Вы набрали: ${SCORE_TEXT[$score]}."

STEP="About window"
press "$result" shift+Tab
expect_said "О программе button"
press "$result" Return
about=$(window_titled "$ABOUT_TITLE")
# The terms of use are read with the rest: the program is given "as is", in both languages.
expect_said "Тавирон. Мирелан." "dialog" "Программу сделал автор сайта VELORIAN для всех его посетителей" '"как есть" ("as is")'
expect_not_said "label"
press "$about" Tab
expect_said "OK button"
press "$about" Return
gone "$ABOUT_TITLE"

STEP="the end"
press "$result" shift+Tab
expect_said "Выход button"
press "$result" Return
expect_exit_0
echo "--- what Orca said:"
spoken
echo "passed"
