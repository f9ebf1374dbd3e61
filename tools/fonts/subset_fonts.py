#!/usr/bin/python3
"""Makes the app's two fonts from Noto Sans: only the characters the app can show, under a family
name of their own, so that no installed copy of Noto Sans is drawn in their place.

    /usr/bin/python3 tools/fonts/subset_fonts.py

Reads NotoSans-Regular.ttf and NotoSans-Bold.ttf of Debian's fonts-noto-core package and writes
resources/fonts/VitanorSans-Regular.ttf and VitanorSans-Bold.ttf. Kept: every character written in
the shipped XML (scenes, reference data, articles), and the Latin letters, digits, punctuation and
symbols that typed text and number formats may bring. Characters outside them (another script, an
emoji) fall back to the system's fonts. Needs Debian's python3-fonttools; the same inputs give the
same bytes.
"""
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path("/usr/share/fonts/truetype/noto")
OUT = ROOT / "resources" / "fonts"
FAMILY = "Vitanor Sans"
STYLES = {"Regular": "NotoSans-Regular.ttf", "Bold": "NotoSans-Bold.ttf"}

# Printable ASCII, Latin-1, Latin Extended-A, schwa, and the punctuation and signs of prose and
# numbers: dashes, quotes, bullet, ellipsis, per mille, manat, numero, arrows, minus, infinity,
# comparison signs and the thin and narrow no-break spaces of some group separators.
BASELINE = (
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + [0x18F, 0x259]
    + list(range(0x2009, 0x200B)) + list(range(0x2010, 0x2028)) + [0x202F]
    + list(range(0x2030, 0x203B)) + [0x20AC, 0x20BC, 0x2116, 0x2122]
    + list(range(0x2190, 0x2194)) + [0x2212, 0x221E, 0x2248, 0x2260, 0x2264, 0x2265]
)


def shipped_characters():
    """Every character of the shipped XML files."""
    seen = set()
    for path in sorted((ROOT / "resources").rglob("*.xml")):
        seen.update(ord(c) for c in path.read_text(encoding="utf-8") if ord(c) >= 0x20)
    return seen


def rename(font, style):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    postscript = FAMILY.replace(" ", "") + "-" + style
    for name_id, text in ((1, FAMILY), (2, style), (3, postscript), (4, f"{FAMILY} {style}"),
                          (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def main():
    wanted = set(BASELINE) | shipped_characters()
    for style, file in STYLES.items():
        font = TTFont(SOURCE / file, recalcTimestamp=False)
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(wanted & set(font.getBestCmap())))
        subsetter.subset(font)
        rename(font, style)
        target = OUT / f"VitanorSans-{style}.ttf"
        font.save(target)
        print(f"{target.relative_to(ROOT)}: {len(font.getBestCmap())} characters, "
              f"{target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
