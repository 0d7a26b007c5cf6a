#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the program in a GNOME (mutter) or KDE Plasma (kwin) Wayland session of
tests/desktop/private_compositor.sh, started as a launcher there starts it: no Qt variable set,
the desktop's session variables, accessibility switched on through the bus as a screen reader
does. Checks:
- the title bar: the program loads no decoration of Qt's own (the fallback bar, "bradient"),
  and the window manager offers no maximise for the window or the warning box; under GNOME the
  program draws through Xwayland (Qt before 6.8) or with Qt's GNOME decoration ("adwaita");
- exactly one application of the program on the accessibility bus, the real one (GTK's bridge,
  loaded with Qt's GTK platform theme under GNOME, would add an empty one);
- a calculation over the accessibility bus;
- the warning box opens centred over the window, where the window manager tells its place
  (mutter tells no client where it puts a Wayland client's windows).
Run as a launcher starts it, and with QT_QPA_PLATFORM=xcb, as a user who chose X11 starts it.

Usage: gnome_plasma_test.py PROGRAM   (under tests/desktop/private_compositor.sh)
"""

import os
import subprocess
import sys

import pyatspi
from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from atspi_support import (  # noqa: E402
    Failure, Window, dump, end_with_end_button, find, find_required, press_action, pump_for,
    pump_until, stop, type_text)
import atspi_support  # noqa: E402
from compositor_windows import managed_windows  # noqa: E402

WINDOW_TITLE = "LUMIVAR v1.0"
# The box's centre may sit this far from the window's: halves of odd sizes round down.
CENTRE_TOLERANCE = 2


def switch_accessibility_on():
    """What a screen reader does when it starts: the desktop's switch on the session bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def applications_of(pid):
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]


def start_program(program):
    """Starts the program with the environment as it is and waits for its window on the
    accessibility bus; returns the process and the application that holds the window."""
    process = subprocess.Popen([program])
    atspi_support.running_program = process

    def application_with_window():
        return next((app for app in applications_of(process.pid)
                     if find(app, pyatspi.ROLE_TEXT, "Expression")), None)

    try:
        return process, pump_until(application_with_window, "the program's window on the bus")
    except Failure:
        stop(process)
        raise


def check_one_application(process):
    pump_for(1)  # a late registration would show by now
    apps = applications_of(process.pid)
    if len(apps) != 1:
        raise Failure(f"{len(apps)} applications of the program on the accessibility bus: "
                      + ", ".join(f"{app.name!r} with {app.childCount} windows" for app in apps))
    print(f"accessibility bus: one application, {apps[0].name!r}")


def loaded_plugins(pid):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps if "/plugins/" in line}


def check_title_bar_route(process):
    plugins = loaded_plugins(process.pid)
    platform = "xcb" if "libqxcb.so" in plugins else "wayland"
    if "libbradient.so" in plugins:
        raise Failure("Qt draws its own fallback title bar (bradient)")
    if os.environ["XDG_CURRENT_DESKTOP"] == "GNOME" and platform == "wayland" \
            and "libadwaita.so" not in plugins:
        raise Failure("under GNOME the program is a Wayland client without Qt's GNOME title bar")
    print(f"title bar: {platform} platform, decoration plugins:"
          f" {sorted(p for p in plugins if 'bradient' in p or 'adwaita' in p) or 'none'}")
    return platform


def window_titled(pid, title):
    def found():
        return next((w for w in managed_windows(pid) if w.title.strip() == title), None)
    return pump_until(found, f"the window manager to hold the window {title!r}")


def check_no_maximise(window):
    if window.maximizable:
        raise Failure(f"the window manager offers to maximise {window.title!r}")


def check_warning_box(window, process, platform):
    if platform == "wayland" and os.environ["XDG_CURRENT_DESKTOP"] == "GNOME":
        # mutter tells no client where it puts another's Wayland windows.
        print("warning box: placed by mutter, its place not readable")
        return
    main_window = window_titled(process.pid, WINDOW_TITLE)
    check_no_maximise(main_window)
    type_text(window.expression, "A*B")
    press_action(window.calculate_button)
    box = pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT), "the warning box")
    # The box's title is not its accessible name on every Qt version: the other window.
    placed = pump_until(lambda: next((w for w in managed_windows(process.pid)
                                      if w.title.strip() != WINDOW_TITLE), None),
                        "the window manager to hold the warning box")
    check_no_maximise(placed)
    print(f"window {main_window}, warning box {placed}")
    # Window managers centre a box's frame on its window's frame (kwin, and the program's own
    # placement) or on the window's own area (mutter 48, which places boxes itself).
    box_x, box_y = placed.frame_centre()
    if not any(abs(box_x - x) <= CENTRE_TOLERANCE and abs(box_y - y) <= CENTRE_TOLERANCE
               for x, y in (main_window.frame_centre(), main_window.client_centre())):
        raise Failure(f"the warning box's centre ({box_x}, {box_y}) is not over the window's"
                      f" frame or area ({main_window.frame_centre()},"
                      f" {main_window.client_centre()})")
    press_action(find_required(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT) is None, "OK to close the warning box")
    print("warning box: centred over the window, no maximise")


def main():
    process = app = None
    try:
        switch_accessibility_on()
        process, app = start_program(sys.argv[1])
        check_one_application(process)
        window = Window(app)
        window.calculate("A'+B", "True")
        print("A'+B: True")
        platform = check_title_bar_route(process)
        check_warning_box(window, process, platform)
        end_with_end_button(app, process)
    except (Failure, subprocess.SubprocessError, GLib.Error) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if app is not None and process.poll() is None:
            dump(app)
        return 1
    finally:
        if process is not None:
            stop(process)
    print(f"gnome_plasma ({os.environ['XDG_CURRENT_DESKTOP']}): passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
