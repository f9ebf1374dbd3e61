#!/usr/bin/env python3
"""Reads every #include of src/ and names each one against the layer order.

Usage: check_include_layers.py SRC_DIR LAYER [LAYER ...]
Each LAYER is a space-separated list of the folders of src/ in one layer, bottom first ("main"
stands for the files at the root of src/). A folder may include its own headers and those of
earlier layers, never those of its own layer's other folders or of later ones; only the Qt front
end (frontend) includes Qt. Exits with 1 and one line per fault when any include breaks the order.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/|private/q)")


def main():
    src = pathlib.Path(sys.argv[1])
    rank = {}
    for index, layer in enumerate(sys.argv[2:]):
        for folder in layer.split():
            rank[folder] = index
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src)
        folder = relative.parts[0] if len(relative.parts) > 1 else "main"
        if folder not in rank:
            faults.append(f"{relative}: src/{folder} is in no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            where = f"src/{relative}:{number}"
            if quote == "<":
                if QT.match(name) and folder != "frontend":
                    faults.append(f"{where}: includes Qt's <{name}> below the front end")
                continue
            target = name.split("/")[0]
            if target == name or target == folder or target not in rank:
                continue
            if rank[target] >= rank[folder]:
                side = "the same layer" if rank[target] == rank[folder] else "a later layer"
                faults.append(f"{where}: {folder} includes {name} of {side}")
    for fault in faults:
        print(fault)
    print(f"include layers: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
