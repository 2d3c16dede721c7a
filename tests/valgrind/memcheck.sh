#!/usr/bin/env bash
# The scripted run under valgrind memcheck: no error, and no leak but Qt's and fontconfig's own (qt.supp).
# Usage: memcheck.sh SCRIPTED_RUN
source "$(dirname "$0")/../support/shell.sh"
here=$(cd "$(dirname "$0")" && pwd)
driver=${1:?usage: memcheck.sh SCRIPTED_RUN}
[ -x "$driver" ] || { echo "FAIL: no driver $driver" >&2; exit 2; }
log=$(mktemp) out=$(mktemp)
on_exit 'rm -f "$log" "$out"'

export QT_QPA_PLATFORM=offscreen
start=$SECONDS
set +e
valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
         --show-leak-kinds=definite --num-callers=40 --suppressions="$here/qt.supp" \
         --log-file="$log" "$driver" >"$out" 2>&1
rc=$?
set -e
grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:|suppressed:' "$log" | sed 's/^==[0-9]*== *//'
echo "memcheck took $((SECONDS - start)) s"
if [ "$rc" -ne 0 ]; then
    sed 's/^/run: /' "$out" >&2
    cat "$log" >&2
    echo "FAIL: valgrind or the run ended with code $rc" >&2
    exit 1
fi
echo "passed"
