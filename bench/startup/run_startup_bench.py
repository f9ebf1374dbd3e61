#!/usr/bin/env python3
"""Start-up benchmark: vitanor against an empty Qt Quick window and one showing a line of text.

For each program it measures, several times and interleaved, the wall time from starting the process
to the first frame on screen that shows what the user came for, and its peak resident memory: for
vitanor the first frame on which the main menu's tiles are drawn at all (the probe,
VITANOR_FIRST_FRAME_PROBE=MainMenu, prints "content-frame" with the opacity the tiles have on it),
for the yardsticks their first frame. It prints the medians and their ratios: time and processor
time (user and system, which a busy machine disturbs less than the wall time) to the one-Text
window, the text engine's own floor, and memory to the empty window. The main menu fades in, and
its tiles' first frame draws them all but transparent: "vitanor seen" runs on to the first frame on
which they are drawn at least SEEN opaque (--seen, default 0.1; VITANOR_FIRST_FRAME_SEEN), the
first that a person makes out, and ends there. The whole run is made on all
cores, then under `taskset -c 0` and `taskset -c 0,1` (--cpus changes the sets). With --picture
FILE, one more start saves vitanor's seen frame there, to look at.

Then, with --screens, the same for opening each screen for the first time: vitanor starts, presses
the screen's button once the tiles are on screen (VITANOR_OPEN_SCREEN_PROBE), and ends at the next
frame ("screen-frame"): the one that makes, lays out and draws the screen's items, as its fade-in
starts. The figures count from the start of the process; "open" is the time from the tiles' frame
to the screen's frame within each run, and "open CPU" the processor time the run used beyond a
plain start (difference of the medians).

    bench/startup/run_startup_bench.py [--build DIR] [--runs N] [--screens] [--cpus SETS]
                                       [--seen OPACITY] [--picture FILE] [-- vitanor arguments...]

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
    """Seconds to the content frame and to `last_line`, peak RSS in MiB, processor seconds, and
    the opacity of the content on its frame."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    marks = {}
    opacity = None
    for line in process.stdout:
        word, *rest = line.decode().split()
        marks[word] = time.monotonic() - start
        if word in ("content-frame", "seen-frame"):
            opacity = float(rest[0])
        if last_line in marks:
            break
    process.stdout.close()
    _, status, usage = os.wait4(process.pid, 0)
    if last_line not in marks or os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} did not show '{last_line}' (exit status {status})")
    cpu = usage.ru_utime + usage.ru_stime
    return marks["content-frame"], marks[last_line], usage.ru_maxrss / 1024.0, cpu, opacity


def run_set(programs, runs, cpus):
    """Every program `runs` times, interleaved, pinned to `cpus` (all cores when None)."""
    pin = ["taskset", "-c", cpus] if cpus else []
    for command, env, last_line in programs.values():
        measure(pin + command, env, last_line)  # warm the file cache and the QML cache once
    results = {name: [] for name in programs}
    for _ in range(runs):
        for name, (command, env, last_line) in programs.items():
            results[name].append(measure(pin + command, env, last_line))
    return results


def report(results, screens, cpus):
    def median(name, index):
        return statistics.median(sample[index] for sample in results[name])

    text_time, text_cpu = median("one Text", 1), median("one Text", 3)
    empty_memory = median("empty window", 2)
    print(f"cores: {cpus or 'all'}, platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, "
          f"load average: {os.getloadavg()[0]:.1f}")
    print(f"{'program':<15}{'frame (ms)':>12}{'CPU (ms)':>10}{'peak RSS (MiB)':>16}"
          f"{'time/Text':>11}{'CPU/Text':>10}{'memory/empty':>14}{'opacity':>9}")
    for name in ("empty window", "one Text", "vitanor", "vitanor seen"):
        elapsed, memory, cpu = (median(name, i) for i in (1, 2, 3))
        opacity = median(name, 4)
        print(f"{name:<15}{elapsed * 1000:>12.1f}{cpu * 1000:>10.1f}{memory:>16.1f}"
              f"{elapsed / text_time:>11.2f}{cpu / text_cpu:>10.2f}{memory / empty_memory:>14.2f}"
              f"{opacity:>9.2f}")
    if not screens:
        print()
        return
    print(f"{'screen':<15}{'frame (ms)':>12}{'CPU (ms)':>10}{'peak RSS (MiB)':>16}"
          f"{'time/Text':>11}{'CPU/Text':>10}{'memory/empty':>14}{'open (ms)':>11}"
          f"{'open CPU (ms)':>15}")
    start_cpu = median("vitanor", 3)
    for name in screens:
        elapsed, memory, cpu = (median(name, i) for i in (1, 2, 3))
        opening = statistics.median(sample[1] - sample[0] for sample in results[name])
        print(f"{name:<15}{elapsed * 1000:>12.1f}{cpu * 1000:>10.1f}{memory:>16.1f}"
              f"{elapsed / text_time:>11.2f}{cpu / text_cpu:>10.2f}{memory / empty_memory:>14.2f}"
              f"{opening * 1000:>11.1f}{(cpu - start_cpu) * 1000:>15.1f}")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder with vitanor (default: build)")
    parser.add_argument("--runs", type=int, default=10, help="runs of each program (default: 10)")
    parser.add_argument("--screens", action="store_true",
                        help="also time opening each screen for the first time")
    parser.add_argument("--cpus", default="all,0,0-1",
                        help="comma-free core sets to run on, one after the other (default: "
                             "all,0,0-1; 'all' for no pinning)")
    parser.add_argument("--seen", type=float, default=0.1,
                        help="the tiles' opacity from which a person makes them out (default: 0.1)")
    parser.add_argument("--picture", help="save vitanor's seen frame to this file (PNG)")
    parser.add_argument("vitanor_args", nargs="*", help="extra arguments for vitanor")
    args = parser.parse_args()

    probe = dict(os.environ, VITANOR_FIRST_FRAME_PROBE="MainMenu")
    yardstick = [os.path.join(args.build, "bench", "startup", "vitanor_empty_window")]
    with tempfile.TemporaryDirectory() as scratch:
        # At the yardsticks' size, the phone screen's: without it the window shrinks to fit the
        # offscreen platform's 800x800 screen, and draws its backgrounds at a size not drawn ahead.
        vitanor = [os.path.join(args.build, "vitanor"), "--size", "420x860",
                   "--store", os.path.join(scratch, "settings")] + args.vitanor_args
        seen = dict(probe, VITANOR_FIRST_FRAME_SEEN=str(args.seen))
        # name: (command, environment, the line that ends the measure)
        programs = {
            "empty window": (yardstick, probe, "content-frame"),
            "one Text": (yardstick + ["--text"], probe, "content-frame"),
            "vitanor": (vitanor, probe, "content-frame"),
            "vitanor seen": (vitanor, seen, "seen-frame"),
        }
        screens = screen_buttons(args.build) if args.screens else {}
        for screen, button in screens.items():
            programs[screen] = (vitanor, dict(probe, VITANOR_OPEN_SCREEN_PROBE=button),
                                "screen-frame")
        for cpus in args.cpus.split(","):
            cpus = None if cpus == "all" else cpus.replace("-", ",")
            report(run_set(programs, args.runs, cpus), screens, cpus)
        if args.picture:
            measure(vitanor, dict(seen, VITANOR_FIRST_FRAME_PICTURE=args.picture), "seen-frame")
            print(f"vitanor's seen frame: {args.picture}")


if __name__ == "__main__":
    main()
