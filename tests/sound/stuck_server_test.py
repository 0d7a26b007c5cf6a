#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The alerts against a sound server that accepts the connection and never answers (libpulse
waits 30 s for its reply), on X11, with real key events:

- Four beeps (F1 on an empty text), 0.3 s apart: each is replaced by the fallback, the X server's
  bell, within 1 s of its key; exactly one bell per beep, and none later.
- Esc, with the server still holding the program's sound thread: the program ends, with status
  0, within 0.5 s of the key. That needs the window to have kept taking keys all along.

Keys go through XTest, timed from when they are sent.

Prints each beep's delay and the time to exit.
Usage: stuck_server_test.py BELL_WATCH PROGRAM   (under tests/desktop/private_desktop.sh)
"""

import os
import socket
import subprocess
import sys
import threading
import time

from Xlib import XK, X, display
from Xlib.ext import xtest

KEYS = 4
SPACING_SECONDS = 0.3
LATEST_BELL_SECONDS = 1.0  # after its key
LATEST_EXIT_SECONDS = 0.5  # after Esc
# Long enough for a beep played late to show: it would come after its limit of 0.5 s.
QUIET_SECONDS = 1.5
WAIT_SECONDS = 30
SETTLE_SECONDS = 0.5
MAIN_TITLE = r"^ LUMIVAR v1\.0$"


class Failure(Exception):
    pass


class StuckServer:
    """Takes every connection on a unix socket and never answers."""

    def __init__(self, path):
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen()
        self.connections = []
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                self.connections.append(self.listener.accept()[0])
            except OSError:
                return


class BellWatch:
    """Collects the times the X server's bell rings (see bell_watch.cpp)."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise Failure("the bell watcher did not start")
        self.rings = []
        threading.Thread(target=self.collect, daemon=True).start()

    def collect(self):
        for line in self.process.stdout:
            self.rings.append(float(line))

    def stop(self):
        self.process.kill()
        self.process.wait()


class Keyboard:
    """Presses keys through the X server's XTest extension; each press returns the time it was
    sent, which no helper program's start-up delays."""

    def __init__(self):
        self.display = display.Display()

    def press(self, name):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        sent = time.monotonic()
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()
        return sent


def wait_for(condition, what, program):
    deadline = time.monotonic() + WAIT_SECONDS
    while not (value := condition()):
        if program.poll() is not None:
            raise Failure(f"the program ended with status {program.returncode} while waiting"
                          f" for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)
    return value


def main_window(program):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                            str(program.pid), "--name", MAIN_TITLE],
                           capture_output=True, text=True, check=False)
    return found.stdout.split()[0] if found.stdout.split() else None


def check_beeps(program, keyboard, bells):
    keys = []
    for _ in range(KEYS):
        keys.append(keyboard.press("F1"))
        time.sleep(SPACING_SECONDS)
    wait_for(lambda: len(bells.rings) >= KEYS, f"{KEYS} bells", program)
    time.sleep(QUIET_SECONDS)
    # Rings need not come in the order of their keys, but if each comes within the limit after
    # its own key, so does the n-th ring after the n-th key.
    delays = [ring - key for key, ring in zip(keys, sorted(bells.rings))]
    print("bells after their keys: " + ", ".join(f"{delay:.3f} s" for delay in delays))
    if len(bells.rings) != KEYS:
        raise Failure(f"{KEYS} beeps rang the bell {len(bells.rings)} times")
    if not all(0 <= delay <= LATEST_BELL_SECONDS for delay in delays):
        raise Failure(f"a bell came more than {LATEST_BELL_SECONDS} s after its key")


def check_exit(program, keyboard):
    start = keyboard.press("Escape")
    try:
        status = program.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("Esc did not end the program") from None
    seconds = time.monotonic() - start
    print(f"Esc to the end of the process: {seconds:.3f} s")
    if status != 0:
        raise Failure(f"the program ended with status {status} after Esc")
    if seconds > LATEST_EXIT_SECONDS:
        raise Failure(f"the program took {seconds:.3f} s to end after Esc")


def run(bell_watch, program_path):
    address = os.path.join(os.environ["XDG_RUNTIME_DIR"], "stuck-sound", "native")
    StuckServer(address)
    bells = BellWatch(bell_watch)
    program = subprocess.Popen([program_path],
                               env=dict(os.environ, PULSE_SERVER=f"unix:{address}"))
    try:
        window = wait_for(lambda: main_window(program), "the window", program)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        time.sleep(SETTLE_SECONDS)  # the keys' times are the program's own, not its start-up's
        keyboard = Keyboard()
        check_beeps(program, keyboard, bells)
        check_exit(program, keyboard)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        bells.stop()


def main():
    try:
        run(sys.argv[1], sys.argv[2])
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print("stuck_server: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
