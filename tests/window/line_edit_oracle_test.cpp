// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box against Qt's line edit, the widget it stands in for: each case does the same
// things to both, each in a window of its own after a button, and after every step the text, the
// caret, the selection, what undo and redo offer, the focus and the menu's Select All must be the
// same.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "window/text_box/expression_box.h"

namespace lumivar::testing {
namespace {

// What the user sees of an edit control and can ask of it.
struct State {
  QString text;
  int cursor = 0;
  int selection_start = -1;
  QString selected;
  bool undo = false;
  bool redo = false;
  bool focused = false;
  bool select_all_offered = false;  // "Select All" enabled in the context menu

  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* out) {
  *out << '"' << s.text.toStdString() << "\" caret " << s.cursor << " selection at "
       << s.selection_start << " \"" << s.selected.toStdString() << "\" undo " << s.undo << " redo "
       << s.redo << " focused " << s.focused << " select-all " << s.select_all_offered;
}

bool SelectAllOffered(QWidget& edit) {
  std::unique_ptr<QMenu> menu;
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) {
    menu.reset(line->createStandardContextMenu());
  } else {
    menu.reset(static_cast<ExpressionBox&>(edit).createStandardContextMenu());
  }
  for (const QAction* action : menu->actions()) {
    if (action->text().startsWith("Select All")) return action->isEnabled();
  }
  return false;
}

template <typename Edit>
State StateOf(Edit& edit) {
  return {edit.text(),         edit.cursorPosition(),  edit.selectionStart(),
          edit.selectedText(), edit.isUndoAvailable(), edit.isRedoAvailable(),
          edit.hasFocus(),     SelectAllOffered(edit)};
}

// A window with a button and then the edit control, in tab order.
template <typename Edit>
struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget window;
  QPushButton* button = new QPushButton("Before");
  Edit* edit = new Edit;
};

using Action = std::function<void(QWidget& window, QWidget& button, QWidget& edit)>;

Action Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QWidget& window, QWidget&, QWidget&) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  };
}
Action Typed(const char* text) {
  return [=](QWidget& window, QWidget&, QWidget&) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window.windowHandle(), *c);
  };
}
// A key that types `text`, as a keyboard layout or an input method without composing sends it.
Action Text(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QWidget& window, QWidget&, QWidget&) {
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, text, modifiers);
  };
}
Action FocusButton() {
  return [](QWidget&, QWidget& button, QWidget&) { button.setFocus(Qt::OtherFocusReason); };
}
Action FocusEdit() {
  return [](QWidget&, QWidget&, QWidget& edit) { edit.setFocus(Qt::OtherFocusReason); };
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

struct Case {
  const char* what;
  QString start;  // the text, the caret at its end
  std::vector<Action> actions;
};

TEST(LineEditOracle, TheBoxDoesWhatQtsLineEditDoes) {
  const Case cases[] = {
      {"Tab into the box selects its text", "A+B", {FocusButton(), Keys(Qt::Key_Tab)}},
      {"Shift+Tab into it too", "A+B", {FocusButton(), Keys(Qt::Key_Tab), Keys(Qt::Key_Backtab)}},
      {"Tab away clears the selection",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_Left, kShift), Keys(Qt::Key_Tab)}},
      {"a click elsewhere keeps nothing selected either",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_A, kCtrl), FocusButton()}},
      {"Ctrl+U clears the line",
       "A+B+C",
       {FocusEdit(), Keys(Qt::Key_Left), Keys(Qt::Key_U, kCtrl)}},
      {"Ctrl+K cuts from the caret to the end, whatever is selected",
       "A+B+C",
       {FocusEdit(), Keys(Qt::Key_Home), Keys(Qt::Key_Right), Keys(Qt::Key_Right, kShift),
        Keys(Qt::Key_K, kCtrl)}},
      {"the text typed over a cleared selection comes back in one undo",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_A, kCtrl), Keys(Qt::Key_Backspace), Typed("CD"),
        Keys(Qt::Key_Z, kCtrl), Keys(Qt::Key_Z, kCtrl)}},
      {"and over a cut one",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_Left, kShift), Keys(Qt::Key_X, kCtrl), Typed("C"),
        Keys(Qt::Key_Z, kCtrl)}},
      {"but not over an erased character",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_Backspace), Typed("C"), Keys(Qt::Key_Z, kCtrl)}},
      {"what a key types: private use, emoji, joiners with Ctrl+Shift, a lone surrogate, a tab",
       "A",
       {FocusEdit(), Text(QString(QChar(0xE000))), Text(QString::fromUtf8("\U0001F600")),
        Text(QString(QChar(0x200D)), kCtrl | kShift), Text(QString(QChar(0xDC00))), Text("\t"),
        Text("B\x01")}},
      {"Backspace takes a character, a surrogate pair whole, a lone half alone",
       QString::fromUtf8("A\U0001F600B") + QChar(0xDC00),
       {FocusEdit(), Keys(Qt::Key_Backspace), Keys(Qt::Key_Backspace), Keys(Qt::Key_Backspace)}},
      {"Left and Right step over a letter with a hundred accents whole",
       "A" + QString(100, QChar(0x0301)) + "B",
       {FocusEdit(), Keys(Qt::Key_Home), Keys(Qt::Key_Right), Keys(Qt::Key_Right),
        Keys(Qt::Key_Left), Keys(Qt::Key_Left)}},
      {"Select All is not offered with everything selected",
       "A+B",
       {FocusEdit(), Keys(Qt::Key_A, kCtrl)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each control through all the steps in turn, its window active throughout.
    const auto run = [&c](auto& window) {
      window.edit->setText(c.start);
      std::vector<State> states = {StateOf(*window.edit)};
      for (const Action& action : c.actions) {
        action(window.window, *window.button, *window.edit);
        states.push_back(StateOf(*window.edit));
      }
      return states;
    };
    std::vector<State> expected;
    {
      Window<QLineEdit> line;
      expected = run(line);
    }
    Window<ExpressionBox> box;
    const std::vector<State> seen = run(box);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i], expected[i]) << "after step " << i;
    }
  }
}

}  // namespace
}  // namespace lumivar::testing
