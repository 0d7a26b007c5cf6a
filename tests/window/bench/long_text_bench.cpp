// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what very long texts cost the program's whole window on a real X display, for 1, 10 and
// 100 million characters of "A" repeated (a text F1 has a result for): how long the window
// freezes on a paste of the whole text into the expression box (Ctrl+V, the clipboard owned by a
// GTK application, clipboard_owner.py) and then on F1, its peak memory through both (VmHWM) and
// its memory after F1. Beside them, what F1 costs the engine alone (engine_f1_bench).
// Each twice, the two taking turns: with no accessibility bus, so the program's accessibility
// bridge stays off; and with the bus running, its switch on and a screen reader's listener
// registered for the events readers follow, so the bridge is on and sends them.
// A freeze is the one of desktop_driver.h; figures are medians over the rounds.
// Usage: long_text_bench PROGRAM LISTENER CLIPBOARD_OWNER ENGINE_BENCH
//                        [ROUNDS [ROUNDS_AT_100M [LENGTH...]]]
// on a private desktop (tests/desktop/private_desktop.sh), where it starts the accessibility bus.
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop_driver.h"
#include "figures.h"

namespace {

using lumivar::bench::AwaitIdle;
using lumivar::bench::Desktop;
using lumivar::bench::End;
using lumivar::bench::EndWithEsc;
using lumivar::bench::Helper;
using lumivar::bench::Median;
using lumivar::bench::Output;
using lumivar::bench::Shown;
using lumivar::bench::Start;
using lumivar::bench::StatusMiB;
using Clock = std::chrono::steady_clock;

constexpr auto kStartSeconds = std::chrono::seconds(30);
constexpr long kHundredMillion = 100'000'000;

struct Figures {
  double paste_ms = -1, f1_ms = -1;
  double start_mib = -1, after_paste_mib = -1, after_f1_mib = -1, peak_mib = -1;  // VmRSS, VmHWM
  bool ended_with_status_0 = true;  // after Esc, where its window came up
};

// The programs a run starts.
struct Helpers {
  std::string program;          // the measured program
  std::string listener;         // screen_reader_listener.py
  std::string clipboard_owner;  // clipboard_owner.py
};

struct EngineFigures {
  double f1_ms = -1, peak_mib = -1;
};

// Whether an accessibility bus runs on the display: on X11 its launcher publishes the bus's
// address on the root window, where Qt and the listener look for it first.
bool HasBusAddress(Desktop& desktop) {
  Display* display = desktop.display();
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "AT_SPI_BUS", False),
                     0, 0, False, AnyPropertyType, &type, &format, &count, &after, &data);
  if (data) XFree(data);
  return type != None;
}

// The desktop's accessibility bus as a screen reader finds it: the bus launcher with the switch
// on (IsEnabled and ScreenReaderEnabled of org.a11y.Status), and a listener registered for the
// events readers follow. Qt reads the switch as the program starts. All of it ends with this.
class ScreenReaderBus {
 public:
  ScreenReaderBus(Desktop& desktop, const std::string& listener)
      : launcher_(Start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1",
                         "--screen-reader=1"},
                        true)) {
    for (const auto deadline = Clock::now() + kStartSeconds; Clock::now() < deadline;) {
      if (HasBusAddress(desktop)) {
        listener_.emplace(std::vector<std::string>{listener}, "listening");
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  ~ScreenReaderBus() {
    listener_.reset();
    End(launcher_);
  }

  ScreenReaderBus(const ScreenReaderBus&) = delete;
  ScreenReaderBus& operator=(const ScreenReaderBus&) = delete;

  bool Listening() const { return listener_ && listener_->Ready(); }

 private:
  pid_t launcher_;
  std::optional<Helper> listener_;
};

// This program's children, the daemons handed down to it included.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto end_of_name = line.rfind(')');
    if (end_of_name == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + end_of_name + 1, " %c %d", &state, &parent) == 2 &&
        parent == getpid()) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

// Ends whatever a run left behind: the accessibility bus and its registry, which outlive the
// launcher for a moment. They come to this program, their subreaper, when their parents end.
void EndLeftovers() {
  for (const pid_t child : Children()) End(child);
}

// The freezes and memory of one run of the program: paste, then F1.
Figures Measure(Desktop& desktop, const Helpers& helpers, bool bridge,
                const std::string& text_file) {
  Figures figures;
  std::optional<ScreenReaderBus> bus;
  if (bridge) {
    bus.emplace(desktop, helpers.listener);
    if (!bus->Listening()) {
      std::fprintf(stderr, "long_text_bench: no accessibility bus with a listener\n");
      bus.reset();
      EndLeftovers();
      return figures;
    }
  } else if (HasBusAddress(desktop)) {
    std::fprintf(stderr, "long_text_bench: an accessibility bus runs where none should\n");
  }
  std::optional<Helper> owner(
      std::in_place, std::vector<std::string>{helpers.clipboard_owner, text_file}, "serving");
  if (!owner->Ready())
    std::fprintf(stderr, "long_text_bench: the clipboard's owner did not start\n");
  const pid_t child = owner->Ready() ? Start({helpers.program}, true) : -1;
  const Window window = child > 0 ? desktop.FindWindow(child) : 0;
  if (window) {
    desktop.Watch(window);
    // Its start-up done, its bridge on the bus with it: the keys alone set off the work timed.
    AwaitIdle(child, 30);
    desktop.Focus(window);
    figures.start_mib = StatusMiB(child, "VmRSS");
    figures.paste_ms = desktop.Freeze(child, "ctrl+v", owner->pid());
    figures.after_paste_mib = StatusMiB(child, "VmRSS");
    figures.f1_ms = desktop.Freeze(child, "F1");
    figures.after_f1_mib = StatusMiB(child, "VmRSS");
    figures.peak_mib = StatusMiB(child, "VmHWM");
  } else if (child > 0) {
    std::fprintf(stderr, "long_text_bench: the program's window did not appear\n");
  }
  if (window) {
    const int status = EndWithEsc(desktop, child, window);
    figures.ended_with_status_0 = status == 0;
    if (status != 0)
      std::fprintf(stderr, "long_text_bench: Esc ended the program with status %d\n", status);
  } else if (child > 0) {
    End(child);
  }
  desktop.Forget();  // the window and its damage object went with the program
  owner.reset();
  bus.reset();
  EndLeftovers();
  return figures;
}

// The median over the runs that measured the figure.
double MedianOf(const std::vector<Figures>& runs, double Figures::*field) {
  std::vector<double> values;
  for (const Figures& figures : runs) {
    if (figures.*field >= 0) values.push_back(figures.*field);
  }
  return Median(values);
}

// The median F1 of the engine alone, from engine_f1_bench's line.
EngineFigures MeasureEngine(const std::string& engine_bench, long length) {
  const int runs = length >= kHundredMillion ? 3 : 5;
  const std::string printed = Output({engine_bench, std::to_string(length), std::to_string(runs)});
  EngineFigures figures;
  const auto median = printed.find("median ");
  const auto peak = printed.find("peak memory ");
  if (median != std::string::npos && peak != std::string::npos) {
    figures.f1_ms = std::atof(printed.c_str() + median + 7);
    figures.peak_mib = std::atof(printed.c_str() + peak + 12);
  }
  return figures;
}

// 10000000 as 10,000,000.
std::string Grouped(long number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
    grouped += digits[at];
  }
  return grouped;
}

const char* ModeName(bool bridge) {
  return bridge ? "accessibility bridge on (a screen reader's listener on the accessibility bus)"
                : "accessibility bridge off (no accessibility bus)";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: long_text_bench PROGRAM LISTENER CLIPBOARD_OWNER ENGINE_BENCH [ROUNDS "
                 "[ROUNDS_AT_100M [LENGTH...]]]\n");
    return 2;
  }
  // It starts an accessibility bus of its own, which would stand in for a desktop's.
  if (!std::getenv("LUMIVAR_PRIVATE_DESKTOP")) {
    std::fprintf(stderr, "long_text_bench: run it under tests/desktop/private_desktop.sh\n");
    return 2;
  }
  const Helpers helpers{argv[1], argv[2], argv[3]};
  const std::string engine_bench = argv[4];
  const int rounds = argc > 5 ? std::atoi(argv[5]) : 3;
  const int rounds_at_100m = argc > 6 ? std::atoi(argv[6]) : 1;
  std::vector<long> lengths;
  for (int index = 7; index < argc; ++index) lengths.push_back(std::atol(argv[index]));
  if (lengths.empty()) lengths = {1'000'000, 10'000'000, kHundredMillion};

  // Daemons a run starts (the accessibility bus and its registry) come to this program when
  // their parents end, so that each run can end them before the next.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // The desktop's switch decides whether the bridge is on, as for a user.
  unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  Desktop desktop;
  if (!desktop.Usable()) return 1;

  // In the private session's runtime folder, which goes with the session whatever happens.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string text_file = std::string(runtime ? runtime : "/tmp") + "/long_text_bench." +
                                std::to_string(getpid()) + ".txt";
  std::map<long, EngineFigures> engine;
  std::map<long, std::map<bool, std::vector<Figures>>> runs;
  bool all_ended_with_status_0 = true;
  for (const long length : lengths) {
    std::ofstream(text_file) << std::string(static_cast<std::size_t>(length), 'A');
    engine[length] = MeasureEngine(engine_bench, length);
    const int rounds_here = length >= kHundredMillion ? rounds_at_100m : rounds;
    for (int round = 0; round < rounds_here; ++round) {
      for (int turn = 0; turn < 2; ++turn) {
        // Each round starts with the other mode, so a change in the load falls on both alike.
        const bool bridge = (turn + round) % 2 == 1;
        const Figures figures = Measure(desktop, helpers, bridge, text_file);
        runs[length][bridge].push_back(figures);
        all_ended_with_status_0 = all_ended_with_status_0 && figures.ended_with_status_0;
        std::fprintf(stderr,
                     "long_text_bench: %s chars, bridge %s, round %d: paste %s, F1 %s, memory at "
                     "start %s, after paste %s, after F1 %s, peak %s\n",
                     Grouped(length).c_str(), bridge ? "on" : "off", round + 1,
                     Shown(figures.paste_ms, " ms").c_str(), Shown(figures.f1_ms, " ms").c_str(),
                     Shown(figures.start_mib, " MiB").c_str(),
                     Shown(figures.after_paste_mib, " MiB").c_str(),
                     Shown(figures.after_f1_mib, " MiB").c_str(),
                     Shown(figures.peak_mib, " MiB").c_str());
      }
    }
  }
  std::remove(text_file.c_str());

  for (const bool bridge : {false, true}) {
    std::printf("\nLong texts, %s:\n\n", ModeName(bridge));
    std::printf("| Chars | Paste | F1 | Engine F1 | Peak memory | Memory after F1 |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const long length : lengths) {
      const std::vector<Figures>& here = runs[length][bridge];
      std::printf("| %s | %s | %s | %s | %s | %s |\n", Grouped(length).c_str(),
                  Shown(MedianOf(here, &Figures::paste_ms), " ms").c_str(),
                  Shown(MedianOf(here, &Figures::f1_ms), " ms").c_str(),
                  Shown(engine[length].f1_ms, " ms").c_str(),
                  Shown(MedianOf(here, &Figures::peak_mib), " MiB").c_str(),
                  Shown(MedianOf(here, &Figures::after_f1_mib), " MiB").c_str());
    }
  }
  // Where the memory goes: the program's resident size along the way, beside the engine alone
  // holding the text and calculating it.
  std::printf("\nLong texts, memory along the way (VmRSS; peak: VmHWM):\n\n");
  std::printf(
      "| Chars | Bridge | At start | After paste | After F1 | Peak | Engine alone, peak |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const long length : lengths) {
    for (const bool bridge : {false, true}) {
      const std::vector<Figures>& here = runs[length][bridge];
      std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", Grouped(length).c_str(),
                  bridge ? "on" : "off", Shown(MedianOf(here, &Figures::start_mib), " MiB").c_str(),
                  Shown(MedianOf(here, &Figures::after_paste_mib), " MiB").c_str(),
                  Shown(MedianOf(here, &Figures::after_f1_mib), " MiB").c_str(),
                  Shown(MedianOf(here, &Figures::peak_mib), " MiB").c_str(),
                  Shown(engine[length].peak_mib, " MiB").c_str());
    }
  }
  EndLeftovers();
  return all_ended_with_status_0 ? 0 : 1;
}
