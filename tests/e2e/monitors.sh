#!/usr/bin/env bash
# Several monitors on one real X server (Xorg with the dummy video driver, monitors set by xrandr): on each
# layout Form1's frame is at the centre of the whole desktop, wholly on the monitors; About is centred on
# the monitor that holds most of Form1, the notice box on the primary one. Xorg must start: this test never skips.
source "$(dirname "$0")/lib.sh"

XORG_PID=
stop_xorg() {
    [ -n "$XORG_PID" ] || return 0
    kill "$XORG_PID" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$XORG_PID" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$XORG_PID" 2>/dev/null || true
    XORG_PID=
}
on_exit_server stop_xorg

# One dummy output whose mode is the whole desktop; the monitors are cut out of it with xrandr.
start_xorg() {
    mkdir -p "$WORK/xorg.conf.d"
    cat >"$WORK/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "3840x1080" 132.00 3840 3880 3920 4000 1080 1083 1088 1100
    Modeline "1920x2160" 137.28 1920 1960 2000 2080 2160 2163 2168 2200
    Modeline "3200x1080" 110.88 3200 3240 3280 3360 1080 1083 1088 1100
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "3840x1080" "1920x2160" "3200x1080"
        Virtual 3840 2160
    EndSubSection
EndSection
CONF
    Xorg -config "$WORK/xorg.conf" -configdir "$WORK/xorg.conf.d" -logfile "$WORK/xorg.log" \
        -nolisten tcp -noreset -novtswitch -sharevts -displayfd 3 3>"$WORK/display" 2>"$WORK/xorg.err" &
    XORG_PID=$!
    for _ in $(seq 200); do [ -s "$WORK/display" ] || ! kill -0 "$XORG_PID" 2>/dev/null && break; sleep 0.05; done
    if [ ! -s "$WORK/display" ]; then
        sed "s/^/xorg: /" "$WORK/xorg.err" >&2
        [ -s "$WORK/xorg.log" ] && grep -E '\(EE\)' "$WORK/xorg.log" | sed "s/^/xorg: /" >&2
        fail "Xorg with the dummy driver did not start (it needs root, xserver-xorg-core and xserver-xorg-video-dummy)"
    fi
    export DISPLAY=":$(cat "$WORK/display")"
    start_openbox
}

# Sets the desktop to mode $1 and the monitors to the rest, each "name WxH+X+Y output" (output none or DUMMY0;
# the monitor holding the output is the primary).
set_layout() {
    local mode=$1 count=$(($# - 1)) name; shift
    for name in $(xrandr --listmonitors | awk 'NR > 1 {sub(/^[+*]+/, "", $2); print $2}'); do
        xrandr --delmonitor "$name" 2>/dev/null || true
    done
    xrandr --output DUMMY0 --mode "$mode" --primary
    local m
    for m in "$@"; do
        local x y w h
        read -r x y w h < <(monitor_rect "$m")
        set -- $m
        xrandr --setmonitor "$1" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" "$3" >/dev/null
    done
    [ "$(xrandr --listmonitors | head -1)" = "Monitors: $count" ] || fail "xrandr: $(xrandr --listmonitors)"
}

# The rectangle (x y w h) of a monitor given as "name WxH+X+Y output".
monitor_rect() {
    set -- $1
    local w=${2%%x*} rest=${2#*x}
    local at=${rest#*+}
    echo "${at%%+*} ${at#*+} $w ${rest%%+*}"
}

# Prints the monitor (x y w h) that contains the point $1,$2, from the layout given as the rest.
monitor_at() {
    local px=$1 py=$2 m mx my mw mh; shift 2
    for m in "$@"; do
        read -r mx my mw mh < <(monitor_rect "$m")
        if [ "$px" -ge "$mx" ] && [ "$px" -lt $((mx + mw)) ] && [ "$py" -ge "$my" ] && [ "$py" -lt $((my + mh)) ]; then
            echo "$mx $my $mw $mh"; return 0
        fi
    done
}

# Prints the primary monitor (x y w h), the one holding the output, from the layout given as the arguments.
primary_monitor() {
    local m
    for m in "$@"; do
        set -- $m
        if [ "$3" = DUMMY0 ]; then monitor_rect "$m"; fi
    done
}

# The area that the rectangle $1 (x y w h) shares with the monitor $2.
overlap() {
    local x y w h mx my mw mh
    read -r x y w h <<<"$1"
    read -r mx my mw mh < <(monitor_rect "$2")
    local iw=$(( (x + w < mx + mw ? x + w : mx + mw) - (x > mx ? x : mx) ))
    local ih=$(( (y + h < my + mh ? y + h : my + mh) - (y > my ? y : my) ))
    [ "$iw" -gt 0 ] && [ "$ih" -gt 0 ] && echo $((iw * ih)) || echo 0
}

# Fails unless the rectangle $1 (x y w h) lies wholly on the monitors of the layout given as the rest:
# each of its corners on some monitor (enough for two rectangles side by side or stacked).
on_monitors() {
    local x y w h; read -r x y w h <<<"$1"; shift
    local cx cy
    for cx in "$x" $((x + w - 1)); do
        for cy in "$y" $((y + h - 1)); do
            [ -n "$(monitor_at "$cx" "$cy" "$@")" ] || return 1
        done
    done
}

# name | mode | where Form1's frame (FW x FH, whatever the theme makes of its client) is expected
# | monitors (the one with DUMMY0 is the primary)
LAYOUTS=(
    "side by side, primary right|3840x1080|(3840 - FW) / 2, (1080 - FH) / 2|L 1920x1080+0+0 none|R 1920x1080+1920+0 DUMMY0"
    "stacked, primary bottom|1920x2160|(1920 - FW) / 2, (2160 - FH) / 2|T 1920x1080+0+0 none|B 1920x1080+0+1080 DUMMY0"
    "1280x1024 left of a primary 1920x1080|3200x1080|(3200 - FW) / 2, (1080 - FH) / 2|L 1280x1024+0+0 none|R 1920x1080+1280+0 DUMMY0"
    "1280x720 left of a primary 1920x1080, a gap below it|3200x1080|1280, (1080 - FH) / 2|L 1280x720+0+0 none|R 1920x1080+1280+0 DUMMY0"
)

start_xorg
for row in "${LAYOUTS[@]}"; do
    IFS='|' read -r name mode expected m1 m2 <<<"$row"
    STEP=$name
    set_layout "$mode" "$m1" "$m2"
    start_program
    w=$(window_titled "${FORM_TITLES[0]}")
    frame=$(settled_frame_of "$w")
    echo "$name: Form1 frame $frame"
    read -r fx fy fw fh <<<"$frame"
    client=$(xwininfo -id "$w" | awk '/Width:/{w=$NF}/Height:/{h=$NF}END{print w, h}')
    [ "$client" = "$QUESTION_CLIENT" ] || fail "Form1's client is $client, not $QUESTION_CLIENT"
    want="$(( FW = fw, FH = fh, ${expected%,*} )) $(( ${expected#*,} ))"
    [ "$fx $fy" = "$want" ] || fail "Form1's frame at $fx,$fy, expected $want"
    on_monitors "$frame" "$m1" "$m2" || fail "part of Form1 ($frame) is on no monitor"

    # About: centred on a monitor that holds the most of Form1 (where Form1 straddles two evenly, either).
    click_at "$w" $ABOUT_AT
    a=$(window_titled "$ABOUT_TITLE")
    about=$(settled_frame_of "$a")
    read -r ax ay aw ah <<<"$about"
    echo "$name: About frame $about"
    centred=
    most=$(for m in "$m1" "$m2"; do overlap "$frame" "$m"; done | sort -n | tail -1)
    for m in "$m1" "$m2"; do
        [ "$(overlap "$frame" "$m")" = "$most" ] || continue
        read -r mx my mw mh < <(monitor_rect "$m")
        [ "$ax $ay" = "$((mx + (mw - aw) / 2)) $((my + (mh - ah) / 2))" ] && centred=yes
    done
    [ -n "$centred" ] || fail "About ($about) is not centred on the monitor that holds Form1 ($frame)"
    close_from_frame "$a"
    gone "$ABOUT_TITLE"

    # The notice box: centred on the primary monitor.
    click_at "$w" $NEXT_AT
    box=$(window_titled "Information")
    notice=$(settled_frame_of "$box")
    read -r bx by bw bh <<<"$notice"
    read -r px py pw ph < <(primary_monitor "$m1" "$m2")
    echo "$name: notice box frame $notice"
    [ "$bx $by" = "$((px + (pw - bw) / 2)) $((py + (ph - bh) / 2))" ] || fail "the notice box ($notice) is not centred on $px $py $pw $ph"
    keys "$box" Escape
    gone "Information"

    close_from_frame "$w"
    expect_exit_0
done
echo "passed"
