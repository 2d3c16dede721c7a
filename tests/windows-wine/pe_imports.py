#!/usr/bin/env python3
"""Checks that a Windows program starts on Windows 7: its PE header admits 7, its manifest names 7, and every
function it imports is one that Windows 7 has (the list: one "dll function" a line, known to be on 7)."""
# Usage: pe_imports.py PROGRAM.exe FUNCTIONS.txt. A newer function is looked up at run time (GetProcAddress).
import struct
import sys

WINDOWS_7 = (6, 1)
WINDOWS_7_ID = b"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"


def imports(image):
    """The PE32+ image's (major, minor) subsystem version and its imports as (dll, function) pairs."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("not a PE image")
    sections, optional_size = struct.unpack_from("<2xH12xH", image, pe + 4)
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x20B:
        raise SystemExit("not a 64-bit (PE32+) image")
    subsystem = struct.unpack_from("<HH", image, optional + 48)
    import_rva = struct.unpack_from("<I", image, optional + 112 + 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", image, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise SystemExit(f"address {rva:#x} is in no section")

    def text(rva):
        start = offset(rva)
        return image[start:image.index(b"\0", start)].decode("ascii")

    found = []
    entry = offset(import_rva)
    while True:
        lookup, _, _, name, thunks = struct.unpack_from("<IIIII", image, entry)
        if name == 0:
            break
        dll = text(name).lower()
        thunk = offset(lookup or thunks)
        while (value := struct.unpack_from("<Q", image, thunk)[0]) != 0:
            found.append((dll, f"#{value & 0xFFFF}" if value >> 63 else text((value & 0x7FFFFFFF) + 2)))
            thunk += 8
        entry += 20
    return subsystem, found


def main():
    program, listed = sys.argv[1], sys.argv[2]
    image = open(program, "rb").read()
    known = set()
    for line in open(listed, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            dll, function = line.split()
            known.add((dll.lower(), function))
    subsystem, found = imports(image)
    faults = []
    if subsystem > WINDOWS_7:
        faults.append(f"the PE header asks for Windows {subsystem[0]}.{subsystem[1]}, newer than 7 (6.1)")
    if WINDOWS_7_ID not in image:
        faults.append("the manifest does not name Windows 7 among the supported versions")
    if not found:
        faults.append("no imports found")
    faults += [f"{dll} {function} is not known to be on Windows 7" for dll, function in found if (dll, function) not in known]
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(found)} imports, all on Windows 7; PE subsystem version {subsystem[0]}.{subsystem[1]}")


main()
