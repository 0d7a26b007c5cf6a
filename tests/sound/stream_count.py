# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Counts the playback streams (sink inputs) the private sound server (tests/sound/private_sound.sh)
creates, as `pactl subscribe` reports them: one per sound a client plays, however the sounds
overlap in what is heard.
"""

import os
import subprocess
import threading
import time

START_SECONDS = 10
NEW_STREAM = "Event 'new' on sink-input"
SINK_CHANGED = "Event 'change' on sink"
# pactl words its events in the user's language (LANGUAGE first); the lines read here are English.
UNTRANSLATED = {name: value for name, value in os.environ.items() if name != "LANGUAGE"}
UNTRANSLATED["LC_ALL"] = "C.UTF-8"


class StreamCount:
    """Counts from its creation to stop()."""

    def __init__(self):
        self.listener = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE,
                                         text=True, env=UNTRANSLATED)
        self.lines = []
        threading.Thread(target=self.collect, daemon=True).start()
        # The listener is in place once it reports a change: muting the sink and unmuting it
        # again makes one.
        deadline = time.monotonic() + START_SECONDS
        while not any(line.startswith(SINK_CHANGED) for line in self.lines):
            if self.listener.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError("the sound server's events did not reach the listener")
            for mute in ("1", "0"):
                subprocess.run(["pactl", "set-sink-mute", os.environ["LUMIVAR_SOUND_SINK"], mute],
                               check=True, timeout=START_SECONDS)
            time.sleep(0.05)

    def collect(self):
        for line in self.listener.stdout:
            self.lines.append(line.strip())

    def stop(self):
        """Returns the number of streams the server has created since the count started."""
        self.listener.terminate()
        self.listener.wait()
        return sum(line.startswith(NEW_STREAM) for line in self.lines)
