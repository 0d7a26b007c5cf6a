#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes a screenshot of the program in a GNOME or KDE Plasma session of
tests/desktop/private_compositor.sh: its window with the warning box open over it, each with the
title bar the desktop gives it. Under kwin the picture is kwin's own (its screenshot interface);
under mutter, which has none, the program is an X11 client (Qt before 6.8), and the picture is put
together from the X server's images of the window's and the box's frames, at their places.

Usage: tests/desktop/private_compositor.sh gnome|plasma \\
           tools/take_desktop_screenshot.py PROGRAM OUTPUT.png
"""

import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Gio, GLib
from Xlib import display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests",
                                "desktop"))
from atspi_support import (  # noqa: E402
    Window, end_with_end_button, find, find_required, press_action, pump_for, pump_until,
    stop, type_text)
import atspi_support  # noqa: E402
from compositor_windows import managed_windows  # noqa: E402

MARGIN = 24
BACKGROUND = "#5e5c64"


def start_program(program):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)
    process = subprocess.Popen([program])
    atspi_support.running_program = process
    app = pump_until(lambda: next(
        (a for a in pyatspi.Registry.getDesktop(0)
         if a is not None and a.get_process_id() == process.pid
         and find(a, pyatspi.ROLE_TEXT, "Expression")), None), "the program's window")
    return process, app


def kwin_picture(windows, output):
    """kwin's picture of the area around the windows."""
    frames = [w.frame for w in windows]
    left = min(x for x, _, _, _ in frames) - MARGIN
    top = min(y for _, y, _, _ in frames) - MARGIN
    width = int(max(x + w for x, _, w, _ in frames) + MARGIN - left)
    height = int(max(y + h for _, y, _, h in frames) + MARGIN - top)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reader, writer = os.pipe()
    fds = Gio.UnixFDList.new()
    fds.append(writer)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
        GLib.Variant("(iiuua{sv}h)", (int(left), int(top), width, height, {}, 0)),
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 30000, fds, None)
    os.close(writer)
    for copy in fds.steal_fds():  # the list's own copy, or the pipe never ends
        os.close(copy)
    with os.fdopen(reader, "rb") as pipe:
        data = pipe.read()
    (results,) = reply.unpack()
    stride = results["stride"]
    rows = [data[row * stride:row * stride + results["width"] * 4]
            for row in range(results["height"])]
    subprocess.run(["convert", "-size", f"{results['width']}x{results['height']}", "-depth", "8",
                    "bgra:-", "-alpha", "off", output], input=b"".join(rows), check=True)


def x11_picture(titles, output):
    """The frames of the X11 windows with these titles, put at their places."""
    screen = display.Display()
    frames = []
    for window_id in screen.screen().root.get_full_property(
            screen.intern_atom("_NET_CLIENT_LIST"), 0).value:
        client = screen.create_resource_object("window", window_id)
        if (client.get_wm_name() or "").strip() not in titles:
            continue
        frame = client.query_tree().parent
        origin = frame.translate_coords(screen.screen().root, 0, 0)
        frames.append((frame.id, -origin.x, -origin.y, frame.get_geometry()))
    # The main window first, the box above it.
    frames.sort(key=lambda f: -f[3].width * f[3].height)
    left = min(x for _, x, _, _ in frames) - MARGIN
    top = min(y for _, _, y, _ in frames) - MARGIN
    width = max(x + g.width for _, x, _, g in frames) + MARGIN - left
    height = max(y + g.height for _, _, y, g in frames) + MARGIN - top
    with tempfile.TemporaryDirectory() as scratch:
        command = ["convert", "-size", f"{width}x{height}", f"xc:{BACKGROUND}"]
        for frame_id, x, y, _ in frames:
            image = os.path.join(scratch, f"{frame_id}.png")
            subprocess.run(["import", "-window", str(frame_id), image], check=True)
            command += [image, "-geometry", f"+{x - left}+{y - top}", "-composite"]
        subprocess.run(command + [output], check=True)


def main():
    program, output = sys.argv[1], os.path.abspath(sys.argv[2])
    process, app = start_program(program)
    try:
        window = Window(app)
        type_text(window.expression, "A*B")
        press_action(window.calculate_button)
        box = pump_until(lambda: find(app, pyatspi.ROLE_ALERT), "the warning box")
        pump_for(1)  # both drawn
        if os.environ["XDG_CURRENT_DESKTOP"] == "KDE":
            kwin_picture(managed_windows(process.pid), output)
        else:
            x11_picture({"LUMIVAR v1.0", "LUMIVAR"}, output)  # the window and the box
        press_action(find_required(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        pump_until(lambda: find(app, pyatspi.ROLE_ALERT) is None, "the box to close")
        end_with_end_button(app, process)
    finally:
        stop(process)
    print(f"screenshot: {output}")


if __name__ == "__main__":
    main()
