#!/usr/bin/env bash
# A whole quiz by keyboard under Wine set to one Windows version (the registry value Wine reads, as winecfg
# sets it): the oldest version the program claims, and the newest.
# Usage: windows_version.sh PROGRAM_WRAPPER WINE_HOME VERSION MAJOR.MINOR MIN_BUILD (READER: desktop-reader-wine)
source "$(dirname "$0")/../support/shell.sh"
here=$(cd "$(dirname "$0")" && pwd)
program=$1 home=$2 version=$3 expected=$4 min_build=$5
WINE_RUN=("$here/../../tools/wine-run" --home "$home")
# The suite's prefix goes back to Wine's own default whatever happens.
on_exit '"${WINE_RUN[@]}" reg delete "HKCU\\Software\\Wine" /v Version /f >/dev/null 2>&1'
"${WINE_RUN[@]}" reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null 2>&1 ||
    fail "could not set Wine's Windows version to $version"
IFS=$'\t.' read -r kind major minor build <<<"$("$READER" version)"
[ "$kind" = windows ] || fail "desktop_reader version printed [$kind]"
if [ "$major.$minor" != "$expected" ] || [ "$build" -lt "$min_build" ]; then
    # Wine before 9 knows no Windows 11 and keeps its default.
    [ "$version" = win11 ] && { echo "this Wine cannot pass for Windows 11 (it reports $major.$minor.$build)"; exit 77; }
    fail "Wine set to $version reports Windows $major.$minor.$build"
fi
echo "Wine passes for Windows $major.$minor.$build"
bash "$here/../e2e/question_run_keyboard.sh" "$program"
