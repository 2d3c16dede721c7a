#!/usr/bin/env bash
# Runs `make test` (or another make target) in a clean chroot of a Debian release made with debootstrap.
# Usage: tools/test-release.sh RELEASE [MAKE ARGUMENTS]   e.g. tools/test-release.sh trixie (make test)
# RELEASE is a suite or codename Debian's mirror serves (bookworm, trixie, testing, ...). The chroot lives in
# $RELEASE_ROOT/RELEASE (default /var/tmp/taviron-release) and is made anew each run; KEEP=1 keeps it afterwards
# and REUSE=1 takes a kept one again instead of making a new one. The tree tested is this work tree's files,
# committed or not, less what git ignores. BASE names the packages the chroot starts with (default: make, git
# and ca-certificates, what a new user brings to the README's commands); CARRY names files copied into its
# /carry. SOURCE_DATE_EPOCH (where unset, the last commit's time) goes in too. LANG in the chroot is C.UTF-8
# unless CHROOT_LANG names another (CHROOT_LANG=C), or is set empty for none, as on a minimal machine.
set -Eeuo pipefail
# All of it is read before any of it runs, so that editing the tree during a run cannot change the run.
main() {
release=${1:?usage: tools/test-release.sh RELEASE [MAKE ARGUMENTS]}
shift
[ $# -gt 0 ] || set -- test
mirror=${MIRROR:-http://deb.debian.org/debian}
root=${RELEASE_ROOT:-/var/tmp/taviron-release}/$release
source=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] || { echo "test-release needs root (debootstrap, chroot and mounts)." >&2; exit 1; }

mounts=(proc sys dev dev/pts dev/shm)
unmount_all() {  # innermost first; a tree is never removed while anything is still mounted in it
    local m
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        m=$root/${mounts[i]}
        if mountpoint -q "$m"; then umount "$m" 2>/dev/null || umount -l "$m"; fi
    done
}
still_mounted() { grep -q " $root/" /proc/mounts; }
remove_tree() {
    unmount_all
    if still_mounted; then echo "Something is still mounted under $root; it is left in place." >&2; return 1; fi
    rm -rf "$root"
}
trap 'unmount_all; [ "${KEEP:-0}" = 1 ] || remove_tree' EXIT

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
base=${BASE:-make git ca-certificates}
if [ "${REUSE:-0}" = 1 ] && [ "$(cat "$root/.taviron-base" 2>/dev/null)" = "$base" ]; then
    echo "Reusing the chroot of $release in $root."
else
    remove_tree
    mkdir -p "$root"
    echo "Making a clean $release chroot in $root."
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
    # Testing's Release file may be past its date between two pushes of the mirror; a release's never is.
    case $release in
        testing | sid | unstable) echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99taviron-valid" ;;
    esac
    # Everything beyond the base the target installs.
    chroot "$root" apt-get update -qq
    # shellcheck disable=SC2086  # a list of package names
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $base >/dev/null
    echo "$base" >"$root/.taviron-base"
fi

for m in "${mounts[@]}"; do
    mkdir -p "$root/$m"
    mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"
done

# The tree anew; a kept chroot keeps its build folders, so that a second run builds only what changed.
mkdir -p "$root/src"
find "$root/src" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -C "$root/src" -xf -
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/carry"
mkdir -p "$root/carry"
for f in ${CARRY:-}; do cp "$f" "$root/carry/"; done

echo "Running make $* on $(chroot "$root" sh -c '. /etc/os-release; echo "$PRETTY_NAME"')."
start=$(date +%s)
status=0
# The copy has no history: what is built there carries the last commit's time, as it does here.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || true)}
lang=${CHROOT_LANG-C.UTF-8}
chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root ${lang:+LANG=$lang} \
    TERM=dumb ${CI:+CI=$CI} ${epoch:+SOURCE_DATE_EPOCH=$epoch} make -C /src "$@" || status=$?
echo "make $* on $release (LANG ${lang:-unset}): status $status after $(($(date +%s) - start)) s."
exit "$status"
}
main "$@"
