// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what long texts cost a text box, as a user meets it on a real X display: how long the
// window freezes on a paste, one key and F1; its CPU while idle with the box focused; its memory
// after 1, 2 and 4 pastes (each after the first over the whole text). The programs take turns.
// A freeze runs from the key (sent through the XTEST extension, as xdotool sends keys) to the
// window's next frame, as the X server reports it (XDAMAGE): what the user waits for.
// Usage: box_bench ROUNDS ROUNDS_AT_10M PROGRAM...   (the first program is LUMIVAR, with F1)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "desktop_driver.h"
#include "figures.h"

namespace {

using lumivar::bench::ClearClipboard;
using lumivar::bench::CpuSeconds;
using lumivar::bench::Desktop;
using lumivar::bench::End;
using lumivar::bench::EndWithEsc;
using lumivar::bench::Median;
using lumivar::bench::ServeClipboard;
using lumivar::bench::Shown;
using lumivar::bench::Start;
using lumivar::bench::StatusMiB;

constexpr double kIdleSeconds = 5;

struct Figures {
  double paste_ms = -1, key_ms = -1, f1_ms = -1, idle_percent = -1;
  double mib[3] = {-1, -1, -1};     // after 1, 2 and 4 pastes
  bool ended_with_status_0 = true;  // LUMIVAR's, after Esc
};

Figures Measure(Desktop& desktop, const char* program, long length, bool has_f1) {
  Figures figures;
  // The text: digits, so F1 has a result; the clipboard serves it as a desktop's owner would.
  const std::string file = "/tmp/box_bench_text." + std::to_string(getpid());
  std::ofstream(file) << std::string(static_cast<std::size_t>(length), '1');
  ServeClipboard(file);
  const pid_t child = Start({program}, true);
  const Window window = desktop.FindWindow(child);
  if (window) {
    desktop.Watch(window);
    desktop.Focus(window);
    figures.paste_ms = desktop.Freeze(child, "ctrl+v");
    figures.mib[0] = StatusMiB(child, "VmRSS");
    for (int paste = 2; paste <= 4; ++paste) {
      desktop.Freeze(child, "ctrl+a");
      desktop.Freeze(child, "ctrl+v");
      if (paste == 2) figures.mib[1] = StatusMiB(child, "VmRSS");
    }
    figures.mib[2] = StatusMiB(child, "VmRSS");
    figures.key_ms =
        desktop.Freeze(child, "1");  // typed at the end, where the paste left the caret
    if (has_f1) figures.f1_ms = desktop.Freeze(child, "F1");
    const double before = CpuSeconds(child);
    usleep(static_cast<useconds_t>(kIdleSeconds * 1e6));
    figures.idle_percent = (CpuSeconds(child) - before) / kIdleSeconds * 100;
  }
  // LUMIVAR ends on Esc, as its user ends it; a bare line edit's window does not.
  if (window && has_f1) {
    const int status = EndWithEsc(desktop, child, window);
    figures.ended_with_status_0 = status == 0;
    if (status != 0)
      std::fprintf(stderr, "box_bench: Esc ended %s with status %d\n", program, status);
  } else {
    End(child);
  }
  desktop.Forget();  // the window and its damage object went with the program
  ClearClipboard();
  std::remove(file.c_str());
  return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: box_bench ROUNDS ROUNDS_AT_10M PROGRAM...\n");
    return 2;
  }
  Desktop desktop;
  if (!desktop.Usable()) return 1;
  const std::vector<std::string> programs(argv + 3, argv + argc);
  bool all_ended_with_status_0 = true;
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
        const Figures figures = Measure(desktop, programs[index].c_str(), length, index == 0);
        all_ended_with_status_0 = all_ended_with_status_0 && figures.ended_with_status_0;
        runs[programs[index]].push_back(figures);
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
  return all_ended_with_status_0 ? 0 : 1;
}
