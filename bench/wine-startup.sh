#!/usr/bin/env bash
# Start-up of the Windows program against a bare Win32 window under the same Wine, in one run: the time from
# the start until the window is on screen (found by its exact title), alternating the two, with the suite's
# wineserver kept running; what Wine itself costs shows in the bare window's figure.
# Usage: bench/wine-startup.sh [build-windows]   (RUNS=starts of each)
set -euo pipefail
BUILD=$(cd "${1:-build-windows}" && pwd)
RUNS=${RUNS:-10}
HERE=$(cd "$(dirname "$0")" && pwd)
export E2E_PLATFORM=$HERE/../tests/windows-wine/wine.sh QUIZ_FACTS=$BUILD/quiz-facts-wine
source "$HERE/../tests/e2e/lib.sh" "$BUILD/taviron-wine"
trap - ERR
WINE_RUN=("$HERE/../tools/wine-run" --home "$BUILD/wine")
start_desktop 1024x768

# Starts $1 under Wine, waits for the window titled $2, prints the seconds it took; closes it and waits for the end.
time_to_window() {
    local exe=$1 title=$2 start end w
    start=$(date +%s.%N)
    "${WINE_RUN[@]}" "$exe" >/dev/null 2>&1 &
    APP_PID=$!
    w=$(window_titled "$title")
    end=$(date +%s.%N)
    close_from_frame "$w"
    wait "$APP_PID" || true
    APP_PID=
    echo "$end - $start" | bc
}

# Median, lowest and highest of the seconds on standard input. The figures are written and read with a decimal
# point under any locale (a Russian one has a comma, and printf rejects the point there).
spread() { LC_ALL=C sort -g | LC_ALL=C awk '{a[NR]=$1}END{m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m, a[1], a[NR]}'; }

time_to_window "$BUILD/bench_bare_window_win32.exe" "Bare window" >/dev/null  # Wine's services up first
bare=() program=()
for _ in $(seq "$RUNS"); do
    bare+=("$(time_to_window "$BUILD/bench_bare_window_win32.exe" "Bare window")")
    program+=("$(time_to_window "$BUILD/taviron.exe" "${FORM_TITLES[0]}")")
done
read -r b b_low b_high <<<"$(printf '%s\n' "${bare[@]}" | spread)"
read -r p p_low p_high <<<"$(printf '%s\n' "${program[@]}" | spread)"
LC_ALL=C awk -v runs="$RUNS" -v b="$b" -v bl="$b_low" -v bh="$b_high" -v p="$p" -v pl="$p_low" -v ph="$p_high" 'BEGIN {
    printf "Start-up to the first window under Wine, median of %d alternating starts (lowest to highest):\n", runs
    printf "  bare Win32 window  %.3f s  (%.3f to %.3f)\n", b, bl, bh
    printf "  taviron.exe        %.3f s  (%.3f to %.3f)  %.2f x the bare window, %+.3f s\n", p, pl, ph, p / b, p - b
}'
"${WINE_RUN[@]}" --stop
