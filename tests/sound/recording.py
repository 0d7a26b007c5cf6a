# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records what the private sound server plays (tests/sound/private_sound.sh) from its sink's
monitor, and finds the bursts of sound in the recording: stretches whose loudness, the RMS of each
10 ms window, stays above a threshold, with quieter gaps shorter than 100 ms kept inside.
"""

import array
import math
import os
import subprocess
import time
from dataclasses import dataclass

RATE = 44100
WINDOW = RATE // 100  # samples in 10 ms
THRESHOLD = 0.01  # RMS of a window, on a full scale of 1
MAX_GAP_WINDOWS = 10
START_SECONDS = 10


@dataclass
class Burst:
    start: float  # seconds into the recording
    seconds: float
    peak_rms: float


@dataclass
class Analysis:
    seconds: float
    rms: float  # of the whole recording
    bursts: list

    def __str__(self):
        bursts = ", ".join(f"{b.start:.2f} s for {b.seconds:.2f} s, peak RMS {b.peak_rms:.3f}"
                           for b in self.bursts)
        return (f"{len(self.bursts)} bursts in {self.seconds:.1f} s, RMS {self.rms:.4f}"
                + (f": {bursts}" if bursts else ""))


def window_rms(samples):
    return [math.sqrt(sum(s * s for s in samples[i:i + WINDOW]) / WINDOW) / 32768
            for i in range(0, len(samples) - WINDOW + 1, WINDOW)]


def find_bursts(rms):
    bursts = []
    quiet = MAX_GAP_WINDOWS  # windows since the last loud one
    for index, level in enumerate(rms):
        if level <= THRESHOLD:
            quiet += 1
            continue
        if quiet >= MAX_GAP_WINDOWS:
            bursts.append([index, index, level])
        burst = bursts[-1]
        burst[1], burst[2] = index, max(burst[2], level)
        quiet = 0
    return [Burst(first / 100, (last - first + 1) / 100, peak) for first, last, peak in bursts]


def analyse(raw):
    samples = array.array("h")
    samples.frombytes(raw[:len(raw) - len(raw) % 2])
    rms = window_rms(samples)
    whole = math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768 if samples else 0.0
    return Analysis(len(samples) / RATE, whole, find_bursts(rms))


class Recording:
    """Records the monitor, 16-bit mono, from when the recorder delivers its first data to
    stop()."""

    def __init__(self, path):
        self.path = path
        with open(path, "wb") as output:
            self.recorder = subprocess.Popen(
                ["parec", f"--device={os.environ['LUMIVAR_SOUND_MONITOR']}", "--format=s16le",
                 f"--rate={RATE}", "--channels=1", "--latency-msec=20"], stdout=output)
        deadline = time.monotonic() + START_SECONDS
        while os.path.getsize(path) == 0:
            if self.recorder.poll() is not None or time.monotonic() > deadline:
                self.recorder.kill()
                self.recorder.wait()
                raise RuntimeError("the recorder delivered no sound data")
            time.sleep(0.02)

    def stop(self):
        self.recorder.terminate()
        self.recorder.wait()
        with open(self.path, "rb") as recorded:
            return analyse(recorded.read())
