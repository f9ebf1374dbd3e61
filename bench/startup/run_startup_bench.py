#!/usr/bin/env python3
"""Start-up benchmark: vitanor against an empty Qt Quick window, on this machine, in one run.

For each program it measures, several times and interleaved, the wall time from starting the process
to its first frame on screen (the program prints "first-frame" and exits when VITANOR_FIRST_FRAME_PROBE
is set) and its peak resident memory. It prints the medians and their ratios to the empty window, with the processor time each run used
(user and system, which a busy machine disturbs less than the wall time).

    bench/startup/run_startup_bench.py [--build DIR] [--runs N] [-- vitanor arguments...]

Without a display, set QT_QPA_PLATFORM=offscreen (the software renderer draws the frames then).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def measure(command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    seen = False
    for line in process.stdout:
        if line.strip() == b"first-frame":
            seen = True
            break
    elapsed = time.monotonic() - start
    process.stdout.close()
    _, status, usage = os.wait4(process.pid, 0)
    if not seen or os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} did not show a frame (exit status {status})")
    cpu = usage.ru_utime + usage.ru_stime
    return elapsed, usage.ru_maxrss / 1024.0, cpu  # ru_maxrss is in KiB on Linux


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder with vitanor (default: build)")
    parser.add_argument("--runs", type=int, default=10, help="runs of each program (default: 10)")
    parser.add_argument("vitanor_args", nargs="*", help="extra arguments for vitanor")
    args = parser.parse_args()

    env = dict(os.environ, VITANOR_FIRST_FRAME_PROBE="1")
    with tempfile.TemporaryDirectory() as scratch:
        programs = {
            "empty window": [os.path.join(args.build, "bench", "startup", "vitanor_empty_window")],
            "vitanor": [os.path.join(args.build, "vitanor"),
                        "--store", os.path.join(scratch, "settings")] + args.vitanor_args,
        }
        for command in programs.values():
            measure(command, env)  # warm the file cache and the QML cache once
        results = {name: [] for name in programs}
        for _ in range(args.runs):
            for name, command in programs.items():
                results[name].append(measure(command, env))

    def medians(samples):
        return [statistics.median(sample[i] for sample in samples) for i in range(3)]

    base_time, base_memory, base_cpu = medians(results["empty window"])
    print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, runs: {args.runs} each, "
          f"load average: {os.getloadavg()[0]:.1f}")
    print(f"{'program':<14}{'first frame (ms)':>18}{'CPU (ms)':>10}{'peak RSS (MiB)':>16}"
          f"{'time ratio':>12}{'CPU ratio':>11}{'memory ratio':>14}")
    for name, samples in results.items():
        elapsed, memory, cpu = medians(samples)
        print(f"{name:<14}{elapsed * 1000:>18.1f}{cpu * 1000:>10.1f}{memory:>16.1f}"
              f"{elapsed / base_time:>12.2f}{cpu / base_cpu:>11.2f}{memory / base_memory:>14.2f}")


if __name__ == "__main__":
    main()
