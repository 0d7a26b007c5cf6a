#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the running program over the accessibility bus, as a screen reader or a voice-control
tool does: finds the controls by role and name, types into the expression box, chooses inputs
through the option buttons' own actions, presses F1 and reads the result label. It also listens
for the announcement of each result: the keyboard focus stays in the expression box, and screen
readers stay silent about a changed label away from the focus, so the result must come as a
notification that is shown, or as an announcement.

Usage (under an X server and a private session bus):
    atspi_calculate_test.py PROGRAM
"""

import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from atspi_support import (  # noqa: E402
    WAIT_SECONDS, Failure, dump, end_with_end_button, find, has_state, press_action, pump_until,
    result_value, start_program, stop, text_of)

KEYSYM_F1 = 0xFFBE

# Expression ABCD' is True only for A = B = C = 1 and D = 0. Starting from all inputs at 1, every
# step flips the result, so a stale result label fails the step, and every option button is used
# once: a button whose name says the wrong input or value gives the wrong result.
STEPS = [
    ("type", "ABCD'", "False"),
    ("choose", "D = 0", "True"),
    ("choose", "A = 0", "False"),
    ("choose", "A = 1", "True"),
    ("choose", "B = 0", "False"),
    ("choose", "B = 1", "True"),
    ("choose", "C = 0", "False"),
    ("choose", "C = 1", "True"),
    ("choose", "D = 1", "False"),
]

ANNOUNCING_EVENTS = ("object:state-changed:showing", "object:announcement")


def announces(event, result):
    if event.source != result:
        return False
    if event.type.startswith("object:announcement"):
        return True
    return event.detail1 == 1 and result.getRole() == pyatspi.ROLE_NOTIFICATION


def focus_window(pid):
    """Gives the program's window the input focus, the one job of a window manager that Xvfb
    lacks; a desktop does this for every new window."""
    subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(pid),
                    "--name", "LUMIVAR",
                    "windowfocus", "--sync"], check=True, timeout=WAIT_SECONDS)


def run_steps(app, events):
    expression = pump_until(lambda: find(app, pyatspi.ROLE_TEXT, "Expression"),
                            'a text box named "Expression"')
    result = (find(app, pyatspi.ROLE_NOTIFICATION, "Result")
              or find(app, pyatspi.ROLE_LABEL, "Result"))
    if result is None:
        raise Failure('no result label named "Result"')
    pump_until(lambda: has_state(expression, pyatspi.STATE_FOCUSED),
               "the keyboard focus in the expression box")

    typed = ""
    for kind, argument, expected in STEPS:
        if kind == "type":
            typed += argument
            pyatspi.Registry.generateKeyboardEvent(0, argument, pyatspi.KEY_STRING)
            pump_until(lambda: text_of(expression) == typed, f"the text {typed!r} in the box")
        else:
            button = find(app, pyatspi.ROLE_RADIO_BUTTON, argument)
            if button is None:
                raise Failure(f"no option button named {argument!r}")
            press_action(button)
            pump_until(lambda: has_state(button, pyatspi.STATE_CHECKED),
                       f"{argument!r} to be selected")

        events.clear()
        pyatspi.Registry.generateKeyboardEvent(KEYSYM_F1, None, pyatspi.KEY_SYM)
        pump_until(lambda: result_value(result) == expected,
                   f"{expected!r} after {kind} {argument!r} (the label reads {result_value(result)!r})")
        pump_until(lambda: any(announces(event, result) for event in events),
                   f"the result label to announce {expected!r} (a shown notification or an"
                   " announcement; a changed name alone is not spoken)")
        print(f"{kind} {argument!r}: {expected}")


def main():
    program = sys.argv[1]
    events = []
    pyatspi.Registry.registerEventListener(events.append, *ANNOUNCING_EVENTS)
    process = app = None
    try:
        process, app = start_program(program)
        focus_window(process.pid)
        run_steps(app, events)
        end_with_end_button(app, process)
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if app is not None and process.poll() is None:
            dump(app)
        return 1
    finally:
        if process is not None:
            stop(process)
    return 0


if __name__ == "__main__":
    sys.exit(main())
