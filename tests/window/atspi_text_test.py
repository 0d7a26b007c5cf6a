#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the expression box over the accessibility bus the way a screen reader builds its spoken
line: the text attribute runs and the line at several places, the end of the text included. Each
place must lie in a run that covers the whole text, and the line there must be the whole text,
or a reader speaks "A*B" as "A*". Also checks the events readers follow: the text changed (of a
long change, only its start), the caret moved, the selection changed.

Usage: atspi_text_test.py PROGRAM   (under tests/desktop/private_desktop.sh)
"""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from atspi_support import (  # noqa: E402
    Failure, Window, dump, end_with_end_button, pump_for, pump_until, start_program, stop,
    type_text)

TEXTS = ["A*B", "AB'", "A'+BC'D(A+C')"]


def check_runs_and_lines(expression, content):
    text = expression.queryText()
    for offset in range(len(content) + 1):
        attributes, start, end = text.getAttributeRun(offset, False)
        if (start, end) != (0, len(content)):
            raise Failure(f"{content!r}: the attribute run at {offset} is {start}-{end}")
        if not any(attribute.startswith("family-name:") or attribute.startswith("font-family:")
                   for attribute in attributes):
            raise Failure(f"{content!r}: the run at {offset} names no face: {attributes}")
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if (line, start, end) != (content, 0, len(content)):
            raise Failure(f"{content!r}: the line at {offset} is {line!r}, {start}-{end}")
    print(f"{content}: one run and one line of the whole text at each of its"
          f" {len(content) + 1} places")


def check_events(expression):
    seen = []

    def record(event):
        if event.source == expression:
            seen.append((event.type, event.detail1, event.detail2, event.any_data))

    kinds = ["object:text-changed:insert", "object:text-changed:delete",
             "object:text-caret-moved", "object:text-selection-changed"]
    type_text(expression, "A*B")
    pyatspi.Registry.registerEventListener(record, *kinds)
    pump_for(0.5)  # the program learns of the listener
    try:
        type_text(expression, "A+B")
        pump_until(lambda: any(kind == "object:text-changed:insert" and data == "A+B"
                               for kind, _, _, data in seen), "the insertion of 'A+B'")
        pump_until(lambda: any(kind == "object:text-changed:delete" for kind, *_ in seen),
                   "the old text's deletion")
        expression.queryText().setCaretOffset(1)
        pump_until(lambda: ("object:text-caret-moved", 1) in [event[:2] for event in seen],
                   "the caret moved to 1")
        expression.queryText().setSelection(0, 0, 2)
        pump_until(lambda: any(kind == "object:text-selection-changed" for kind, *_ in seen),
                   "the selection changed")
        check_long_change_events(expression, seen)
    finally:
        pyatspi.Registry.deregisterEventListener(record, *kinds)
    print("events: text inserted and deleted, caret moved, selection changed; of a long text,"
          f" its first {LONGEST_ANNOUNCED} characters")


# A screen reader is told the start of a long change, never tens of megabytes in one event.
LONGEST_ANNOUNCED = 32767


def check_long_change_events(expression, seen):
    long_text = "A+" * 50000
    for text, kind in [(long_text, "object:text-changed:insert"),
                       ("A", "object:text-changed:delete")]:
        seen.clear()
        type_text(expression, text)
        pump_until(lambda: any(event[0] == kind for event in seen), kind)
        changes = [event[1:] for event in seen if event[0] == kind]
        expected = [(0, LONGEST_ANNOUNCED, long_text[:LONGEST_ANNOUNCED])]
        if changes != expected:
            raise Failure(f"{kind} of the long text: {[(a, b, len(c)) for a, b, c in changes]}"
                          f", not {[(a, b, len(c)) for a, b, c in expected]}")


def main():
    process = app = None
    try:
        process, app = start_program(sys.argv[1])
        window = Window(app)
        for content in TEXTS:
            type_text(window.expression, content)
            check_runs_and_lines(window.expression, content)
        type_text(window.expression, "")
        check_runs_and_lines(window.expression, "")
        check_events(window.expression)
        end_with_end_button(app, process)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if app is not None and process.poll() is None:
            dump(app)
        return 1
    finally:
        if process is not None:
            stop(process)
    print("atspi_text: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
