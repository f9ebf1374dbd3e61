"""Takes the README's pictures from the real window on a private X server, as a user meets it:
the main menu at launch, the body screen after typing 172 cm and 81 kg, the open side menu.

Usage: readme_pictures.py PROGRAM FOLDER (docs/screenshots).
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import MENU_BUTTON, type_height_and_weight  # noqa: E402
from xsession import App, XServer  # noqa: E402


def main(program, folder):
    with tempfile.TemporaryDirectory() as work, XServer(1280, 1024) as server:
        def launch(name):
            return App(server, program, "--locale", "az-AZ",
                       "--store", os.path.join(work, name))

        with launch("main") as app:
            app.settled().save_png(os.path.join(folder, "main-menu.png"))
            app.click(*MENU_BUTTON)
            app.settled().save_png(os.path.join(folder, "side-menu.png"))
        with launch("body") as app:
            type_height_and_weight(app)
            app.settled().save_png(os.path.join(folder, "body-mass-index.png"))


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), sys.argv[2])
