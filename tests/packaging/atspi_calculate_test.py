#!/usr/bin/python3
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
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15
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


class Failure(Exception):
    pass


def pump_until(condition, what):
    """Dispatches bus events until condition() holds; fails after WAIT_SECONDS."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def result_text(result):
    # The name says what it is ("Result"); the result itself is its description.
    return result.description


def announces(event, result):
    if event.source != result:
        return False
    if event.type.startswith("object:announcement"):
        return True
    return event.detail1 == 1 and result.getRole() == pyatspi.ROLE_NOTIFICATION


def dump(accessible, depth=0):
    print("  " * depth + f"{accessible.getRoleName()} {accessible.name!r}", file=sys.stderr)
    for child in accessible:
        dump(child, depth + 1)


def press_action(accessible):
    action = accessible.queryAction()
    if action.nActions < 1:
        raise Failure(f"{accessible.name!r} offers no action")
    action.doAction(0)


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
        pump_until(lambda: result_text(result) == expected,
                   f"{expected!r} after {kind} {argument!r} (the label reads {result_text(result)!r})")
        pump_until(lambda: any(announces(event, result) for event in events),
                   f"the result label to announce {expected!r} (a shown notification or an"
                   " announcement; a changed description alone is not spoken)")
        print(f"{kind} {argument!r}: {expected}")


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    events = []
    pyatspi.Registry.registerEventListener(events.append, *ANNOUNCING_EVENTS)
    process = subprocess.Popen([program], env=environment)
    app = None
    try:
        app = pump_until(lambda: application_of(process.pid),
                         "the program on the accessibility bus")
        focus_window(process.pid)
        run_steps(app, events)
        # END rather than Esc: the accessibility bridge holds a copy of each key event until the
        # bus has seen it, and one still held when the program ends is reported as a leak.
        end = find(app, pyatspi.ROLE_PUSH_BUTTON, "End program")
        if end is None:
            raise Failure('no push button named "End program"')
        press_action(end)
        try:
            status = process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end on END") from None
        if status != 0:
            raise Failure(f"the program ended with status {status} after END")
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if app is not None and process.poll() is None:
            dump(app)
        return 1
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
