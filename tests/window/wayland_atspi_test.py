#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the program natively on Wayland, with no X server, under the headless compositor of
tests/desktop/private_wayland.sh, and drives it over the accessibility bus, which works there as
on X11. Without an X server no key can be synthesized, so the expression goes in through the text
box's editable-text interface and CALCULATE is pressed through its action, as a voice-control
tool does. Checks: each result reads "True" or "False"; a malformed expression brings up the
warning box, whose OK closes it; END ends the program with status 0; the compositor's
screenshot shows the window drawn; the program tells the compositor its desktop entry's name,
also when started under another file name (Qt would otherwise name it after its file); and the
program, started while the desktop's accessibility switch is off, comes onto the accessibility bus
when the switch goes on, as a screen reader started later turns it on, and started while it is on,
comes onto the bus at once.

Usage: wayland_atspi_test.py PROGRAM   (under tests/desktop/private_wayland.sh)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
import atspi_support  # noqa: E402
from atspi_support import (  # noqa: E402
    Failure, Window, application_of, dump, end_with_end_button, find, find_required, pump_for,
    press_action, pump_until, set_accessibility_switch, start_program, stop, type_text)

SYNTAX_ERROR = "Syntax error in the Boolean Expression !"
# Every input is 1 when the window opens.
CALCULATIONS = [("A'+B", "True"), ("AB'", "False")]
CLIENT_AREA_PIXELS = 440 * 160
RESULT_LABEL_PIXELS = 73 * 17  # a white strip, also while empty


def check_syntax_error(window):
    type_text(window.expression, "A*B")
    press_action(window.calculate_button)
    box = pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT), "the warning box")
    if find(box, pyatspi.ROLE_LABEL, SYNTAX_ERROR) is None:
        raise Failure(f"the warning box does not say {SYNTAX_ERROR!r}")
    press_action(find_required(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT) is None, "OK to close the warning box")
    if window.result_text():
        raise Failure(f"the result label reads {window.result_text()!r} after a syntax error")
    print("A*B: the warning box")


def screenshot(directory):
    """The compositor's picture of its whole output, as a PNG file."""
    before = set(os.listdir(directory))
    subprocess.run(["weston-screenshooter"], cwd=directory, check=True, timeout=30)
    (name,) = set(os.listdir(directory)) - before
    return os.path.join(directory, name)


def settled_desktop(directory):
    """A screenshot of the desktop once its shell has drawn it: the same picture twice in a row."""
    previous = screenshot(directory)

    def unchanged():
        nonlocal previous
        shot, last = screenshot(directory), previous
        previous = shot
        return pixels_changed(last, shot) == 0 and shot

    return pump_until(unchanged, "the desktop shell to finish drawing")


def pixels_changed(first, second):
    """The number of pixels that differ in any channel. Not compare's AE metric: ImageMagick 7.1.2
    (Debian unstable) counts it per channel and weighs the channels, so it says fewer."""
    counted = subprocess.run(["convert", first, second, "-compose", "difference", "-composite",
                              "-colorspace", "gray", "-threshold", "0", "-format",
                              "%[fx:round(mean*w*h)]", "info:"],
                             capture_output=True, text=True, check=True, timeout=30)
    return int(counted.stdout)


def white_pixels(image):
    counted = subprocess.run(["convert", image, "-fill", "black", "+opaque", "white", "-format",
                              "%[fx:round(mean*w*h)]", "info:"],
                             capture_output=True, text=True, check=True, timeout=30)
    return int(counted.stdout)


def check_window_drawn(desktop_alone, directory):
    """The window changes at least its client area's worth of the desktop and brings the result
    label's white strip; polled, since the compositor shows a frame after the program draws it."""
    white_before = white_pixels(desktop_alone)

    def drawn():
        shot = screenshot(directory)
        changed, white = pixels_changed(desktop_alone, shot), white_pixels(shot) - white_before
        return (changed >= CLIENT_AREA_PIXELS and white >= RESULT_LABEL_PIXELS
                and (changed, white))

    changed, white = pump_until(drawn, "the window in the compositor's screenshot")
    print(f"screenshot: {changed} pixels changed, {white} more white ones")


def app_id_given(log):
    # libwayland 1.23 on (Debian 13) writes an object as xdg_toplevel#12, before it as @12.
    with open(log, encoding="utf-8", errors="replace") as messages:
        return re.search(r'xdg_toplevel[@#]\d+\.set_app_id\("lumivar"\)', messages.read())


def check_app_id(log):
    if not app_id_given(log):
        raise Failure('the window did not give the compositor the app id "lumivar"')
    print('app id: "lumivar"')


def start_heard_later(program, log):
    """Starts the program while the desktop's accessibility switch is off, as before a screen
    reader runs, and turns the switch on once its window is up, as starting a screen reader does:
    the program must come onto the accessibility bus without a restart. Returns the process and
    its accessible application."""
    set_accessibility_switch(False)
    with open(log, "w") as program_log:
        # The client's protocol messages show what it tells the compositor.
        process = subprocess.Popen([program], stderr=program_log,
                                   env=dict(os.environ, WAYLAND_DEBUG="client"))
    atspi_support.running_program = process
    pump_until(lambda: app_id_given(log), "the program's window")
    pump_for(0.5)  # the program settled with the switch off
    set_accessibility_switch(True)
    app = pump_until(lambda: application_of(process.pid),
                     "the program on the accessibility bus once the switch went on")
    print("accessibility switch turned on later: the program is on the accessibility bus")
    return process, app


def check_heard_at_once(program):
    """Started while a screen reader runs (the switch on), the program is on the bus at once."""
    process, app = start_program(program, bridge_forced=False)
    try:
        end_with_end_button(app, process)
    finally:
        stop(process)
    print("accessibility switch on at start: the program is on the accessibility bus")


def main():
    process = app = None
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "program.log")
        program = shutil.copy2(sys.argv[1], os.path.join(scratch, "renamed-calculator"))
        try:
            desktop_alone = settled_desktop(scratch)
            process, app = start_heard_later(program, log)
            window = Window(app)
            for text, expected in CALCULATIONS:
                window.calculate(text, expected)
                print(f"{text}: {expected}")
            check_window_drawn(desktop_alone, scratch)
            check_syntax_error(window)
            end_with_end_button(app, process)
            check_app_id(log)
            check_heard_at_once(program)
        except (Failure, subprocess.SubprocessError) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            if app is not None and process.poll() is None:
                dump(app)
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as messages:
                    # Its own messages, not the protocol's.
                    sys.stderr.writelines(line for line in messages if not line.startswith("["))
            return 1
        finally:
            if process is not None:
                stop(process)
    print("wayland_atspi: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
