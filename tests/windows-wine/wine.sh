# The Windows program under Wine in the end-to-end tests' desktop: sourced at the end of ../e2e/lib.sh (E2E_PLATFORM)
# to start it through its wrapper and drive its windows where Wine differs from a Linux program.

# Wine draws the frame of a tool window itself, inside the X window that openbox manages without a frame of its
# own: the design's client coordinates lie that far inside. Its sizes: Wine's default metrics at 96 dpi.
wine_client_origin() {
    local width
    width=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
    case $width in
    656) echo "3 19" ;;  # a tool window: a fixed frame of 3 and a small caption of 16
    870) echo "4 20" ;;  # the sheet: a sizing frame of 4
    *) echo "0 0" ;;     # a frame that openbox draws (About's dialog frame, message boxes)
    esac
}

click_at() {
    local dx dy
    read -r dx dy < <(wine_client_origin "$1")
    xdotool mousemove --window "$1" $(($2 + dx)) $(($3 + dy)) click 1
    sleep 0.15
}

# Openbox gives no keyboard to a window it does not decorate: the user clicks it first (its caption, here).
keys() {
    local w=$1; shift
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || xdotool windowactivate --sync "$w" 2>/dev/null || true
    for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || fail "window $w does not have the keyboard"
    for k in "$@"; do xdotool key "$k"; sleep 0.08; done
}

# Wine's start-up takes a few seconds even with the suite's wineserver running: a window is waited for
# longer than a native program's.
WINDOW_WAIT=600

# The program's windows on screen: the application window that owns the task-bar entry has no size on
# Windows, and Wine maps it as one pixel; it shows nothing.
program_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 1 ] && echo "$id"
    done
    return 0
}

# A picture of a window is of its client area, as on Linux: Wine's own frame is cut off.
import() {
    if [ "$1" = -window ] && [ "$2" != root ] && [ $# -eq 3 ]; then
        local dx dy width height
        read -r dx dy < <(wine_client_origin "$2")
        read -r width height < <(xwininfo -id "$2" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w, h}')
        command import -window "$2" "$3" &&
            convert "$3" -crop "$((width - 2 * dx))x$((height - dy - dx))+$dx+$dy" +repage "$3"
    else
        command import "$@"
    fi
}
