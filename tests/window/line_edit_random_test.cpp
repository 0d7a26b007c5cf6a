// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box against Qt's line edit on random scripts of what a user does: after every step
// both must show the same text, caret, selection and pixels, and offer the same undo and redo.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <random>
#include <vector>

#include "tests/window/edit_script.h"
#include "window/text_box/expression_box.h"

namespace lumivar::testing {
namespace {

constexpr int kScripts = 2000;
constexpr int kWidth = 800;

std::vector<EditState> PlayAll(QWidget* edit, const QString& start,
                               const std::vector<EditStep>& steps) {
  QGuiApplication::clipboard()->setText("B*");  // each control starts with the same clipboard
  EditWindow window(edit, kWidth);
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    line->setMaxLength(1 << 30);
    line->setText(start);
  } else {
    static_cast<ExpressionBox*>(edit)->setText(start);
  }
  edit->setFocus(Qt::OtherFocusReason);
  std::vector<EditState> states = {StateOf(*edit)};
  for (const EditStep& step : steps) {
    Play(step, window);
    states.push_back(StateOf(*edit));
  }
  return states;
}

TEST(LineEditRandom, TheBoxDoesWhatQtsLineEditDoes) {
  // A caret that never blinks, so the pictures hold it or not by the same rule.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  std::mt19937 random(20261214);
  for (int script = 0; script < kScripts; ++script) {
    std::vector<std::uint8_t> bytes(256);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    Choices choices(bytes);
    const QString start = StartText(choices);
    const std::vector<EditStep> steps = NextSteps(choices, kWidth, 20);

    const std::vector<EditState> expected = PlayAll(new QLineEdit, start, steps);
    const std::vector<EditState> seen = PlayAll(new ExpressionBox, start, steps);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i] == expected[i]) continue;
      const std::string pictures = ::testing::TempDir() + "line_edit_random_";
      expected[i].picture.save(QString::fromStdString(pictures + "expected.png"));
      seen[i].picture.save(QString::fromStdString(pictures + "seen.png"));
      std::string script_text;
      for (std::size_t j = 0; j < i; ++j) {
        script_text += "  " + Describe(steps[j]) + "\n";
        script_text += "    line edit then: " + Describe(expected[j + 1]) + "\n";
        script_text += "    box then:       " + Describe(seen[j + 1]) + "\n";
      }
      ADD_FAILURE() << "script " << script << ", starting with \"" << Printable(start) << "\":\n"
                    << script_text << "line edit: " << Describe(expected[i])
                    << "\nbox:       " << Describe(seen[i])
                    << (seen[i].picture == expected[i].picture
                            ? ""
                            : "\npictures differ: " + pictures + "*.png");
      return;
    }
  }
}

}  // namespace
}  // namespace lumivar::testing
