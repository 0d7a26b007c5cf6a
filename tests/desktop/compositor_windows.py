# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A program's windows as the window manager holds them: title, place and size on the screen,
and whether maximising is offered. X11 clients are read from the X server, through the
properties the window manager keeps (_NET_CLIENT_LIST, _NET_WM_ALLOWED_ACTIONS); kwin's Wayland
and X11 clients alike through a kwin script, whose printed lines go to kwin's log.
"""

import json
import os
import tempfile
import time
from dataclasses import dataclass

from gi.repository import Gio, GLib
from Xlib import X, display


@dataclass
class ManagedWindow:
    title: str
    frame: tuple  # x, y, width, height on the screen, title bar included
    client: tuple  # the same for the program's own area
    maximizable: bool
    minimizable: bool
    closeable: bool
    decorated: bool  # a title bar and border drawn around the program's own area

    def frame_centre(self):
        return centre(self.frame)

    def client_centre(self):
        return centre(self.client)


def centre(rectangle):
    x, y, width, height = rectangle
    return (x + width / 2, y + height / 2)


def x11_windows(pid):
    """The program's mapped X11 windows."""
    screen = display.Display()
    try:
        root = screen.screen().root

        def atom(name):
            return screen.intern_atom(name)

        clients = root.get_full_property(atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        maximise = {atom("_NET_WM_ACTION_MAXIMIZE_HORZ"), atom("_NET_WM_ACTION_MAXIMIZE_VERT")}
        minimise, close = atom("_NET_WM_ACTION_MINIMIZE"), atom("_NET_WM_ACTION_CLOSE")
        found = []
        for window_id in clients.value if clients else []:
            window = screen.create_resource_object("window", window_id)
            owner = window.get_full_property(atom("_NET_WM_PID"), X.AnyPropertyType)
            if not owner or owner.value[0] != pid:
                continue
            if window.get_attributes().map_state != X.IsViewable:
                continue
            name = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
            actions = window.get_full_property(atom("_NET_WM_ALLOWED_ACTIONS"), X.AnyPropertyType)
            extents = window.get_full_property(atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
            left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
            geometry = window.get_geometry()
            origin = window.translate_coords(root, 0, 0)
            x, y = -origin.x, -origin.y
            allowed = set(actions.value) if actions else set()
            found.append(ManagedWindow(
                title=name.value.decode() if name else "",
                frame=(x - left, y - top, geometry.width + left + right,
                       geometry.height + top + bottom),
                client=(x, y, geometry.width, geometry.height),
                maximizable=bool(maximise & allowed),
                minimizable=minimise in allowed,
                closeable=close in allowed,
                decorated=top > 0))
        return found
    finally:
        screen.close()


# kwin 6 lists its windows with windowList(), kwin 5 with clientList().
KWIN_SCRIPT = """
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
  if (w.pid !== %(pid)d) continue;
  const f = w.frameGeometry, c = w.clientGeometry || f;  // kwin 5 scripts see frames only
  print("%(marker)s " + JSON.stringify({title: w.caption, frame: [f.x, f.y, f.width, f.height],
                                       client: [c.x, c.y, c.width, c.height],
                                       maximizable: w.maximizable, minimizable: w.minimizable,
                                       closeable: w.closeable, decorated: !w.noBorder}));
}
print("%(marker)s end");
"""


def _kwin_call(bus, path, interface, method, parameters, reply_type):
    return bus.call_sync("org.kde.KWin", path, interface, method, parameters,
                         GLib.VariantType(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def _run_kwin_script(bus, script_id):
    # kwin 5 puts a loaded script at /N, kwin 6 at /Scripting/ScriptN.
    for path in (f"/Scripting/Script{script_id}", f"/{script_id}"):
        try:
            _kwin_call(bus, path, "org.kde.kwin.Script", "run", None, None)
            return
        except GLib.Error as error:
            if "UnknownObject" not in str(error):
                raise
    raise RuntimeError(f"kwin has no script {script_id}")


def kwin_windows(pid, kwin_log, seconds=10):
    """The program's windows as kwin sees them, read with a kwin script; their frames' place
    and size. kwin must print its scripts' messages to kwin_log."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    marker = f"lumivar-windows-{time.monotonic_ns()}"
    with tempfile.NamedTemporaryFile("w", suffix=".js") as script:
        script.write(KWIN_SCRIPT % {"pid": pid, "marker": marker})
        script.flush()
        (script_id,) = _kwin_call(bus, "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                  GLib.Variant("(ss)", (script.name, marker)), "(i)")
        try:
            _run_kwin_script(bus, script_id)
            deadline = time.monotonic() + seconds
            while True:
                with open(kwin_log, encoding="utf-8", errors="replace") as log:
                    lines = [line.split(marker, 1)[1].strip()
                             for line in log if marker in line]
                if "end" in lines:
                    return [ManagedWindow(**{key: tuple(value) if isinstance(value, list)
                                             else value
                                             for key, value in json.loads(line).items()})
                            for line in lines if line != "end"]
                if time.monotonic() > deadline:
                    raise TimeoutError("kwin printed nothing for its script")
                time.sleep(0.05)
        finally:
            _kwin_call(bus, "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                       GLib.Variant("(s)", (marker,)), "(b)")


def managed_windows(pid):
    """The program's windows: X11 clients from the X server, which also tells their own area
    (kwin 5's scripts see frames only); Wayland clients from kwin where the session is kwin's."""
    found = x11_windows(pid)
    if not found and os.environ.get("XDG_CURRENT_DESKTOP") == "KDE":
        return kwin_windows(pid, os.environ["LUMIVAR_COMPOSITOR_LOG"])
    return found
