# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a blind user meets it: the real Orca of the release, headless on a private X
desktop, with real keys, and Orca's debug log as the record of everything it says.

Each step (an Orca started after the program, the window opening, typing, F1, Tab through the
controls, flat review, where am I, the two boxes and their closing) is checked against a table of
exactly what Orca says for it, utterance by utterance: nothing doubled, nothing missing, nothing
else. Where Orca versions word a step differently, the step has a row per version; the row of the
newest version not newer than the running Orca applies. Every step runs, and every failure is
reported at the end.
Usage: orca_speech_test.py PROGRAM [--keep FOLDER]   (under tests/desktop/private_desktop.sh)
"""

import argparse
import contextlib
import itertools
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from private_orca import Failure, Orca, orca_lock  # noqa: E402
from x_keys import press  # noqa: E402

HINT = "F1= Calculate, F10= Info, ESC= End."
MAIN_TITLE = "^ LUMIVAR v1\\.0$"
END_BUTTON = ("276", "132")  # the middle of END, in the window's pixels
MAX_REVIEW_LINES = 10  # the window has four input rows, the text box, its label and the buttons
TABS_ROUND_THE_WINDOW = 7  # the text box, the two buttons, one option per input, the text box
INFO = """This program is a simple LUMIVAR.

EXPRESSION ELEMENTS:
A, B, C, D are inputs (variables)
A', B', C', D' are inverses of A,B,C,D
+ is OR operand
"(" and ")" are valid parenthesis characters

EXAMPLE:
A'+BC'D(A+C')+AB(C'+D') is a valid expression

NOTE:
Invalid expression characters cause a SYNTAX ERROR message."""
# The window's title and kind, as each Orca says it when the window becomes active.
WINDOW = {43: " LUMIVAR v1.0 frame.", 48: " LUMIVAR v1.0 frame", 51: " LUMIVAR v1.0"}


def text_box(version, text, selected=False):
    """The text box as it gains the focus: its name, its text (all of it selected, reached by
    Tab), the key hint. Orcas before 51 end a name, and a text that ends in a letter or is
    selected, with a full stop."""
    if selected:
        text += " selected"
    if version >= 51:
        return ["Expression text", text, HINT.rstrip(".")]
    return ["Expression text.", text + "." if text[-1].isalpha() else text, HINT]


REVIEW_LINES = [
    "A = selected A = 1 not selected A = 0", "AB'", "B = selected B = 1 not selected B = 0",
    "Substituted expression: 10", "C = selected C = 1 not selected C = 0",
    "D = selected D = 1 not selected D = 0 Calculate End program Result: False",
]


class Echoed:
    """What Orca says for a key the program answers: its echo of the key, and the answer in
    parts, each the words of one event of the program's. Orca echoes a key as the accessibility
    registry hands it over, and the program gets the key once Orca has taken it or the wait for
    Orca has timed out; Orca speaks the program's events one by one from its queue when idle.
    On a loaded machine the program can answer before Orca has been handed the key, so the echo
    comes before the answer, or after any of its parts; the parts keep their order, whole."""

    def __init__(self, key, *parts):
        self.key = key
        self.parts = parts

    def orders(self):
        for at in range(len(self.parts) + 1):
            yield [*(s for part in self.parts[:at] for s in part), self.key,
                   *(s for part in self.parts[at:] for s in part)]


def orders(row):
    """Every order of the utterances of a table's row that Orca's design allows, the echoes of
    keys first in the first."""
    choices = [list(item.orders()) if isinstance(item, Echoed) else [[item]] for item in row]
    return [[s for chosen in combination for s in chosen]
            for combination in itertools.product(*choices)]


# What Orca says in each step, by the first Orca version that says it so. Utterances are compared
# without trailing blanks (Orca 43 ends each key's name with one), which no one hears.
SPEECH = {
    "Orca started later": {
        43: ["Screen reader on.", WINDOW[43], *text_box(43, "AB")],
        48: ["Screen reader on.", WINDOW[48], *text_box(48, "AB")],
        51: ["Screen reader on.", WINDOW[51], *text_box(51, "AB")],
    },
    "F1, Orca started later": {
        43: [Echoed("F1", ["notification Result: True."])],
        48: [Echoed("F1", ["notification", "Result: True"])],
    },
    "the window opens": {
        43: [WINDOW[43], "Expression text.", HINT],
        48: [WINDOW[48], "Expression text.", HINT],
        51: [WINDOW[51], "Expression text", HINT.rstrip(".")],
    },
    "typing AB'": {
        43: ["left shift", "A", "left shift", "B", "apostrophe"],
        48: ["left shift", "A", "left shift", "B", "'"],
    },
    "F1": {
        43: [Echoed("F1", ["notification Result: False."])],
        48: [Echoed("F1", ["notification", "Result: False"])],
    },
    "Tab round the window": {
        43: [Echoed("tab", ["Calculate push button."]), Echoed("tab", ["End program push button."]),
             *[Echoed("tab", [f"{row} = 1.", "selected radio button"]) for row in "ABCD"],
             Echoed("tab", text_box(43, "AB'", selected=True))],
        48: [Echoed("tab", ["Calculate button."]), Echoed("tab", ["End program button."]),
             *[Echoed("tab", [f"{row} = 1 selected radio button."]) for row in "ABCD"],
             Echoed("tab", text_box(48, "AB'", selected=True))],
        # Orca 51 adds the key that presses a button.
        51: [Echoed("tab", ["Calculate button", "Enter"]),
             Echoed("tab", ["End program button", "Enter"]),
             *[Echoed("tab", [f"{row} = 1 selected radio button"]) for row in "ABCD"],
             Echoed("tab", text_box(51, "AB'", selected=True))],
    },
    "End": {
        43: ["Text unselected."],
    },
    "flat review": {
        43: ["dash", "Entering flat review.", "AB'", *REVIEW_LINES, "dash",
             "Leaving flat review."],
        48: ["Entering flat review.", "AB'", "insert", *REVIEW_LINES, "Leaving flat review."],
        51: ["-", "Entering flat review.", "AB'", "insert", WINDOW[51], *REVIEW_LINES, "-",
             "Leaving flat review."],
    },
    "where am I": {
        43: ["return", *text_box(43, "AB'")],
        48: text_box(48, "AB'"),
        51: ["enter", *text_box(51, "AB'")],
    },
    "typing *": {
        43: ["left shift", "star"],
        48: ["left shift", "*"],
    },
    # A box's title and text are the words of its window's activation, its button those of the
    # button's focus.
    "F1, the warning box": {
        43: [Echoed("F1", ["alert  LUMIVAR.", "Syntax error in the Boolean Expression !"],
                    ["OK push button."])],
        48: [Echoed("F1", ["alert  LUMIVAR.", "Syntax error in the Boolean Expression !"],
                    ["OK button."])],
        51: [Echoed("F1", ["alert  LUMIVAR", "Syntax error in the Boolean Expression !"],
                    ["OK button", "Enter"])],
    },
    "the warning box closed with Return": {
        version: [Echoed("return", [WINDOW[version]], text_box(version, "AB'*"))]
        for version in WINDOW
    },
    "F10, the information box": {
        43: [Echoed("F10", ["alert LUMIVAR 1.0 - Boolean expression calculator.", INFO],
                    ["OK push button."])],
        48: [Echoed("F10", ["alert LUMIVAR 1.0 - Boolean expression calculator.", INFO],
                    ["OK button."])],
        51: [Echoed("F10", ["alert LUMIVAR 1.0 - Boolean expression calculator", INFO],
                    ["OK button", "Enter"])],
    },
    "the information box closed with Esc": {
        version: [Echoed("escape", [WINDOW[version]], text_box(version, "AB'*"))]
        for version in WINDOW
    },
}


def orca_version():
    """The running Orca's major version, from `orca --version` ("Orca 48.1")."""
    printed = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.", printed)
    if not found:
        raise Failure(f"cannot tell Orca's version from {printed!r}")
    return int(found.group(1))


def expected_speech(step, version):
    rows = SPEECH[step]
    usable = [row for row in rows if row <= version] or [min(rows)]
    return rows[max(usable)]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def clear_and_type(text):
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

    def close_box(self, key):
        """The key closes the box. Xvfb has no window manager to give the focus back to the
        window, so the test gives it, as a desktop's window manager does."""
        press(key)
        deadline = time.monotonic() + 10
        while len(self.windows(" LUMIVAR$")) > 0:
            if time.monotonic() > deadline:
                raise Failure(f"{key} did not close the box")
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
        """Clicks END, which ends the program with status 0. A click rather than Esc: the
        accessibility bridge holds a copy of each key event until the bus has seen it, and one
        still held at the end is reported as a leak."""
        if self.process.poll() is None:
            xdotool("mousemove", "--window", self.window(), *END_BUTTON, "click", "1")
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise Failure("the program did not end on END") from None
        if self.process.returncode != 0:
            raise Failure(f"the program ended with status {self.process.returncode} after END;"
                          f" its output ends:\n{self.output_end()}")

    def output_end(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            return log.read()[-3000:]


class Steps:
    """Runs the steps with one Orca and compares what it says in each with its table."""

    def __init__(self, orca, version):
        self.orca = orca
        self.version = version
        self.failures = []

    def check(self, step, said):
        said = [utterance.rstrip() for utterance in said]
        allowed = orders(expected_speech(step, self.version))
        if said in allowed:
            print(f"ok: {step}: {said!r}")
        else:
            print(f"FAILED: {step}:\n  Orca {self.version} said {said!r}\n"
                  f"  expected  {allowed[0]!r}")
            if len(allowed) > 1:
                print(f"  or one of {len(allowed) - 1} orders with a key's echo later")
            self.failures.append(step)

    def run(self, step, *actions, seconds=20):
        """Does each action in turn, letting Orca fall quiet after each, and checks all Orca said.
        On a loaded machine Orca may pause for longer than a quiet spell within a step, so it waits
        first for as many utterances as the step's row holds."""
        since = self.orca.mark()
        for action in actions:
            before = self.orca.mark()
            action()
            self.orca.settle(before)
        expected = len(orders(expected_speech(step, self.version))[0])
        try:
            self.orca.wait_for_speech(lambda said: len(said) >= expected, step, since, seconds)
        except Failure as failure:
            print(f"  ({failure})")
        self.check(step, self.orca.settle(since))

    def held(self, step, keys, acted):
        """Holds `keys` down until Orca has said what `acted` accepts; returns what it said. Orca
        51 keeps its place in flat review only while each review key's release comes after Orca
        has acted on its press; on a loaded machine Orca lags, a release that comes first makes it
        start the review again at the focus, and every step reads the same line."""
        since = self.orca.mark()
        if not press(*keys, held_until=lambda: acted(self.orca.spoken(since))):
            print(f"  (Orca did not act on {step} while the keys were down)")
        return self.orca.settle(since)

    def quiet(self, action):
        """Does an action whose speech is no step's, and lets Orca fall quiet."""
        since = self.orca.mark()
        action()
        self.orca.settle(since)


def heard(said, text):
    return any(text in utterance for utterance in said)


def activate_accessibility_bus():
    """Starts the session's accessibility bus with its switch off, as a desktop has it before a
    screen reader is turned on."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                   check=True, stdout=subprocess.DEVNULL)


def flat_review(steps):
    """Flat review, line by line from the top of the window down until both values are heard.
    How many lines the window makes is Orca's choice: Orca 51 puts the text box, whose middle
    lies between two input rows, on a line of its own."""
    def both_heard(said):
        return heard(said, "Result: False") and heard(said, "Substituted expression: 10")

    review = steps.held("flat review on", ["KP_Subtract"],
                        lambda s: any("flat review" in u.lower() for u in s))
    # Newer Orcas say their own key, "insert", before the line.
    review += steps.held("the top line", ["Insert", "KP_Home"],
                         lambda s: any(u.strip() != "insert" for u in s))
    for _ in range(2, MAX_REVIEW_LINES + 1):
        if both_heard(review):
            break
        review += steps.held("the next line", ["KP_Page_Up"], bool)
    review += steps.held("flat review off", ["KP_Subtract"],
                         lambda s: any("flat review" in u.lower() for u in s))
    return review


def run(program_path, folder, steps):
    orca = steps.orca
    # An Orca started after the program: the program comes onto the bus without a restart.
    activate_accessibility_bus()
    program = Program(program_path, folder)
    clear_and_type("AB")
    steps.run("Orca started later", orca.start)
    steps.run("F1, Orca started later", lambda: press("F1"))
    steps.quiet(program.end)

    # The window opens while Orca runs.
    opened = []
    steps.run("the window opens", lambda: opened.append(Program(program_path, folder)))
    program = opened[0]
    steps.run("typing AB'", lambda: press("Shift_L", "a"), lambda: press("Shift_L", "b"),
              lambda: press("apostrophe"))
    steps.run("F1", lambda: press("F1"))
    steps.run("Tab round the window", *[lambda: press("Tab")] * TABS_ROUND_THE_WINDOW)
    steps.run("End", lambda: press("End"))  # Tab selected the text box's text
    since = orca.mark()
    flat_review(steps)
    steps.check("flat review", orca.spoken(since))
    steps.run("where am I", lambda: press("KP_Enter"))

    # The boxes, and the text box read whole when the focus comes back to it.
    # On a loaded machine a flat review key can reach the window before Orca takes it, and move
    # the caret.
    steps.quiet(lambda: press("End"))
    steps.run("typing *", lambda: press("Shift_L", "asterisk"))
    steps.run("F1, the warning box", lambda: press("F1"))
    steps.run("the warning box closed with Return", lambda: program.close_box("Return"))
    steps.run("F10, the information box", lambda: press("F10"))
    steps.run("the information box closed with Esc", lambda: program.close_box("Escape"))
    program.end()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keep", metavar="FOLDER",
                        help="keep Orca's debug log and the program's output in FOLDER")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch, orca_lock():
        folder = args.keep or scratch
        os.makedirs(folder, exist_ok=True)
        orca = Orca(folder)
        steps = Steps(orca, orca_version())
        try:
            run(os.path.realpath(args.program), folder, steps)
        except Failure as failure:
            print(f"FAILED: {failure}")
            with contextlib.suppress(FileNotFoundError), \
                    open(os.path.join(folder, "orca.err")) as err:
                sys.stdout.write(err.read()[-3000:])
            return 1
        finally:
            orca.stop()
    if steps.failures:
        print(f"orca_speech: failed: {', '.join(steps.failures)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
