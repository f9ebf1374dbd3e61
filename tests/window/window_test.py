"""The real window on a private X server, driven by real mouse and key events with the program's own
event loop and clock. What the window shows once it has settled is compared, cell by cell, with
the picture the offscreen --screenshot path draws of the same state from a script: that path runs
the scene's clock itself, so a window that stops short of the end of an animation (a blank main
menu, a side menu that stays open) differs from it in whole tiles and panels.

Usage: window_test.py PROGRAM [unittest arguments]; pictures of failed comparisons are saved in
$VITANOR_WINDOW_FAILURES (default: the system's temporary folder).
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import App, Picture, XServer  # noqa: E402

PROGRAM = None

# Points of the 420x860 window at scale 1, in pixels.
MENU_BUTTON = (388, 32)
SIDE_MENU_CLOSE = (272, 32)
SHADE = (362, 500)
SIDE_MENU_BODY = (100, 154)
SIDE_MENU_SETTINGS = (100, 434)
BODY_TILE = (110, 250)
SETTINGS_TILE = (310, 650)
ENERGY_TILE = (310, 250)
SECOND_ACTIVITY_MINUTES = (338, 402)
ACTIVITY_ROWS = (0, 290, 420, 300)
HEIGHT_FIELD = (250, 232)
WEIGHT_FIELD = (250, 352)

# The largest difference of a 20-pixel cell's mean colour taken as the same picture: the two
# renderers' text antialiasing differs by up to about 6; a tile, a panel or a label missing or
# left behind differs by far more than 20.
SAME = 20


def type_height_and_weight(app):
    """From the main menu: the body screen opened by its tile, 172 cm and 81 kg typed into its
    fields with the keyboard and the typing finished with Enter."""
    app.settled()
    app.click(*BODY_TILE)
    app.settled()
    app.click(*HEIGHT_FIELD)
    app.type("172")
    app.click(*WEIGHT_FIELD)
    app.type("81")
    app.key("Return")


class WindowCase(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = XServer(1280, 1024).__enter__()
        cls.work = tempfile.mkdtemp(prefix="vitanor-window-")

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def launch(self, *args):
        # A settings file of its own, so that every launch starts in the default look.
        store = os.path.join(self.work, f"settings-{self.id()}-{time.monotonic_ns()}")
        app = App(self.server, PROGRAM, "--store", store, *args)
        self.addCleanup(app.close)
        return app

    def reference(self, script, *args):
        """The offscreen picture of the state `script` leads to, after its animations."""
        name = os.path.join(self.work, f"reference-{time.monotonic_ns()}")
        with open(name + ".txt", "w") as out:
            out.write(script)
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env["QT_QPA_PLATFORM"] = "offscreen"
        subprocess.run([PROGRAM, "--store", name + ".settings", "--screenshot", name + ".png",
                        "--script", name + ".txt", "--after", "0.6", *args],
                       env=env, check=True, capture_output=True)
        return Picture.load_png(name + ".png")

    def assertShows(self, app, expected, what, region=None, timeout=8.0):
        # A busy machine may pause an animation long enough to look settled: the window has until
        # `timeout` to show the expected picture, and one whose frames stopped never does.
        if region:
            expected = expected.crop(*region)
        end = time.monotonic() + timeout
        while True:
            shown = app.settled()
            if region:
                shown = shown.crop(*region)
            difference, cell = shown.worst_cell(expected)
            if difference <= SAME or time.monotonic() > end:
                break
        if difference > SAME:
            folder = os.environ.get("VITANOR_WINDOW_FAILURES", tempfile.gettempdir())
            os.makedirs(folder, exist_ok=True)
            stem = os.path.join(folder, self.id().split(".")[-1])
            shown.save_png(stem + "-shown.png")
            expected.save_png(stem + "-expected.png")
            self.fail(f"{what}: the window differs by {difference:.0f} at cell {cell} "
                      f"({shown.width}x{shown.height} against {expected.width}x{expected.height}); "
                      f"see {stem}-shown.png and -expected.png\n{app.output()}")


class Launch(WindowCase):
    def test_the_main_menu_is_drawn_within_the_opening_animation(self):
        # The opening animation starts while the scene loads, before the window's first frame.
        for args, size in (((), "420x860"), (("--scale", "2"), "250x512")):
            with self.subTest(args=args):
                app = self.launch(*args)
                self.assertShows(app, self.reference("", "--size", size, *args),
                                 f"the main menu after launch {args}")

    def test_the_window_fits_the_screen_unless_a_size_is_asked_for(self):
        cases = (
            ((), (420, 860)),
            # Scale 2 would make 840x1720 pixels on a 1024-pixel-high screen.
            (("--scale", "2"), (500, 1024)),
            (("--scale", "2", "--size", "300x600"), (600, 1200)),
        )
        for args, expected in cases:
            with self.subTest(args=args):
                app = self.launch(*args)
                self.assertEqual(app.geometry()[2:], expected)

    def test_the_header_controls_stay_with_the_content_column_of_a_wide_window(self):
        app = self.launch("--size", "1200x700")
        shown = app.settled()
        dark = [x for y in range(16, 48) for x in range(shown.width)
                if sum(shown.pixel(x, y)) < 300]  # the title and the menu button's icon
        self.assertTrue(dark)
        # The column is 600 pixels wide, in the middle: from 300 to 900.
        self.assertGreaterEqual(min(dark), 300)
        self.assertLessEqual(max(dark), 900)
        self.assertGreater(max(dark), 840, "the menu button at the column's right end")

    def test_an_idle_window_draws_nothing_until_input_arrives(self):
        app = self.launch()
        app.settled()
        self.assertEqual(app.damage_during(1.0), 0)
        app.click(*MENU_BUTTON)
        self.assertGreater(app.damage_during(0.5), 0, "the probe sees the frames input brings")


class SideMenu(WindowCase):
    def test_the_side_menu_opens_and_closes_each_way(self):
        # Closing starts from the menu's resting look: its first frame changes nothing.
        menu = self.reference("click MenuButton\n")
        main = self.reference("")
        for close in ("close button", "Escape", "shade"):
            with self.subTest(close=close):
                app = self.launch()
                app.settled()
                app.click(*MENU_BUTTON)
                self.assertShows(app, menu, "the open side menu")
                if close == "Escape":
                    app.key("Escape")
                else:
                    app.click(*(SIDE_MENU_CLOSE if close == "close button" else SHADE))
                self.assertShows(app, main, f"the main menu after closing by {close}")
                # The keyboard is not held by the closed menu: one more Escape finds nothing
                # to close on the main menu.
                app.key("Escape")
                self.assertShows(app, main, "the main menu after one more Escape")


class Screens(WindowCase):
    def test_a_screen_opens_from_a_tile_and_from_the_side_menu(self):
        body = self.reference("click BodyTile\n")
        for way in ("tile", "side menu"):
            with self.subTest(way=way):
                app = self.launch()
                app.settled()
                if way == "tile":
                    app.click(*BODY_TILE)
                else:
                    app.click(*MENU_BUTTON)
                    app.settled()
                    app.click(*SIDE_MENU_BODY)
                self.assertShows(app, body, f"the body screen opened from the {way}")

    def test_a_typed_height_and_weight_show_the_index(self):
        app = self.launch()
        type_height_and_weight(app)
        self.assertShows(app, self.reference(
            "click BodyTile\nwait 0.5\ntype HeightField 172\ntype WeightField 81\n"
            "commit WeightField\n"), "the body screen with its index",
            # Below the fields, whose caret the two ways of typing leave apart.
            region=(0, 460, 420, 400))


    def test_a_tap_on_a_switched_off_activitys_minutes_says_why_for_a_while(self):
        app = self.launch()
        app.settled()
        app.click(*ENERGY_TILE)
        app.settled()
        app.click(*SECOND_ACTIVITY_MINUTES)
        energy = "click EnergyTile\nwait 1\n"
        self.assertShows(app, self.reference(
            energy + "click @ChoiseObject[1]/EnergyRowMinutesBox/EnergyRowMinutes\n"),
            "the hint over the second activity", region=ACTIVITY_ROWS)
        self.assertShows(app, self.reference(energy), "the rows once the hint has gone",
                         region=ACTIVITY_ROWS, timeout=12.0)


class SideMenuNavigation(WindowCase):
    def test_a_screen_opened_from_the_side_menu_replaces_the_one_before(self):
        app = self.launch()
        app.settled()
        app.click(*BODY_TILE)
        app.settled()
        app.click(*MENU_BUTTON)
        app.settled()
        app.click(*SIDE_MENU_SETTINGS)
        self.assertShows(app, self.reference("click SettingsTile\n"),
                         "the settings screen opened over the body screen")


class NoDisplay(unittest.TestCase):
    def test_without_a_display_the_program_says_so_and_exits_with_1(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        run = subprocess.run([PROGRAM], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(run.returncode, 1, run.stderr)
        lines = [line for line in run.stderr.splitlines() if line.startswith("vitanor:")]
        self.assertEqual(len(lines), 1, run.stderr)
        self.assertIn("ekran tapılmadı", lines[0])
        self.assertIn("no display found", lines[0])
        self.assertIn("--headless", lines[0])
        self.assertIn("--screenshot", lines[0])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
