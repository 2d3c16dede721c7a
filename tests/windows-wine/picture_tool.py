#!/usr/bin/env python3
# picture_tool for the Windows program's end-to-end runs, where the Qt one is not built: the same crop and
# differ, reading pictures as the plain pixels ImageMagick decodes them to.
import math
import subprocess
import sys


def load(path):
    data = subprocess.run(["convert", path, "-depth", "8", "-alpha", "off", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:  # P6, width, height, maximum; blanks and comments between
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def main(args):
    if len(args) == 7 and args[0] == "crop":
        _, path, x, y, w, h, out = args
        subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", out], check=True)
        return 0
    if len(args) in (3, 4) and args[0] == "differ":
        (wa, ha, a), (wb, hb, b) = load(args[1]), load(args[2])
        if (wa, ha) != (wb, hb):
            print(f"picture_tool: {wa}x{ha} against {wb}x{hb}", file=sys.stderr)
            return 1
        fuzz = float(args[3].rstrip("%")) / 100 if len(args) == 4 else 0.0
        largest = math.sqrt(4 * 255 * 255)  # as for four channels, alpha always equal here
        differing = 0
        for i in range(0, len(a), 3):
            d = math.sqrt(sum((a[i + c] - b[i + c]) ** 2 for c in range(3)))
            differing += (d > 0) if fuzz == 0 else (d > fuzz * largest)
        print(differing)
        return 0
    print("usage: picture_tool crop FILE X Y W H OUT | differ A B [FUZZ%]", file=sys.stderr)
    return 2


sys.exit(main(sys.argv[1:]))
