// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what F1 costs the engine alone, without any window, on LENGTH characters of "A"
// repeated: the share of the window's F1 that is the calculation itself. The median of RUNS
// calls of Command1_Click, each over the whole text, and the peak memory of this process, the
// text included.
// Usage: engine_f1_bench LENGTH [RUNS]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/calc_engine.h"
#include "figures.h"
#include "tests/support/quiet_window.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: engine_f1_bench LENGTH [RUNS]\n");
    return 2;
  }
  const long length = std::atol(argv[1]);
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  if (length < 1 || runs < 1) return 2;
  lumivar::testing::QuietWindow window(std::u16string(static_cast<std::size_t>(length), u'A'));
  lumivar::CalcEngine engine(window);
  std::vector<double> milliseconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    engine.Command1_Click();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // "A" repeated is a well-formed expression: a syntax error would time the wrong path.
  if (window.malformed || window.result.empty()) {
    std::fprintf(stderr, "engine_f1_bench: no result for %ld characters\n", length);
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("engine F1, %ld chars: median %.1f ms over %d runs, peak memory %.0f MiB\n", length,
              lumivar::bench::Median(milliseconds), runs,
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
