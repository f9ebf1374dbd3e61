#!/usr/bin/env python3
"""Checks the article sources and assembles them into the app's article document.

Reads tools/articles/source/NN-slug.xml (one article each) and resources/Articles/pictures.txt
(the two picture arrays), checks every rule of tools/articles/README.md and writes
resources/Articles/HealthArticles.xml and the picture tables of tools/articles/IMAGES.md.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
import xml.parsers.expat
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE_DIR = ROOT / "tools" / "articles" / "source"
PICTURES = ROOT / "resources" / "Articles" / "pictures.txt"
PICTURE_DIR = ROOT / "resources" / "pictures"
DOCUMENT = ROOT / "resources" / "Articles" / "HealthArticles.xml"
IMAGES_MD = ROOT / "tools" / "articles" / "IMAGES.md"

TITLES = [
    "Məktəblilərin qidalanması",
    "Qəbul etdiyiniz dərmanlara nəzarət",
    "Fiziki aktivlik",
    "Düzgün qidalanma",
    "Bədən çəkisinin azaldılması",
    "Hisslər və onlara nəzarət",
    "Stressin idarə edilməsi",
    "Yüksək xolesterolun nəzarət altında saxlanılması",
    "Yüksək qan təzyiqinin idarə edilməsi",
    "Diabetin idarə edilməsi",
    "Tütünçəkmədən imtina",
    "Dəmir çatışmazlığı anemiyası",
    "Yod və yodlaşdırılmış duz",
    "Ramazan orucu və sağlamlıq",
    "Hamiləlikdə və erkən uşaqlıqda qidalanma",
    "Talassemiya",
    "Bruselyoz",
]
SOURCES_TITLE = "Mənbələr"
# A source names the year of the version read, or says that it is a web page kept up to date,
# which has no edition year of its own.
SOURCE_YEAR = re.compile(r"\b(?:19|20)\d\d\b")
LIVING_PAGE = "daim yenilənən veb səhifə"
TEXT_LIMITS = {"Title": 60, "Paragraph": 420, "ListItem": 220}
INDEX_KINDS = {"BigImage": "titleImages", "Image": "images"}
KINDS = ("Title", "Paragraph", "ListItem", "BigImage", "Image", "Table01")
DESCRIPTION_LIMIT = 90
MIN_CONTENT_PAGES = 3
MAX_PAGE_ELEMENTS = 14
# The texts of one page together: about one and a half phone screens at 420 px. The sources page
# is a list to look things up in, not to read through, and may run to two and a half screens.
PAGE_TEXT_LIMIT = 800
SOURCES_PAGE_TEXT_LIMIT = 1300
IMAGE_SIZE_RANGE = (40, 400)

FILE_NAME = re.compile(r"^(\d\d)-[a-z0-9]+(?:-[a-z0-9]+)*\.xml$")
DIGITS = re.compile(r"^[0-9]+$")
QUESTION_WORD = re.compile(r"\b(?:nə|niyə|necə|hansı|kimlər|nələr|nədən|nədir)\b", re.IGNORECASE)
CYRILLIC = re.compile(r"[\u0400-\u04FF]")
DOSE = re.compile(r"\d\s*(?:mq|mkq|mg|µg|μg)\b", re.IGNORECASE)
TYPOGRAPHY = [
    (re.compile(r'"'), 'ASCII " (use « »)'),
    (re.compile(r"'"), "ASCII ' (use ’)"),
    (re.compile(r" - "), "' - ' between words (use ' — ')"),
    (re.compile(r"\.\.\."), "'...' (use …)"),
    (re.compile(r"[äÄ]"), "ä in place of ə"),
]


@dataclass
class Faults:
    messages: list = field(default_factory=list)

    def add(self, path, line, message):
        where = f"{path.relative_to(ROOT)}:{line}" if line else f"{path.relative_to(ROOT)}"
        self.messages.append(f"{where}: {message}")


def read_pictures(faults):
    """Returns {array name: [(name, description), ...]} in index order."""
    arrays = {"titleImages": [], "images": []}
    for number, line in enumerate(PICTURES.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split(" ", 3)
        if len(parts) != 4 or parts[0] not in arrays or not DIGITS.match(parts[1]):
            faults.add(PICTURES, number, "expected: ARRAY INDEX NAME WHAT-IT-SHOWS")
            continue
        array, index, name, description = parts
        if int(index) != len(arrays[array]):
            faults.add(PICTURES, number, f"{array} index {index} out of order")
        if not list(PICTURE_DIR.glob(f"{name}.*")):
            faults.add(PICTURES, number, f"no picture file {name}.* under resources/pictures/")
        arrays[array].append((name, description))
    return arrays


def parse_with_lines(path, faults):
    """Parses a source into an element tree; `lines` maps id(element) to its line, for messages."""
    lines = {}
    builder = ET.TreeBuilder()
    parser = xml.parsers.expat.ParserCreate("UTF-8")
    parser.buffer_text = True

    def start(tag, attrs):
        lines[id(builder.start(tag, attrs))] = parser.CurrentLineNumber

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    data = path.read_bytes()
    if data.startswith(b"\xef\xbb\xbf"):
        faults.add(path, 1, "byte-order mark")
    try:
        data.decode("utf-8")
        parser.Parse(data, True)
    except xml.parsers.expat.ExpatError as error:
        faults.add(path, error.lineno, f"not well-formed: {xml.parsers.expat.errors.messages[error.code]}")
        return None, lines
    except UnicodeDecodeError as error:
        faults.add(path, 0, f"not UTF-8: {error}")
        return None, lines
    return builder.close(), lines


def check_text(path, line, text, faults):
    if CYRILLIC.search(text):
        faults.add(path, line, "Cyrillic letter")
    if DOSE.search(text):
        faults.add(path, line, "looks like a medicine dose")
    for pattern, what in TYPOGRAPHY:
        if pattern.search(text):
            faults.add(path, line, what)
    if text != text.strip():
        faults.add(path, line, "white space at an end of the text")
    if "\n" in text or "\t" in text or "  " in text:
        faults.add(path, line, "line break, tab or double space in the text")


def check_attributes(path, line, element, allowed, faults):
    for name in element.attrib:
        if name not in allowed:
            faults.add(path, line, f"<{element.tag}> has attribute {name!r}")
    for name in allowed:
        if name not in element.attrib:
            faults.add(path, line, f"<{element.tag}> lacks attribute {name!r}")


def check_index(path, line, text, array, arrays, faults):
    if not DIGITS.match(text or ""):
        faults.add(path, line, f"index {text!r} is not plain decimal digits")
    elif int(text) >= len(arrays[array]):
        faults.add(path, line, f"index {text} outside {array} (0 to {len(arrays[array]) - 1})")


def check_element(path, lines, element, arrays, faults):
    line = lines[id(element)]
    kind = element.tag
    if kind not in KINDS:
        faults.add(path, line, f"<{kind}> is none of the six kinds {', '.join(KINDS)}")
        return
    if len(element):
        faults.add(path, line, f"<{kind}> holds a nested element")
    text = element.text or ""
    check_attributes(path, line, element, ("Width", "Height") if kind == "Image" else (), faults)
    if kind == "Table01":
        if text.strip():
            faults.add(path, line, "<Table01> holds text")
    elif kind in INDEX_KINDS:
        check_index(path, line, text, INDEX_KINDS[kind], arrays, faults)
    else:
        if not text:
            faults.add(path, line, f"empty <{kind}>")
        if len(text) > TEXT_LIMITS[kind]:
            faults.add(path, line, f"<{kind}> of {len(text)} characters, limit {TEXT_LIMITS[kind]}")
        check_text(path, line, text, faults)
    if kind == "Image":
        low, high = IMAGE_SIZE_RANGE
        for name in ("Width", "Height"):
            value = element.get(name)
            if value is not None and not (DIGITS.match(value) and low <= int(value) <= high):
                faults.add(path, line, f"{name} {value!r} is not a whole number {low} to {high}")


def check_page_layout(path, lines, page, limit, faults):
    """Faults a phone reader sees: an overlong page, pictures stacked without text between them,
    and question headings that do not end as the others do."""
    texts = [element.text or "" for element in page if element.tag in TEXT_LIMITS]
    if sum(map(len, texts)) > limit:
        faults.add(path, lines[id(page)], f"texts of {sum(map(len, texts))} characters on a page, "
                   f"limit {limit}: split the page")
    children = list(page)
    for before, after in zip(children, children[1:]):
        if before.tag in INDEX_KINDS and after.tag in INDEX_KINDS:
            faults.add(path, lines[id(after)], "two pictures back to back: put text between them")
    for element in children:
        text = element.text or ""
        if element.tag == "Title" and QUESTION_WORD.search(text) and not text.endswith("?"):
            faults.add(path, lines[id(element)], "a question heading ends with «?»")


def check_sources_page(path, lines, page, faults):
    children = list(page)
    line = lines[id(page)]
    if not children or children[0].tag != "Title" or children[0].text != SOURCES_TITLE:
        faults.add(path, line, f"the last page must begin with <Title>{SOURCES_TITLE}</Title>")
        return
    items = children[1:]
    if not items:
        faults.add(path, line, "the sources page names no source")
    for item in items:
        text = item.text or ""
        if item.tag != "ListItem" or " — " not in text:
            faults.add(path, lines[id(item)], "a source is a <ListItem> 'Title — Publisher'")
        elif not SOURCE_YEAR.search(text) and LIVING_PAGE not in text:
            faults.add(path, lines[id(item)], f"a source names its year, or «{LIVING_PAGE}»")


def check_article(path, number, arrays, faults):
    root, lines = parse_with_lines(path, faults)
    if root is None:
        return None
    line = lines[id(root)]
    if root.tag != "Article":
        faults.add(path, line, f"root element <{root.tag}>, expected <Article>")
        return None
    check_attributes(path, line, root, ("artNum", "name", "description", "TitleImage"), faults)
    if root.get("artNum") != str(number):
        faults.add(path, line, f"artNum {root.get('artNum')!r} differs from the file number {number}")
    if 1 <= number <= len(TITLES) and root.get("name") != TITLES[number - 1]:
        faults.add(path, line, f"name must be {TITLES[number - 1]!r}")
    description = root.get("description", "")
    if not description or len(description) > DESCRIPTION_LIMIT:
        faults.add(path, line, f"description of {len(description)} characters, 1 to {DESCRIPTION_LIMIT}")
    check_text(path, line, description, faults)
    check_index(path, line, root.get("TitleImage"), "titleImages", arrays, faults)

    pages = list(root)
    for position, page in enumerate(pages, 1):
        page_line = lines[id(page)]
        if page.tag != "Page":
            faults.add(path, page_line, f"<{page.tag}> in an article, expected <Page>")
            continue
        check_attributes(path, page_line, page, ("pageNum",), faults)
        if page.get("pageNum") != str(position):
            faults.add(path, page_line, f"pageNum {page.get('pageNum')!r}, expected {position}")
        if (page.text or "").strip() or any((child.tail or "").strip() for child in page):
            faults.add(path, page_line, "text outside the page's elements")
        if not 1 <= len(page) <= MAX_PAGE_ELEMENTS:
            faults.add(path, page_line, f"{len(page)} elements on a page, 1 to {MAX_PAGE_ELEMENTS}")
        for element in page:
            check_element(path, lines, element, arrays, faults)
        limit = SOURCES_PAGE_TEXT_LIMIT if position == len(pages) else PAGE_TEXT_LIMIT
        check_page_layout(path, lines, page, limit, faults)
    if len(pages) < MIN_CONTENT_PAGES + 1:
        faults.add(path, line, f"{len(pages)} pages, at least {MIN_CONTENT_PAGES} and a sources page")
    if pages:
        check_sources_page(path, lines, pages[-1], faults)
    return root


def escape(text, quote=False):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace('"', "&quot;") if quote else text


def attributes(element, order):
    return "".join(f' {name}="{escape(element.get(name), True)}"' for name in order)


def render_document(articles):
    out = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!-- Assembled by tools/articles/build.py from tools/articles/source/: edit those. -->",
        "<Articles>",
    ]
    for article in articles:
        out.append(f"  <Article{attributes(article, ('artNum', 'name', 'description', 'TitleImage'))}>")
        for page in article:
            out.append(f'    <Page pageNum="{page.get("pageNum")}">')
            for element in page:
                attrs = attributes(element, ("Width", "Height")) if element.tag == "Image" else ""
                text = element.text or ""
                if element.tag == "Table01" or not text:
                    out.append(f"      <{element.tag}{attrs}/>")
                else:
                    out.append(f"      <{element.tag}{attrs}>{escape(text)}</{element.tag}>")
            out.append("    </Page>")
        out.append("  </Article>")
    out.append("</Articles>")
    return "\n".join(out) + "\n"


IMAGES_BEGIN = "<!-- picture tables: written by build.py from resources/Articles/pictures.txt -->"
IMAGES_END = "<!-- end of picture tables -->"


def render_images_md(arrays):
    text = IMAGES_MD.read_text(encoding="utf-8")
    start, end = text.find(IMAGES_BEGIN), text.find(IMAGES_END)
    if start < 0 or end < start:
        raise SystemExit(f"{IMAGES_MD.relative_to(ROOT)}: picture-table markers missing")
    tables = [IMAGES_BEGIN, ""]
    for array, entries in arrays.items():
        tables += [f"`{array}`:", "", "| Index | Picture | What it shows |", "|---|---|---|"]
        tables += [f"| {i} | `{name}` | {what} |" for i, (name, what) in enumerate(entries)]
        tables.append("")
    return text[:start] + "\n".join(tables) + text[end:]


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("--check", action="store_true", help="fail if the written files would change")
    options.add_argument("--partial", action="store_true", help="allow missing articles")
    args = options.parse_args()

    faults = Faults()
    arrays = read_pictures(faults)
    articles = {}
    for path in sorted(SOURCE_DIR.iterdir()):
        match = FILE_NAME.match(path.name)
        if not match:
            faults.add(path, 0, "source file name is not NN-slug.xml")
            continue
        number = int(match.group(1))
        if number in articles or not 1 <= number <= len(TITLES):
            faults.add(path, 0, f"article number {number} repeated or outside 1 to {len(TITLES)}")
            continue
        articles[number] = check_article(path, number, arrays, faults)
    missing = [n for n in range(1, len(TITLES) + 1) if n not in articles]
    if missing and not args.partial:
        faults.add(SOURCE_DIR, 0, f"articles missing: {', '.join(map(str, missing))}")

    if faults.messages:
        print("\n".join(faults.messages), file=sys.stderr)
        return 1

    outputs = {
        DOCUMENT: render_document(articles[n] for n in sorted(articles)),
        IMAGES_MD: render_images_md(arrays),
    }
    stale = [path for path, text in outputs.items()
             if not path.exists() or path.read_text(encoding="utf-8") != text]
    if args.check:
        for path in stale:
            print(f"{path.relative_to(ROOT)}: out of date, run tools/articles/build.py", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        path.write_text(outputs[path], encoding="utf-8")
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
