# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Answers GNOME's remote-interaction question as the user of a private GNOME session does.

Newer mutters start their Xwayland so that an X program's made-up input (XTEST) reaches the
desktop only through the desktop portal's RemoteDesktop interface, whose GNOME backend first asks
the user in a "Remote Desktop" dialog; unanswered, the input never arrives. In a test session
the only such input is the tests', so this turns on "Allow Remote Interaction" and presses
"Share" over the accessibility bus in every such dialog, until it is ended with its session.
"""

import sys
import time

import pyatspi

from atspi_support import find, has_state, press_action

PORTAL_BACKEND = "xdg-desktop-portal-gnome"
INTERACTION_SWITCH = "Allow Remote Interaction"
SHARE_BUTTON = "Share"
POLL_SECONDS = 0.1


def portal_dialogs():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PORTAL_BACKEND:
            yield from (window for window in app if window is not None)


def answer(dialog, answered):
    """Does the next step a user takes in the dialog; True once it has been answered. `answered`
    holds the dialogs answered before: a second press while one closes makes the backend answer
    twice and end, and reading them again on every round costs the tests' time."""
    if dialog.path in answered:
        return False
    # The row around the switch is a switch of the same name too, one without actions.
    switch = pyatspi.findDescendant(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_SWITCH and a.name == INTERACTION_SWITCH
        and a.queryAction().nActions > 0)
    if switch is None:
        return False
    if not has_state(switch, pyatspi.STATE_CHECKED):
        press_action(switch)
        return False
    # The button is insensitive until the switch is on.
    share = find(dialog, pyatspi.ROLE_PUSH_BUTTON, SHARE_BUTTON)
    if share is None or not has_state(share, pyatspi.STATE_SENSITIVE):
        return False
    press_action(share)
    answered.add(dialog.path)
    return True


def main():
    answered = set()
    while True:
        for dialog in portal_dialogs():
            try:
                if answer(dialog, answered):
                    print("allow_remote_interaction: allowed the X server's made-up input",
                          file=sys.stderr, flush=True)
            except Exception:  # pylint: disable=broad-except
                # The dialog went while it was being read; the next round sees what is left.
                pass
        time.sleep(POLL_SECONDS)


if __name__ == "__main__":
    main()
