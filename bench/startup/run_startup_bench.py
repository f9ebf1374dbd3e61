#!/usr/bin/env python3
"""Start-up benchmark: vitanor against an empty Qt Quick window, on this machine, in one run.

For each program it measures, several times and interleaved, the wall time from starting the process
to its first frame on screen (the program prints "first-frame" and exits when VITANOR_FIRST_FRAME_PROBE
is set) and its peak resident memory. It prints the medians and their ratios to the empty window, with the processor time each run used
(user and system, which a busy machine disturbs less than the wall time).

Then the same for opening each screen for the first time: vitanor starts, presses the screen's
button once the first frame is on screen (VITANOR_OPEN_SCREEN_PROBE), and ends at the next frame
("screen-frame"): the one that makes, lays out and draws the screen's items, as its fade-in starts.
The figures count from the start of the process, with their ratios to the empty
window; "open" is the time from the first frame to the screen's frame within each run, and "open
CPU" the processor time the run used beyond a plain start (difference of the medians).

    bench/startup/run_startup_bench.py [--build DIR] [--runs N] [--screens] [-- vitanor arguments...]

Without a display, set QT_QPA_PLATFORM=offscreen (the software renderer draws the frames then).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "screens"))
from menu_buttons import menu_buttons  # noqa: E402


def screen_buttons(build):
    """The buttons of the main screen that open a screen, by the screen they open: the side
    menu's, then every tile of the main menu."""
    tiles = menu_buttons(Path(build) / "resources" / "scenes")
    return {"side menu": "MenuButton", **{tile.removesuffix("Tile").lower(): tile for tile, _ in tiles}}


def measure(command, env, last_line):
    """Seconds to the first frame and to `last_line`, peak RSS in MiB and processor seconds."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    marks = {}
    for line in process.stdout:
        marks[line.strip().decode()] = time.monotonic() - start
        if last_line in marks:
            break
    process.stdout.close()
    _, status, usage = os.wait4(process.pid, 0)
    if last_line not in marks or os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} did not show '{last_line}' (exit status {status})")
    cpu = usage.ru_utime + usage.ru_stime
    return marks["first-frame"], marks[last_line], usage.ru_maxrss / 1024.0, cpu  # KiB on Linux


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder with vitanor (default: build)")
    parser.add_argument("--runs", type=int, default=10, help="runs of each program (default: 10)")
    parser.add_argument("--screens", action="store_true",
                        help="also time opening each screen for the first time")
    parser.add_argument("vitanor_args", nargs="*", help="extra arguments for vitanor")
    args = parser.parse_args()

    env = dict(os.environ, VITANOR_FIRST_FRAME_PROBE="1")
    with tempfile.TemporaryDirectory() as scratch:
        vitanor = [os.path.join(args.build, "vitanor"),
                   "--store", os.path.join(scratch, "settings")] + args.vitanor_args
        # name: (command, environment, the line that ends the measure)
        programs = {
            "empty window": ([os.path.join(args.build, "bench", "startup", "vitanor_empty_window")],
                             env, "first-frame"),
            "vitanor": (vitanor, env, "first-frame"),
        }
        screens = screen_buttons(args.build) if args.screens else {}
        if args.screens:
            for screen, button in screens.items():
                programs[screen] = (vitanor, dict(env, VITANOR_OPEN_SCREEN_PROBE=button),
                                    "screen-frame")
        for program in programs.values():
            measure(*program)  # warm the file cache and the QML cache once
        results = {name: [] for name in programs}
        for _ in range(args.runs):
            for name, program in programs.items():
                results[name].append(measure(*program))

    def median(name, index):
        return statistics.median(sample[index] for sample in results[name])

    base_time, base_memory, base_cpu = (median("empty window", i) for i in (1, 2, 3))
    print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, runs: {args.runs} each, "
          f"load average: {os.getloadavg()[0]:.1f}")
    print(f"{'program':<14}{'first frame (ms)':>18}{'CPU (ms)':>10}{'peak RSS (MiB)':>16}"
          f"{'time ratio':>12}{'CPU ratio':>11}{'memory ratio':>14}")
    for name in ("empty window", "vitanor"):
        elapsed, memory, cpu = (median(name, i) for i in (1, 2, 3))
        print(f"{name:<14}{elapsed * 1000:>18.1f}{cpu * 1000:>10.1f}{memory:>16.1f}"
              f"{elapsed / base_time:>12.2f}{cpu / base_cpu:>11.2f}{memory / base_memory:>14.2f}")
    if not args.screens:
        return
    print()
    print(f"{'screen':<14}{'frame (ms)':>18}{'CPU (ms)':>10}{'peak RSS (MiB)':>16}"
          f"{'time ratio':>12}{'CPU ratio':>11}{'memory ratio':>14}{'open (ms)':>11}"
          f"{'open CPU (ms)':>15}")
    start_cpu = median("vitanor", 3)
    for name in screens:
        elapsed, memory, cpu = (median(name, i) for i in (1, 2, 3))
        opening = statistics.median(sample[1] - sample[0] for sample in results[name])
        print(f"{name:<14}{elapsed * 1000:>18.1f}{cpu * 1000:>10.1f}{memory:>16.1f}"
              f"{elapsed / base_time:>12.2f}{cpu / base_cpu:>11.2f}{memory / base_memory:>14.2f}"
              f"{opening * 1000:>11.1f}{(cpu - start_cpu) * 1000:>15.1f}")


if __name__ == "__main__":
    main()
