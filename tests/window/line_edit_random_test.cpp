// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box against Qt's line edit on random scripts of what a user does: after every step
// both must show the same text, caret, selection and pixels, and offer the same undo and redo.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/window/edit_script.h"

namespace lumivar::testing {
namespace {

// 2,000 scripts in batches of their own, so each stays well within a test's time in the sanitized
// build on a loaded machine.
constexpr int kBatches = 16;
constexpr int kScriptsPerBatch = 125;

class LineEditRandom : public ::testing::TestWithParam<int> {};

TEST_P(LineEditRandom, TheBoxDoesWhatQtsLineEditDoes) {
  std::mt19937 random(20261214 + GetParam());
  for (int script = 0; script < kScriptsPerBatch; ++script) {
    std::vector<std::uint8_t> bytes(256);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    Choices choices(bytes);
    const QString start = StartText(choices);
    const int width = PickWidth(choices);
    const std::vector<EditStep> steps = NextSteps(choices, width, 20);

    if (const std::optional<std::string> difference =
            CompareWithLineEdit(start, steps, width, ::testing::TempDir() + "line_edit_random_")) {
      ADD_FAILURE() << "script " << script << ", " << *difference;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, LineEditRandom, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace lumivar::testing
