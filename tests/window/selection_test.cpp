// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <utility>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

TEST_F(WindowTest, ResultAndSubstitutedTextAreSelectedWithTheMouseAndTheFocusStays) {
  Type("A'+B");
  Press(Qt::Key_F1);
  const std::pair<const char*, const char*> outputs[] = {{"Label5", "0+1"}, {"Label6", "True"}};
  for (const auto& [name, text] : outputs) {
    auto* label = Find<QLabel>(name);
    DragAcross(*label);
    EXPECT_EQ(label->selectedText(), text) << name;
    EXPECT_EQ(Focused(), "Text1") << name;
  }
  Type("+B");  // typing still goes to the text box
  EXPECT_EQ(Text1(), "A'+B+B");
  Press(Qt::Key_F1);  // a new result comes unselected
  EXPECT_FALSE(Find<QLabel>("Label6")->hasSelectedText());
}

// Chooses Copy from the label's context menu; returns what the clipboard then holds.
QString CopyFromContextMenu(QLabel& label) {
  ChooseFromContextMenu(label, "edit-copy");
  return QApplication::clipboard()->text();
}

TEST_F(WindowTest, ContextMenuCopiesTheSelectionOrElseTheWholeText) {
  Type("A'+B");
  Press(Qt::Key_F1);
  auto* substituted = Find<QLabel>("Label5");
  DragAcross(*substituted, substituted->fontMetrics().horizontalAdvance("0+"));
  EXPECT_EQ(CopyFromContextMenu(*substituted), "0+");
  EXPECT_EQ(CopyFromContextMenu(*Find<QLabel>("Label6")), "True");
  EXPECT_EQ(Focused(), "Text1");
}

TEST_F(WindowTest, CtrlCCopiesALabelsSelectionUnlessTheTextBoxHasOne) {
  Type("A'+B");
  Press(Qt::Key_F1);
  QClipboard& clipboard = *QApplication::clipboard();
  clipboard.setText("before");
  Press(Qt::Key_C, Qt::ControlModifier);  // nothing selected anywhere: nothing copied
  EXPECT_EQ(clipboard.text(), "before");

  const std::pair<const char*, const char*> outputs[] = {{"Label5", "0+1"}, {"Label6", "True"}};
  for (const auto& [name, text] : outputs) {
    DragAcross(*Find<QLabel>(name));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), text) << name;
    EXPECT_EQ(Focused(), "Text1") << name;
  }
  EXPECT_EQ(Text1(), "A'+B");  // the key typed nothing

  Press(Qt::Key_A, Qt::ControlModifier);  // the text box's own selection comes first
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text(), "A'+B");
}

TEST_F(WindowTest, CtrlCCopiesTheSelectionMadeLastAndOnlyThatOneShowsActive) {
  Type("A'+B");
  Press(Qt::Key_F1);
  auto* box = Find<ExpressionBox>("Text1");
  // Colours that tell an active selection from one in a window that is not active.
  QPalette colours = box->palette();
  colours.setColor(QPalette::Active, QPalette::Highlight, Qt::blue);
  colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::green);
  box->setPalette(colours);
  const auto selection_colour = [box] {
    const QImage picture = box->grab().toImage();
    // The top row of the character: its background, above the glyph.
    return picture.pixelColor(box->CharacterRect(box->selectionStart()).topLeft() + QPoint(1, 0));
  };
  QClipboard& clipboard = *QApplication::clipboard();

  Press(Qt::Key_End);
  Press(Qt::Key_Left, Qt::ShiftModifier);  // "B" in the box
  DragAcross(*Find<QLabel>("Label6"));     // then "True"
  QCoreApplication::processEvents();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text(), "True");
  EXPECT_EQ(box->selectedText(), "B");  // kept, drawn as not active
  EXPECT_EQ(selection_colour(), QColor(Qt::green));

  Press(Qt::Key_Left, Qt::ShiftModifier);  // the box selects again: "+B"
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text(), "+B");
  EXPECT_FALSE(Find<QLabel>("Label6")->hasSelectedText());
  EXPECT_EQ(selection_colour(), QColor(Qt::blue));
}

}  // namespace
}  // namespace lumivar::testing
