// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRadioButton>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

TEST_F(WindowTest, EveryControlHasANameThatStandsOnItsOwn) {
  const std::pair<const char*, const char*> names[] = {
      {"Option1", "A = 1"},      {"Option2", "A = 0"},        {"Option3", "B = 1"},
      {"Option4", "B = 0"},      {"Option5", "C = 1"},        {"Option6", "C = 0"},
      {"Option7", "D = 1"},      {"Option8", "D = 0"},        {"Text1", "Expression"},
      {"Label6", "Result"},      {"Frame1", "Input A"},       {"Frame4", "Input D"},
      {"Command1", "Calculate"}, {"Command2", "End program"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(Find<QWidget>(control)->accessibleName(), name) << control;
  }
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;  // a part of a control, not one of ours
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
  }
}

// Screen readers read the result from the label's description, which follows every new result.
// (Qt's offscreen platform has no accessibility backend, so the change event itself is not seen
// here.)
TEST_F(WindowTest, ResultLabelDescribesEachNewResult) {
  auto* result = Find<QLabel>("Label6");
  Type("A");
  Press(Qt::Key_F1);
  EXPECT_EQ(result->accessibleDescription(), "True");
  QTest::mouseClick(Find<QRadioButton>("Option2"), Qt::LeftButton);
  Press(Qt::Key_F1);
  EXPECT_EQ(result->accessibleDescription(), "False");
  Type("*");
  RunWithBox([&] { Press(Qt::Key_F1); });
  EXPECT_EQ(result->accessibleDescription(), "");
}

}  // namespace
}  // namespace lumivar::testing
