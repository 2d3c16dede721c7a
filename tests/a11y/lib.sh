# Shared steps of the screen-reader tests: the end-to-end desktop plus a session bus of its own, the
# accessibility bus and Orca with speech disabled, whose every phrase is read back from its debug log.
# Sourced by the test scripts after tests/e2e/lib.sh.

DBUS_PID=
ATSPI_PID=
ORCA_PID=
ORCA_LOG=

a11y_cleanup() {
    # A11Y_KEEP=dir keeps Orca's whole log of the run there, and what the program wrote, for a look at them.
    [ -n "${A11Y_KEEP:-}" ] && [ -n "$ORCA_LOG" ] && cp "$ORCA_LOG" "$WORK/program.log" "$A11Y_KEEP/" 2>/dev/null
    # Orca goes with its namespace (and where it has none, before the next test starts its own).
    end_process "$ORCA_PID"
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$ATSPI_PID" ] && kill "$ATSPI_PID" 2>/dev/null || true
    [ -n "$DBUS_PID" ] && kill "$DBUS_PID" 2>/dev/null || true
}
on_exit a11y_cleanup

# A session of its own: scratch XDG folders, a session bus and the accessibility bus, nothing turned on.
start_accessibility_session() {
    mkdir -p "$WORK/run" "$WORK/config" "$WORK/cache" "$WORK/data" "$WORK/orca"
    chmod 700 "$WORK/run"
    export XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache XDG_DATA_HOME=$WORK/data
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" 2>"$WORK/dbus.log" &
    DBUS_PID=$!
    for _ in $(seq 100); do [ -s "$WORK/bus" ] && break; sleep 0.05; done
    [ -s "$WORK/bus" ] || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
    ATSPI_PID=$!
    for _ in $(seq 100); do
        gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "the accessibility bus did not come up"
}

# Runs a command in a PID namespace of its own, which ends with it: Orca refuses to start while any other Orca
# of the user runs on the machine (a blind developer's own, another suite's), and in there it sees none. Root
# needs no user namespace (and a chroot allows none); anyone else maps their own user into one. Where the
# kernel allows neither, the command runs as it is.
apart() {
    local user=()
    [ "$(id -u)" -eq 0 ] || user=(--map-current-user)
    local isolate=(unshare --pid --fork --kill-child --mount-proc "${user[@]}")
    if "${isolate[@]}" true 2>/dev/null; then
        "${isolate[@]}" "$@"
        return
    fi
    # In a chroot "/" is no mount point, and unshare cannot make it private: only /proc is, in the namespace.
    local chrooted=(unshare --pid --fork --kill-child --mount --propagation unchanged "${user[@]}")
    local proc='mount --make-private /proc && mount -t proc proc /proc && exec "$@"'
    if "${chrooted[@]}" sh -c "$proc" sh true 2>/dev/null; then
        "${chrooted[@]}" sh -c "$proc" sh "$@"
        return
    fi
    echo "note: no PID namespace of its own here; $1 runs beside the user's other processes" >&2
    "$@"
}

# The process that apart started: the command itself, under unshare.
apart_child() { pgrep -P "$1" | head -n1; }

# Orca with speech disabled and settings of its own (no set-up wizard); returns once it listens and has
# settled. start_orca quiet returns once it listens and presses no key: while Orca 43 registers its key
# listener (a call to the registry for each of 256 modifier combinations, one after the other), a key pressed
# in an application stalls both for seconds each time, the registry waiting for Orca to answer the key and
# Orca for the registry to answer its call, until the registry gives up on the key.
start_orca() {
    ORCA_LOG=$WORK/orca.debug
    # Orca's settings stay its defaults; its own hook for user code only makes the log line-buffered, so
    # that each phrase can be read as soon as it is said.
    # Orca 51 looks for that hook in its data folder, not in the settings folder given with -u.
    mkdir -p "$XDG_DATA_HOME/orca"
    printf '%s\n' 'import orca.debug' \
        'if orca.debug.debugFile: orca.debug.debugFile.reconfigure(line_buffering=True)' |
        tee "$XDG_DATA_HOME/orca/orca-customizations.py" >"$WORK/orca/orca-customizations.py"
    apart orca -d speech --debug-file="$ORCA_LOG" -u "$WORK/orca" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    for _ in $(seq 300); do
        orca_listens && { [ "${1:-}" = quiet ] || orca_settled; return 0; }
        kill -0 "$ORCA_PID" 2>/dev/null || break
        sleep 0.05
    done
    sed 's/^/orca: /' "$WORK/orca.out" >&2
    fail "Orca did not start"
}

# Whether a screen reader listens: the accessibility bus's registry lists the window and focus events it
# asked for, which a screen reader does once it is ready to present them (whatever its version logs).
orca_listens() {
    local address events
    address=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress 2>/dev/null |
        sed -n "s/^('\(.*\)',)\$/\1/p")
    [ -n "$address" ] || return 1
    events=$(gdbus call --address "$address" -d org.a11y.atspi.Registry -o /org/a11y/atspi/registry \
        -m org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null) || return 1
    grep -qi "window:activate" <<<"$events" && grep -qi "object:statechanged:focused" <<<"$events"
}

# Waits until Orca has finished starting: it echoes two keys pressed on the desktop one after the other
# (Orca 51 also greets the user as it starts, which is one phrase, not two). Orca 51 registers its events
# before it looks for the active window; a window that came up in between would be taken as one already
# there. Orca 43 echoes no key before an application has the focus, and is ready once it listens: after a
# few seconds without an echo the test goes on.
orca_settled() {
    local before echoed=0
    for _ in $(seq 8); do
        before=$(grep -ac 'SPEECH OUTPUT:' "$ORCA_LOG" 2>/dev/null || true)
        xdotool key shift
        for _ in $(seq 10); do
            [ "$(grep -ac 'SPEECH OUTPUT:' "$ORCA_LOG" 2>/dev/null || true)" -gt "$before" ] && break
            sleep 0.05
        done
        if [ "$(grep -ac 'SPEECH OUTPUT:' "$ORCA_LOG" 2>/dev/null || true)" -gt "$before" ]; then
            echoed=$((echoed + 1))
            [ "$echoed" -ge 2 ] && return 0
        else
            echoed=0
        fi
    done
}

# Every phrase Orca has said, one a line, in order, runs of blanks as one and none at the end. Orca 43 calls
# a button "push button", later ones "button": the role is the same, so it is written the later way.
spoken() {
    grep -a 'SPEECH OUTPUT:' "$ORCA_LOG" 2>/dev/null | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p" |
        tr -s ' ' | sed 's/ $//; s/ push button/ button/g' || true
}

# Phrases said since the last mark.
SPOKEN_MARK=0
mark() { SPOKEN_MARK=$(spoken | wc -l); }
since_mark() { spoken | tail -n +"$((SPOKEN_MARK + 1))"; }

# Waits until each of the given texts has been said since the mark, in the given order (each one is
# looked for in the phrases after the one that held the text before it); fails after a while.
expect_said() {
    local found
    for _ in $(seq 200); do
        found=$(since_mark | awk -v n=$# 'BEGIN { for (i = 1; i <= n; i++) { want[i] = ARGV[i]; gsub(/ +/, " ", want[i]) }; ARGC = 1; k = 1 }
            { while (k <= n && index($0, want[k])) k++ } END { print k - 1 }' "$@")
        [ "$found" -eq $# ] && return 0
        sleep 0.1
    done
    echo "--- said since the mark:" >&2; since_mark | sed 's/^/  /' >&2
    fail "Orca did not say [${*:$((found + 1)):1}] (after $found of $# expected phrases)"
}

# Fails unless exactly one phrase since the mark holds the text.
expect_said_once() {
    local times
    times=$(since_mark | grep -cF -- "$1" || true)
    if [ "$times" -ne 1 ]; then
        echo "--- said since the mark:" >&2; since_mark | sed 's/^/  /' >&2
        fail "Orca said [$1] $times times"
    fi
}

# Fails if any phrase since the mark holds the text.
expect_not_said() {
    if since_mark | grep -qF -- "$1"; then
        echo "--- said since the mark:" >&2; since_mark | sed 's/^/  /' >&2
        fail "Orca said [$1]"
    fi
}

# Presses keys, marking first, so that what follows is what they made Orca say.
press() { local w=$1; shift; mark; keys "$w" "$@"; }

# The quiz's texts as the program holds them (printed by the helper given as $1): QUESTION[n] as it is
# announced (without its own number), QUESTION_LINE[n] as shown, OPTION[n,k], RIGHT[n], SHEET_QUESTION[n],
# ANSWER_LINE[n], SCORE_TEXT[score].
declare -gA OPTION
declare -ga QUESTION QUESTION_LINE RIGHT SHEET_QUESTION ANSWER_LINE SCORE_TEXT
read_quiz_texts() {
    local kind n q o1 o2 o3 right sheet answer
    while IFS=$'\t' read -r kind n q o1 o2 o3 right sheet answer; do
        if [ "$kind" = score ]; then SCORE_TEXT[$n]=$q; continue; fi
        QUESTION_LINE[$n]=$(squeeze "$q")
        q=$(squeeze "$q"); q=${q#"$n. "}
        QUESTION[$n]=$q
        OPTION[$n,1]=$(squeeze "$o1"); OPTION[$n,2]=$(squeeze "$o2"); OPTION[$n,3]=$(squeeze "$o3")
        RIGHT[$n]=$right
        SHEET_QUESTION[$n]=$(squeeze "$sheet")
        ANSWER_LINE[$n]=$(squeeze "$answer")
    done < <("$1")
    [ "${#QUESTION[@]}" -eq 12 ] || fail "the quiz's texts did not come: ${#QUESTION[@]} items"
}

# Speech runs blanks together: texts are compared with runs of blanks as one and none at the ends.
squeeze() { printf '%s' "$1" | tr -s ' ' | sed 's/^ //; s/ $//'; }

# The answers sheet, once it is on screen (it shares its caption with the result window).
sheet_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^$(regex_of "$SHEET_TITLE")\$" 2>/dev/null || true); do
            [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 700 ] && { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    fail "the sheet did not open"
}

# Under the sanitizers: Qt's AT-SPI bridge copies each key event it hands to a screen reader and keeps the
# copy when the reader's answer never comes ("keyEventError NoReply"), an allocation inside QtGui. The
# screen-reader cases allow that one library on top of the usual list.
if [[ "${LSAN_OPTIONS:-}" == *suppressions=* ]]; then
    supp=${LSAN_OPTIONS#*suppressions=}
    supp=${supp%%:*}
    { cat "$supp"; echo "leak:libQt6Gui.so.6"; } >"$WORK/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$supp/suppressions=$WORK/lsan.supp}
fi
