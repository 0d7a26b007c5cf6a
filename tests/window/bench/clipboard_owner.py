#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves a file's text as the clipboard, as the desktop application the text was copied from
does: through GTK's clipboard, which hands a long text over in pieces as large as the X server
takes. For the long-text benchmark: xsel hands it over 4,000 bytes at a time, and Qt 6.4 gives up
reading a transfer after about 5 seconds, so from xsel a text of some 40 million characters or
more never arrives.

Prints "serving" once it owns the clipboard. Serves until TERM, or until its standard input closes
(the benchmark that started it has gone).

Usage: clipboard_owner.py FILE
"""

import os
import signal
import sys

# GTK's accessibility bridge would start the accessibility bus where none runs, and put a second
# application on it where one does.
os.environ["NO_AT_BRIDGE"] = "1"

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(text, -1)
    del text
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, Gtk.main_quit)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_HUP | GLib.IO_ERR,
                      lambda *_: Gtk.main_quit())
    print("serving", flush=True)
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
