#!/bin/sh
# Installs the Debian packages that building (run) or building and testing (test) need, named for this release.
# Usage: tools/deps.sh run|test
# Most names are the same on Debian 12, 13 and testing; the few that follow the release are looked up in apt's
# lists, and a tool that a release does not carry is left out with a line saying so (what needs it skips).
set -eu
what=${1:?usage: tools/deps.sh run|test}

RUN="build-essential cmake pkg-config qt6-base-dev libgl-dev libfontconfig-dev
     fonts-dejavu-core fonts-liberation2 qt6-translations-l10n"
TEST="libgtest-dev
      xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
      xserver-xorg-core xserver-xorg-video-dummy
      weston qt6-wayland
      mutter kwin-wayland kwin-style-breeze xwayland libwayland-dev libwayland-bin plasma-wayland-protocols
      desktop-file-utils appstream appstream-compose librsvg2-common python3-gi python3-yaml gir1.2-glib-2.0
      librsvg2-bin libjxl-tools icoutils time binutils
      dpkg-dev file lintian valgrind gdb man-db python3
      orca python3-pyatspi at-spi2-core dbus libglib2.0-bin
      clang-format-22 clang-tidy-22"
# Packages named by a pattern: the newest that apt knows is taken (libweston is versioned in its name).
TEST_PATTERNS='^libweston-[0-9]+-dev$'
# Tools some releases do not carry: benchmarks and their helpers do without them.
TEST_OPTIONAL="hyperfine"

installed() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed'; }

wanted=$RUN patterns= optional=
if [ "$what" = test ]; then wanted="$RUN $TEST" patterns=$TEST_PATTERNS optional=$TEST_OPTIONAL; fi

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
apt-get update -qq
for pattern in $patterns; do
    name=$(apt-cache pkgnames | grep -E "$pattern" | sort -V | tail -n1)
    [ -n "$name" ] || { echo "No package of this release matches $pattern." >&2; exit 1; }
    installed "$name" || missing="$missing $name"
done
for p in $optional; do
    if installed "$p"; then :
    elif apt-cache show "$p" >/dev/null 2>&1; then missing="$missing $p"
    else echo "This release has no $p: what uses it does without."
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing what $( [ "$what" = test ] && echo 'building and testing' || echo 'building and running') need:$missing"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
