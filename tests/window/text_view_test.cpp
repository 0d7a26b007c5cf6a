// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box's view without the box: which slice of a long text it lays out, how it scrolls
// to keep the caret in the line as Qt's line edit does, and where a point falls in the text, in
// texts that read left to right, right to left and both. QtGui alone, on the offscreen platform.

#include "window/text_box/text_view.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "window/text_box/caret_moves.h"

namespace lumivar {
namespace {

// What the box hands the view: its text and caret, its font and its room.
class Box {
 public:
  explicit Box(QString text) : text_(std::move(text)) { font_.setPixelSize(13); }

  ViewedText Viewed() const {
    return {.text = text_,
            .cursor = cursor_,
            .preedit = preedit_,
            .font = font_,
            .contents = line_.adjusted(-2, -1, 2, 1),
            .line = line_,
            .window_direction = window_direction_};
  }
  const QString& Text() const { return text_; }
  qsizetype Cursor() const { return cursor_; }
  TextView& View() { return view_; }
  const TextView& View() const { return view_; }
  void SetWindowDirection(Qt::LayoutDirection direction) { window_direction_ = direction; }
  void Replace(qsizetype position, qsizetype length, const QString& inserted) {
    text_.replace(position, length, inserted);
    view_.Edited(position, length);
  }

  // The caret placed as a key or a click places it, and the box painted.
  void MoveTo(qsizetype position) {
    cursor_ = position;
    view_.FollowCaret(Viewed());
    view_.Scroll(Viewed());
  }

  // Places in the line, from its left edge, where the box draws them.
  int CaretX() const {
    return qRound(view_.Origin(Viewed()).x()) - line_.x() + qRound(view_.Slice().CaretX(cursor_));
  }
  qreal SliceLeft() const { return view_.Origin(Viewed()).x() - line_.x(); }
  qreal SliceRight() const { return SliceLeft() + view_.Slice().NaturalWidth(); }
  qsizetype PositionAt(int x) const {
    return view_.PositionAt(Viewed(), QPoint(line_.x() + x, line_.center().y()));
  }

  // The room changed, as when the window is resized.
  void Resize(int width) {
    line_.setWidth(width);
    view_.Outdated();
    view_.FollowCaret(Viewed());
    view_.Scroll(Viewed());
  }
  const QRect& Line() const { return line_; }
  qreal HalfWidestGlyph() const { return QFontMetricsF(font_).maxWidth() / 2; }

  static constexpr QRect kLine{2, 1, 200, 20};

 private:
  QString text_;
  qsizetype cursor_ = 0;
  Preedit preedit_;
  QFont font_;
  Qt::LayoutDirection window_direction_ = Qt::LeftToRight;
  QRect line_ = kLine;
  TextView view_;
};

constexpr int kWidth = Box::kLine.width();

enum class Reads { LeftToRight, RightToLeft, Both };

struct Text {
  const char* name;
  const char16_t* piece;  // repeated to the length
  qsizetype length;
  Reads reads;
};

// Far longer than a slice, but for the short ones, which fit in the line.
const Text kTexts[] = {
    {"latin", u"a+b*c ", 1'000'000, Reads::LeftToRight},
    {"hebrew", u"\u05d0\u05d1+\u05d2\u05d3 ", 1'000'000, Reads::RightToLeft},
    {"arabic", u"\u0643\u062a\u0628 \u0648 ", 600'000, Reads::RightToLeft},
    {"mixed", u"a\u2227b \u05e9\u05dc\u05d5\u05dd (c) ", 300'000, Reads::Both},
    {"mixed_hebrew_first", u"\u05e9\u05dc\u05d5\u05dd a\u2227b ", 300'000, Reads::Both},
    {"short_latin", u"a+b", 3, Reads::LeftToRight},
    {"short_hebrew", u"\u05d0\u05d1", 2, Reads::RightToLeft},
};

void PrintTo(const Text& text, std::ostream* out) { *out << text.name; }

QString Repeated(const Text& text) {
  const QString piece = QString::fromUtf16(text.piece);
  QString whole = piece.repeated(text.length / piece.size() + 1);
  whole.truncate(text.length);
  return whole;
}

bool Fits(const Box& box) {
  return box.View().Slice().Start() == 0 && box.View().Slice().End() == box.Text().size() &&
         box.View().Slice().NaturalWidth() < box.Line().width() - 1;
}

// What holds wherever the caret is: the slice holds it and no more than a slice's worth of text,
// the caret shows in the line, text the slice leaves out lies beyond the line's sides, and a
// click at the caret finds the caret's place.
void ExpectInView(Box& box, const Text& text) {
  const TextSlice& slice = box.View().Slice();
  ASSERT_TRUE(slice.IsLaidOut());
  EXPECT_TRUE(slice.Holds(box.Cursor())) << box.Cursor();
  EXPECT_LE(slice.End() - slice.Start(), TextSlice::kMaxChars);
  EXPECT_GE(box.CaretX(), 0) << box.Cursor();
  EXPECT_LT(box.CaretX(), box.Line().width()) << box.Cursor();
  // Room is left at a side only where the text ends there.
  const bool left_to_right = box.View().Direction(box.Viewed()) == Qt::LeftToRight;
  const bool holds_start = slice.Start() == 0;
  const bool holds_end = slice.End() == box.Text().size();
  if (!(left_to_right ? holds_start : holds_end)) {
    // A slice laid out anew from the character nearest the line's left edge may start with the
    // one after it: that one's left half is left out.
    EXPECT_LE(box.SliceLeft(), box.HalfWidestGlyph()) << box.Cursor();
  }
  if (!(left_to_right ? holds_end : holds_start)) {
    EXPECT_GE(box.SliceRight(), box.Line().width()) << box.Cursor();
  }
  if (text.reads != Reads::Both) {
    EXPECT_EQ(box.PositionAt(box.CaretX()), box.Cursor());
  }
}

class TextViewTest : public ::testing::TestWithParam<Text> {};

// The caret walks a character at a time from each end into the text, well past a slice's length.
// Walking towards a side of the line, it reaches the side and stays there, the text scrolling
// under it no more than it takes, as in the line edit.
TEST_P(TextViewTest, CaretWalksPastTheLinesSides) {
  struct Walk {
    bool from_end;
    int step;  // +1 towards the text's end, -1 towards its start
  };
  for (const Walk walk : {Walk{false, +1}, Walk{true, -1}}) {
    SCOPED_TRACE(walk.from_end ? "from the end" : "from the start");
    Box box(Repeated(GetParam()));
    const qsizetype size = box.Text().size();
    box.MoveTo(walk.from_end ? size : 0);
    ExpectInView(box, GetParam());
    // The side of the line the caret walks towards.
    const bool rightwards = (walk.step > 0) == (GetParam().reads != Reads::RightToLeft);
    const int side = rightwards ? kWidth - 1 : 0;
    bool at_side = box.CaretX() == side;
    for (int step = 0; step < 3 * TextSlice::kMaxChars; ++step) {
      const qsizetype next = walk.step > 0 ? NextCharacter(box.Text(), box.Cursor())
                                           : PreviousCharacter(box.Text(), box.Cursor());
      if (next == box.Cursor()) break;
      const int before = box.CaretX();
      box.MoveTo(next);
      ExpectInView(box, GetParam());
      if (GetParam().reads == Reads::Both) continue;
      EXPECT_TRUE(rightwards ? box.CaretX() >= before : box.CaretX() <= before)
          << "the caret went back at " << box.Cursor();
      if (at_side) {
        EXPECT_NEAR(box.CaretX(), side, 1) << "left the side at " << box.Cursor();
      }
      at_side = at_side || box.CaretX() == side;
    }
    // A text longer than the line brings the caret to its side.
    if (GetParam().reads != Reads::Both && !Fits(box)) {
      EXPECT_TRUE(at_side);
    }
  }
}

// The caret stops a few characters before the slice's edge, and the line grows past it and
// shrinks: the slice follows so the text still fills the line.
TEST_P(TextViewTest, LineResizedNearTheSlicesEdge) {
  for (const int step : {+1, -1}) {
    SCOPED_TRACE(step);
    Box box(Repeated(GetParam()));
    box.MoveTo(step > 0 ? 0 : box.Text().size());
    const TextSlice& slice = box.View().Slice();
    for (int walked = 0; walked < 2 * TextSlice::kMaxChars; ++walked) {
      const qsizetype to_edge =
          step > 0 ? slice.End() - box.Cursor() : box.Cursor() - slice.Start();
      if (to_edge <= 3) break;
      box.MoveTo(step > 0 ? NextCharacter(box.Text(), box.Cursor())
                          : PreviousCharacter(box.Text(), box.Cursor()));
    }
    for (const int width : {600, 1500, 60, 200}) {
      SCOPED_TRACE(width);
      box.Resize(width);
      ExpectInView(box, GetParam());
    }
  }
}

// The caret jumps across the text, as Home, End and clicks make it, and the slice follows. A
// jump out of view brings the caret in at the side it went past, as in the line edit.
TEST_P(TextViewTest, SliceFollowsJumps) {
  enum class Lands { AtTheStartSide, AtTheEndSide, Anywhere };
  struct Jump {
    qsizetype to;  // -1: the text's end
    Lands lands;
  };
  const qsizetype k = TextSlice::kMaxChars;
  const qsizetype middle = GetParam().length / 2;
  const Jump jumps[] = {
      {-1, Lands::AtTheEndSide},
      {0, Lands::AtTheStartSide},
      {middle, Lands::AtTheEndSide},
      {middle + 3 * k, Lands::AtTheEndSide},
      {middle - 3 * k, Lands::AtTheStartSide},
      {-1, Lands::AtTheEndSide},
      {GetParam().length - 1, Lands::Anywhere},
      {1, Lands::AtTheStartSide},
  };
  Box box(Repeated(GetParam()));
  const qsizetype size = box.Text().size();
  const bool end_on_the_right = GetParam().reads == Reads::LeftToRight;
  for (const Jump& jump : jumps) {
    box.MoveTo(jump.to < 0 ? size : std::clamp<qsizetype>(jump.to, 0, size));
    SCOPED_TRACE(box.Cursor());
    ExpectInView(box, GetParam());
    if (GetParam().reads == Reads::Both || Fits(box) || jump.lands == Lands::Anywhere) continue;
    const bool on_the_right = (jump.lands == Lands::AtTheEndSide) == end_on_the_right;
    EXPECT_EQ(box.CaretX(), on_the_right ? box.Line().width() - 1 : 0);
  }
}

// A click anywhere on a character finds one of its two sides, and a click past the end of the
// text beyond the line finds the end, wherever the caret brought the view.
TEST_P(TextViewTest, PointsFindTheirCharacters) {
  Box box(Repeated(GetParam()));
  const qsizetype size = box.Text().size();
  const bool end_on_the_right = GetParam().reads == Reads::LeftToRight;
  for (const qsizetype caret : {qsizetype{0}, size / 2, size}) {
    SCOPED_TRACE(caret);
    box.MoveTo(caret);
    const TextSlice& slice = box.View().Slice();
    int shown = 0;
    for (qsizetype position = slice.Start(); position < slice.End(); ++position) {
      const QRect rect = box.View().CharacterRect(box.Viewed(), position);
      if (rect.isEmpty()) continue;
      ++shown;
      EXPECT_TRUE(rect.intersects(Box::kLine)) << position;
      const qsizetype found = box.PositionAt(rect.center().x() - Box::kLine.x());
      if (GetParam().reads != Reads::Both) {
        EXPECT_TRUE(found == position || found == NextCharacter(box.Text(), position))
            << position << " found " << found;
      }
    }
    EXPECT_GT(shown, 0);
    const bool end_shown = caret == size;
    if (end_shown && GetParam().reads != Reads::Both) {
      EXPECT_EQ(box.PositionAt(end_on_the_right ? kWidth + 50 : -50), size);
    }
    if (caret == 0 && GetParam().reads != Reads::Both) {
      EXPECT_EQ(box.PositionAt(end_on_the_right ? -50 : kWidth + 50), 0);
    }
  }
}

// Scrolled to a place far from where the slice is, the view shows the text from there: the
// caret place before it stands at the line's left edge.
TEST_P(TextViewTest, ScrollsToAPlace) {
  Box box(Repeated(GetParam()));
  const qsizetype size = box.Text().size();
  box.MoveTo(0);
  for (qsizetype start :
       {size, size / 2, size / 2 + 5 * TextSlice::kMaxChars, size - 1, qsizetype{0}}) {
    SCOPED_TRACE(start);
    start = std::clamp<qsizetype>(start, 0, size);
    box.View().ScrollTo(box.Viewed(), start);
    const TextSlice& slice = box.View().Slice();
    ASSERT_TRUE(slice.IsLaidOut());
    EXPECT_TRUE(slice.Holds(start));
    EXPECT_LE(slice.End() - slice.Start(), TextSlice::kMaxChars);
    EXPECT_EQ(qRound(box.View().Origin(box.Viewed()).x() + slice.X(start)), Box::kLine.x());
  }
}

// Keys, clicks and resizes in a random order, the same each run: the view keeps the caret and
// the text in the line whatever comes before.
TEST_P(TextViewTest, RandomUse) {
  std::mt19937 random(7);
  const auto below = [&](qsizetype n) {
    return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
  };
  for (int round = 0; round < 12; ++round) {
    Box box(Repeated(GetParam()));
    const qsizetype size = box.Text().size();
    box.MoveTo(below(size + 1));
    std::string done = std::to_string(box.Cursor());  // what was done, for the failure's message
    for (int action = 0; action < 300; ++action) {
      qsizetype to = box.Cursor();
      switch (below(5)) {
        case 0:  // a click far away, or Home or End
          to = below(size + 1);
          break;
        case 1:  // keys towards the end
          for (qsizetype n = below(40); n > 0; --n) to = NextCharacter(box.Text(), to);
          break;
        case 2:  // keys towards the start
          for (qsizetype n = below(40); n > 0; --n) to = PreviousCharacter(box.Text(), to);
          break;
        case 3:  // a click near the caret or near the slice's start
          to =
              below(2) ? box.Cursor() + below(2000) - 1000 : box.View().Slice().Start() + below(20);
          break;
        default:
          box.Resize(20 + static_cast<int>(below(1500)));
          done += " resized to " + std::to_string(box.Line().width());
          break;
      }
      to = std::clamp<qsizetype>(to, 0, size);
      if (to != box.Cursor()) {
        box.MoveTo(to);
        done += " " + std::to_string(to);
      }
      SCOPED_TRACE(done);
      ExpectInView(box, GetParam());
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextViewTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A text that fits stands at the side it starts from, and a text that does not, shown from its
// end, leaves no room after it.
TEST(TextViewSides, TextStandsAtItsSide) {
  struct Case {
    const char16_t* text;
    qsizetype caret;  // -1: at the end
    qreal left;       // where the slice's edges are expected in the line; NaN: anywhere
    qreal right;
  };
  const qreal kAny = std::numeric_limits<qreal>::quiet_NaN();
  const Case cases[] = {
      {u"a+b", 0, 0, kAny},
      {u"a+b", -1, 0, kAny},
      {u"\u05d0\u05d1+\u05d2", 0, kAny, kWidth - 2},
      {u"\u05d0\u05d1+\u05d2", -1, kAny, kWidth - 2},
      {u"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    Box box(text);
    box.MoveTo(c.caret < 0 ? text.size() : c.caret);
    if (!std::isnan(c.left)) {
      EXPECT_NEAR(box.SliceLeft(), c.left, 1);
    }
    if (!std::isnan(c.right)) {
      EXPECT_NEAR(box.SliceRight(), c.right, 1);
    }
  }
  for (const Text& text : {kTexts[0], kTexts[1]}) {
    SCOPED_TRACE(text.name);
    Box box(Repeated(text));
    box.MoveTo(box.Text().size());
    if (text.reads == Reads::LeftToRight) {
      EXPECT_NEAR(box.SliceRight(), kWidth - 2, 1);
    } else {
      EXPECT_NEAR(box.SliceLeft(), 0, 1);
    }
  }
}

// The direction comes from the first letter, the window's for an empty text, and follows edits.
TEST(TextViewDirection, FromTheFirstLetter) {
  struct Case {
    const char16_t* text;
    Qt::LayoutDirection window;
    Qt::LayoutDirection expected;
  };
  const Case cases[] = {
      {u"", Qt::LeftToRight, Qt::LeftToRight},
      {u"", Qt::RightToLeft, Qt::RightToLeft},
      {u"a+b", Qt::RightToLeft, Qt::LeftToRight},
      {u"\u05d0+b", Qt::LeftToRight, Qt::RightToLeft},
      {u"12 (\u0633) b", Qt::LeftToRight, Qt::RightToLeft},
      {u"12 (c) \u05d0", Qt::RightToLeft, Qt::LeftToRight},
  };
  for (const Case& c : cases) {
    Box box(QString::fromUtf16(c.text));
    box.SetWindowDirection(c.window);
    EXPECT_EQ(box.View().Direction(box.Viewed()), c.expected) << box.Text().toStdString();
  }
  Box box(QStringLiteral("a+b"));
  ASSERT_EQ(box.View().Direction(box.Viewed()), Qt::LeftToRight);
  box.Replace(0, 0, QString::fromUtf16(u"\u05d0 "));
  EXPECT_EQ(box.View().Direction(box.Viewed()), Qt::RightToLeft);
  box.Replace(0, 2, {});
  EXPECT_EQ(box.View().Direction(box.Viewed()), Qt::LeftToRight);
}

}  // namespace
}  // namespace lumivar

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Text is laid out with fonts, which only an application with a platform finds; the offscreen
  // one needs no display. Listing the tests starts none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A runtime folder of the run's own, never the user's.
  const QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  std::unique_ptr<QGuiApplication> app;
  if (!::testing::GTEST_FLAG(list_tests)) app = std::make_unique<QGuiApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
