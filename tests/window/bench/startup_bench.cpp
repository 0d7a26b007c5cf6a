// Prints how long programs take from their start to their window appearing on the X display.
// Usage: startup_bench RUNS PROGRAM...
// The programs take turns, so a change in the machine's load falls on all of them alike.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the next window mapped on the screen; false after ten seconds without one.
bool WaitForMappedWindow(Display* display) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return true;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  return false;
}

// Milliseconds from starting `program` to its window being mapped, or a negative number.
double MillisecondsToWindow(Display* display, const char* program) {
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The figures alone on the terminal.
    if (freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool shown = WaitForMappedWindow(display);
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XSync(display, True);  // drop the events of the window going away
  return shown ? elapsed : -1;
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
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);

  std::map<std::string, std::vector<double>> times;
  for (int run = -1; run < runs; ++run) {  // run -1 warms the caches and is not counted
    for (int program = 2; program < argc; ++program) {
      const double ms = MillisecondsToWindow(display, argv[program]);
      if (ms < 0) {
        std::fprintf(stderr, "%s showed no window\n", argv[program]);
        return 1;
      }
      if (run >= 0) times[argv[program]].push_back(ms);
    }
  }
  for (int program = 2; program < argc; ++program) {
    auto& list = times[argv[program]];
    std::ranges::sort(list);
    std::printf("start to visible window, %s: median %.1f ms over %d runs\n", argv[program],
                list[list.size() / 2], runs);
  }
  XCloseDisplay(display);
  return 0;
}
