#!/bin/sh
# Installs the Debian packages that building (run), building and testing (test), or cross-building the Windows
# program and testing it under Wine (windows) need, named for this release; or build-essential and the
# Build-Depends of debian/control, which dpkg-buildpackage needs (package).
# Usage: tools/deps.sh run|test|windows|package
# Most names are the same on Debian 12, 13 and testing; the few that follow the release are looked up in apt's
# lists, and a tool that a release does not carry is left out with a line saying so (what needs it skips).
set -eu
what=${1:?usage: tools/deps.sh run|test|windows|package}

if [ "$what" = package ]; then
    source=$(cd "$(dirname "$0")/.." && pwd)
    command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "$source/debian/control" 2>/dev/null && exit 0
    if [ "$(id -u)" != 0 ]; then
        echo "Missing build dependencies of debian/control (install them as root: apt-get build-dep $source)"
        exit 1
    fi
    apt-get update -qq
    echo "Installing build-essential and the Build-Depends of debian/control"
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends "$source" >/dev/null
    exit 0
fi

RUN="build-essential cmake pkg-config qt6-base-dev libgl-dev libfontconfig-dev libxcb1-dev
     fonts-dejavu-core fonts-liberation2 qt6-translations-l10n"
TEST="libgtest-dev
      xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick libxcb-xtest0-dev
      xserver-xorg-core xserver-xorg-video-dummy
      weston qt6-wayland
      mutter kwin-wayland kwin-style-breeze xwayland libwayland-dev libwayland-bin plasma-wayland-protocols
      desktop-file-utils appstream appstream-compose librsvg2-common python3-gi python3-yaml gir1.2-glib-2.0
      librsvg2-bin libjxl-tools icoutils time binutils
      dpkg-dev file lintian valgrind gdb man-db python3
      orca python3-pyatspi at-spi2-core dbus libglib2.0-bin
      clang-format-22 clang-tidy-22"
# The Windows program: the MinGW-w64 cross compiler, GoogleTest's sources to cross-build, Wine with its own fonts,
# the Russian locale's sources (Wine picks its Cyrillic faces by the locale), the desktop the end-to-end runs use,
# clang-tidy for the static analysis of the Win32 sources, and the installer's tools (wixl, msitools; faketime
# gives the installer's summary the commit's time).
WINDOWS="build-essential cmake g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
         wixl msitools faketime git
         fonts-liberation2 locales
         xvfb xauth openbox xdotool wmctrl x11-utils x11-apps imagemagick python3 bc
         clang-tidy-22"
# Packages named by a pattern: the newest that apt knows is taken (libweston is versioned in its name).
TEST_PATTERNS='^libweston-[0-9]+-dev$'
# Tools some releases do not carry: benchmarks and their helpers do without them.
TEST_OPTIONAL="hyperfine"
# Wine runs the Windows program's tests; a release without it (testing, at times) still builds the program.
WINDOWS_OPTIONAL="wine wine64 fonts-wine"

installed() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed'; }
# Whether apt can install the package on this release (a name it only knows of has no candidate).
candidate() {
    c=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/{print $2}')
    [ -n "$c" ] && [ "$c" != "(none)" ]
}

wanted=$RUN patterns= optional=
case $what in
run) ;;
test) wanted="$RUN $TEST" patterns=$TEST_PATTERNS optional=$TEST_OPTIONAL ;;
windows) wanted=$WINDOWS optional=$WINDOWS_OPTIONAL ;;
*) echo "usage: tools/deps.sh run|test|windows|package" >&2; exit 2 ;;
esac

missing= unresolved=
for p in $wanted; do installed "$p" || missing="$missing $p"; done
for pattern in $patterns; do
    dpkg-query -W -f='${Package} ${Status}\n' 2>/dev/null | grep ' install ok installed$' | cut -d' ' -f1 |
        grep -Eq "$pattern" || unresolved="$unresolved $pattern"
done
for p in $optional; do installed "$p" || unresolved="$unresolved $p"; done
[ -z "$missing$unresolved" ] && exit 0

if [ "$(id -u)" != 0 ]; then
    echo "Missing Debian packages (install them as root):$missing$unresolved"
    exit 1
fi
# Another package manager (an upgrade, a desktop's updater, a second make) holds apt's locks for a while: wait for
# it rather than fail, and say so. apt itself waits for the dpkg lock (DPkg::Lock::Timeout) but not for the
# lists' lock that `apt-get update` takes, and with -qq it waits without a word.
LOCK_WAIT=${APT_LOCK_WAIT:-1800}
APT="apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT"
apt_lock_holder() {
    command -v lslocks >/dev/null || return 1
    lslocks -n -o COMMAND,PID,PATH 2>/dev/null |
        awk '$3 == "/var/lib/dpkg/lock-frontend" || $3 == "/var/lib/dpkg/lock" || $3 == "/var/lib/apt/lists/lock" {
                 print $1 " (process " $2 ")"; found = 1; exit }
             END { exit !found }'
}
wait_for_apt() {
    holder=$(apt_lock_holder) || return 0
    echo "Another package manager is at work ($holder): waiting for it to finish, up to $((LOCK_WAIT / 60)) minutes."
    waited=0
    while apt_lock_holder >/dev/null; do
        [ "$waited" -lt "$LOCK_WAIT" ] || { echo "apt's lock is still held after $((LOCK_WAIT / 60)) minutes: giving up." >&2; exit 1; }
        sleep 2
        waited=$((waited + 2))
    done
    echo "The other package manager has finished."
}
wait_for_apt
$APT update -qq
for pattern in $patterns; do
    name=$(apt-cache pkgnames | grep -E "$pattern" | sort -V | tail -n1)
    [ -n "$name" ] || { echo "No package of this release matches $pattern." >&2; exit 1; }
    installed "$name" || missing="$missing $name"
done
for p in $optional; do
    if installed "$p"; then :
    elif candidate "$p"; then missing="$missing $p"
    else echo "This release has no $p: what uses it does without."
    fi
done
[ -z "$missing" ] && exit 0
case $what in
run) purpose='building and running' ;;
test) purpose='building and testing' ;;
windows) purpose='the Windows build and its tests under Wine' ;;
esac
echo "Installing what $purpose need:$missing"
wait_for_apt
DEBIAN_FRONTEND=noninteractive $APT install -y -qq --no-install-recommends $missing
