// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what long texts cost a text box, as a user meets it on a real X display: how long the
// window freezes on a paste, one key and F1; its CPU while idle with the box focused; its memory
// after 1, 2 and 4 pastes (each after the first over the whole text). The programs take turns.
// A freeze runs from the key (sent through the XTEST extension, as xdotool sends keys) to the
// window's next frame, as the X server reports it (XDAMAGE): what the user waits for.
// Usage: box_bench ROUNDS ROUNDS_AT_10M PROGRAM...   (the first program is LUMIVAR, with F1)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIdleSeconds = 5;
constexpr double kWaitSeconds = 300;
constexpr auto kCpuSample = std::chrono::milliseconds(50);

struct Figures {
  double paste_ms = -1, key_ms = -1, f1_ms = -1, idle_percent = -1;
  double mib[3] = {-1, -1, -1};  // after 1, 2 and 4 pastes
};

Display* display = nullptr;
Atom net_wm_pid;

void Run(const std::vector<std::string>& command) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

int damage_event_base = 0;
Damage damage = 0;  // on the measured program's window

// Waits for the window to draw again, as the X server reports it; false after a while without.
bool WaitForFrame(double seconds = kWaitSeconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event_base + XDamageNotify) {
        XDamageSubtract(display, damage, None, None);
        return true;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 20);
  }
  return false;
}

// XTEST's fake key, from the library xdotool brings (its headers are not needed for one call).
using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
FakeKey fake_key = nullptr;

// Presses and releases the keys of a chord such as "ctrl+v", as a keyboard does.
void PressChord(const std::string& chord) {
  std::vector<KeyCode> codes;
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    if (name == "ctrl") name = "Control_L";
    codes.push_back(XKeysymToKeycode(display, XStringToKeysym(name.c_str())));
  }
  for (KeyCode code : codes) fake_key(display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    fake_key(display, *code, False, CurrentTime);
  }
  XFlush(display);
}

double CpuSeconds(pid_t pid);

// Milliseconds from the keys to the window's next frame, or to the end of the work the keys set
// off, whichever comes later: a long paste may let a frame through (a caret blink) before its
// work ends. The program's work has ended once its CPU time stands still for a while; that end
// is known to within 50 ms (a CPU sample), the frame to the microsecond.
double Freeze(pid_t pid, const std::string& chord) {
  XDamageSubtract(display, damage, None, None);
  XSync(display, True);  // drawing reported before the keys does not count
  const auto start = Clock::now();
  PressChord(chord);
  // A key that changes nothing on screen brings no frame: then the work's end alone counts.
  std::optional<Clock::time_point> framed;
  auto busy_until = start;
  auto sampled = start;
  double cpu = CpuSeconds(pid);
  for (auto still_since = start;;) {
    if (!framed && WaitForFrame(0.01)) framed = Clock::now();
    if (Clock::now() - sampled >= kCpuSample) {
      // Two clock ticks in a sample are work; a caret blink is far less than one.
      const double now_cpu = CpuSeconds(pid);
      if (now_cpu >= cpu + 0.02) busy_until = still_since = Clock::now();
      cpu = now_cpu;
      sampled = Clock::now();
    }
    const auto still = Clock::now() - still_since;
    if (still > std::chrono::milliseconds(300) && (framed || still > std::chrono::seconds(2))) {
      break;
    }
    if (Clock::now() - start > std::chrono::duration<double>(kWaitSeconds)) return -1;
  }
  return std::chrono::duration<double, std::milli>(std::max(framed.value_or(start), busy_until) -
                                                   start)
      .count();
}

unsigned long PidOf(Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1) {
    pid = *reinterpret_cast<unsigned long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

Window FindWindow(pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    Window root_return, parent, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count);
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes;
      if (PidOf(children[i]) == static_cast<unsigned long>(pid) &&
          XGetWindowAttributes(display, children[i], &attributes) &&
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

// A window gone with its program is no reason to stop measuring.
int ReportError(Display* connection, XErrorEvent* error) {
  char text[256];
  XGetErrorText(connection, error->error_code, text, sizeof text);
  std::fprintf(stderr, "box_bench: X error: %s (request %d.%d, resource 0x%lx)\n", text,
               error->request_code, error->minor_code, error->resourceid);
  return 0;
}

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Figures Measure(const char* program, long length, bool has_f1) {
  Figures figures;
  // The text: digits, so F1 has a result; the clipboard serves it as a desktop's owner would.
  const std::string file = "/tmp/box_bench_text." + std::to_string(getpid());
  std::ofstream(file) << std::string(static_cast<std::size_t>(length), '1');
  Run({"sh", "-c", "xsel --clipboard --input < " + file});
  const pid_t child = fork();
  if (child == 0) {
    if (freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const Window window = FindWindow(child);
  if (window) {
    damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    WaitForFrame(10);  // its first frame
    Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
    figures.paste_ms = Freeze(child, "ctrl+v");
    figures.mib[0] = ResidentMiB(child);
    for (int paste = 2; paste <= 4; ++paste) {
      Freeze(child, "ctrl+a");
      Freeze(child, "ctrl+v");
      if (paste == 2) figures.mib[1] = ResidentMiB(child);
    }
    figures.mib[2] = ResidentMiB(child);
    figures.key_ms = Freeze(child, "1");  // typed at the end, where the paste left the caret
    if (has_f1) figures.f1_ms = Freeze(child, "F1");
    const double before = CpuSeconds(child);
    usleep(static_cast<useconds_t>(kIdleSeconds * 1e6));
    figures.idle_percent = (CpuSeconds(child) - before) / kIdleSeconds * 100;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XSync(display, True);  // the window and its damage object went with the program
  Run({"xsel", "--clipboard", "--clear"});
  std::remove(file.c_str());
  return figures;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? -1 : values[values.size() / 2];
}

std::string Shown(double value, const char* unit) {
  if (value < 0) return "-";
  char text[64];
  if (value >= 100 || std::string(unit) == " MiB") {
    std::snprintf(text, sizeof text, "%.0f%s", value, unit);
  } else {
    std::snprintf(text, sizeof text, "%.2g%s", value, unit);
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: box_bench ROUNDS ROUNDS_AT_10M PROGRAM...\n");
    return 2;
  }
  display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSetErrorHandler(ReportError);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  fake_key = xtest ? reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
  if (!fake_key) return 1;
  net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  int damage_error_base = 0;
  int major = 1;
  int minor = 1;
  if (!XDamageQueryExtension(display, &damage_event_base, &damage_error_base) ||
      !XDamageQueryVersion(display, &major, &minor)) {
    return 1;
  }
  const std::vector<std::string> programs(argv + 3, argv + argc);
  std::printf(
      "| Program | Chars | Paste | One key | F1 | Idle CPU | Memory after 1, 2, 4 pastes |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const long length : {1'000L, 100'000L, 1'000'000L, 10'000'000L}) {
    const int rounds = std::atoi(length == 10'000'000L ? argv[2] : argv[1]);
    std::map<std::string, std::vector<Figures>> runs;
    for (int round = 0; round < rounds; ++round) {
      for (std::size_t turn = 0; turn < programs.size(); ++turn) {
        // Each round starts with another program, so a change in the load falls on all alike.
        const std::size_t index = (turn + static_cast<std::size_t>(round)) % programs.size();
        runs[programs[index]].push_back(Measure(programs[index].c_str(), length, index == 0));
      }
    }
    for (const std::string& program : programs) {
      const auto median = [&](auto field) {
        std::vector<double> values;
        for (const Figures& figures : runs[program]) values.push_back(field(figures));
        return Median(values);
      };
      std::printf("| %s | %ld | %s | %s | %s | %s | %s, %s, %s |\n",
                  program.substr(program.rfind('/') + 1).c_str(), length,
                  Shown(median([](const Figures& f) { return f.paste_ms; }), " ms").c_str(),
                  Shown(median([](const Figures& f) { return f.key_ms; }), " ms").c_str(),
                  Shown(median([](const Figures& f) { return f.f1_ms; }), " ms").c_str(),
                  Shown(median([](const Figures& f) { return f.idle_percent; }), "%").c_str(),
                  Shown(median([](const Figures& f) { return f.mib[0]; }), " MiB").c_str(),
                  Shown(median([](const Figures& f) { return f.mib[1]; }), " MiB").c_str(),
                  Shown(median([](const Figures& f) { return f.mib[2]; }), " MiB").c_str());
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
