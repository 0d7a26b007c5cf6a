# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""GNOME's screen reader, Orca, for the tests that start it on a private desktop: headless, with
preferences of its own, speaking through speech-dispatcher and espeak-ng into a null sound
device, and with its debug log as the record of everything it says.

Orca refuses to start while another Orca of the same user runs, anywhere on the machine, so a
test holds the lock of `orca_lock()` for as long as its Orca runs, and waits for Orcas that
hold no such lock to end.
"""

import contextlib
import fcntl
import os
import re
import subprocess
import time

LOCK_WAIT_SECONDS = 600
OTHER_ORCA_WAIT_SECONDS = 240  # within the test's time, after the lock's wait
START_SECONDS = 30

# Orca 43 writes its debug file through Python's default 8 KB buffer; this customisation, which
# Orca loads from its preferences folder at start, makes it write every line as it goes.
CUSTOMIZATIONS = """\
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""

# speech-dispatcher as the session's user configures it: espeak-ng only, played into ALSA's null
# device, so the speech really is synthesized and timed but nothing is heard.
SPEECHD_CONFIG = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""

# The tests hold Orca to its own words, so Orca, and the speech-dispatcher it starts, speak the
# untranslated English of the C library's own UTF-8 locale, whatever the user's language; the
# program keeps the user's. LANGUAGE, which Orca's choice of translation reads first, is unset.
ENGLISH = {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}

# One entry of the debug log: its first line and the indented lines that continue it, as a
# text of several lines is logged.
ENTRY = re.compile(r"^\S.*(?:\n {18}.*)*", re.M)
CONTINUATION = re.compile(r"\n {18}")
# "SPEECH OUTPUT: 'text'" with the voice after it, as "{...}" or "[{...}]".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{'.*)?\Z", re.S)


class Failure(Exception):
    pass


@contextlib.contextmanager
def orca_lock():
    """Holds the machine-wide lock of this user's Orca: tests in other builds and worktrees wait."""
    with open(f"/tmp/lumivar-orca-{os.getuid()}.lock", "w") as lock:
        deadline = time.monotonic() + LOCK_WAIT_SECONDS
        while True:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise Failure("another test's Orca held the lock too long") from None
                time.sleep(0.5)
        yield  # closing the file releases the lock


def wait_for_other_orcas():
    """Waits until no other Orca of this user runs: one the lock does not hold back, in a chroot
    whose /tmp is its own, or the user's own screen reader."""
    deadline = time.monotonic() + OTHER_ORCA_WAIT_SECONDS
    while True:
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if not others:
            return
        if time.monotonic() > deadline:
            raise Failure(f"an Orca of this user runs outside the tests (pids {others}); "
                          "Orca allows only one")
        time.sleep(0.5)


class Orca:
    """One Orca for the test, under orca_lock(): start(), then spoken() and wait_for_speech();
    stop() at the end."""

    def __init__(self, folder):
        self.folder = folder
        self.log_path = os.path.join(folder, "orca-debug.log")
        with contextlib.suppress(FileNotFoundError):
            os.remove(self.log_path)  # an earlier run's, in a folder kept
        self.process = None

    def start(self):
        wait_for_other_orcas()
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        speechd = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONFIG)
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   GTK_A11Y="none", NO_AT_BRIDGE="1", **ENGLISH)
        env.pop("LANGUAGE", None)
        env.pop("LOCPATH", None)  # C.UTF-8 is the system's, wherever the user's locales are
        for attempt in (1, 2):
            self.process = subprocess.Popen(
                ["orca", "--debug-file", self.log_path, "--user-prefs", prefs],
                stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.folder, "orca.err"), "w"),
                env=env)
            try:
                # Orca greets the user once it is listening.
                self.wait_for_speech(lambda said: said, "Orca's greeting", since=0,
                                     seconds=START_SECONDS)
                return
            except Failure:
                if attempt == 2 or not self._gave_up_starting():
                    raise

    def _gave_up_starting(self):
        """Whether Orca ended its own start as hung: Orca 43 does when starting takes it over 10 s
        ("TIMEOUT: something has hung"), as it can on a loaded machine. Such a start is tried once
        more."""
        self.stop()
        try:
            with open(self.log_path, errors="replace") as f:
                return "TIMEOUT: something has hung" in f.read()
        except FileNotFoundError:
            return False

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def spoken(self, since=0):
        """Everything Orca has said, one string per utterance, from utterance `since` on."""
        try:
            with open(self.log_path, errors="replace") as f:
                log = f.read()
        except FileNotFoundError:
            return []
        entries = (SPOKEN.search(entry.group()) for entry in ENTRY.finditer(log))
        said = [CONTINUATION.sub("\n", found.group(1)) for found in entries if found]
        return said[since:]

    def mark(self):
        """The number of utterances so far: pass it as `since` to hear only what follows."""
        return len(self.spoken())

    def wait_for_speech(self, condition, what, since, seconds=10):
        """Waits until condition(list of utterances since `since`) holds; returns the list.
        Fails after `seconds`, or at once when Orca has ended."""
        deadline = time.monotonic() + seconds
        while True:
            said = self.spoken(since)
            if condition(said):
                return said
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode} while waiting"
                              f" for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"Orca never said {what}; it said {said!r}")
            time.sleep(0.05)

    def settle(self, since, quiet_seconds=0.7, seconds=10):
        """Waits until Orca has said nothing new for `quiet_seconds`; returns what it said."""
        deadline = time.monotonic() + seconds
        said = self.spoken(since)
        last_change = time.monotonic()
        while time.monotonic() - last_change < quiet_seconds and time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.spoken(since)
            if now != said:
                said, last_change = now, time.monotonic()
        return said
