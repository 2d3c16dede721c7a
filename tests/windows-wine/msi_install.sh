#!/usr/bin/env bash
# The installer under Wine as a user meets it: a silent install, the program, its Start-menu shortcut and its
# entry where Windows keeps them, a whole quiz by keyboard from the shortcut's target, the same version again,
# a newer one over it, the older refused over the newer, and an uninstall that leaves nothing behind.
# Usage: msi_install.sh WINE_HOME INSTALLER.msi PROGRAM.exe ICON.ico SITE_ADDRESS VERSION
# READER: desktop-reader-wine; the keyboard run takes the end-to-end variables of the Wine tests.
source "$(dirname "$0")/../support/shell.sh"
here=$(cd "$(dirname "$0")" && pwd)
home=$1 msi=$2 program=$3 icon=$4 site=$5 version=$6
name='Тавирон Мирелан'
newer=3.1.0.0  # Windows Installer compares the first three fields only
WINE_RUN=("$here/../../tools/wine-run" --home "$home")
prefix=$home/prefix
WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'

# A Windows path in the prefix as a path here.
unix_path() {
    local p=${1//\\//}
    case $p in
    [Cc]:/*) echo "$prefix/drive_c/${p:3}" ;;
    [Zz]:/*) echo "/${p:3}" ;;
    *) fail "not a path of the prefix: $1" ;;
    esac
}
windows_path() { echo "Z:${1//\//\\}"; }

# Installs or removes with msiexec, silently, with its log; a failing step shows the log.
msiexec_step() {
    local what=$1 package=$2 status=0
    "${WINE_RUN[@]}" msiexec "$what" "$(windows_path "$package")" /qn /l*v "$(windows_path "$WORK/msiexec.log")" \
        >/dev/null 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "msiexec $what $package ended with status $status; its log:" >&2
        iconv -f UTF-16LE -t UTF-8 "$WORK/msiexec.log" 2>/dev/null | tr -d '\r' | tail -n 60 >&2 ||
            tr -d '\r' <"$WORK/msiexec.log" | tail -n 60 >&2
    fi
    return "$status"
}
install() { msiexec_step /i "$1" || fail "installing $1 failed"; }

# The entries of the list of installed programs named like the program: KEY NAME VERSION PUBLISHER HELP SIZE ICON FOLDER.
entries() { "$READER" programs | awk -F '\t' -v name="$name" '$1 == "program" && $3 == name'; }
shortcuts() { "$READER" shortcuts | awk -F '\t' -v file="$name.lnk" '$1 == "shortcut" && $2 ~ ("\\\\" file "$")'; }
# What the prefix holds, but for the scratch folders any program writes into and empties.
files() { (cd "$prefix/drive_c" && find . -path '*/[Tt]emp' -prune -o -printf '%y %p\n' | LC_ALL=C sort); }
registry() { "$READER" registry | LC_ALL=C sort; }

# A run stopped half-way leaves the program installed; this one starts and ends without it.
remove_installed() {
    local key
    for key in $(entries | cut -f2); do "${WINE_RUN[@]}" msiexec /x "$key" /qn >/dev/null 2>&1 || true; done
}
if [ -n "$(entries)" ]; then
    echo "an earlier run left the program installed: removing it first"
    remove_installed
fi
on_exit remove_installed

files >"$WORK/files.before"
registry >"$WORK/registry.before"

STEP="install $version"
install "$msi"
mapfile -t found < <(entries)
[ "${#found[@]}" -eq 1 ] || fail "expected one entry named $name, found ${#found[@]}: ${found[*]}"
IFS=$'\t' read -r _ code entry_name entry_version publisher help size entry_icon folder <<<"${found[0]}"
[ "$entry_version" = "$version" ] || fail "the entry's version is $entry_version, not $version"
[ "$publisher" = VELORIAN ] || fail "the entry's publisher is [$publisher]"
[ "$help" = "$site" ] || fail "the entry's help link is [$help], not $site"
kib=$((($(wc -c <"$program") + 1023) / 1024))
[[ $size =~ ^[0-9]+$ ]] && [ "$size" -ge "$kib" ] || fail "the entry's size is [$size] KiB; the program alone has $kib"
cmp -s "$(unix_path "$entry_icon")" "$icon" || fail "the entry's icon $entry_icon is not the program's icon"
installed=$(unix_path "$folder")taviron.exe
cmp -s "$installed" "$program" || fail "the entry's folder $folder holds no copy of the program"
# Per user: in the user's own programs folder, its shortcut in the user's Start menu.
[[ $installed == "$prefix"/drive_c/users/*/AppData/Local/Programs/* ]] || fail "installed in $folder, not for the user"

mapfile -t links < <(shortcuts)
[ "${#links[@]}" -eq 1 ] || fail "expected one shortcut \"$name\", found ${#links[@]}: ${links[*]}"
IFS=$'\t' read -r _ link target workdir link_icon _ <<<"${links[0]}"
[[ $(unix_path "$link") == "$prefix"/drive_c/users/*/AppData/Roaming/* ]] || fail "the shortcut $link is not the user's"
[ "$(unix_path "$target")" = "$installed" ] || fail "the shortcut starts $target, not the installed program"
[ "$(unix_path "$workdir")" = "$(dirname "$installed")/" ] || [ "$(unix_path "$workdir")" = "$(dirname "$installed")" ] ||
    fail "the shortcut starts in $workdir"
cmp -s "$(unix_path "$link_icon")" "$icon" || fail "the shortcut's icon $link_icon is not the program's icon"

STEP="a whole quiz from the shortcut's target"
printf '#!/bin/sh\nexec %q --home %q %q "$@"\n' "${WINE_RUN[0]}" "$home" "$installed" >"$WORK/installed-taviron"
chmod +x "$WORK/installed-taviron"
bash "$here/../e2e/question_run_keyboard.sh" "$WORK/installed-taviron" || fail "the installed program's keyboard run failed"

STEP="the same version again"
install "$msi"
[ "$(entries | wc -l)" -eq 1 ] || fail "after installing $version again: $(entries)"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "after installing $version again: $(shortcuts)"

STEP="a newer version over it"
"$here/../../packaging/windows/make-msi.sh" "$newer" "$program" "$icon" "$site" "$WORK/newer.msi"
install "$WORK/newer.msi"
mapfile -t found < <(entries)
[ "${#found[@]}" -eq 1 ] || fail "after the upgrade, ${#found[@]} entries: ${found[*]}"
[ "$(cut -f4 <<<"${found[0]}")" = "$newer" ] || fail "after the upgrade the entry is ${found[0]}"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "after the upgrade: $(shortcuts)"
copies=$(find "$prefix/drive_c" -name taviron.exe | wc -l)
[ "$copies" -eq 1 ] && cmp -s "$installed" "$program" || fail "after the upgrade, $copies copies of the program"

STEP="the older version over the newer"
if msiexec_step /i "$msi" 2>/dev/null; then fail "installing $version over $newer succeeded"; fi
mapfile -t found < <(entries)
[ "${#found[@]}" -eq 1 ] && [ "$(cut -f4 <<<"${found[0]}")" = "$newer" ] || fail "after the refused downgrade: ${found[*]}"
cmp -s "$installed" "$program" || fail "the refused downgrade took the program away"

STEP="uninstall"
msiexec_step /x "$WORK/newer.msi" || fail "uninstalling failed"
[ -z "$(entries)" ] || fail "an entry is left: $(entries)"
[ -z "$(shortcuts)" ] || fail "a shortcut is left: $(shortcuts)"
files >"$WORK/files.after"
# Windows Installer's own folders (its copies of the packages and their icons) stay, emptied, as on Windows.
left=$(comm -13 "$WORK/files.before" "$WORK/files.after" |
    grep -v -x -E 'd \./windows/Installer|d \./users/[^/]+/AppData/Roaming/Microsoft/Installer' || true)
[ -z "$left" ] || fail "files and folders left behind:"$'\n'"$left"
registry >"$WORK/registry.after"
# Windows Installer keeps its own lists (of products, features, components) once it has had one: those
# keys may stay, empty; nothing else may.
left=$(comm -13 "$WORK/registry.before" "$WORK/registry.after" |
    grep -v -E $'^key\tHKEY_(CURRENT_USER|LOCAL_MACHINE)\\\\Software\\\\Microsoft\\\\(Windows\\\\CurrentVersion\\\\)?Installer(\\\\|$)' || true)
[ -z "$left" ] || fail "registry keys and values left behind:"$'\n'"$left"
echo "passed"
