"""What a screen reader finds in the real window, over the accessibility bus: on every screen the
controls with their roles and names, the texts and results, the focus, and nothing of what is
hidden. Started by run.sh, with the application's path in VITANOR_APP."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = os.environ["VITANOR_APP"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def pump(seconds):
    """Lets events arrive for `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def nudge():
    """A one-pixel resize and back lets the window finish frames it still owes."""
    for width in ("421", "420"):
        subprocess.run(["xdotool", "search", "--name", "^Vitanor$", "windowsize", "%@", width,
                        "860"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pump(0.15)


def nodes(root):
    found = []

    def walk(node):
        for child in node:
            if child is not None:
                found.append(child)
                walk(child)

    walk(root)
    return found


def named(app, role, name=None):
    def matches(node):
        try:
            return node.getRoleName() == role and (name is None or node.name == name)
        except GLib.GError:  # gone from the tree since it was listed, as a closing menu's items
            return False

    return [n for n in nodes(app) if matches(n)]


def wait_for(app, test, what, seconds=6):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = test(app)
        except GLib.GError:
            found = None  # an object went away while the tree was read: read it again
        if found:
            return found
        nudge()
    check(False, "timed out waiting for " + what)
    return None


def act(app, role, name):
    found = wait_for(app, lambda a: named(a, role, name), f"{role} {name!r}")
    if found:
        found[0].queryAction().doAction(0)
        pump(0.1)
    return found[0] if found else None


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.2)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(0.2)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


# What each screen offers, by (role, name); opened from its tile on the main menu.
SCREENS = {
    "Kalori və bədən": [
        ("text", "Boy, santimetrlə"), ("slider", "Boy, santimetrlə"),
        ("text", "Çəki, kiloqramla"), ("slider", "Çəki, kiloqramla"),
        ("push button", "İndeksi hesabla"), ("text", "Yaş, illə"),
        ("combo box", "Cins"), ("combo box", "Fəallıq səviyyəsi"),
        ("push button", "Kalorini hesabla"), ("label", "Bədən kütləsi indeksi"),
    ],
    "Məhsulların qida dəyəri": [
        ("text", "Məhsulun adı"), ("combo box", "Məhsul kateqoriyası"),
        ("combo box", "Məhsul"), ("text", "Çəki, qramla"),
    ],
    "Xörəklərin qida dəyəri": [
        ("text", "Xörəyi adına görə axtarın"), ("combo box", "Xörək"),
        ("text", "Xörəyin çəkisi, qramla"), ("push button", "Əlavə et"),
    ],
    "Parametrlər": [
        ("push button", "Mövzu: yaşıl"), ("push button", "Naxış: nöqtələr"),
        ("check box", "Gecə rejimi"),
    ],
    "Gündəlik kalori": [],
    "Məqalələr": [],
}
TILES = list(SCREENS)
LOCKED_MINUTES = "Dəqiqə yazmaq üçün əvvəlcə fəaliyyəti seçin"



def app_on_bus():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "vitanor":
                return app
        time.sleep(0.05)
    sys.exit("the application never appeared on the accessibility bus")


def main_menu(app):
    for tile in TILES:
        check(named(app, "push button", tile), f"main menu: a push button {tile!r}")
    check(named(app, "push button", "Menyunu aç"), "main menu: the icon button by its description")
    check(not named(app, "filler"), "no unnamed filler: " + repr([n.name for n in named(app, "filler")]))
    check(not named(app, "push button", "Menyunu bağla"), "the closed side menu is out of the tree")
    tile = named(app, "push button", TILES[0])
    if tile:
        action = tile[0].queryAction()
        names = {action.getName(i) for i in range(action.nActions)}
        check("Press" in names and not names & {"Toggle", "Increase", "Decrease"},
              f"a button offers pressing only: {sorted(names)}")


def screen(app, tile):
    act(app, "push button", tile)
    expected = SCREENS[tile]
    if expected:
        wait_for(app, lambda a: named(a, *expected[0]), f"{tile}: {expected[0]}")
    for role, name in expected:
        check(named(app, role, name), f"{tile}: a {role} {name!r}")
    others = [t for t in TILES if named(app, "push button", t)]
    check(not others, f"{tile}: the hidden main menu is out of the tree, found {others}")
    for combo in named(app, "combo box"):
        check(combo.description, f"{tile}: combo box {combo.name!r} tells its chosen option")


def energy(app):
    rows = wait_for(app, lambda a: len(named(a, "check box")) >= 26 and named(a, "check box"),
                    "the 26 activity switches")
    names = [n.name for n in rows or []]
    check(len(set(names)) == len(names) and "Bu fəaliyyəti seç" not in names,
          f"each activity switch is named after its activity: {names[:4]}…")
    fields = [n.name for n in named(app, "text") if n.name.endswith(", dəqiqə")]
    check(len(fields) == 26, f"each minutes field is named with its activity: {fields[:3]}…")
    # Pressing a switched-off activity's minutes says why they take no typing, as a text beside
    # the row and as an announcement.
    texts_before = len(named(app, "label", LOCKED_MINUTES))
    minutes = named(app, "text", fields[1]) if len(fields) > 1 else []
    inserted = []

    def text_inserted(event):
        if event.any_data == LOCKED_MINUTES:
            inserted.append(event)

    pyatspi.Registry.registerEventListener(text_inserted, "object:text-changed:insert")
    if minutes:
        action = minutes[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        shown = wait_for(app, lambda a: len(named(a, "label", LOCKED_MINUTES)) >= texts_before + 2,
                         "the hint and its announcement after pressing locked minutes")
        check(shown, f"pressing locked minutes shows and announces {LOCKED_MINUTES!r}")
        check(inserted, "the announcement arrives as inserted text")
    pyatspi.Registry.deregisterEventListener(text_inserted, "object:text-changed:insert")


def articles(app):
    titles = wait_for(app, lambda a: named(a, "push button") if len(named(a, "push button")) > 3
                      else None, "the article titles")
    check(titles and all(t.name for t in titles), "each article's button is named")


def body_result(app):
    act(app, "push button", "Kalori və bədən")
    events = []
    listener = lambda event: events.append(event)
    pyatspi.Registry.registerEventListener(listener, "object:text-changed:insert",
                                           "object:property-change:accessible-name")
    # The height slider moves by its whole-number step, as a reader's "increase" asks.
    slider = wait_for(app, lambda a: named(a, "slider", "Boy, santimetrlə"), "the height slider")[0]
    action = slider.queryAction()
    increase = [i for i in range(action.nActions) if action.getName(i) == "Increase"][0]
    for _ in range(10):
        action.doAction(increase)
    pump(0.2)
    nudge()
    check(slider.queryValue().currentValue == 180,
          f"the slider tells its value: {slider.queryValue().currentValue}")
    # The weight is typed, on the keyboard, into the field the reader put the focus on.
    focus_action = lambda node: [i for i in range(node.queryAction().nActions)
                                 if node.queryAction().getName(i) == "SetFocus"]
    weight = wait_for(app, lambda a: named(a, "text", "Çəki, kiloqramla"), "the weight field")[0]
    weight.queryAction().doAction(focus_action(weight)[0])
    pump(0.2)
    key("ctrl+a")
    type_text("75")
    key("Return")
    nudge()
    act(app, "push button", "İndeksi hesabla")
    index = re.compile(r"^23[.,]15$")
    result = wait_for(app, lambda a: [n for n in named(a, "label") if index.match(n.name)],
                      "the index 23,15 as a label")
    pump(0.3)
    check(any(index.match(e.source.name or "") for e in events if e.source is not None),
          "the new index was announced: " + repr([(e.type, e.source.name) for e in events][-5:]))
    pyatspi.Registry.deregisterEventListener(listener, "object:text-changed:insert",
                                             "object:property-change:accessible-name")
    # The focus state follows the focus, as the reader or the keyboard moves it.
    height = named(app, "text", "Boy, santimetrlə")[0]
    height.queryAction().doAction(focus_action(height)[0])
    nudge()
    check(focused(height) and not focused(weight), "the field given the focus is the focused one")
    key("Tab")
    nudge()
    check(not focused(height), "Tab moves the focus on")
    return result


def side_menu(app):
    act(app, "push button", "Menyunu aç")
    wait_for(app, lambda a: named(a, "push button", "Menyunu bağla"), "the open side menu")
    check(not named(app, "push button", "Menyunu aç"),
          "what the open side menu covers (the header's menu button) is out of the tree")
    act(app, "push button", "Menyunu bağla")
    wait_for(app, lambda a: not named(a, "push button", "Menyunu bağla"),
             "the closed side menu to leave the tree")
    check(named(app, "push button", "Menyunu aç"), "and what it covered is back")


def main():
    process = subprocess.Popen([APP, "--store", os.environ["VITANOR_STORE"], "--size", "420x860"])
    try:
        app = app_on_bus()
        wait_for(app, lambda a: named(a, "push button", TILES[0]), "the main menu")
        # Keys go to the window that has the keyboard focus; there is no window manager to give it.
        subprocess.run(["xdotool", "search", "--name", "^Vitanor$", "windowfocus", "--sync"],
                       check=True)
        main_menu(app)
        side_menu(app)
        for tile in TILES:
            screen(app, tile)
            if tile == "Gündəlik kalori":
                energy(app)
            if tile == "Məqalələr":
                articles(app)
            act(app, "push button", "Geri")
            wait_for(app, lambda a: named(a, "push button", TILES[0]), "the main menu again")
        body_result(app)
    finally:
        process.terminate()
        process.wait(10)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("screen reader test: every screen passed")


main()
