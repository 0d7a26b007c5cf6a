#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens on the accessibility bus for the events a screen reader follows, and takes each as it
comes, so that programs' accessibility bridges send them as they do for a screen reader: a bridge
sends only the events someone has registered for. For the long-text benchmark.

Prints "listening" once registered. Runs until TERM or INT, or until its standard input closes
(the benchmark that started it has gone). With --report, prints at the end how many events of each
kind came from which application.

Usage: screen_reader_listener.py [--report]
"""

import collections
import signal
import sys

import pyatspi
from gi.repository import GLib

# The events a screen reader such as Orca follows text, focus and windows by.
EVENTS = [
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:text-caret-moved",
    "object:text-selection-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:children-changed",
    "object:state-changed:focused",
    "window",
]


def main():
    report = "--report" in sys.argv[1:]
    counts = collections.Counter()

    def take(event):
        # Telling the application costs a call on the bus per event: only when asked to report.
        if report:
            application = event.host_application
            sender = (f"{application.name} (pid {application.get_process_id()})"
                      if application is not None else "?")
            size = len(event.any_data) if isinstance(event.any_data, str) else 0
            counts[(sender, event.type, size)] += 1

    pyatspi.Registry.registerEventListener(take, *EVENTS)
    loop = GLib.MainLoop()
    for ending in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, ending, loop.quit)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_HUP | GLib.IO_ERR,
                      lambda *_: loop.quit())
    print("listening", flush=True)
    loop.run()
    pyatspi.Registry.deregisterEventListener(take, *EVENTS)
    for (sender, kind, size), count in sorted(counts.items()):
        print(f"{count:6} {kind} from {sender}" + (f", {size} characters" if size else ""),
              file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
