# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Driving the program over the accessibility bus, as a screen reader or a voice-control tool
does, for the tests that start it on a private desktop: finding it and its controls, pressing
their actions, reading their texts, and ending it with END.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

WAIT_SECONDS = 15

# The program started by start_program: every wait fails at once when it has ended.
running_program = None


class Failure(Exception):
    pass


def pump_until(condition, what, seconds=WAIT_SECONDS):
    """Dispatches bus events until condition() holds and returns its value; fails after
    `seconds`, or at once when the running program has ended."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if running_program is not None and running_program.poll() is not None:
            raise Failure(f"the program ended with status {running_program.returncode} while"
                          f" waiting for {what}")
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def pump_for(seconds):
    """Dispatches bus events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def set_accessibility_switch(on):
    """Turns the desktop's accessibility switch (IsEnabled of org.a11y.Status) on or off, as
    starting or ending a screen reader does; starts the accessibility bus if it is not running."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", on))),
                  None, Gio.DBusCallFlags.NONE, WAIT_SECONDS * 1000, None)


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def find_required(root, role, name):
    """As find, but fails when there is none."""
    accessible = find(root, role, name)
    if accessible is None:
        raise Failure(f"no {role} named {name!r}")
    return accessible


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def result_value(label):
    """The result the result strip shows, from what screen readers read in it ("Result: True"),
    or "" while it shows none."""
    return text_of(label).removeprefix("Result: ")


def press_action(accessible):
    action = accessible.queryAction()
    if action.nActions < 1:
        raise Failure(f"{accessible.name!r} offers no action")
    action.doAction(0)


def type_text(expression, text):
    """Replaces the box's text, as dictation does: the old text goes, the new one is inserted.
    Works where no key can be synthesized, as on Wayland."""
    editable = expression.queryEditableText()
    editable.deleteText(0, expression.queryText().characterCount)
    editable.insertText(0, text, len(text))
    pump_until(lambda: text_of(expression) == text, f"the text {text!r} in the box")


class Window:
    """The controls of the program's window that a calculation uses."""

    def __init__(self, app):
        self.app = app
        self.expression = pump_until(lambda: find(app, pyatspi.ROLE_TEXT, "Expression"),
                                     'a text box named "Expression"')
        self.result = (find(app, pyatspi.ROLE_NOTIFICATION, "Result")
                       or find_required(app, pyatspi.ROLE_LABEL, "Result"))
        self.calculate_button = find_required(app, pyatspi.ROLE_PUSH_BUTTON, "Calculate")

    def result_text(self):
        return result_value(self.result)

    def calculate(self, text, expected):
        """Types the text, presses CALCULATE through its action and waits for the result."""
        type_text(self.expression, text)
        press_action(self.calculate_button)
        pump_until(lambda: self.result_text() == expected,
                   f"{expected!r} for {text!r} (the label reads {self.result_text()!r})")


def dump(accessible, depth=0):
    print("  " * depth + f"{accessible.getRoleName()} {accessible.name!r}", file=sys.stderr)
    for child in accessible:
        dump(child, depth + 1)


def application_with_window(pid):
    """The process's application that holds the program's window: a bridge loaded with a
    platform theme (GTK's, under GNOME) may put an empty one of the same process on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if (app is not None and app.get_process_id() == pid
                and find(app, pyatspi.ROLE_TEXT, "Expression")):
            return app
    return None


def start_program(program, stderr=None, bridge_forced=True, **environment):
    """Starts the program with the environment given added and waits for its window on the
    accessibility bus; returns the process and the application that holds the window. With
    bridge_forced, Qt's accessibility bridge is on whatever the desktop's switch says; without,
    the program starts as a launcher starts it and follows the switch. Every wait fails at once
    when it has ended, and end_with_end_button expects it to end with status 0."""
    global running_program
    if bridge_forced:
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    running_program = subprocess.Popen([program], stderr=stderr,
                                       env=dict(os.environ, **environment))
    process = running_program
    try:
        return process, pump_until(lambda: application_with_window(process.pid),
                                   "the program's window on the accessibility bus")
    except Failure:
        stop(process)
        raise


def end_with_end_button(app, process):
    """Presses END and expects the program to end with status 0."""
    # END rather than Esc: the accessibility bridge holds a copy of each key event until the bus
    # has seen it, and one still held when the program ends is reported as a leak.
    global running_program
    running_program = None
    press_action(find_required(app, pyatspi.ROLE_PUSH_BUTTON, "End program"))
    try:
        status = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end on END") from None
    if status != 0:
        raise Failure(f"the program ended with status {status} after END")


def stop(process):
    """Ends a program a failed test leaves running."""
    if process.poll() is None:
        process.kill()
        process.wait()
