#!/usr/bin/env python3
"""Packs the Windows program into the zip to hand out, the same bytes from the same program."""
# Usage: make-zip.py OUT.zip FILE...; every entry gets the time from source-date-epoch and a fixed mode.
import os
import subprocess
import sys
import time
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
epoch = int(subprocess.run([os.path.join(here, "source-date-epoch")], check=True,
                           capture_output=True, text=True).stdout)
out, files = sys.argv[1], sys.argv[2:]
partial = out + ".part"
with zipfile.ZipFile(partial, "w") as archive:
    for path in files:
        entry = zipfile.ZipInfo(os.path.basename(path), date_time=time.gmtime(max(epoch, 315532800))[:6])
        entry.external_attr = 0o100755 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(path, "rb") as source:
            archive.writestr(entry, source.read(), compresslevel=9)
os.replace(partial, out)
