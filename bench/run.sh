#!/usr/bin/env bash
# Start-up time and peak memory of the program against the bare window, offscreen and under Xvfb, and
# the Next benchmark; every figure as a ratio measured in the same run. Usage: bench/run.sh [build]
set -euo pipefail
BUILD=${1:-build}
BARE=$BUILD/bench/bench_bare_window
LABEL=$BUILD/bench/bench_bare_label
PROGRAM=$BUILD/bench/bench_startup
NEXT=$BUILD/bench/bench_next
RUNS=${RUNS:-15}

peak_kb() {  # median peak RSS of five runs
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1; done | sort -n | sed -n 3p
}

measure() {
    local label=$1 json
    json=$(mktemp)
    hyperfine -N --warmup 3 --runs "$RUNS" --export-json "$json" "$BARE" "$LABEL" "$PROGRAM" >/dev/null 2>&1
    python3 - "$json" "$label" "$(peak_kb "$BARE")" "$(peak_kb "$LABEL")" "$(peak_kb "$PROGRAM")" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
bare, label, program = (r["median"] * 1000 for r in runs)
bare_kb, label_kb, program_kb = (int(x) for x in sys.argv[3:6])
print(f"{sys.argv[2]:10} start-up: bare {bare:6.1f} ms; one label {label:6.1f} ms ({label / bare:.2f}); "
      f"program {program:6.1f} ms ({program / bare:.2f})")
print(f"{sys.argv[2]:10} peak memory: bare {bare_kb / 1024:.1f} MB; one label +{(label_kb - bare_kb) / 1024:.1f} MB; "
      f"program +{(program_kb - bare_kb) / 1024:.1f} MB")
PY
    rm -f "$json"
}

QT_QPA_PLATFORM=offscreen measure offscreen
QT_QPA_PLATFORM=offscreen "$NEXT" 2>/dev/null | sed 's/^/offscreen  /'

Xvfb :93 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb measure xvfb
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$NEXT" 2>/dev/null | sed 's/^/xvfb       /'

# Start-up on a session bus of its own, first without and then with the accessibility bus (at-spi's bus
# launcher, no screen reader running): the program stays on that bus, the bare window does not.
session=$(mktemp -d)
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session/bus" 2>/dev/null &
dbus=$!
trap 'kill $xvfb $dbus ${atspi:-} 2>/dev/null || true; rm -rf "$session"' EXIT
for _ in $(seq 100); do [ -s "$session/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session/bus") XDG_RUNTIME_DIR=$session
DISPLAY=:93 QT_QPA_PLATFORM=xcb measure "no a11y bus"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
for _ in $(seq 100); do gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break; sleep 0.05; done
DISPLAY=:93 QT_QPA_PLATFORM=xcb measure "a11y bus"
