# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a blind user meets it: the real Orca, headless on a private X desktop, with
real keys (xdotool), and Orca's debug log as the record of what it says. Checks that:

- an Orca started after the program hears it: the switch goes on, and F1's result is spoken;
- the key hint is spoken when the window opens, and again with "where am I" in the text box;
- F1 gives "True" and "False", spoken without moving the focus;
- the result and the substituted expression can be read again in flat review, with their
  meaning ("Result: False");
- the expression is spoken whole ("A*B", not "A*") when the focus comes back to it.

Every check runs, and every failure is reported at the end. `--skip NAME` leaves a check out.
Usage: orca_speech_test.py PROGRAM [--skip NAME]...   (under tests/desktop/private_desktop.sh)
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from private_orca import Failure, Orca, orca_lock  # noqa: E402
from x_keys import press  # noqa: E402

HINT = "F1= Calculate, F10= Info, ESC= End"
MAIN_TITLE = "^ LUMIVAR v1\\.0$"
END_BUTTON = ("276", "132")  # the middle of END, in the window's pixels
MAX_REVIEW_LINES = 10  # the window has four input rows, the text box, its label and the buttons
CHECKS = ("later-orca", "hint", "true-false", "flat-review", "hint-again", "whole-expression")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def type_expression(text):
    """Replaces the text box's text, as a user does: select all, type."""
    press("Control_L", "a")
    xdotool("type", "--delay", "30", text)


class Program:
    def __init__(self, path, folder):
        self.log = open(os.path.join(folder, "program.log"), "a")
        # Nothing forces the accessibility bridge on: the desktop's switch decides, as for a user.
        env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        self.process = subprocess.Popen([path], stdout=self.log, stderr=self.log, env=env)
        deadline = time.monotonic() + 30
        while not self.window():
            if self.process.poll() is not None:
                raise Failure(f"the program ended with status {self.process.returncode}")
            if time.monotonic() > deadline:
                raise Failure("the program's window did not appear")
            time.sleep(0.05)
        xdotool("windowfocus", "--sync", self.window())

    def close_box_with_escape(self):
        """Esc closes the box. Xvfb has no window manager to give the focus back to the window, so
        the test gives it, as a desktop's window manager does."""
        press("Escape")
        deadline = time.monotonic() + 10
        while len(self.windows(" LUMIVAR$")) > 0:
            if time.monotonic() > deadline:
                raise Failure("Esc did not close the box")
            time.sleep(0.05)
        xdotool("windowfocus", "--sync", self.window())

    def windows(self, title):
        return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                               str(self.process.pid), "--name", title],
                              capture_output=True, text=True).stdout.split()

    def window(self):
        found = self.windows(MAIN_TITLE)
        return found[0] if found else None

    def end(self):
        """Clicks END. A click rather than Esc: the accessibility bridge holds a copy of each key
        event until the bus has seen it, and one still held at the end is reported as a leak."""
        if self.process.poll() is None:
            xdotool("mousemove", "--window", self.window(), *END_BUTTON, "click", "1")
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise Failure("the program did not end on END") from None


class Checks:
    def __init__(self, skipped):
        self.skipped = skipped
        self.failures = []

    def check(self, name, ok, message):
        if name in self.skipped:
            print(f"skipped: {name}")
        elif ok:
            print(f"ok: {name}")
        else:
            print(f"FAILED: {name}: {message}")
            self.failures.append(name)


def heard(said, text):
    return any(text in utterance for utterance in said)


def step(orca, what, action, until=None, seconds=10):
    """Does `action`, waits for Orca to say something `until` accepts (or, without `until`, to
    fall quiet), and returns all it said; prints it for the test's log."""
    since = orca.mark()
    action()
    try:
        if until is not None:
            orca.wait_for_speech(until, what, since, seconds)
    except Failure as failure:
        print(f"  ({failure})")
    said = orca.settle(since)
    print(f"{what}: {said!r}")
    return said


def held_step(orca, what, keys, acted):
    """Like step(), with `keys` held down until Orca has said what `acted` accepts. Orca 51 keeps
    its place in flat review only while each review key's release comes after Orca has acted on
    its press; on a loaded machine Orca lags, a release that comes first makes it start the review
    again at the focus, and every step reads the same line."""
    since = orca.mark()

    def hold():
        if not press(*keys, held_until=lambda: acted(orca.spoken(since))):
            print(f"  (Orca did not act on {what} while the keys were down)")

    return step(orca, what, hold)


def activate_accessibility_bus():
    """Starts the session's accessibility bus with its switch off, as a desktop has it before a
    screen reader is turned on."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                   check=True, stdout=subprocess.DEVNULL)


def run(program_path, folder, checks):
    orca = Orca(folder)
    try:
        # An Orca started after the program: the program comes onto the bus without a restart.
        activate_accessibility_bus()
        program = Program(program_path, folder)
        type_expression("AB")
        since = orca.mark()
        orca.start()
        try:
            orca.wait_for_speech(lambda s: heard(s, "Expression"), "the window", since)
        except Failure as failure:
            print(f"  ({failure})")
        window = orca.settle(since)
        print(f"Orca started later: {window!r}")
        said = step(orca, "F1 after Orca started later", lambda: press("F1"),
                    until=lambda s: heard(s, "True"))
        # Orca 43 presents the focused text box; newer ones the window's title only.
        checks.check("later-orca",
                     (heard(window, "Expression") or heard(window, "LUMIVAR")) and
                     heard(said, "True"),
                     f"an Orca started after the program did not hear it: {window!r}, then"
                     f" {said!r} for F1")
        program.end()

        # The window opens while Orca runs.
        since = orca.mark()
        program = Program(program_path, folder)
        opening = orca.wait_for_speech(lambda s: heard(s, "Expression"), "the text box", since,
                                       seconds=20) and orca.settle(since)
        print(f"window opened: {opening!r}")
        checks.check("hint", heard(opening, HINT), f"the key hint was not spoken: {opening!r}")

        type_expression("AB")
        true = step(orca, "AB, F1", lambda: press("F1"),
                    until=lambda s: heard(s, "True"))
        type_expression("AB'")
        false = step(orca, "AB', F1", lambda: press("F1"),
                     until=lambda s: heard(s, "False"))
        checks.check("true-false", heard(true, "True") and heard(false, "False"),
                     f"F1 said {true!r} and {false!r}")

        # Flat review, line by line from the top of the window down until both values are heard.
        # How many lines the window makes is Orca's choice: Orca 51 puts the text box, whose
        # middle lies between two input rows, on a line of its own.
        def both_heard(said):
            return heard(said, "Result: False") and heard(said, "Substituted expression: 10")

        review = held_step(orca, "flat review on", ["KP_Subtract"],
                           lambda s: any("flat review" in u.lower() for u in s))
        # Newer Orcas say their own key, "insert", before the line.
        review += held_step(orca, "flat review, top line", ["Insert", "KP_Home"],
                            lambda s: any(u.strip() != "insert" for u in s))
        for number in range(2, MAX_REVIEW_LINES + 1):
            if both_heard(review):
                break
            review += held_step(orca, f"flat review, line {number}", ["KP_Page_Up"], bool)
        step(orca, "flat review off", lambda: press("KP_Subtract"))
        checks.check("flat-review", both_heard(review),
                     f"flat review did not give the result and the substituted expression"
                     f" with their meaning: {review!r}")
        focus = step(orca, "where am I", lambda: press("KP_Enter"),
                     until=lambda s: heard(s, "Expression"))
        checks.check("hint-again", heard(focus, HINT), f"where am I gave no key hint: {focus!r}")

        # The expression read whole when the focus comes back to it from the warning box.
        type_expression("A*B")
        step(orca, "A*B, F1", lambda: press("F1"), until=lambda s: heard(s, "Syntax"))
        back = step(orca, "warning box closed", lambda: program.close_box_with_escape(),
                    until=lambda s: heard(s, "Expression"))
        checks.check("whole-expression", heard(back, "A*B"),
                     f"the expression was not read whole: {back!r}")
        program.end()
    finally:
        orca.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--skip", action="append", default=[], choices=CHECKS)
    args = parser.parse_args()
    checks = Checks(set(args.skip))
    with tempfile.TemporaryDirectory() as folder, orca_lock():
        try:
            run(os.path.realpath(args.program), folder, checks)
        except Failure as failure:
            print(f"FAILED: {failure}")
            with open(os.path.join(folder, "orca.err")) as err:
                sys.stdout.write(err.read()[-3000:])
            return 1
    if checks.failures:
        print(f"orca_speech: failed: {', '.join(checks.failures)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
