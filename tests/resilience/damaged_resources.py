#!/usr/bin/env python3
"""Runs the app headless on copies of its resources in which one shipped XML file is damaged:
truncated at several points, or with one byte flipped. The script of each run opens the side
menu and every screen that the main menu's tiles open. Each run must start (and run the script)
or refuse with one clear message on standard
error; none may crash, trip a sanitizer or hang. Prints a summary; the exit status is 1 when a
run fails that rule.

    damaged_resources.py --app build/vitanor --resources build/resources [--cuts 6] [--flips 6]
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "screens"))
from menu_buttons import menu_buttons  # noqa: E402


def script(scenes: Path) -> str:
    """Opens the side menu, then every screen that a tile of the main menu opens, in turn."""
    return """wait 0.3
call ScreenControl.openSideMenu
wait 0.3
call ScreenControl.closeSideMenu
""" + "".join(f"call ScreenControl.{operation}\nwait 0.3\ncall ScreenControl.toMainMenu\nwait 0.3\n"
              for _, operation in menu_buttons(scenes))

SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")


def damaged_copies(original: bytes, cuts: int, flips: int, rng: random.Random):
    """(description, bytes) for each damage of one file."""
    size = len(original)
    for n in range(cuts):
        at = size * n // cuts if n else 0
        yield f"cut at byte {at}", original[:at]
    for _ in range(flips):
        at = rng.randrange(size)
        bit = 1 << rng.randrange(8)
        yield f"bit {bit:#04x} flipped at byte {at}", original[:at] + bytes([original[at] ^ bit]) + original[at + 1:]


def run_one(app: Path, resources: Path, steps: str, relative: str, description: str, contents: bytes,
            work: Path):
    """Runs the app on a copy with one damaged file; returns (verdict, detail)."""
    folder = Path(tempfile.mkdtemp(dir=work))
    try:
        copy = folder / "resources"
        # Every file but the damaged one is a link to the original, so a copy costs little.
        shutil.copytree(resources, copy, copy_function=os.symlink)
        target = copy / relative
        target.unlink()
        target.write_bytes(contents)
        script = folder / "script.txt"
        script.write_text(steps)
        try:
            done = subprocess.run(
                [str(app), "--headless", "--resources", str(copy), "--store", str(folder / "settings"),
                 "--script", str(script)],
                capture_output=True, timeout=60, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        except subprocess.TimeoutExpired:
            return "hung", f"{relative}: {description}: no end after 60 s"
        errors = done.stderr.decode("utf-8", "replace")
        where = f"{relative}: {description}"
        if done.returncode < 0 or done.returncode > 1 or any(m in errors for m in SANITIZER_MARKS):
            return "crashed", f"{where}: exit status {done.returncode}\n{errors[-2000:]}"
        if done.returncode == 0 or done.stdout:
            return "started", ""
        # Lines as a terminal shows them: a flipped bit may put a vertical tab in a quoted text.
        lines = [line for line in errors.split("\n") if line.strip()]
        if len(lines) != 1:
            return "unclear", f"{where}: refused with {len(lines)} lines on standard error\n{errors[-2000:]}"
        return "refused", lines[0]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", type=Path, required=True)
    parser.add_argument("--resources", type=Path, required=True)
    parser.add_argument("--cuts", type=int, default=6)
    parser.add_argument("--flips", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=4)
    arguments = parser.parse_args()

    resources = arguments.resources.resolve()
    steps = script(resources / "scenes")
    files = sorted(str(p.relative_to(resources)) for p in resources.rglob("*.xml"))
    rng = random.Random(20261223)
    runs = [(relative, description, contents)
            for relative in files
            for description, contents in damaged_copies((resources / relative).read_bytes(),
                                                        arguments.cuts, arguments.flips, rng)]
    counts = {"started": 0, "refused": 0, "crashed": 0, "hung": 0, "unclear": 0}
    refusals = {}
    failures = []
    with tempfile.TemporaryDirectory(prefix="vitanor-damaged-") as work, \
            concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        results = pool.map(lambda run: run_one(arguments.app, resources, steps, *run, Path(work)), runs)
        for (relative, _, _), (verdict, detail) in zip(runs, results):
            counts[verdict] += 1
            if verdict == "refused":
                refusals.setdefault(relative, set()).add(detail)
            elif verdict in ("crashed", "hung", "unclear"):
                failures.append(detail)

    print(f"damaged resources: {len(runs)} runs over {len(files)} XML files "
          f"({arguments.cuts} cuts and {arguments.flips} flipped bits each)")
    for verdict, count in counts.items():
        print(f"  {verdict:8} {count}")
    for relative, messages in sorted(refusals.items()):
        print(f"  {relative}: refused with {len(messages)} distinct messages, e.g. {sorted(messages)[0]}")
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
