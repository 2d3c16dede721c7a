# The Windows program under Wine in the end-to-end tests' desktop: sourced at the end of ../e2e/lib.sh (E2E_PLATFORM)
# to start it through its wrapper and drive its windows where Wine differs from a Linux program.

# The desktop's windows as Windows has them, from a Windows program under the suite's Wine: a line
# "screen X Y W H" for the primary screen, then "window <window rect> <client rect> TITLE" for each visible
# top-level window (rects as X Y W H on the screen; tab-separated, the title last).
WINDOW_RECTS=${WINDOW_RECTS:-$(dirname "$TAVIRON")/window-rects-wine}
[ -x "$WINDOW_RECTS" ] ||
    { echo "no window-rects-wine at $WINDOW_RECTS: build the Windows tests, or set WINDOW_RECTS"; exit 2; }

# Sets CLIENT_AREA to the client area of X window $1 within that X window, as Windows has it: X Y W H. Wine
# draws some frames itself, inside the X window that openbox manages without a frame of its own (tool
# windows), and leaves the others to openbox (About, message boxes); its own frames' sizes differ between
# its releases. So the X window is matched against the windows Windows lists: the same as a client rect, the
# X window is the client area; the same as a window rect, the client lies inside by the frame Wine drew.
# Known per window once found (a frame keeps its size; asking Wine costs a start of it).
wine_client_area() {
    local cache=$WORK/client-area.$1 x y w h seen kind wx wy ww wh cx cy cw ch
    if [ -s "$cache" ]; then read -r -a CLIENT_AREA <"$cache"; return 0; fi
    # A window that has just come up may still be moving, and Windows learns where openbox put it a little later.
    for _ in $(seq 20); do
        read -r x y w h <<<"$(numbers 4 client_geometry "$1")"
        seen=$("$WINDOW_RECTS" 2>/dev/null) || fail "window-rects-wine failed"
        while IFS=$'\t' read -r kind wx wy ww wh cx cy cw ch _; do
            [ "$kind" = window ] || continue
            if [ "$x $y $w $h" = "$cx $cy $cw $ch" ]; then
                echo "0 0 $w $h" >"$cache"
            elif [ "$x $y $w $h" = "$wx $wy $ww $wh" ]; then
                echo "$((cx - wx)) $((cy - wy)) $cw $ch" >"$cache"
            fi
        done <<<"$seen"
        if [ -s "$cache" ]; then read -r -a CLIENT_AREA <"$cache"; return 0; fi
        sleep 0.1
    done
    fail "X window $1 at $x,$y ${w}x$h is none of the windows Windows has:"$'\n'"$seen"
}

click_at() {
    wine_client_area "$1"
    xdotool mousemove --window "$1" $(($2 + CLIENT_AREA[0])) $(($3 + CLIENT_AREA[1])) click 1
    sleep 0.15
}

# "H V" for the visible windows titled exactly $1, as Windows shows them: 1 where any of them shows its
# horizontal, its vertical scroll bar, else 0. A window just shown may still be given its size: asked again
# for a moment while it shows a bar.
SCROLL_BARS=${SCROLL_BARS:-$(dirname "$TAVIRON")/window-scroll-bars-wine}
scroll_bars_of() {
    local seen bars
    for _ in $(seq 20); do
        seen=$("$SCROLL_BARS" 2>/dev/null) || fail "window-scroll-bars-wine failed"
        bars=$(awk -F'\t' -v title="$1" '$1 == "scrollbars" && $4 == title { h = h || $2; v = v || $3 }
            END { print h + 0, v + 0 }' <<<"$seen")
        [ "$bars" = "0 0" ] && break
        sleep 0.1
    done
    echo "$bars"
}

# Openbox gives no keyboard to a window it does not decorate: the user clicks it first (its caption, here).
keys() {
    local w=$1; shift
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || xdotool windowactivate --sync "$w" 2>/dev/null || true
    for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || fail "window $w does not have the keyboard"
    for k in "$@"; do xdotool key "$k"; sleep 0.08; done
}

# The answers sheet is 784 pixels high by design. On a lower screen openbox fits a window to the screen, and
# Wine 10 (not 8) takes the size openbox gives it: the sheet's "ОК" then lies under its horizontal scroll bar,
# out of reach without scrolling. The desktop is as tall as the sheet.
DESKTOP_SIZE=1024x800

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
        wine_client_area "$2"
        command import -window "$2" "$3" &&
            convert "$3" -crop "${CLIENT_AREA[2]}x${CLIENT_AREA[3]}+${CLIENT_AREA[0]}+${CLIENT_AREA[1]}" +repage "$3"
    else
        command import "$@"
    fi
}
