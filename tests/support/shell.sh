# The shell steps that every test and benchmark script shares: strict mode, one list of clean-ups, checked
# reads of a tool's numbers, and one way to start an X server. Sourced first; defines nothing else.

[ -z "${TAVIRON_SHELL_LIB:-}" ] || return 0
TAVIRON_SHELL_LIB=loaded

set -Eeuo pipefail
# A failing step inside $(...) fails the script too, not only the substitution.
shopt -s inherit_errexit

# Clean-ups run once, when the script ends for whatever reason, the last registered first. Register each
# one as soon as there is something to clean up, never by replacing the EXIT trap. A display server's end
# is registered with on_exit_server: those run after all the others, so that every client still has its
# display while it is ended (a client that loses it first can take long to go).
CLEANUPS=()
SERVER_CLEANUPS=()
on_exit() { CLEANUPS+=("$1"); }
on_exit_server() { SERVER_CLEANUPS+=("$1"); }
run_cleanups() {
    local i
    for ((i = ${#CLEANUPS[@]} - 1; i >= 0; i--)); do eval "${CLEANUPS[i]}" || true; done
    for ((i = ${#SERVER_CLEANUPS[@]} - 1; i >= 0; i--)); do eval "${SERVER_CLEANUPS[i]}" || true; done
}
trap run_cleanups EXIT

# end_process PID: asks it to end and waits up to 5 s, then ends it outright.
end_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -9 "$1" 2>/dev/null || true
}

# Libraries with more to say about a failure define their own fail after sourcing this one.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# numbers N COMMAND [ARGS...]: prints what COMMAND printed if it ran well and printed N integers; otherwise
# the script fails here, naming the command, instead of going on with empty or partial values.
numbers() {
    local count=$1 out
    shift
    out=$("$@") || fail "$1 failed (status $?)"
    # shellcheck disable=SC2086 # split on purpose: the values are blank-separated
    set -- $out
    [ $# -eq "$count" ] || fail "expected $count numbers, got [$out]"
    local v
    for v in "$@"; do [[ $v =~ ^-?[0-9]+$ ]] || fail "expected $count numbers, got [$out]"; done
    echo "$out"
}

# start_xvfb SIZE [LOG]: an X server of SIZE (WIDTHxHEIGHT, 24 bits) on a free display number; exports
# DISPLAY and sets XVFB_PID once the server answers, and registers its end.
# -noreset: by default the server resets when its last client leaves, which can happen between two
# start-up steps and drops the window manager's connection and root properties along with it.
start_xvfb() {
    local size=$1 log=${2:-/dev/null} pipe
    pipe=$(mktemp -u)
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$pipe" 2>"$log" &
    XVFB_PID=$!
    on_exit_server "end_process $XVFB_PID"
    local display=
    # The server writes its number once it listens; a server that dies closes the pipe with nothing said.
    read -r -t 20 display <"$pipe" || true
    rm -f "$pipe"
    [[ $display =~ ^[0-9]+$ ]] || fail "Xvfb gave no display number (see ${log})"
    export DISPLAY=:$display
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "Xvfb on $DISPLAY does not answer"
}
