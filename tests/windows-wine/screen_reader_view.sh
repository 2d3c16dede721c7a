#!/usr/bin/env bash
# What a screen reader reads of the Windows program, asked from a process of its own as a screen reader asks
# Windows' accessibility: the current window with its announcement, and the control with the keyboard focus, as
# the user moves through a question by keyboard, answers it, and opens About.
source "$(dirname "$0")/../e2e/lib.sh"
READER=${READER:?the accessible reader (accessible-reader-wine in the Windows build)}
start_desktop
start_program

# Waits until the reader reads KIND (window or focus) with NAME and DESCRIPTION.
heard() {
    local kind=$1 name=$2 description=$3 seen=
    for _ in $(seq 40); do
        seen=$("$READER" 2>/dev/null || true)
        grep -qxF -- "$kind"$'\t'"$name"$'\t'"$description" <<<"$seen" && return 0
        sleep 0.25
    done
    fail "no $kind \"$name\" described \"$description\" read; the reader read: ${seen:-nothing}"
}

STEP="question 1"
w=$(window_titled "${FORM_TITLES[0]}")
keys "$w"
heard window "${FORM_TITLES[0]}" "${ANNOUNCED[0]}"
heard focus "$EXIT_TOLD" ""
keys "$w" Tab Tab
heard focus "$NEXT_TOLD" ""
keys "$w" Up                                   # the last option, checked as the arrow reaches it
heard focus "${OPTION_TOLD[4]}" "${OPTION_TOLD[5]}"
keys "$w" Up
heard focus "${OPTION_TOLD[2]}" "${OPTION_TOLD[3]}"

STEP="question 2"
[ "${ANSWER_KEY[0]}" = 2 ] || fail "the second option is not question 1's right answer"
keys "$w" Tab Return                           # "Дальше" with the right answer
w=$(window_titled "${FORM_TITLES[1]}")
heard window "${FORM_TITLES[1]}" "${ANNOUNCED[1]}"

STEP="about"
click_at "$w" $ABOUT_AT                        # "О программе"
a=$(window_titled "$ABOUT_TITLE")
heard window "$ABOUT_TOLD" ""                  # its own label, said in place of its caption
close_from_frame "$a"
gone "$ABOUT_TITLE"
click_at "$w" $EXIT_AT                         # "Выход"
expect_exit_0
echo "passed"
