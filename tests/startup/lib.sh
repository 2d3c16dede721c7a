# Shared steps of the start-up checks: the program under a chosen environment, and what it left behind.
# Sourced by the check scripts; expects the program as $1.

source "$(dirname "${BASH_SOURCE[0]}")/../support/shell.sh"
TAVIRON=${1:?usage: $0 PROGRAM}
[ -x "$TAVIRON" ] || { echo "no program to check: $TAVIRON"; exit 2; }
SCRATCH=$(mktemp -d)
on_exit 'rm -rf "$SCRATCH"'
FAILURES=0

# A session's runtime folder of its own, as a desktop gives one.
export XDG_RUNTIME_DIR=$SCRATCH/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# An X display number that nothing serves.
free_display() {
    local n
    for n in $(seq 990 1200); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return 0; }
    done
    echo "no free X display number" >&2
    exit 2
}

# Runs the program with no display variables but the assignments given before "--", and the arguments
# after it; sets STATUS, OUT and ERR (file names).
run_program() {
    local assignments=()
    while [ "$1" != -- ]; do assignments+=("$1"); shift; done
    shift
    OUT=$SCRATCH/out ERR=$SCRATCH/err
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${assignments[@]}" \
        "$TAVIRON" "$@" >"$OUT" 2>"$ERR" </dev/null
    STATUS=$?
    set -e
}

# Records a failed case and goes on with the others.
case_failed() {
    echo "FAIL [$CASE]: $*" >&2
    sed 's/^/  stdout: /' "$OUT" >&2
    sed 's/^/  stderr: /' "$ERR" >&2
    FAILURES=$((FAILURES + 1))
}

# Checks one case: exit status $1, and standard error exactly the one line $2 ("" for none).
expect_status_and_error_line() {
    local status=$1 line=$2
    [ "$STATUS" -eq "$status" ] || { case_failed "exit status $STATUS, wanted $status"; return 0; }
    if [ -z "$line" ]; then
        [ ! -s "$ERR" ] || case_failed "standard error is not empty"
    else
        [ "$(wc -l <"$ERR")" -eq 1 ] && [ "$(cat "$ERR")" = "$line" ] || case_failed "standard error is not the one line [$line]"
    fi
}

finish() {
    [ "$FAILURES" -eq 0 ] || { echo "$FAILURES case(s) failed" >&2; exit 1; }
    echo "passed"
}
