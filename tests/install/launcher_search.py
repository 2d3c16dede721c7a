#!/usr/bin/python3
# What a desktop launcher finds for one search word: GLib's desktop-entry search, as the GNOME shell runs it.
# Usage: launcher_search.py WORD  (the entries come from XDG_DATA_DIRS, the language from LANGUAGE)
import sys

from gi.repository import Gio

for group in Gio.DesktopAppInfo.search(sys.argv[1]):
    for desktop_id in group:
        print(desktop_id)
