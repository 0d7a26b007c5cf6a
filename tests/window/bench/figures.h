// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window benchmarks sum up and print their figures.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace lumivar::bench {

// The middle figure, the mean of the two middle ones for an even count; -1 for none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A figure with its unit, "-" for none (negative).
inline std::string Shown(double value, const char* unit) {
  if (value < 0) return "-";
  char text[64];
  if (value >= 100 || std::string(unit) == " MiB") {
    std::snprintf(text, sizeof text, "%.0f%s", value, unit);
  } else {
    std::snprintf(text, sizeof text, "%.2g%s", value, unit);
  }
  return text;
}

}  // namespace lumivar::bench
