// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A label holding a long value against a plain Qt label holding all of it: both look the same and
// select and copy the same, while ours holds only what it can show.
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "tests/window/edit_script.h"
#include "tests/window/window_fixture.h"
#include "window/labels/spoken_label.h"

namespace lumivar::testing {
namespace {

constexpr qsizetype kLong = 100'000;  // long enough to matter, short enough for Qt's own label

// The two labels side by side in a plain style, as wide as the window's substituted text.
class LongLabelTest : public ::testing::Test {
 protected:
  LongLabelTest() {
    frame.setStyle(style.get());
    for (QLabel* label : {static_cast<QLabel*>(&ours), &qts}) {
      label->setStyle(style.get());
      label->setGeometry(0, 0, 257, 25);
      label->setTextFormat(Qt::PlainText);
      label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    frame.show();
  }

  void Show(const QString& value) {
    ours.ShowValue(value, "Substituted expression");
    ours.setTextInteractionFlags(Qt::TextSelectableByMouse);
    qts.setText(value);
  }

  // Drags across both labels from their left edge to `x`, as a user selects.
  void DragTo(int x) {
    for (QLabel* label : {static_cast<QLabel*>(&ours), &qts}) DragAcross(*label, x);
  }

  std::unique_ptr<QStyle> style{QStyleFactory::create("Windows")};
  QWidget frame;
  SpokenLabel ours{&frame};
  QLabel qts{&frame};
};

TEST_F(LongLabelTest, LooksAsQtsLabelHoldingTheWholeValueWhileHoldingOnlyItsStart) {
  const struct {
    const char* what;
    QString value;
  } cases[] = {
      {"digits and operators", Repeated(u"1+0*", kLong)},
      {"Hebrew first: read right to left", Repeated(u"\u05d0\u05d1\u05d2+1", kLong)},
      {"Hebrew only far beyond the edge, still right to left",
       Repeated(u"1+0*", 5000) + Repeated(u"\u05d0", kLong)},
      {"Hebrew only at the start, far beyond the edge: read right to left",
       QChar(0x05d0) + Repeated(u"1+0*", kLong)},
      {"a letter far beyond the edge, left to right",
       Repeated(u"1+0*", 5000) + Repeated(u"x", kLong)},
      {"emoji, two halves each", Repeated(u"\U0001F600+", kLong)},
      {"accented, combining marks", Repeated(u"1\u0301\u0323+", kLong)},
      {"short", "0+1"},
  };
  for (const auto& c : cases) {
    Show(c.value);
    EXPECT_EQ(ours.Value(), c.value) << c.what;
    if (c.value.size() > 100) {
      EXPECT_LT(ours.text().size(), 5000) << c.what;
    }
    EXPECT_TRUE(ours.grab().toImage() == qts.grab().toImage()) << c.what;
  }
}

TEST_F(LongLabelTest, SelectsAndCopiesAsQtsLabel) {
  for (const QString& value : {Repeated(u"1+0*", kLong), Repeated(u"\u05d0\u05d1+1", kLong),
                               QChar(0x05d0) + Repeated(u"1+0*", kLong)}) {
    Show(value);
    for (const int x : {60, 256, 400, 5000}) {  // inside, at the right edge, and past it
      DragTo(x);
      EXPECT_TRUE(ours.SelectedValue() == qts.selectedText())
          << "to " << x << ": " << ours.SelectedValue().size() << " characters, not "
          << qts.selectedText().size();
    }
  }
}

TEST_F(LongLabelTest, ScreenReadersReadAnyRangeOfTheValueWithItsMeaning) {
  const QString value = Repeated(u"1+0*", kLong);
  Show(value);
  const QString spoken = "Substituted expression: " + value;
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&ours)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), spoken.size());
  for (const auto& [start, end] : {std::pair{0, 5},
                                   {20, 30},
                                   {24, 25},
                                   {23, 24},
                                   {0, 100'024},
                                   {100'000, 100'024},
                                   {99'990, 100'100},
                                   {-5, 3}}) {
    EXPECT_EQ(text->text(start, end), spoken.mid(start, end - start).left(std::max(end, 0)))
        << start << "-" << end;
  }
}

TEST_F(WindowTest, ALongSubstitutedTextIsCopiedWholeOnceAllOfItIsSelectedLast) {
  QApplication::clipboard()->setText(Repeated(u"A+B'", 1'000'000));
  Press(Qt::Key_V, Qt::ControlModifier);
  Press(Qt::Key_F1);
  const QString substituted = Repeated(u"1+0", 750'000);
  auto* label5 = Find<SpokenLabel>("Label5");
  ASSERT_TRUE(label5->Value() == substituted);
  EXPECT_LT(label5->text().size(), 5000);

  Press(Qt::Key_Home);
  Press(Qt::Key_Right, Qt::ShiftModifier);  // "A" in the box, then all of the label: the later
  ChooseFromContextMenu(*label5, "select-all");
  Press(Qt::Key_C, Qt::ControlModifier);  // the keys are still the box's
  EXPECT_TRUE(QApplication::clipboard()->text() == substituted);
  EXPECT_EQ(Focused(), "Text1");

  QApplication::clipboard()->clear();
  ChooseFromContextMenu(*label5, "edit-copy");
  EXPECT_TRUE(QApplication::clipboard()->text() == substituted);
}

}  // namespace
}  // namespace lumivar::testing
