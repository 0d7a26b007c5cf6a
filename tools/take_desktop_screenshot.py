#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes a screenshot of the program in a GNOME or KDE Plasma session of
tests/desktop/private_compositor.sh: its window with the warning box open over it, each with the
title bar the desktop gives it. The compositor shows its output on an X screen of its own, and the
picture is that screen's: what a user sees, whether the program is a Wayland or an X11 client.

Usage: LUMIVAR_COMPOSITOR_ON_SCREEN=1 tests/desktop/private_compositor.sh gnome|plasma \\
           tools/take_desktop_screenshot.py PROGRAM OUTPUT.png
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests",
                                "desktop"))
from atspi_support import (  # noqa: E402
    Window, end_with_end_button, find, find_required, press_action, pump_for, pump_until,
    set_accessibility_switch, stop, type_text)
import atspi_support  # noqa: E402

MARGIN = 24


def start_program(program):
    set_accessibility_switch(True)
    process = subprocess.Popen([program])
    atspi_support.running_program = process
    app = pump_until(lambda: next(
        (a for a in pyatspi.Registry.getDesktop(0)
         if a is not None and a.get_process_id() == process.pid
         and find(a, pyatspi.ROLE_TEXT, "Expression")), None), "the program's window")
    return process, app


def take_screen(path):
    """The compositor's screen, as the user sees it."""
    subprocess.run(["import", "-display", os.environ["LUMIVAR_COMPOSITOR_SCREEN"], "-window",
                    "root", path], check=True)


def cut_to_windows(empty_screen, screen, output):
    """The screen cut to what differs from the empty one, the windows and their shadows, and a
    margin of the desktop round them."""
    box = subprocess.run(["convert", empty_screen, screen, "-compose", "difference", "-composite",
                          "-colorspace", "gray", "-threshold", "1%", "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True).stdout
    width, height, left, top = map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)",
                                                     box.strip()).groups())
    left, top = max(left - MARGIN, 0), max(top - MARGIN, 0)
    subprocess.run(["convert", screen, "-crop",
                    f"{width + 2 * MARGIN}x{height + 2 * MARGIN}+{left}+{top}", "+repage",
                    output], check=True)


def main():
    program, output = sys.argv[1], os.path.abspath(sys.argv[2])
    scratch = tempfile.mkdtemp()
    empty_screen = os.path.join(scratch, "empty.png")
    screen = os.path.join(scratch, "screen.png")
    take_screen(empty_screen)
    process, app = start_program(program)
    try:
        window = Window(app)
        type_text(window.expression, "A*B")
        press_action(window.calculate_button)
        box = pump_until(lambda: find(app, pyatspi.ROLE_ALERT), "the warning box")
        pump_for(1)  # both drawn
        take_screen(screen)
        cut_to_windows(empty_screen, screen, output)
        press_action(find_required(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        pump_until(lambda: find(app, pyatspi.ROLE_ALERT) is None, "the box to close")
        end_with_end_button(app, process)
    finally:
        stop(process)
        shutil.rmtree(scratch)
    print(f"screenshot: {output}")


if __name__ == "__main__":
    main()
