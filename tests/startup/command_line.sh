#!/usr/bin/env bash
# The command line without any display: --help and --version answer on standard output with status 0,
# a wrong argument is one line on standard error naming it and status 1; Qt's own options pass.
# Then, on a real X server, Qt's own options still reach Qt and the program starts.
source "$(dirname "$0")/lib.sh"

# The version as the executable's version record carries it.
version=$(LC_ALL=C readelf -p .taviron.version "$TAVIRON" | sed -n 's/.*FileVersion=\([^\\]*\)\\n.*/\1/p' | head -n1)
[ -n "$version" ] || { echo "FAIL: no FileVersion in the version record of $TAVIRON" >&2; exit 1; }

# arguments | status | what standard output holds ("" none, "=TEXT" exactly, "~TEXT" a line of it)
#           | what standard error holds (the same forms)
cases=(
    "--help|0|~Usage: taviron [Qt's own options]|"
    "-h|0|~The manual: man taviron (in Russian: man -L ru taviron).|"
    "--version|0|=taviron $version|"
    "-v|0|=taviron $version|"
    "-style=Fusion --version|0|=taviron $version|"
    "-platform offscreen -display :0 -v|0|=taviron $version|"
    "--platform offscreen --help|0|~Usage: taviron [Qt's own options]|"
    "--help --version|0|~Usage: taviron [Qt's own options]|"
    "--bogus|1||=taviron: unknown option '--bogus' (taviron --help lists the options)"
    "-x|1||=taviron: unknown option '-x' (taviron --help lists the options)"
    "-help|1||=taviron: unknown option '-help' (taviron --help lists the options)"
    "-reverse=yes|1||=taviron: unknown option '-reverse=yes' (taviron --help lists the options)"
    "quiz.txt|1||=taviron: unexpected argument 'quiz.txt' (taviron --help lists the options)"
    "-platform offscreen quiz.txt|1||=taviron: unexpected argument 'quiz.txt' (taviron --help lists the options)"
    "-|1||=taviron: unexpected argument '-' (taviron --help lists the options)"
    "-- --help|1||=taviron: unexpected argument '--help' (taviron --help lists the options)"
    "-style|1||=taviron: option '-style' needs a value (taviron --help lists the options)"
    "--help --bogus|1||=taviron: unknown option '--bogus' (taviron --help lists the options)"
)

# Checks file $1 (named $2) against the form $3.
holds() {
    local file=$1 name=$2 form=$3
    case $form in
    "") [ ! -s "$file" ] || case_failed "$name is not empty" ;;
    =*) [ "$(cat "$file")" = "${form:1}" ] || case_failed "$name is not exactly [${form:1}]" ;;
    ~*) grep -qxF -- "${form:1}" "$file" || case_failed "$name has no line [${form:1}]" ;;
    esac
}

for row in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$row"
    CASE=$args
    read -r -a words <<<"$args"
    run_program -- "${words[@]}"
    [ "$STATUS" -eq "$status" ] || { case_failed "exit status $STATUS, wanted $status"; continue; }
    holds "$OUT" "standard output" "$out"
    holds "$ERR" "standard error" "$err"
done

# Qt's own options on a real display: the program starts with them and ends with 0.
source "$(dirname "$0")/../e2e/lib.sh" "$TAVIRON"
start_desktop
for args in "-style Fusion" "-display $DISPLAY" "--platform xcb -name quiz -style=Fusion"; do
    read -r -a words <<<"$args"
    STEP="Qt's options: $args"
    if [ "${words[0]}" = -display ]; then
        # -display alone must find the server.
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$TAVIRON" "${words[@]}" >"$WORK/program.log" 2>&1 &
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$TAVIRON" "${words[@]}" >"$WORK/program.log" 2>&1 &
    fi
    APP_PID=$!
    w=$(window_titled "${FORM_TITLES[0]}")
    close_from_frame "$w"
    expect_exit_0
done
finish
