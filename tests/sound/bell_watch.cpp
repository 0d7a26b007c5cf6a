// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the X server's bell: prints "ready" once it listens, then one line per ring, the time
// it was seen in seconds of CLOCK_MONOTONIC (the clock of Python's time.monotonic()), to the
// microsecond: a ring a fraction of a millisecond after its key must not read as before it. The
// bell rings wherever nothing makes it heard, so this sees the alerts' fallback on Xvfb too.
#include <X11/XKBlib.h>

#include <cstdio>
#include <ctime>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bell_watch: no X display\n");
    return 2;
  }
  int opcode = 0;
  int event_base = 0;
  int error_base = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "bell_watch: the X server has no XKB\n");
    return 2;
  }
  XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  while (true) {
    XkbEvent event;
    XNextEvent(display, &event.core);
    if (event.type != event_base || event.any.xkb_type != XkbBellNotify) continue;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%.6f\n", static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
    std::fflush(stdout);
  }
}
