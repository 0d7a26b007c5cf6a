// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts far longer than the part of them the text box lays out, against Qt's line edit: moving
// through them, the box must show the same characters in the same places, whichever way they
// read. Its glyphs may stand up to a pixel apart from the line edit's, since it measures them
// from the part it holds, not from the text's start, so the pictures are not compared.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/window/edit_script.h"
#include "window/text_box/expression_box.h"

namespace lumivar::testing {
namespace {

constexpr int kWidth = 257;

// The caret place under a point of the control.
int PlaceAt(QWidget& edit, int x) {
  const QPoint at(x, edit.height() / 2);
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) return line->cursorPositionAt(at);
  return static_cast<int>(static_cast<ExpressionBox&>(edit).PositionAt(at));
}

TEST(LongTextLineEdit, MovingThroughALongTextShowsWhatTheLineEditShows) {
  const struct {
    const char* what;
    QString text;
  } cases[] = {
      {"left to right", Repeated(u"A+B'+CD+", 3000)},
      {"a Hebrew run in it", Repeated(u"A+B+", 1500) + Repeated(u"\u05d0\u05d1 ", 200) + "+C+D"},
      {"Hebrew first, read right to left", Repeated(u"\u05d0\u05d1\u05d2+A ", 3000)},
      {"2,000 characters of no width first", QString(2000, QChar(0x200B)) + "A+B+C"},
      {"a letter with 300 marks on it", "A" + QString(300, QChar(0x0301)) + "+B+C"},
  };
  const std::vector<EditStep> steps = {
      Key(Qt::Key_Home),
      Key(Qt::Key_End),
      Key(Qt::Key_Left, Qt::ControlModifier),
      Key(Qt::Key_Left),
      Clicks(EditStep::Kind::Click, 40),
      Key(Qt::Key_Home),
      Key(Qt::Key_Right),
      Clicks(EditStep::Kind::Click, kWidth - 3),
      Key(Qt::Key_End, Qt::ShiftModifier),
      Key(Qt::Key_Backspace),
  };
  for (const auto& c : cases) {
    EditWindow expected(new QLineEdit, kWidth);
    EditWindow seen(new ExpressionBox, kWidth);
    static_cast<QLineEdit*>(expected.edit)->setMaxLength(c.text.size());
    for (EditWindow* window : {&expected, &seen}) {
      window->edit->setProperty("text", c.text);
      window->edit->setFocus();
    }
    for (std::size_t step = 0; step <= steps.size(); ++step) {
      if (step > 0) {
        Play(steps[step - 1], expected);
        Play(steps[step - 1], seen);
      }
      const EditState line_edit = StateOf(*expected.edit);
      const EditState box = StateOf(*seen.edit);
      const auto at = [&] { return std::string(c.what) + ", after step " + std::to_string(step); };
      EXPECT_TRUE(box.text == line_edit.text) << at();
      EXPECT_EQ(box.cursor, line_edit.cursor) << at();
      EXPECT_EQ(box.selection_start, line_edit.selection_start) << at();
      EXPECT_EQ(box.selected.size(), line_edit.selected.size()) << at();
      EXPECT_LE(std::abs(box.caret.x() - line_edit.caret.x()), 1) << at();
      EXPECT_EQ(box.caret.size(), line_edit.caret.size()) << at();
      // The same characters across the box, each within a pixel of the line edit's.
      for (int x = 4; x < kWidth - 4; x += 9) {
        const int place = PlaceAt(*seen.edit, x);
        EXPECT_TRUE(place == PlaceAt(*expected.edit, x - 1) ||
                    place == PlaceAt(*expected.edit, x) || place == PlaceAt(*expected.edit, x + 1))
            << at() << ", at x " << x << ": " << place << ", not " << PlaceAt(*expected.edit, x);
      }
    }
  }
}

}  // namespace
}  // namespace lumivar::testing
