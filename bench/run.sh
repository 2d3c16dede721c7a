#!/usr/bin/env bash
# Start-up, peak memory and Next of the program against the bare window and the one-label window (the floor
# for any program that shows text), offscreen and under Xvfb, all in one run; prints the goals side by side.
# A third window, one label in each of the four faces the windows use, shows what the design's text alone
# costs; with a second window of the answers sheet's size it is the floor of the run's end in memory.
# Last, the fonts: the same start-up on a desktop with only the two font families the program needs and
# on one with Debian's Noto families besides, under Xvfb with openbox.
# Usage: bench/run.sh [build]   (RUNS=hyperfine runs, PRESSES=Next presses, FONT_RUNS=alternating starts,
#                                BEFORE=the build folder of an earlier tree, whose program the font rows add)
source "$(dirname "$0")/../tests/support/shell.sh"
# hyperfine where the release has it; otherwise the same timings from bench/timings.py.
if ! command -v hyperfine >/dev/null; then
    echo "This release has no hyperfine: the start-up times come from bench/timings.py."
    hyperfine() { /usr/bin/python3 "$(dirname "$0")/timings.py" "$@"; }
fi
BUILD=${1:-build}
HERE=$(cd "$(dirname "$0")" && pwd)
BARE=$BUILD/bench/bench_bare_window
LABEL=$BUILD/bench/bench_bare_label
FACES=$BUILD/bench/bench_four_faces
PROGRAM=$BUILD/bench/bench_startup
WHOLE=$BUILD/bench/bench_whole_run
NEXT=$BUILD/bench/bench_next
for built in "$BARE" "$LABEL" "$FACES" "$PROGRAM" "$WHOLE" "$NEXT"; do
    [ -x "$built" ] || { echo "no benchmark $built: configure $BUILD with -DTAVIRON_BENCH=ON (make bench does)" >&2; exit 2; }
done
RUNS=${RUNS:-20}
PRESSES=${PRESSES:-200}
FONT_SET=$BUILD/bench/bench_font_set
OUT=$(mktemp -d)
dbus= atspi= fonts_wm=
on_exit 'rm -rf "$OUT"'
on_exit 'kill $dbus $atspi $fonts_wm 2>/dev/null'

peak_kib() {  # median peak RSS (VmHWM) of five runs
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1; done | sort -n | sed -n 3p
}

measure() {  # platform: start-up medians, peak memory, Next
    local platform=$1
    hyperfine -N --warmup 3 --runs "$RUNS" --export-json "$OUT/$platform.json" "$BARE" "$LABEL" "$PROGRAM" "$FACES" >/dev/null 2>&1
    echo "$(peak_kib "$BARE") $(peak_kib "$LABEL") $(peak_kib "$PROGRAM") $(peak_kib "$WHOLE")" \
         "$(peak_kib "$FACES") $(peak_kib "$FACES" sheet)" >"$OUT/$platform.peak"
    "$NEXT" "$PRESSES" 2>/dev/null | tail -n1 >"$OUT/$platform.next"
}

echo "machine load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
QT_QPA_PLATFORM=offscreen measure offscreen

start_xvfb 1024x768
QT_QPA_PLATFORM=xcb measure xvfb
echo "machine load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$OUT" <<'PY'
import json, re, sys
out = sys.argv[1]
rows, goals = {}, []
for platform in ("offscreen", "xvfb"):
    bare, label, program, faces = (r["median"] * 1000 for r in json.load(open(f"{out}/{platform}.json"))["results"])
    bare_kib, label_kib, program_kib, whole_kib, faces_kib, two_kib = (int(x) for x in open(f"{out}/{platform}.peak").read().split())
    next_line = open(f"{out}/{platform}.next").read()
    median, p99 = (float(x) for x in re.search(r"median ([\d.]+) ms, p99 ([\d.]+) ms", next_line).groups())
    mib = lambda kib: kib / 1024
    rows[platform] = {
        "bare window": f"{bare:.1f} ms ({bare / label:.2f}), {mib(bare_kib):.1f} MiB",
        "one label (the floor)": f"{label:.1f} ms (1.00), {mib(label_kib):.1f} MiB",
        "program, start-up to Form1's first frame": f"{program:.1f} ms (**{program / label:.2f}**), {mib(program_kib):.1f} MiB",
        "program, whole run to the answers sheet": f"peak {mib(whole_kib):.1f} MiB (**+{mib(whole_kib - label_kib):.1f} MiB**)",
        "one label in each of the windows' four faces": f"{faces:.1f} ms ({faces / label:.2f}), {mib(faces_kib):.1f} MiB; "
                                                        f"program {program / faces:.2f}x this",
        "the same and a window of the sheet's size": f"peak {mib(two_kib):.1f} MiB (+{mib(two_kib - label_kib):.1f} MiB); "
                                                     f"whole run +{mib(whole_kib - two_kib):.1f} MiB over this",
        "Next, press to the successor's frame": f"median {median:.2f} ms, p99 **{p99:.2f} ms**",
    }
    goals += [
        (platform, "start-up at most 1.10x the one-label window", f"{program / label:.2f}x", program / label <= 1.10),
        (platform, "whole-run peak at most the one-label window + 3 MiB", f"+{mib(whole_kib - label_kib):.1f} MiB",
         whole_kib - label_kib <= 3 * 1024),
        (platform, "Next p99 within one frame at 60 Hz (16.7 ms)", f"{p99:.2f} ms", p99 <= 1000 / 60),
    ]
print("\n| ratios to the one-label window | offscreen | Xvfb |\n|---|---|---|")
for name in rows["offscreen"]:
    print(f"| {name} | {rows['offscreen'][name]} | {rows['xvfb'][name]} |")
print()
for platform, goal, value, met in goals:
    print(f"{platform:9}  {'met    ' if met else 'NOT MET'}  {goal}: {value}")
PY

# Start-up under Xvfb on a session bus of its own, first without and then with the accessibility bus
# (at-spi's bus launcher, no screen reader running): the program registers on that bus, the label does not.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$OUT/bus" 2>/dev/null &
dbus=$!
for _ in $(seq 100); do [ -s "$OUT/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$OUT/bus") XDG_RUNTIME_DIR=$OUT QT_QPA_PLATFORM=xcb
bus_measure() {  # name: the one-label window and the program, start-up and peak memory
    hyperfine -N --warmup 3 --runs "$RUNS" --export-json "$OUT/$1.json" "$LABEL" "$PROGRAM" >/dev/null 2>&1
    echo "$(peak_kib "$LABEL") $(peak_kib "$PROGRAM")" >"$OUT/$1.peak"
}
bus_measure no-a11y-bus
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
for _ in $(seq 100); do gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break; sleep 0.05; done
bus_measure a11y-bus
python3 - "$OUT" <<'PY'
import json, sys
out = sys.argv[1]
print("\n| Xvfb, own session bus | one label | program | ratio | program's peak over the label |\n|---|---|---|---|---|")
for name, title in (("no-a11y-bus", "without the accessibility bus"), ("a11y-bus", "with the accessibility bus")):
    label, program = (r["median"] * 1000 for r in json.load(open(f"{out}/{name}.json"))["results"])
    label_kib, program_kib = (int(x) for x in open(f"{out}/{name}.peak").read().split())
    print(f"| {title} | {label:.1f} ms | {program:.1f} ms | {program / label:.2f} | +{(program_kib - label_kib) / 1024:.1f} MiB |")
PY

# Start-up by instructions (callgrind, offscreen, the whole process): the figure that load does not swing.
if command -v valgrind >/dev/null; then
    instructions() { QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 |
                     sed -n 's/.*refs: *//p' | tr -d ,; }
    label_ir=$(instructions "$LABEL") faces_ir=$(instructions "$FACES") program_ir=$(instructions "$PROGRAM")
    python3 - "$label_ir" "$faces_ir" "$program_ir" <<'PY'
import sys
label, faces, program = (int(x) for x in sys.argv[1:])
print("\n| start-up instructions, offscreen | count | ratio to the one label |\n|---|---|---|")
for name, count in (("one label", label), ("one label in each of the four faces", faces), ("program", program)):
    print(f"| {name} | {count / 1e6:.1f} M | {count / label:.2f} |")
print(f"\nthe program takes {program / faces:.2f}x the instructions of the four-face window")
PY
fi

# The fonts. Both desktops keep the system's /etc/fonts and the user's settings; the big one's Noto
# packages are fetched once with apt-get download and unpacked into the build tree, never installed.
FONTS=$(cd "$BUILD" && pwd)/desktop-fonts
big=yes
"$HERE/../tests/support/desktop_fonts.sh" "$FONTS" || big=
[ -n "$big" ] || echo "The Noto packages could not be fetched (apt-get download failed): the big desktop's rows are skipped."
start_xvfb 1024x768
openbox --sm-disable >/dev/null 2>&1 &
fonts_wm=$!
for _ in $(seq 200); do xprop -root _NET_SUPPORTED >/dev/null 2>&1 && break; sleep 0.05; done
# A start whose Noto folder has no cache yet (fonts unpacked without fc-cache; a cache older than its
# folder is the same): the big desktop's configuration with a cache folder of its own, empty each time.
[ -n "$big" ] && sed "s|<cachedir>$FONTS/cache</cachedir>|<cachedir>$OUT/no-cache</cachedir>|" "$FONTS/big.conf" >"$OUT/no-cache.conf"
python3 - "$FONTS" "$OUT" "${FONT_RUNS:-21}" "$big" "$LABEL" "$PROGRAM" "$FONT_SET" "${BEFORE:+$BEFORE/bench/bench_startup}" <<'PY'
import os, shutil, statistics, subprocess, sys, time
fonts, out, runs, big, label, program, font_set, before = sys.argv[1:]
runs = int(runs)
desktops = ["small", "big"] if big else ["small"]
binaries = [("one label (the floor)", label)] + ([("program, before", before)] if before else []) + [("program", program)]

def start(command, conf, env_extra={}):
    """Wall time to the end of the process (the probes quit on their first frame) and its peak RSS."""
    env = dict(os.environ, FONTCONFIG_FILE=conf, QT_QPA_PLATFORM="xcb")
    env.update(env_extra)
    t = time.perf_counter()
    p = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    return (time.perf_counter() - t) * 1000, usage.ru_maxrss, output

times = {(b, d): [] for b, _ in binaries for d in desktops}
peaks = {(b, d): [] for b, _ in binaries for d in desktops}
database = {(m, d): [] for m in ("desktop", "reachable") for d in desktops}
for _ in range(runs):  # every start of a round in turn, so that the machine's load falls on all alike
    for name, binary in binaries:
        for d in desktops:
            ms, kib, _ = start([binary], f"{fonts}/{d}.conf")
            times[name, d].append(ms)
            peaks[name, d].append(kib)
    for mode in ("desktop", "reachable"):
        for d in desktops:
            database[mode, d].append(float(start([font_set, mode], f"{fonts}/{d}.conf", {"QT_QPA_PLATFORM": "offscreen"})[2].split()[0]))
median = statistics.median
print(f"\n| Xvfb with openbox, medians of {runs} alternating starts | small desktop (DejaVu, Liberation) | "
      f"big desktop (Noto besides) | big against small |\n|---|---|---|---|")
for name, _ in binaries:
    row = [f"{median(times[name, d]):.1f} ms, {median(peaks[name, d]) / 1024:.1f} MiB" for d in desktops]
    if big:
        row.append(f"{median(times[name, 'big']) / median(times[name, 'small']):.2f}x, "
                   f"{(median(peaks[name, 'big']) - median(peaks[name, 'small'])) / 1024:+.1f} MiB")
    print(f"| {name} | " + " | ".join(row + ["skipped"] * (3 - len(row))) + " |")
for mode, title in (("desktop", "Qt's font database from every font"), ("reachable", "the same from the faces kept, finding them included")):
    row = [f"{median(database[mode, d]):.1f} ms" for d in desktops]
    print(f"| {title} (offscreen, in-process) | " + " | ".join(row + ["skipped"] * (2 - len(row))) + " | |")
if big:
    missing = {name: [] for name, _ in binaries if name != "one label (the floor)"}
    for _ in range(3):
        for name in missing:
            shutil.rmtree(f"{out}/no-cache", ignore_errors=True)
            os.makedirs(f"{out}/no-cache")
            missing[name].append(start([dict(binaries)[name]], f"{out}/no-cache.conf")[0])
    for name, values in missing.items():
        print(f"| {name}, the Noto folder's cache missing (median of 3) | | {median(values):.0f} ms | |")
    ratio = median(times["program", "big"]) / median(times["program", "small"])
    over = (median(peaks["program", "big"]) - median(peaks["program", "small"])) / 1024
    if shutil.which("valgrind"):  # the figure that load does not swing
        def instructions(binary, conf):
            run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", binary],
                                 env=dict(os.environ, FONTCONFIG_FILE=conf, QT_QPA_PLATFORM="offscreen"),
                                 capture_output=True, text=True)
            return int(run.stderr.split("refs:")[1].split()[0].replace(",", "")) / 1e6
        for name, binary in binaries[1:]:
            small, large = (instructions(binary, f"{fonts}/{d}.conf") for d in ("small", "big"))
            print(f"| {name}, start-up instructions (offscreen) | {small:.1f} M | {large:.1f} M | {large / small:.2f}x |")
    print()
    print(f"xvfb+wm    {'met    ' if ratio <= 1.10 else 'NOT MET'}  start-up on the big desktop at most 1.10x the small one's: {ratio:.2f}x")
    print(f"xvfb+wm    {'met    ' if over <= 1.0 else 'NOT MET'}  peak memory on the big desktop at most 1 MiB over the small one's: {over:+.1f} MiB")
PY
