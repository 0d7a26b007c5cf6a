#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks an X window to close, as a window manager's close button does: a WM_DELETE_WINDOW
message, which the program may act on like any other close.

Usage: close_window.py WINDOW_ID
"""

import sys

from Xlib import X, display
from Xlib.protocol import event


def main():
    screen = display.Display()
    window = screen.create_resource_object("window", int(sys.argv[1], 0))
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])
    )
    window.send_event(message)
    # A round trip: flush() alone may return with the request still unsent, and it would then go
    # with the connection when the script ends.
    screen.sync()


if __name__ == "__main__":
    main()
