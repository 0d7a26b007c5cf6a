// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QRadioButton>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

TEST_F(WindowTest, EveryControlHasANameThatStandsOnItsOwn) {
  const std::pair<const char*, const char*> names[] = {
      {"Option1", "A = 1"}, {"Option2", "A = 0"},      {"Option3", "B = 1"},
      {"Option4", "B = 0"}, {"Option5", "C = 1"},      {"Option6", "C = 0"},
      {"Option7", "D = 1"}, {"Option8", "D = 0"},      {"Text1", "Expression"},
      {"Label6", "Result"}, {"Command1", "Calculate"}, {"Command2", "End program"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(Find<QWidget>(control)->accessibleName(), name) << control;
  }
  // A window, not a filler: screen readers name a group of options after a filler above them.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;  // a part of a control, not one of ours
    const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
    // Frames group for the eye only: screen readers pass over a container with nothing to say.
    const bool frame = control->objectName().startsWith("Frame");
    EXPECT_EQ(read->text(QAccessible::Name).isEmpty(), frame)
        << control->objectName().toStdString();
    if (frame) {
      EXPECT_EQ(read->text(QAccessible::Description), "");
    }
  }
}

// A screen reader announces the result strip by its name, and adds its text and description
// where they differ: the name carries each result with its meaning, and nothing else repeats it.
// (Qt's offscreen platform has no accessibility backend, so the events themselves are not seen
// here.)
TEST_F(WindowTest, ResultLabelIsNamedByEachNewResult) {
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Find<QLabel>("Label6"));
  Type("A");
  Press(Qt::Key_F1);
  EXPECT_EQ(result->text(QAccessible::Name), "Result: True");
  QTest::mouseClick(Find<QRadioButton>("Option2"), Qt::LeftButton);
  Press(Qt::Key_F1);
  EXPECT_EQ(result->text(QAccessible::Name), "Result: False");
  EXPECT_EQ(result->text(QAccessible::Description), "");
  Type("*");
  RunWithBox([&] { Press(Qt::Key_F1); });
  EXPECT_EQ(result->text(QAccessible::Name), "Result");
}

// What a screen reader reads as a label's text: its value with its meaning, over one run of
// plain text that covers it whole (a reader builds what it says from the runs).
QString SpokenText(QWidget* label) {
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
  if (!text) return "(no text interface)";
  int start = -1;
  int end = -1;
  text->attributes(text->characterCount() / 2, &start, &end);
  if (start != 0 || end != text->characterCount()) return "(runs do not cover the text)";
  return text->text(0, text->characterCount());
}

TEST_F(WindowTest, LabelsAreReadWithTheirMeaningAndTheKeyHintStays) {
  const QString hint = "F1= Calculate, F10= Info, ESC= End";
  auto* label5 = Find<QLabel>("Label5");
  auto* label6 = Find<QLabel>("Label6");
  EXPECT_EQ(SpokenText(label5), hint);
  EXPECT_EQ(SpokenText(label6), "");
  Type("AB'");
  Press(Qt::Key_F1);
  EXPECT_EQ(SpokenText(label5), "Substituted expression: 10");
  EXPECT_EQ(SpokenText(label6), "Result: False");
  Type("*");
  RunWithBox([&] { Press(Qt::Key_F1); });
  EXPECT_EQ(SpokenText(label6), "");
  // The names stay bare, and the text box keeps the key hint once the label has lost it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label6)->text(QAccessible::Name), "Result");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label5)->text(QAccessible::Name),
            "Substituted expression");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label6)->role(), QAccessible::Notification);
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Find<QWidget>("Text1"))->text(QAccessible::Description),
      hint);
}

}  // namespace
}  // namespace lumivar::testing
