#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens to the program's alerts through the desktop's sound server: the monitor of the private
sound server's null sink (tests/sound/private_sound.sh) is recorded while the program, driven over
the accessibility bus, calculates; the bursts of sound in the recording are counted, and so are
the playback streams the server creates, one per sound played however the sounds overlap. Runs
on X11 and on Wayland alike, under either desktop runner, and against PulseAudio or PipeWire.

- Three calculations, 0.6 s apart: three separate bursts and three streams, one per beep.
- An empty text: one burst, one stream.
- The desktop's event sounds switched off (GNOME's setting, kept here in GIO's keyfile store):
  silence, a recording of zeros, and no stream.

Prints each recording's figures: its streams, its bursts with their peak RMS, and the RMS of the
whole.
Usage: alert_recording_test.py PROGRAM   (under private_sound.sh, inside a desktop runner)
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "desktop"))
from atspi_support import (  # noqa: E402
    Failure, Window, dump, end_with_end_button, pump_for, start_program, stop)
from recording import Recording  # noqa: E402
from stream_count import StreamCount  # noqa: E402

SPACING_SECONDS = 0.6
# Long enough for the last beep to be heard out: the theme's bell lasts about 0.15 s.
SETTLE_SECONDS = 1.5
# Every input is 1 when the window opens; each text gives another result than the one before it,
# so each calculation shows that it ran.
THREE_CALCULATIONS = [("A", "True"), ("A'", "False"), ("A", "True")]
SETTINGS = {"GSETTINGS_BACKEND": "keyfile"}


def record(scratch, what, actions):
    """Records while `actions` run and until the last sound has had time to end; returns the
    recording's analysis and the number of streams played."""
    recording = Recording(os.path.join(scratch, "recording.raw"))
    try:
        streams = StreamCount()
        try:
            actions()
            pump_for(SETTLE_SECONDS)
        finally:
            played = streams.stop()
    finally:
        analysis = recording.stop()
    print(f"{what}: {played} streams; {analysis}")
    return analysis, played


def expect_sounds(heard, count, what):
    analysis, played = heard
    if played != count:
        raise Failure(f"{what} played {played} sounds, not {count}")
    if len(analysis.bursts) != count:
        raise Failure(f"{what} gave {len(analysis.bursts)} bursts of sound, not {count}")


def three_calculations(window):
    for text, expected in THREE_CALCULATIONS:
        window.calculate(text, expected)
        pump_for(SPACING_SECONDS)


def with_sounds_on(program, scratch):
    process, app = start_program(program, **SETTINGS)
    try:
        window = Window(app)
        heard = record(scratch, "three calculations", lambda: three_calculations(window))
        expect_sounds(heard, 3, "three calculations")
        heard = record(scratch, "an empty text", lambda: window.calculate("", ""))
        expect_sounds(heard, 1, "an empty text")
        end_with_end_button(app, process)
    except Failure:
        if process.poll() is None:
            dump(app)
        raise
    finally:
        stop(process)


def with_sounds_off(program, scratch):
    subprocess.run(["gsettings", "set", "org.gnome.desktop.sound", "event-sounds", "false"],
                   env=dict(os.environ, **SETTINGS), check=True, timeout=30)
    process, app = start_program(program, **SETTINGS)
    try:
        window = Window(app)

        def calculations():
            window.calculate("A", "True")
            window.calculate("", "")

        analysis, played = record(scratch, "event sounds off", calculations)
        if played or analysis.bursts or analysis.rms != 0:
            raise Failure("with event sounds off, the recording is not silent")
        end_with_end_button(app, process)
    finally:
        stop(process)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        try:
            with_sounds_on(sys.argv[1], scratch)
            with_sounds_off(sys.argv[1], scratch)
        except (Failure, subprocess.SubprocessError, RuntimeError) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print("alert_recording: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
