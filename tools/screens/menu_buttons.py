"""The screens as the main scene's menus offer them: each button of a menu with the operation of
the screen controller that it calls first. The tools and tests that open every screen read them
here, so that a new screen's tile and side-menu entry bring it to them.

    from menu_buttons import menu_buttons
    menu_buttons(Path("build/resources/scenes"))  # [("BodyTile", "ShowBodyCalc"), ...]
    menu_buttons(Path("build/resources/scenes"), "SideMenuContent")  # [("SideMainMenu", ...
"""
from pathlib import Path
import xml.etree.ElementTree as ElementTree

CONTROLLER_CALL = "ScreenControl@SceneManager."


def menu_buttons(scenes: Path, menu: str = "MainMenu"):
    """(object, operation) for every object under `menu` of scenes/Main.xml whose button calls an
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
        raise SystemExit(f"{scenes / 'Main.xml'}: no button calling the controller under {menu}")
    return tiles
