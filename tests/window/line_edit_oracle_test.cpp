// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box against Qt's line edit, the widget it stands in for, on chosen scripts: each is
// played to both, each in a window of its own after a button, and after every step the text, the
// caret, the selection, what undo and redo offer, the focus, the pixels and the context menu's
// actions on offer must be the same. On an X display (LUMIVAR_TESTS_ON_DESKTOP) they play in the
// session's platform theme and its key scheme, as the random comparison does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/window/edit_script.h"
#include "window/text_box/expression_box.h"

namespace lumivar::testing {
namespace {

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

EditStep Step(EditStep::Kind kind, const QString& text, int key, Qt::KeyboardModifiers modifiers) {
  EditStep step;
  step.kind = kind;
  step.text = text;
  step.key = key;
  step.modifiers = modifiers;
  return step;
}
// A key that types `text`, as a keyboard layout or an input method without composing sends it.
EditStep Type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return Step(EditStep::Kind::Type, text, 0, modifiers);
}
EditStep FocusButton() { return Step(EditStep::Kind::FocusButton, {}, 0, {}); }

struct Case {
  const char* what;
  QString start;  // the caret at its end
  std::vector<EditStep> steps;
};

TEST(LineEditOracle, TheBoxDoesWhatQtsLineEditDoes) {
  const Case cases[] = {
      {"Tab into the box selects its text", "A+B", {FocusButton(), Key(Qt::Key_Tab)}},
      {"Shift+Tab into it too", "A+B", {FocusButton(), Key(Qt::Key_Tab), Key(Qt::Key_Backtab)}},
      {"Tab away clears the selection", "A+B", {Key(Qt::Key_Left, kShift), Key(Qt::Key_Tab)}},
      {"a click elsewhere keeps nothing selected either",
       "A+B",
       {Key(Qt::Key_A, kCtrl), FocusButton()}},
      {"Ctrl+U clears the line where the key scheme has it",
       "A+B+C",
       {Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_U, kCtrl)}},
      {"Ctrl+K cuts from the caret to the end, whatever is selected",
       "A+B+C",
       {Key(Qt::Key_Home), Key(Qt::Key_Right), Key(Qt::Key_Right, kShift), Key(Qt::Key_K, kCtrl)}},
      {"and from a selection made forwards",
       "A+B+C",
       {Key(Qt::Key_Home), Key(Qt::Key_Right, kShift), Key(Qt::Key_Right, kShift),
        Key(Qt::Key_K, kCtrl)}},
      {"Right over a selection: to its edge in X11's schemes, a step on in Windows'",
       "A+B+C",
       {Key(Qt::Key_Home), Key(Qt::Key_Right, kShift), Key(Qt::Key_Right, kShift),
        Key(Qt::Key_Right)}},
      {"and Left",
       "A+B+C",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_Left, kShift), Key(Qt::Key_Left)}},
      {"X11's Ctrl+Shift+Insert pastes the primary selection",
       "A+B",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_End), Key(Qt::Key_Insert, kCtrl | kShift)}},
      {"redo gives back the selection the next step began with",
       "",
       {Type("A"), Type("+"), Type("B"), Key(Qt::Key_A, kCtrl), Type("C"), Key(Qt::Key_Z, kCtrl),
        Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl | kShift)}},
      {"with either redo key",
       "",
       {Type("A"), Type("+"), Type("B"), Key(Qt::Key_A, kCtrl), Type("C"), Key(Qt::Key_Z, kCtrl),
        Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Y, kCtrl)}},
      {"the text typed over a cleared selection comes back in one undo",
       "A+B",
       {Key(Qt::Key_A, kCtrl), Key(Qt::Key_Backspace), Type("C"), Type("D"), Key(Qt::Key_Z, kCtrl),
        Key(Qt::Key_Z, kCtrl)}},
      {"and over a cut one",
       "A+B",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_X, kCtrl), Type("C"), Key(Qt::Key_Z, kCtrl)}},
      {"but not over an erased character",
       "A+B",
       {Key(Qt::Key_Backspace), Type("C"), Key(Qt::Key_Z, kCtrl)}},
      {"what a key types: private use, emoji, joiners with Ctrl+Shift, a lone surrogate, a tab",
       "A",
       {Type(QString(QChar(0xE000))), Type(QString::fromUtf8("\U0001F600")),
        Type(QString(QChar(0x200D)), kCtrl | kShift), Type(QString(QChar(0xDC00))), Type("\t"),
        Type("B\x01")}},
      {"Backspace takes a character, a surrogate pair whole, a lone half alone",
       QString::fromUtf8("A\U0001F600B") + QChar(0xDC00),
       {Key(Qt::Key_Backspace), Key(Qt::Key_Backspace), Key(Qt::Key_Backspace)}},
      {"Left and Right step over a letter with a hundred accents whole",
       "A" + QString(100, QChar(0x0301)) + "B",
       {Key(Qt::Key_Home), Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Left),
        Key(Qt::Key_Left)}},
      {"Select All is not offered with everything selected", "A+B", {Key(Qt::Key_A, kCtrl)}},
      {"a triple click before a right-to-left text, past its end, selects it all",
       QString::fromUtf8("\u05d0\u05d1\u05d2 A+B"),
       {Clicks(EditStep::Kind::TripleClick, 20)}},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> difference =
        CompareWithLineEdit(c.start, c.steps, 300, {}, Menu::Read);
    EXPECT_FALSE(difference) << c.what << ", " << *difference;
  }
}

// The comparisons are only as good as the clicks they play: each control must take a double click
// and a triple click as a user's, every time, or a control that missed one would be compared with
// one that did not, and the two would differ by the timing of the run alone.
TEST(LineEditOracle, EveryDoubleAndTripleClickReachesBothControls) {
  using Kind = EditStep::Kind;
  UseSteadyTimings();
  const QString text = "A+B xyz";
  // Past the end of the text, where the last word is the one clicked.
  const std::pair<Kind, QString> clicks[] = {{Kind::DoubleClick, "xyz"}, {Kind::TripleClick, text}};
  const std::function<QWidget*()> controls[] = {[] { return new QLineEdit; },
                                                [] { return new ExpressionBox; }};
  for (const auto& control : controls) {
    EditWindow window(control(), 300);
    QWidget& edit = *window.edit;
    const char* const name = edit.metaObject()->className();
    edit.setProperty("text", text);
    // Clicks that never reach the window leave both controls alike, and every comparison would
    // pass without a click played.
    Play(Clicks(Kind::Click, 10), window);
    ASSERT_LT(edit.property("cursorPosition").toInt(), text.size()) << "no click reached " << name;
    for (int round = 0; round < 10; ++round) {
      for (const auto& [kind, selected] : clicks) {
        // A click elsewhere first, so the next press starts a double click afresh.
        Play(Clicks(Kind::Click, 10), window);
        Play(Clicks(kind, 200), window);
        EXPECT_EQ(StateOf(edit).selected, selected)
            << name << ", round " << round << ", " << Describe(Clicks(kind, 200));
      }
    }
  }
}

}  // namespace
}  // namespace lumivar::testing
