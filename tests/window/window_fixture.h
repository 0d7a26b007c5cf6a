// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <ostream>

#include "window/main_window.h"
#include "window/text_box/expression_box.h"

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace lumivar::testing {

// The real window, with its beeps counted instead of sounded.
class CountingWindow : public frmLumivar {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// What the first modal box showed before it was dismissed, and how many boxes came up.
struct SeenBox {
  int count = 0;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  Qt::WindowFlags flags;
  Qt::WindowModality modality = Qt::NonModal;
  bool transient_for_window = false;  // what compositors keep it above and centre it on
  bool button_icons = false;          // whether any of its buttons carries an icon
};

// Shows the window, active, as it opens; drives it with key events through its platform window,
// the way the keyboard does.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;

  template <typename Control>
  Control* Find(const char* name) {
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QString Text1() { return Find<ExpressionBox>("Text1")->text(); }
  QString Label5() { return Find<QLabel>("Label5")->text(); }
  QString Label6() { return Find<QLabel>("Label6")->text(); }
  QString Focused();  // the object name of the window's focused control

  void Type(const QString& text);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Runs `action`, which opens modal boxes; records the first box, runs `while_open` while it is
  // open and dismisses every box with `dismiss_key`.
  SeenBox RunWithBox(
      const std::function<void()>& action, const std::function<void()>& while_open = [] {},
      Qt::Key dismiss_key = Qt::Key_Escape);

  CountingWindow window;
};

// Presses the left button at `from`, moves to `to` and releases there, as a user selects by
// dragging.
void Drag(QWidget& widget, QPoint from, QPoint to);

// Drags along the middle of `label` from its left edge to `right`, by default across all of it.
void DragAcross(QLabel& label, int right = -1);

// Opens the context menu of `widget` as a right click does and chooses `action`, which must be
// there and enabled.
void ChooseFromContextMenu(QWidget& widget, const char* action);

}  // namespace lumivar::testing
