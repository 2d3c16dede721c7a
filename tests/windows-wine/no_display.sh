#!/usr/bin/env bash
# Without a display Wine's window system makes no window: the program must not linger without one, but
# end at once with status 1 and a sentence saying why.
set -uo pipefail
program=${1:?program}
out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status (124: it lingered)"; printf '%s\n' "$out"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c 'taviron: ')" -ge 1 ] || { echo "FAIL: it said nothing: $out"; exit 1; }
echo "passed"
