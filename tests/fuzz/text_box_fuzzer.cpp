// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes become a script of what a user does to an edit control: a starting text and
// up to 20 steps. Played to Qt's line edit and to the text box, both must agree after every step.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "tests/window/edit_script.h"

namespace {

constexpr std::size_t kMostSteps = 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Left to the end of the process: destroyed among the exit handlers, it crashes in Qt's own.
  static const auto* application = new QApplication(*argc, *argv);
  static_cast<void>(application);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivar::testing;
  Choices choices(std::span(data, size));
  const QString start = StartText(choices);
  const int width = PickWidth(choices);
  const std::vector<EditStep> steps = NextSteps(choices, width, kMostSteps);
  if (const std::optional<std::string> difference = CompareWithLineEdit(start, steps, width)) {
    std::fprintf(stderr, "the text box and the line edit differ, %s\n", difference->c_str());
    std::abort();
  }
  return 0;
}
