#!/usr/bin/env bash
# Whether this Qt follows the desktop's accessibility switch by itself, turned on after start-up, and whether
# the toolkit's own answer to that (keeping Qt on the bus from the start) matches: a plain Qt window is
# started with the switch off, then the switch is turned on as a screen reader does.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
PROBE=$3

start_desktop
start_accessibility_session
env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$PROBE" >"$WORK/probe.log" 2>&1 &
PROBE_PID=$!
on_exit 'kill $PROBE_PID 2>/dev/null'
window_titled "a11y switch probe" >/dev/null
STEP="switch on"
gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null
follows=0
for _ in $(seq 30); do
    if /usr/bin/python3 -c 'import sys, pyatspi
sys.exit(0 if any(a is not None and a.name == "a11y_switch_probe" for a in pyatspi.Registry.getDesktop(0)) else 1)' 2>/dev/null
    then follows=1; break; fi
    sleep 0.1
done
keeps=$("$PROBE" --toolkit-keeps-qt-on-the-bus)
echo "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?') follows the switch by itself: $follows; the toolkit keeps Qt on the bus itself: $keeps"
[ "$follows" != "$keeps" ] || fail "the toolkit's kQtFollowsAccessibilitySwitch does not match this Qt: Qt follows the switch: $follows"
echo "passed"
