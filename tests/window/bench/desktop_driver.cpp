// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_driver.h"

#include <X11/Xatom.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

namespace lumivar::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kCpuSample = std::chrono::milliseconds(50);
// Two clock ticks in a sample are work; a caret blink is far less than one.
constexpr double kWorkSeconds = 0.02;
// The program's work has ended once its CPU time has stood still this long.
constexpr auto kStill = std::chrono::milliseconds(300);

// A window gone with its program is no reason to stop measuring.
int ReportError(Display* connection, XErrorEvent* error) {
  char text[256];
  XGetErrorText(connection, error->error_code, text, sizeof text);
  std::fprintf(stderr, "%s: X error: %s (request %d.%d, resource 0x%lx)\n",
               program_invocation_short_name, text, error->request_code, error->minor_code,
               error->resourceid);
  return 0;
}

}  // namespace

pid_t Start(const std::vector<std::string>& command, bool quiet, int input, int output) {
  const pid_t child = fork();
  if (child == 0) {
    // Descriptors alone, no stdio: what this program has buffered must not be
    // written twice.
    const int nowhere = quiet ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    const bool wired =
        (input < 0 || dup2(input, STDIN_FILENO) >= 0) &&
        (output < 0 || dup2(output, STDOUT_FILENO) >= 0) &&
        (!quiet || (nowhere >= 0 && (output >= 0 || dup2(nowhere, STDOUT_FILENO) >= 0) &&
                    dup2(nowhere, STDERR_FILENO) >= 0));
    if (!wired) _exit(126);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

void Run(const std::vector<std::string>& command) {
  int status = 0;
  waitpid(Start(command), &status, 0);
}

std::string Output(const std::vector<std::string>& command) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return "";
  const pid_t child = Start(command, false, -1, pipe_ends[1]);
  close(pipe_ends[1]);
  std::string printed;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) {
      printed.append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return printed;
}

void End(pid_t pid) {
  if (pid <= 0) return;  // none started: kill would signal a whole group
  kill(pid, SIGTERM);
  // Bounded: a program may catch TERM and not end on it.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    usleep(20000);
  }
}

Helper::Helper(const std::vector<std::string>& command, const std::string& ready, double seconds) {
  int to_helper[2];
  int from_helper[2];
  if (pipe2(to_helper, O_CLOEXEC) != 0) return;
  if (pipe2(from_helper, O_CLOEXEC) != 0) {
    close(to_helper[0]);
    close(to_helper[1]);
    return;
  }
  pid_ = Start(command, false, to_helper[0], from_helper[1]);
  close(to_helper[0]);
  close(from_helper[1]);
  input_ = to_helper[1];
  std::string said;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (said.find(ready + "\n") == std::string::npos && Clock::now() < deadline) {
    pollfd readable{from_helper[0], POLLIN, 0};
    if (poll(&readable, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(from_helper[0], buffer, sizeof buffer);
    if (got <= 0) break;  // it ended
    said.append(buffer, static_cast<std::size_t>(got));
  }
  // A helper prints nothing after its line: its output is not read from here
  // on.
  close(from_helper[0]);
  ready_ = said.find(ready + "\n") != std::string::npos;
}

Helper::~Helper() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) End(pid_);
}

void ServeClipboard(const std::string& file) {
  Run({"sh", "-c", "xsel --clipboard --input < \"$1\"", "sh", file});
}

void ClearClipboard() { Run({"xsel", "--clipboard", "--clear"}); }

double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  if (all.rfind(')') == std::string::npos) return 0;  // the program has ended
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool AwaitIdle(pid_t pid, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  double cpu = CpuSeconds(pid);
  for (auto still_since = Clock::now(); Clock::now() < deadline;) {
    std::this_thread::sleep_for(kCpuSample);
    const double now_cpu = CpuSeconds(pid);
    if (now_cpu >= cpu + kWorkSeconds) still_since = Clock::now();
    cpu = now_cpu;
    if (Clock::now() - still_since > kStill) return true;
  }
  return false;
}

double StatusMiB(pid_t pid, const char* field) {
  const std::string prefix = std::string(field) + ":";
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size())) / 1024.0;
  }
  return -1;
}

Desktop::Desktop() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return;
  XSetErrorHandler(ReportError);
  int damage_error_base = 0;
  int major = 1;
  int minor = 1;
  if (!XDamageQueryExtension(display_, &damage_event_base_, &damage_error_base) ||
      !XDamageQueryVersion(display_, &major, &minor)) {
    return;
  }
  net_wm_pid_ = XInternAtom(display_, "_NET_WM_PID", False);
  // XTEST's fake key, from the library xdotool brings (its headers are not
  // needed for one call).
  xtest_ = dlopen("libXtst.so.6", RTLD_NOW);
  if (xtest_) fake_key_ = reinterpret_cast<FakeKey>(dlsym(xtest_, "XTestFakeKeyEvent"));
}

Desktop::~Desktop() {
  if (display_) XCloseDisplay(display_);
  if (xtest_) dlclose(xtest_);
}

unsigned long Desktop::PidOf(Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display_, window, net_wm_pid_, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1) {
    pid = *reinterpret_cast<unsigned long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

Window Desktop::FindWindow(pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    Window root_return, parent, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children, &count);
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes;
      if (PidOf(children[i]) == static_cast<unsigned long>(pid) &&
          XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (children) XFree(children);
    if (found) return found;
    usleep(20000);
  }
  return 0;
}

void Desktop::Watch(Window window) {
  damage_ = XDamageCreate(display_, window, XDamageReportNonEmpty);
  WaitForFrame(10);  // its first frame
}

bool Desktop::WaitForFrame(double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == damage_event_base_ + XDamageNotify) {
        XDamageSubtract(display_, damage_, None, None);
        // Sent now: left in the buffer, it reached the server after the window
        // had gone with its program, and failed there.
        XFlush(display_);
        return true;
      }
    }
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, 20);
  }
  return false;
}

void Desktop::Focus(Window window) {
  Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
}

void Desktop::PressChord(const std::string& chord) {
  std::vector<KeyCode> codes;
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    if (name == "ctrl") name = "Control_L";
    codes.push_back(XKeysymToKeycode(display_, XStringToKeysym(name.c_str())));
  }
  for (KeyCode code : codes) fake_key_(display_, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    fake_key_(display_, *code, False, CurrentTime);
  }
  XFlush(display_);
}

// Milliseconds from the keys to the window's next frame, or to the end of the
// work the keys set off, whichever comes later: a long paste may let a frame
// through (a caret blink) before its work ends. The program's work has ended
// once its CPU time stands still for a while; that end is known to within 50 ms
// (a CPU sample), the frame to the microsecond.
double Desktop::Freeze(pid_t pid, const std::string& chord, pid_t helper) {
  // While the program waits on a helper, its own CPU time stands still and its
  // window gets no frame: only the helper's work shows that the freeze goes on.
  const auto cpu_seconds = [&] { return CpuSeconds(pid) + (helper > 0 ? CpuSeconds(helper) : 0); };
  XDamageSubtract(display_, damage_, None, None);
  XSync(display_, True);  // drawing reported before the keys does not count
  const auto start = Clock::now();
  PressChord(chord);
  // A key that changes nothing on screen brings no frame: then the work's end
  // alone counts.
  std::optional<Clock::time_point> framed;
  auto busy_until = start;
  auto sampled = start;
  double cpu = cpu_seconds();
  for (auto still_since = start;;) {
    if (!framed && WaitForFrame(0.01)) framed = Clock::now();
    if (Clock::now() - sampled >= kCpuSample) {
      const double now_cpu = cpu_seconds();
      if (now_cpu >= cpu + kWorkSeconds) busy_until = still_since = Clock::now();
      cpu = now_cpu;
      sampled = Clock::now();
    }
    const auto still = Clock::now() - still_since;
    if (still > kStill && (framed || still > std::chrono::seconds(2))) {
      break;
    }
    if (Clock::now() - start > std::chrono::duration<double>(kWaitSeconds)) return -1;
  }
  return std::chrono::duration<double, std::milli>(std::max(framed.value_or(start), busy_until) -
                                                   start)
      .count();
}

void Desktop::Forget() { XSync(display_, True); }

int EndWithEsc(Desktop& desktop, pid_t pid, Window window, double seconds) {
  desktop.Focus(window);
  desktop.PressChord("Escape");
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      End(pid);
      return -1;
    }
    usleep(20000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lumivar::bench
