#!/usr/bin/python3
# Times whole commands as `hyperfine -N --warmup W --runs R --export-json FILE CMD...` does, for releases that
# carry no hyperfine (Debian testing): the same JSON (results[].median in seconds, results[].times), no shell.
import argparse
import json
import statistics
import subprocess
import time

parser = argparse.ArgumentParser()
parser.add_argument("-N", action="store_true")
parser.add_argument("--warmup", type=int, default=0)
parser.add_argument("--runs", type=int, default=10)
parser.add_argument("--export-json", required=True)
parser.add_argument("commands", nargs="+")
args = parser.parse_args()

results = []
for command in args.commands:
    for _ in range(args.warmup):
        subprocess.run([command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times = []
    for _ in range(args.runs):
        start = time.perf_counter()
        subprocess.run([command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    results.append({"command": command, "median": statistics.median(times), "mean": statistics.mean(times), "times": times})
with open(args.export_json, "w") as f:
    json.dump({"results": results}, f)
