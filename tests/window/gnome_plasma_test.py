#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the program in a GNOME (mutter) or KDE Plasma (kwin) Wayland session of
tests/desktop/private_compositor.sh, started as a launcher there starts it: no Qt variable set,
the desktop's session variables, accessibility switched on through the bus as a screen reader
does. Checks:
- the title bar: the program loads no decoration of Qt's own (the fallback bar, "bradient");
  under GNOME the program draws through Xwayland (Qt before 6.8) or with Qt's GNOME decoration
  ("adwaita"); under Plasma it loads Plasma's platform theme and Breeze where they are built for
  its Qt; the window manager offers close and no maximise for the window;
- the warning box is the program's own and the only one (no platform theme's message dialog in
  its place), an ordinary framed dialog: decorated (a title bar beyond its own area, as
  the window manager tells, or as the program sets its Wayland window geometry), with close and
  neither minimise nor maximise;
- exactly one application of the program on the accessibility bus, the real one (GTK's bridge,
  loaded with Qt's GTK platform theme under GNOME, would add an empty one);
- a calculation over the accessibility bus;
- the warning box opens centred over the window, where the window manager tells its place
  (mutter tells no client where it puts a Wayland client's windows).
Run as a launcher starts it, and with QT_QPA_PLATFORM=xcb, as a user who chose X11 starts it.

Usage: gnome_plasma_test.py PROGRAM   (under tests/desktop/private_compositor.sh)
"""

import os
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from atspi_support import (  # noqa: E402
    Failure, Window, dump, end_with_end_button, find, find_required, press_action, pump_for,
    pump_until, set_accessibility_switch, start_program, stop, type_text)
from compositor_windows import managed_windows  # noqa: E402

WINDOW_TITLE = "LUMIVAR v1.0"
# The box's centre may sit this far from the window's: halves of odd sizes round down.
CENTRE_TOLERANCE = 2


def applications_of(pid):
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]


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


# Plasma's look as its login gives it to Qt programs, where built for the program's Qt.
PLASMA_LOOK = ("KDEPlasmaPlatformTheme6.so", "breeze6.so")


def qt_plugins_installed(names):
    plugin_dir = subprocess.run(["/usr/lib/qt6/bin/qtpaths6", "--query", "QT_INSTALL_PLUGINS"],
                                capture_output=True, text=True, check=True).stdout.strip()
    present = {name for _, _, files in os.walk(plugin_dir) for name in files}
    return [name for name in names if name in present]


def check_title_bar_route(process):
    plugins = loaded_plugins(process.pid)
    if os.environ["XDG_CURRENT_DESKTOP"] == "KDE":
        missing = [p for p in qt_plugins_installed(PLASMA_LOOK) if p not in plugins]
        if missing:
            raise Failure(f"under Plasma the program did not load {missing}")
        print(f"Plasma's look: {sorted(p for p in plugins if p in PLASMA_LOOK) or 'not built for this Qt'}")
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


def check_frame(window, minimise_offered):
    """The frame the window manager gives: a title bar with close, no maximise, and minimise
    only where it is offered (None: as the window manager's own rule has it)."""
    faults = []
    if not window.decorated:
        faults.append("no title bar")
    if not window.closeable:
        faults.append("no close")
    if window.maximizable:
        faults.append("maximise")
    if minimise_offered is not None and window.minimizable != minimise_offered:
        faults.append("minimise" if window.minimizable else "no minimise")
    if faults:
        raise Failure(f"{window.title!r} is framed with {', '.join(faults)}")


def wayland_window_geometries(messages):
    """Each titled Wayland window's last window geometry (width, height), as the program set it
    in its Wayland messages (objects written name@id, or name#id from libwayland 1.23 on): the
    part of its surface that is the window, title bar included."""
    toplevel_of, title_of, geometries = {}, {}, {}
    with open(messages, encoding="utf-8", errors="replace") as log:
        for line in log:
            if match := re.search(r"xdg_surface[@#](\d+)\.get_toplevel\(new id xdg_toplevel[@#](\d+)",
                                  line):
                toplevel_of[match[1]] = match[2]
            elif match := re.search(r"xdg_toplevel[@#](\d+)\.set_title\(\"(.*)\"\)", line):
                title_of[match[1]] = match[2]
            elif match := re.search(r"xdg_surface[@#](\d+)\.set_window_geometry\("
                                    r"-?\d+, -?\d+, (\d+), (\d+)\)", line):
                title = title_of.get(toplevel_of.get(match[1]))
                if title is not None:
                    geometries[title.strip()] = (int(match[2]), int(match[3]))
    return geometries


def check_box_drawn_framed(box, messages):
    """Under GNOME on Wayland, where the program draws its own title bars and mutter tells no
    client about another's windows: the box's window geometry holds a title bar above its area."""
    width, height = box.queryComponent().getSize()
    geometry = pump_until(lambda: wayland_window_geometries(messages).get("LUMIVAR"),
                          "the warning box's window geometry")
    if geometry[1] <= height or geometry[0] < width:
        raise Failure(f"the warning box's window is {geometry[0]}x{geometry[1]}, its own area"
                      f" {width}x{height}: no title bar")
    print(f"warning box: window geometry {geometry[0]}x{geometry[1]} around its {width}x{height}")


def check_warning_box(window, process, platform, messages):
    gnome_wayland = platform == "wayland" and os.environ["XDG_CURRENT_DESKTOP"] == "GNOME"
    if not gnome_wayland:
        main_window = window_titled(process.pid, WINDOW_TITLE)
        check_frame(main_window, minimise_offered=True)
    type_text(window.expression, "A*B")
    press_action(window.calculate_button)
    box = pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT), "the warning box")
    # One box: a platform theme's own message dialog shown in its place would be a second alert.
    pump_for(0.5)
    alerts = pyatspi.findAllDescendants(window.app, lambda a: a.getRole() == pyatspi.ROLE_ALERT)
    if len(alerts) != 1:
        raise Failure(f"{len(alerts)} alerts on the accessibility bus, not the one warning box")
    if gnome_wayland:
        # mutter tells no client where it puts another's Wayland windows.
        check_box_drawn_framed(box, messages)
        close_box(window, box)
        return
    # The box's title is not its accessible name on every Qt version: the other window.
    placed = pump_until(lambda: next((w for w in managed_windows(process.pid)
                                      if w.title.strip() != WINDOW_TITLE), None),
                        "the window manager to hold the warning box")
    # kwin offers minimise for every dialog, whatever it asks, and minimises its window with it.
    check_frame(placed, minimise_offered=None if os.environ["XDG_CURRENT_DESKTOP"] == "KDE"
                else False)
    print(f"window {main_window}, warning box {placed}")
    # Window managers centre a box's frame on its window's frame (kwin, and the program's own
    # placement) or on the window's own area (mutter 48, which places boxes itself).
    box_x, box_y = placed.frame_centre()
    if not any(abs(box_x - x) <= CENTRE_TOLERANCE and abs(box_y - y) <= CENTRE_TOLERANCE
               for x, y in (main_window.frame_centre(), main_window.client_centre())):
        raise Failure(f"the warning box's centre ({box_x}, {box_y}) is not over the window's"
                      f" frame or area ({main_window.frame_centre()},"
                      f" {main_window.client_centre()})")
    close_box(window, box)
    print("warning box: framed with close and no maximise, centred over the window")


def close_box(window, box):
    press_action(find_required(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    pump_until(lambda: find(window.app, pyatspi.ROLE_ALERT) is None, "OK to close the warning box")


def main():
    process = app = None
    messages = tempfile.NamedTemporaryFile(prefix="wayland-messages-")
    try:
        set_accessibility_switch(True)  # as a screen reader does when it starts
        # As a launcher starts it, its Wayland messages kept to read its windows' geometry.
        process, app = start_program(sys.argv[1], stderr=messages, bridge_forced=False,
                                     WAYLAND_DEBUG="client")
        check_one_application(process)
        window = Window(app)
        window.calculate("A'+B", "True")
        print("A'+B: True")
        platform = check_title_bar_route(process)
        check_warning_box(window, process, platform, messages.name)
        end_with_end_button(app, process)
    except (Failure, subprocess.SubprocessError, GLib.Error) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if app is not None and process.poll() is None:
            dump(app)
        return 1
    finally:
        if process is not None:
            stop(process)
        messages.close()
    print(f"gnome_plasma ({os.environ['XDG_CURRENT_DESKTOP']}): passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
