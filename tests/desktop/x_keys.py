# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keys pressed on the X display as a person presses them: through XTEST, each key held down for
a moment or until the answer comes, and nothing else pressed with them.

xdotool takes the modifiers of a key's first level from its key type, and newer keyboard data
(xkb-data 2.48) gives F1 and the keypad's minus a type that names Alt for that level: xdotool
then sends Alt+KP_Subtract, which Orca does not take for its flat review key. A press held for
a few milliseconds also lets its release reach Orca before Orca has acted on the press, which a
person's press seldom does.
"""

import ctypes
import time

HOLD_SECONDS = 0.08

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xtst = ctypes.CDLL("libXtst.so.6")
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def press(*names, held_until=None, seconds=10):
    """Presses the keys named (X keysym names, "Insert", "KP_Home") in order, holds them, and
    releases them in reverse order: press("Insert", "KP_Home") is Insert+KP_Home.

    With `held_until`, the keys stay down until it returns true or `seconds` pass, and the
    display's autorepeat is off, so a long hold stays one press. Returns whether it came true."""
    display = _x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        codes = []
        for name in names:
            code = _x11.XKeysymToKeycode(display, _x11.XStringToKeysym(name.encode()))
            if code == 0:
                raise ValueError(f"no key on the keyboard gives {name}")
            codes.append(code)
        if held_until is not None:
            _x11.XAutoRepeatOff(display)
        for code in codes:
            _xtst.XTestFakeKeyEvent(display, code, True, 0)
            _x11.XSync(display, False)
            time.sleep(HOLD_SECONDS / 2)
        time.sleep(HOLD_SECONDS / 2)
        came = held_until is None
        deadline = time.monotonic() + seconds
        while not came and time.monotonic() < deadline:
            came = held_until()
            time.sleep(0.02)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(display, code, False, 0)
            _x11.XSync(display, False)
        return came
    finally:
        _x11.XCloseDisplay(display)
