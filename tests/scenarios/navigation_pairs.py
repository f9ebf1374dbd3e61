#!/usr/bin/env python3
"""Writes the navigation_pairs scenario from the main scene: every move between the main menu,
each screen that a tile of the main menu opens, the article list and an open article, by the
tiles, the side menu's entries and the back buttons. A new screen's tile and side-menu entry bring
its moves; after a change of the menus, run it again, then let the scenario's test write the output
under the commands:

    tests/scenarios/navigation_pairs.py build/resources/scenes > tests/scenarios/navigation_pairs.txt
    VITANOR_REWRITE_SCENARIOS=1 ctest --test-dir build -R scenario.navigation_pairs
    tests/scenarios/navigation_pairs.py build/resources/scenes --check tests/scenarios/navigation_pairs.txt

With --check it writes nothing and exits with 1 when the file's commands and comments, its lines
without the output ("> ") a run printed, are not what it would write.
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "screens"))
from menu_buttons import menu_buttons  # noqa: E402

READER = "ShowArticles"
LIST = "article list"
ARTICLE = "open article"
MAIN = "main menu"


def scenario(scenes: Path) -> str:
    tiles = menu_buttons(scenes)
    entries = {operation: entry for entry, operation in menu_buttons(scenes, "SideMenuContent")}
    name = {operation: LIST if operation == READER else tile.removesuffix("Tile").lower()
            for tile, operation in tiles}
    tile = {name[operation]: t for t, operation in tiles}
    side = {name[operation]: entries[operation] for _, operation in tiles}
    side[MAIN] = entries["setBackBtnToMain"]
    screens = [name[operation] for _, operation in tiles]

    lines = []
    add = lines.extend

    def check(state):
        add(["tagged screen", "text Title", "tagged BackAction"])
        if state in (LIST, ARTICLE):
            add(["text ArticleTitleText"])

    def check_main():
        add(["tagged screen", "text Title", "tagged BackAction", "state MainMenu visible"])

    def reach(state):
        if state == ARTICLE:
            add([f"click {tile[LIST]}", "wait 0.3", "click @articleTitle", "wait 0.3"])
        else:
            add([f"click {tile[state]}", "wait 0.3"])

    def by_side(state):
        add(["click MenuButton", "wait 0.3", f"click {side[state]}", "wait 0.3"])

    def home(state):
        # The header's back button; from an open article it leads to the list first.
        add(["click BackButton", "wait 0.3"] * (2 if state == ARTICLE else 1))
        check_main()

    def move(comment, steps, to):
        add(["", f"# {comment}"])
        steps()
        if to == MAIN:
            check_main()
        else:
            check(to)
            home(to)

    add(["# scene: Main",
         "# Written by navigation_pairs.py from the main scene's menus. Every move between the main",
         "# menu, its screens, the article list and an open article: after each, only the panel moved",
         "# to is shown among those tagged \"screen\", under its title, with the back button shown on",
         "# a screen and hidden on the main menu; then the back button leads to the main menu alone.",
         "wait 0.3"])
    for to in screens:
        move(f"{MAIN} -> {to}, by its tile", lambda: add([f"click {tile[to]}", "wait 0.3"]), to)
    for to in screens:
        move(f"{MAIN} -> {to}, by the side menu", lambda: by_side(to), to)
    for origin in screens + [ARTICLE]:
        for to in [s for s in screens if s != origin] + [MAIN]:
            move(f"{origin} -> {to}, by the side menu", lambda: (reach(origin), by_side(to)), to)
        if origin != ARTICLE:
            move(f"{origin} -> {MAIN}, by the back button",
                 lambda: (reach(origin), add(["click BackButton", "wait 0.3"])), MAIN)
    move(f"{LIST} -> {ARTICLE}, by its title",
         lambda: (reach(LIST), add(["click @articleTitle", "wait 0.3"])), ARTICLE)
    move(f"{ARTICLE} -> {LIST}, by the back button",
         lambda: (reach(ARTICLE), add(["click BackButton", "wait 0.3"])), LIST)
    return "\n".join(lines) + "\n"


def script_lines(transcript: str) -> str:
    """The script of a transcript: every line but the output printed under the commands."""
    return "".join(line for line in transcript.splitlines(keepends=True)
                   if not line.lstrip().startswith(">"))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenes", type=Path, help="the scene folder, e.g. build/resources/scenes")
    parser.add_argument("--check", type=Path, help="compare with this file instead of writing")
    arguments = parser.parse_args()
    written = scenario(arguments.scenes)
    if arguments.check is None:
        sys.stdout.write(written)
        return 0
    if script_lines(arguments.check.read_text(encoding="utf-8")) != written:
        print(f"{arguments.check} is not what the main scene's menus give: run "
              f"{Path(__file__).name} {arguments.scenes} > {arguments.check}, then write its "
              "output anew (VITANOR_REWRITE_SCENARIOS=1 ctest -R scenario.navigation_pairs)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
