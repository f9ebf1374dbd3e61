#!/usr/bin/env python3
"""Copies the pictures the app uses out of the npm icon packages into resources/pictures/.

Usage:
    mkdir -p /tmp/pics && cd /tmp/pics && npm init -y
    npm install @twemoji/svg@15.0.0 healthicons@2.0.0 @material-symbols/svg-400@0.48.2
    python3 tools/pictures/import_pictures.py /tmp/pics/node_modules

Every file gets a flat name; monochrome icons get a fill colour (health icons shown in articles:
blue, to sit beside the colour emoji; UI icons, from Material Symbols or health icons: white, so
the app can tint them). The SVG is otherwise copied as it is.
The attribution table of resources/pictures/ATTRIBUTION.md is rewritten from the same list.
"""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "pictures"
ATTRIBUTION = OUT / "ATTRIBUTION.md"

TWEMOJI = "@twemoji/svg"
HEALTH = "healthicons"
MATERIAL = "@material-symbols/svg-400"

LICENCES = {
    TWEMOJI: "CC BY 4.0 (artwork © Twitter, Inc. and other contributors; package MIT)",
    HEALTH: "MIT (© 2021 Resolve to Save Lives)",
    MATERIAL: "Apache 2.0 (© Google)",
}
HEALTH_BLUE = "#3B88C3"
UI_WHITE = "#FFFFFF"

# name -> (package, file inside the package, fill colour or None to keep the artwork's colours)
PICTURES = {
    "art_title_01": (TWEMOJI, "1f392.svg", None),
    "art_title_02": (TWEMOJI, "1f48a.svg", None),
    "art_title_03": (TWEMOJI, "1f3c3.svg", None),
    "art_title_04": (TWEMOJI, "1f957.svg", None),
    "art_title_05": (TWEMOJI, "2696.svg", None),
    "art_title_06": (TWEMOJI, "1f60a.svg", None),
    "art_title_07": (TWEMOJI, "1f9d8.svg", None),
    "art_title_08": (TWEMOJI, "1fac0.svg", None),
    "art_title_09": (TWEMOJI, "1fa7a.svg", None),
    "art_title_10": (TWEMOJI, "1fa78.svg", None),
    "art_title_11": (TWEMOJI, "1f6ad.svg", None),
    "art_img_00": (TWEMOJI, "1f34e.svg", None),
    "art_img_01": (TWEMOJI, "1f966.svg", None),
    "art_img_02": (TWEMOJI, "1f955.svg", None),
    "art_img_03": (TWEMOJI, "1f34c.svg", None),
    "art_img_04": (TWEMOJI, "1f4a7.svg", None),
    "art_img_05": (TWEMOJI, "1f95b.svg", None),
    "art_img_06": (TWEMOJI, "1f35e.svg", None),
    "art_img_07": (TWEMOJI, "1f41f.svg", None),
    "art_img_08": (TWEMOJI, "1f95a.svg", None),
    "art_img_09": (TWEMOJI, "1f95c.svg", None),
    "art_img_10": (TWEMOJI, "1f9c2.svg", None),
    "art_img_11": (TWEMOJI, "1f36c.svg", None),
    "art_img_12": (TWEMOJI, "1f964.svg", None),
    "art_img_13": (TWEMOJI, "1f35f.svg", None),
    "art_img_14": (TWEMOJI, "1f37d.svg", None),
    "art_img_15": (TWEMOJI, "1f6b6.svg", None),
    "art_img_16": (TWEMOJI, "1f6b4.svg", None),
    "art_img_17": (TWEMOJI, "1f3ca.svg", None),
    "art_img_18": (TWEMOJI, "1f3cb.svg", None),
    "art_img_19": (TWEMOJI, "2764.svg", None),
    "art_img_20": (TWEMOJI, "1fac1.svg", None),
    "art_img_21": (TWEMOJI, "1f634.svg", None),
    "art_img_22": (TWEMOJI, "1f6ac.svg", None),
    "art_img_23": (HEALTH, "public/icons/svg/filled/devices/blood_pressure_monitor.svg", HEALTH_BLUE),
    "art_img_24": (HEALTH, "public/icons/svg/filled/devices/diabetes_measure.svg", HEALTH_BLUE),
    "art_img_25": (HEALTH, "public/icons/svg/filled/devices/weight.svg", HEALTH_BLUE),
    "art_img_26": (TWEMOJI, "1f48a.svg", None),
    "art_img_27": (TWEMOJI, "1f9b7.svg", None),
    "art_img_28": (TWEMOJI, "1f9d1-200d-2695-fe0f.svg", None),
    "art_img_29": (TWEMOJI, "23f0.svg", None),
    "art_img_30": (TWEMOJI, "1f4cb.svg", None),
    "art_img_31": (TWEMOJI, "1f375.svg", None),
    "art_img_32": (TWEMOJI, "1f951.svg", None),
    "art_img_33": (TWEMOJI, "1f9c8.svg", None),
    "art_img_34": (TWEMOJI, "1f333.svg", None),
    "art_img_35": (TWEMOJI, "1f622.svg", None),
    "art_img_36": (TWEMOJI, "1f620.svg", None),
    "art_img_37": (TWEMOJI, "1f91d.svg", None),
    "art_img_38": (TWEMOJI, "1f5e3.svg", None),
    "art_img_39": (TWEMOJI, "1f9e0.svg", None),
    "art_img_40": (TWEMOJI, "1f347.svg", None),
    "art_img_41": (TWEMOJI, "1fad8.svg", None),
    "art_img_42": (TWEMOJI, "1f969.svg", None),
    "art_img_43": (TWEMOJI, "1f4f1.svg", None),
    "icon_body": (HEALTH, "public/icons/svg/outline/devices/weight.svg", UI_WHITE),
    "icon_energy": (MATERIAL, "rounded/directions_run.svg", UI_WHITE),
    "icon_food": (MATERIAL, "rounded/nutrition.svg", UI_WHITE),
    "icon_meal": (MATERIAL, "rounded/restaurant.svg", UI_WHITE),
    "icon_articles": (MATERIAL, "rounded/menu_book.svg", UI_WHITE),
    "icon_settings": (MATERIAL, "rounded/settings.svg", UI_WHITE),
    "icon_back": (MATERIAL, "rounded/arrow_back.svg", UI_WHITE),
    "icon_menu": (MATERIAL, "rounded/menu.svg", UI_WHITE),
    "icon_close": (MATERIAL, "rounded/close.svg", UI_WHITE),
    "icon_info": (MATERIAL, "rounded/info.svg", UI_WHITE),
    "icon_plus": (MATERIAL, "rounded/add.svg", UI_WHITE),
    "icon_trash": (MATERIAL, "rounded/delete.svg", UI_WHITE),
    "icon_home": (MATERIAL, "rounded/home.svg", UI_WHITE),
    "icon_sun": (MATERIAL, "rounded/light_mode.svg", UI_WHITE),
    "icon_moon": (MATERIAL, "rounded/dark_mode.svg", UI_WHITE),
}

# What a picture may contain to render through a plain SVG renderer.
FORBIDDEN = re.compile(r"<(?:filter|image|text|script|style|foreignObject|use)\b|xlink:href|href=")


def recolour(svg, colour):
    """Gives every drawn shape one fill: drops existing fills and sets it on the root element."""
    root_end = svg.index(">", svg.index("<svg"))
    root = re.sub(r'\sfill="[^"]*"', "", svg[: root_end + 1]).replace("<svg", f'<svg fill="{colour}"', 1)
    body = re.sub(r'\sfill="(?!none")[^"]*"', "", svg[root_end + 1 :])
    return root + body


def version(modules, package):
    return json.loads((modules / package / "package.json").read_text())["version"]


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    modules = Path(sys.argv[1])
    OUT.mkdir(parents=True, exist_ok=True)
    rows = []
    for name, (package, original, colour) in PICTURES.items():
        svg = (modules / package / original).read_text(encoding="utf-8")
        if FORBIDDEN.search(svg):
            raise SystemExit(f"{package}/{original}: uses SVG features the app does not render")
        if colour:
            svg = recolour(svg, colour)
        (OUT / f"{name}.svg").write_text(svg.strip() + "\n", encoding="utf-8")
        change = f"fill set to {colour}" if colour else "unchanged"
        rows.append(f"| `{name}.svg` | {package} {version(modules, package)} | `{original}` | "
                    f"{LICENCES[package]} | {change} |")
    write_attribution(rows)


BEGIN = "<!-- imported pictures: written by tools/pictures/import_pictures.py -->"
END = "<!-- end of imported pictures -->"


def write_attribution(rows):
    text = ATTRIBUTION.read_text(encoding="utf-8")
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        raise SystemExit(f"{ATTRIBUTION}: markers missing")
    table = [BEGIN, "", "| File | Package and version | Original file | Licence | Change |",
             "|---|---|---|---|---|", *rows, ""]
    ATTRIBUTION.write_text(text[:start] + "\n".join(table) + text[end:], encoding="utf-8")


if __name__ == "__main__":
    main()
