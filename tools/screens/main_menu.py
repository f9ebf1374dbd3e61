"""The screens as the main scene offers them: each tile of its main menu with the operation of the
screen controller that the tile's button calls. The tools that open every screen read them here,
so that a new screen's tile brings it to them.

    from main_menu import main_menu_tiles
    main_menu_tiles(Path("build/resources/scenes"))  # [("BodyTile", "ShowBodyCalc"), ...]
"""
from pathlib import Path
import xml.etree.ElementTree as ElementTree

CONTROLLER_CALL = "ScreenControl@SceneManager."


def main_menu_tiles(scenes: Path, menu: str = "MainMenu"):
    """(tile, operation) for every object under `menu` of scenes/Main.xml whose button calls an
    operation of the controller, in file order."""
    root = ElementTree.parse(scenes / "Main.xml").getroot()
    menus = [o for o in root.iter("object") if o.get("name") == menu]
    if len(menus) != 1:
        raise SystemExit(f"{scenes / 'Main.xml'}: no single object {menu}")
    tiles = []
    for tile in menus[0].iter("object"):
        button = tile.find("button")
        calls = [] if button is None else [c.get("call", "") for c in button.findall("on-click")]
        operations = [c[len(CONTROLLER_CALL):] for c in calls if c.startswith(CONTROLLER_CALL)]
        if operations:
            tiles.append((tile.get("name"), operations[0]))
    if not tiles:
        raise SystemExit(f"{scenes / 'Main.xml'}: no tile under {menu}")
    return tiles
