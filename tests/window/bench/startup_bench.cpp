// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long programs take from their start to their first frame on the X display, and
// their peak memory by then.
// Usage: startup_bench RUNS PROGRAM...
// The programs take turns, so a change in the machine's load falls on all of them alike. A frame
// is on screen when the X server reports the first damage to one of the program's windows: that
// is the program's first drawing, not merely its window being mapped.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "figures.h"

namespace {

using lumivar::bench::Median;

using Clock = std::chrono::steady_clock;

struct Run {
  double milliseconds = -1;  // negative: no frame within the time allowed
  double peak_mib = 0;
};

int damage_event_base = 0;

// Watches every top-level window from its creation, so no drawing can come before the watch.
// Returns once one of them is damaged; false after ten seconds without.
bool WaitForFirstFrame(Display* display, std::vector<Damage>& damages) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify) {
        damages.push_back(
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
      } else if (event.type == damage_event_base + XDamageNotify) {
        return true;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  return false;
}

Run StartToFirstFrame(Display* display, const char* program) {
  std::vector<Damage> damages;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The figures alone on the terminal.
    if (freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  const bool drawn = WaitForFirstFrame(display, damages);
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  // The windows are gone with the program; their damage objects go with them.
  XSync(display, True);
  if (drawn) run.milliseconds = elapsed;
  run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  int damage_error_base = 0;
  if (!XDamageQueryExtension(display, &damage_event_base, &damage_error_base)) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);

  std::map<std::string, std::vector<double>> times;
  std::map<std::string, std::vector<double>> peaks;
  for (int round = -1; round < runs; ++round) {  // round -1 warms the caches and is not counted
    for (int program = 2; program < argc; ++program) {
      const Run run = StartToFirstFrame(display, argv[program]);
      if (run.milliseconds < 0) {
        std::fprintf(stderr, "%s drew no frame\n", argv[program]);
        return 1;
      }
      if (round < 0) continue;
      times[argv[program]].push_back(run.milliseconds);
      peaks[argv[program]].push_back(run.peak_mib);
    }
  }
  for (int program = 2; program < argc; ++program) {
    const auto& list = times[argv[program]];
    std::printf(
        "start to first frame, %s: median %.1f ms (fastest %.1f, slowest %.1f) over %d "
        "runs, peak memory median %.1f MiB\n",
        argv[program], Median(list), *std::ranges::min_element(list),
        *std::ranges::max_element(list), runs, Median(peaks[argv[program]]));
  }
  XCloseDisplay(display);
  return 0;
}
