// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

constexpr qsizetype kTenMillion = 10'000'000;

// Ten million characters pasted into the box: F1 gives the right result, the box holds exactly
// the text without its blanks, and shows its end, as a short box holding the same end does.
TEST_F(WindowTest, TenMillionCharactersArePastedCalculatedAndShown) {
  const QString tail = "+A' + B C'";
  const QString typed = QString(kTenMillion - tail.size(), u'0') + tail;
  const QString rewritten = QString(kTenMillion - tail.size(), u'0') + "+A'+BC'";
  QApplication::clipboard()->setText(typed);
  Press(Qt::Key_V, Qt::ControlModifier);
  auto* box = Find<ExpressionBox>("Text1");
  ASSERT_EQ(box->text().size(), kTenMillion);
  QApplication::clipboard()->clear();

  Press(Qt::Key_F1);
  EXPECT_EQ(Label6(), "False");  // every input is 1, so A' and C' are 0
  EXPECT_TRUE(box->text() == rewritten)
      << "the box holds " << box->text().size() << " characters, ending "
      << box->text().right(20).toStdString();
  EXPECT_EQ(box->cursorPosition(), rewritten.size());

  // Away from the focus, so neither box draws its caret or its focus frame.
  Find<QWidget>("Command1")->setFocus();
  ExpressionBox short_box(box->parentWidget());
  short_box.setGeometry(box->geometry());
  short_box.setFont(box->font());
  short_box.setStyle(box->style());
  // Its text also comes by a rewrite that takes blanks away at the end, since where a box
  // scrolls to depends, as in Qt's line edit, on where it was.
  short_box.setText(rewritten.right(2000) + "  ");
  short_box.show();
  static_cast<void>(short_box.grab());
  short_box.ReplaceWholeText(rewritten.right(2000));
  const QImage shown = box->grab().toImage();
  EXPECT_EQ(shown, short_box.grab().toImage());
  short_box.setText(tail);
  EXPECT_NE(shown, short_box.grab().toImage());  // the comparison sees the text
}

}  // namespace
}  // namespace lumivar::testing
