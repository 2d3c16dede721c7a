#!/usr/bin/env bash
# A blind user takes the whole quiz by keyboard with Orca running: what Orca says on every window, the
# options and their states, the notice, the result with its grading, the answers sheet, the About window.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
read_quiz_texts "$2"

start_desktop
start_accessibility_session
start_orca
start_program

# Three answers wrong, so that the score wording and the grading are not those of a perfect run.
WRONG=" 4 7 10 "
score=0
previous=
for i in "${!FORM_TITLES[@]}"; do
    n=$((i + 1))
    w=$(question_window "$i" "$previous")
    [ "$i" -gt 0 ] || xdotool windowactivate --sync "$w"
    STEP="question $n announced"
    expect_said "Вопрос $n из 12. ${QUESTION[$n]} ${SCORE_TEXT[$score]}" "Выход push button"
    expect_not_said "Вопрос $n из 12. $n."     # the number is said once
    if [ "$n" -eq 1 ]; then
        STEP="the notice"
        press "$w" shift+Tab
        expect_said "Дальше push button"
        press "$w" Return
        box=$(window_titled "Information")
        expect_said "Information" "Сделай выбор!"
        press "$box" Return
        gone "Information"
        expect_said "Дальше push button"
    else
        press "$w" shift+Tab
        expect_said "Дальше push button"
    fi

    STEP="question $n options"
    option=${RIGHT[$n]}
    [[ "$WRONG" == *" $n "* ]] && option=$(( option % 3 + 1 ))
    # Up from "Дальше" lands on option 3: the question is said on entering the options, and only then.
    press "$w" Up
    expect_said "${QUESTION_LINE[$n]}" "${OPTION[$n,3]}" "selected radio button" "3 из 3"
    for pos in $(seq 2 -1 "$option"); do
        press "$w" Up
        expect_said "${OPTION[$n,$pos]}" "selected radio button" "$pos из 3"
        expect_not_said "${QUESTION_LINE[$n]}"
    done
    press "$w" Tab
    expect_said "Дальше push button"
    [ "$option" -eq "${RIGHT[$n]}" ] && score=$((score + 1))
    press "$w" Return
    previous=$w
done

STEP="result window"
result=$(window_titled "$RESULT_TITLE")
expect_said "Вы набрали: ${SCORE_TEXT[$score]}." "Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам." "Выход push button"
expect_not_said "радио"

STEP="answers sheet"
press "$result" Tab Tab
expect_said "Правильные ответы push button"
press "$result" Return
sheet=$(sheet_window)
expect_said "frame" "Правильные ответы" "ОК push button"
# The arrows reach the sheet's lines: the panel says what it holds, question by question.
press "$sheet" Down
expect_said "Вопросы и правильные ответы" "${SHEET_QUESTION[1]} ${ANSWER_LINE[1]}"
expect_said "${SHEET_QUESTION[12]} ${ANSWER_LINE[12]}"
press "$sheet" Down
expect_said "ОК push button"
press "$sheet" Return
expect_said "Вы набрали: ${SCORE_TEXT[$score]}." "Правильные ответы push button"

STEP="About window"
press "$result" shift+Tab
expect_said "О программе push button"
press "$result" Return
about=$(window_titled "$ABOUT_TITLE")
# The terms of use are read with the rest: the program is given "as is", in both languages.
expect_said "Тавирон. Мирелан. dialog" "Программу сделал автор сайта VELORIAN для всех его посетителей" \
    '"как есть" ("as is")' "Перейти на сайт VELORIAN push button"
expect_not_said "label"
press "$about" Tab
expect_said "OK push button"
press "$about" Return
gone "$ABOUT_TITLE"

STEP="the end"
press "$result" shift+Tab
expect_said "Выход push button"
press "$result" Return
expect_exit_0
echo "--- what Orca said:"
spoken
echo "passed"
