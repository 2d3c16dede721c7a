#!/usr/bin/env bash
# Strings one-lifetime monkey runs into a stream of a given length, each run a fresh process whose seed is
# derived from the stream's: seed * 100000 + run number.
# Usage: monkey.sh STREAM_SEED TOTAL_EVENTS PROGRAM [ARGS...]  (the program runs the monkey's one case)
source "$(dirname "$0")/../support/shell.sh"
stream=$1 total=$2
shift 2
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
on_exit 'rm -f "$log"'

events=0 runs=0 ended=0 results=0
while [ "$events" -lt "$total" ]; do
    seed=$((stream * 100000 + runs))
    if ! MONKEY_SEED=$seed MONKEY_EVENTS=$((total - events)) "$@" >"$log" 2>&1; then
        cat "$log"
        echo "monkey: stream $stream failed in run $runs, seed $seed, after $events earlier events"
        exit 1
    fi
    line=$(tr -d '\r' <"$log" | grep '^monkey: seed ') || { cat "$log"; echo "monkey: run with seed $seed printed no summary"; exit 1; }
    echo "$line"
    used=$(sed -E 's/^monkey: seed [0-9]+: ([0-9]+) events.*/\1/' <<<"$line")
    [ "$used" -gt 0 ] || { echo "monkey: run with seed $seed used no events"; exit 1; }
    events=$((events + used)) runs=$((runs + 1))
    case $line in *", ended,"*) ended=$((ended + 1)) ;; esac
    case $line in *"result window shown"*) results=$((results + 1)) ;; esac
done
echo "monkey: stream $stream: $events events in $runs runs (seeds $((stream * 100000)) to $((stream * 100000 + runs - 1))), $ended ended, $results reached the result window"
# A stream that never got to the result window has left its checks unexercised.
[ "$results" -gt 0 ] || { echo "monkey: no run of stream $stream reached the result window"; exit 1; }
