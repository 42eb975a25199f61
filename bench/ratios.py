#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs ionoscape-bench once and prints the speed-ups of the side-by-side pairs.

The benchmarks come in pairs measured in the same run: the plain loops or
kernels of before ("Today") and the code of now. Each benchmark is repeated
with the repetitions interleaved at random, and the fastest repetition is taken
(on a shared machine the others mostly measure the neighbours).

    bench/ratios.py [path/to/ionoscape-bench] [--repetitions N] [--filter REGEX]
"""

import argparse
import json
import re
import subprocess
import sys


def run(bench, repetitions, regex):
    command = [bench, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
               "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1"]
    if regex:
        command.append(f"--benchmark_filter={regex}")
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    fastest = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["run_name"]
        fastest[name] = min(fastest.get(name, float("inf")), b["real_time"])  # ns
    return fastest


def pairs(times):
    """(label, today, now) for every benchmark with a "Today" twin."""
    rows = []
    for name, today in times.items():
        m = re.match(r"BM_(\w+?)Today(/.*)?$", name)
        if not m:
            continue
        base, args = m.group(1), m.group(2) or ""
        for now_name in (f"BM_{base}{args}", f"BM_{base}Kernels{args}"):
            if now_name in times:
                rows.append((f"{base}{args}", today, times[now_name], now_name))
        # The kernels of every instruction set beside the one loop of before.
        for now_name, now in times.items():
            if now_name.startswith(f"BM_{base}Kernels{args}/isa:"):
                rows.append((now_name[3:], today, now, now_name))
    return sorted(set(rows))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bench", nargs="?", default="build/bin/ionoscape-bench")
    parser.add_argument("--repetitions", type=int, default=10)
    parser.add_argument("--filter", default="")
    args = parser.parse_args()
    times = run(args.bench, args.repetitions, args.filter)
    print(f"{'benchmark':48} {'before':>12} {'now':>12} {'speed-up':>9}")
    for label, today, now, _ in pairs(times):
        print(f"{label:48} {today / 1000:10.2f}us {now / 1000:10.2f}us {today / now:8.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
