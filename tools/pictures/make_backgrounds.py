#!/usr/bin/env python3
"""Draws the background pictures of the eight colour themes into resources/pictures/.

    python3 tools/pictures/make_backgrounds.py

- gradient_day_0..7, gradient_night_0..7: soft vertical gradients in each theme's colour, drawn
  stretched over the whole screen.
- pattern_0: a faint full-screen texture of specks, drawn stretched.
- pattern_1..7: seamless tiles (dots, diagonal lines, grid, waves, small crosses, leaves, hexagons).
- mode_day, mode_night: the sun and the moon of the day/night switch, which the switch's colour
  applier exchanges with the mode.
- choice_check: the tick that marks the chosen theme and pattern.
The patterns are light grey and the signs white, on transparent, so that the app can tint them. Every
picture is plain SVG: paths and one linear gradient at most, no filters, no text, no external
references.
"""

import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "pictures"
ATTRIBUTION = OUT / "ATTRIBUTION.md"

DAY = [(41, 197, 100), (239, 83, 80), (12, 173, 245), (156, 39, 176),
       (55, 71, 79), (255, 193, 7), (121, 134, 203), (48, 63, 159)]
NIGHT = [(8, 39, 20), (47, 16, 16), (2, 34, 49), (31, 7, 35),
         (11, 14, 15), (51, 38, 1), (24, 26, 40), (9, 12, 31)]
GREY = "#DDDDDD"
SCREEN = (400, 720)  # layout units of a phone screen, portrait


def mix(colour, towards, amount):
    return tuple(round(c + (t - c) * amount) for c, t in zip(colour, towards))


def hex_colour(colour):
    return "#{:02X}{:02X}{:02X}".format(*colour)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def gradient(colour, lighten, darken):
    """Top a little lighter than the theme colour, bottom a little darker."""
    top = hex_colour(mix(colour, (255, 255, 255), lighten))
    bottom = hex_colour(mix(colour, (0, 0, 0), darken))
    width, height = SCREEN
    return svg(width, height,
               '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
               f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
               f'</linearGradient></defs><path fill="url(#g)" d="M0 0H{width}V{height}H0Z"/>')


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def circle(x, y, r):
    """A circle as a path of two arcs."""
    return (f"M{number(x - r)} {number(y)}a{number(r)} {number(r)} 0 1 0 {number(2 * r)} 0"
            f"a{number(r)} {number(r)} 0 1 0 {number(-2 * r)} 0Z")


def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def filled(width, height, d):
    return svg(width, height, f'<path fill="{GREY}" d="{d}"/>')


def stroked(width, height, d, stroke_width):
    return svg(width, height, f'<path fill="none" stroke="{GREY}" stroke-width="{stroke_width}" '
                              f'stroke-linecap="round" stroke-linejoin="round" d="{d}"/>')


def specks():
    rng = random.Random(7)
    width, height = SCREEN
    d = "".join(circle(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.5, 1.6))
                for _ in range(420))
    return svg(width, height, f'<path fill="{GREY}" fill-opacity="0.5" d="{d}"/>')


def leaf(cx, cy, angle, length=11.0, width=5.0):
    """A pointed leaf with its midrib left open, turned by angle (degrees)."""
    a = math.radians(angle)

    def turn(x, y):
        return cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)

    tip, base = turn(length, 0), turn(-length, 0)
    side1, side2 = turn(0, -2 * width), turn(0, 2 * width)
    return (f"M{number(base[0])} {number(base[1])}"
            f"Q{number(side1[0])} {number(side1[1])} {number(tip[0])} {number(tip[1])}"
            f"Q{number(side2[0])} {number(side2[1])} {number(base[0])} {number(base[1])}Z")


def hexagons():
    """Pointy-top honeycomb of side 15; x is scaled a hair so the tile is a whole 26 by 45."""
    side = 15.0
    step_x = 26.0
    height = 3 * side

    def outline(cx, cy):
        corners = [(cx + step_x / 2 * math.cos(math.radians(a)) / math.cos(math.radians(30)),
                    cy + side * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
        return polygon(corners)

    centres = [(0, 0), (step_x, 0), (step_x / 2, 1.5 * side), (0, height), (step_x, height)]
    return stroked(int(step_x), int(height), "".join(outline(x, y) for x, y in centres), 1.5)


def patterns():
    plus = lambda x, y: polygon([(x - 1, y - 4), (x + 1, y - 4), (x + 1, y - 1), (x + 4, y - 1),
                                 (x + 4, y + 1), (x + 1, y + 1), (x + 1, y + 4), (x - 1, y + 4),
                                 (x - 1, y + 1), (x - 4, y + 1), (x - 4, y - 1), (x - 1, y - 1)])
    return {
        "pattern_0": (specks(), "faint specks, full screen, drawn stretched"),
        "pattern_1": (filled(40, 40, circle(10, 10, 2.5) + circle(30, 30, 2.5)), "dots, tile 40 × 40"),
        "pattern_2": (stroked(40, 40, "M-10 10L10 -10M0 40L40 0M30 50L50 30", 2),
                      "diagonal lines, tile 40 × 40"),
        "pattern_3": (stroked(40, 40, "M20 0V40M0 20H40", 1.5), "grid, tile 40 × 40"),
        "pattern_4": (stroked(80, 40, "M0 20Q20 5 40 20T80 20", 2), "waves, tile 80 × 40"),
        "pattern_5": (filled(40, 40, plus(10, 10) + plus(30, 30)), "small crosses, tile 40 × 40"),
        "pattern_6": (filled(60, 60, leaf(15, 15, -45) + leaf(45, 45, 45)), "leaves, tile 60 × 60"),
        "pattern_7": (hexagons(), "hexagons, tile 26 × 45"),
    }


WHITE = "#FFFFFF"


def sun():
    """A disc with eight short rays, 48 × 48."""
    rays = []
    for k in range(8):
        a = math.radians(45 * k)
        inner, outer = 15.5, 21.0
        rays.append(f"M{number(24 + inner * math.cos(a))} {number(24 + inner * math.sin(a))}"
                    f"L{number(24 + outer * math.cos(a))} {number(24 + outer * math.sin(a))}")
    return svg(48, 48, f'<path fill="{WHITE}" d="{circle(24, 24, 10)}"/>'
                       f'<path fill="none" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
                       f'd="{"".join(rays)}"/>')


def moon():
    """A crescent, 48 × 48: a disc of radius 17 less a disc shifted up and right."""
    return svg(48, 48, f'<path fill="{WHITE}" fill-rule="evenodd" '
                       f'd="M30.5 7.8A17 17 0 1 0 40.2 30.5A13 13 0 0 1 30.5 7.8Z"/>')


def check():
    """A tick, 24 × 24."""
    return svg(24, 24, f'<path fill="none" stroke="{WHITE}" stroke-width="3.2" stroke-linecap="round" '
                       f'stroke-linejoin="round" d="M6 12.5L10.2 16.6L18 8"/>')


def main():
    made = {}
    for i, colour in enumerate(DAY):
        made[f"gradient_day_{i}"] = (gradient(colour, 0.22, 0.10), f"day gradient around {colour}")
    for i, colour in enumerate(NIGHT):
        made[f"gradient_night_{i}"] = (gradient(colour, 0.08, 0.45), f"night gradient around {colour}")
    made.update(patterns())
    made["mode_day"] = (sun(), "sun of the day/night switch, 48 × 48, white to be tinted")
    made["mode_night"] = (moon(), "crescent moon of the day/night switch, 48 × 48, white to be tinted")
    made["choice_check"] = (check(), "tick marking the chosen theme and pattern, 24 × 24, white")
    for name, (text, _) in made.items():
        (OUT / f"{name}.svg").write_text(text, encoding="utf-8")
    rows = [f"| `{name}.svg` | {what} | CC0 1.0 |" for name, (_, what) in made.items()]
    write_attribution(rows)


BEGIN = "<!-- generated pictures: written by tools/pictures/make_backgrounds.py -->"
END = "<!-- end of generated pictures -->"


def write_attribution(rows):
    text = ATTRIBUTION.read_text(encoding="utf-8")
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        raise SystemExit(f"{ATTRIBUTION}: markers missing")
    table = [BEGIN, "", "| File | What it is | Licence |", "|---|---|---|", *rows, ""]
    ATTRIBUTION.write_text(text[:start] + "\n".join(table) + text[end:], encoding="utf-8")


if __name__ == "__main__":
    main()
