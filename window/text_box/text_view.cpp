// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/text_view.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

#include "window/qt_version.h"
#include "window/text_box/caret_moves.h"

namespace lumivar {

namespace {

// The most a slice grows to in a run of characters without width.
constexpr qsizetype kMostSliceChars = 64 * TextSlice::kMaxChars;

}  // namespace

void TextView::Edited(qsizetype position, qsizetype removed) {
  slice_.Clear();
  direction_.Edited(position, removed);
}

Qt::LayoutDirection TextView::Direction(const ViewedText& viewed) const {
  if (viewed.text.isEmpty()) return viewed.window_direction;
  return direction_.IsRightToLeft(viewed.text) ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextView::LayOut(const ViewedText& viewed) {
  if (slice_.IsLaidOut()) return;
  // A slice as full as the text allows, and wide enough to fill the view twice over: characters
  // without width (joiners, marks on their own) take no room, so a slice of them grows around
  // where it was asked for, up to kMostSliceChars. A text that fits in one is laid out whole, as
  // the line edit lays it out, its direction found by the layout from the text and what is being
  // composed.
  const qreal wanted = 2.0 * viewed.line.width();
  const qsizetype size = viewed.text.size();
  for (qsizetype chars = TextSlice::kMaxChars;; chars *= 4) {
    const qsizetype start = std::clamp<qsizetype>(slice_start_ - (chars - TextSlice::kMaxChars) / 2,
                                                  0, std::max<qsizetype>(0, size - chars));
    const bool whole = start == 0 && size <= chars;
    slice_.LayOutFrom(viewed.text, start, chars, viewed.font, viewed.preedit,
                      whole ? Qt::LayoutDirectionAuto : Direction(viewed));
    if (whole || slice_.NaturalWidth() >= wanted || chars >= kMostSliceChars) return;
  }
}

void TextView::MoveSlice(const ViewedText& viewed, qsizetype start) {
  slice_start_ = std::clamp<qsizetype>(start, 0, viewed.text.size());
  slice_.Clear();
  LayOut(viewed);
}

void TextView::Reslice(const ViewedText& viewed, qsizetype start) {
  // What shows at the left edge stays there where the new slice holds it.
  qsizetype left = -1;
  qreal offset = 0;
  if (slice_.IsLaidOut()) {
    left = slice_.PositionAt(scroll_);
    offset = scroll_ - slice_.X(left);
  }
  MoveSlice(viewed, start);
  if (left >= 0 && slice_.Holds(left)) {
    scroll_ = qRound(slice_.X(left) + offset);
  } else if (left >= 0) {
    // What showed is far away: the caret is beyond the view's side towards it, as the line edit
    // would see it, and the next Scroll() brings it into view from there.
    const int caret = qRound(slice_.CaretX(viewed.cursor));
    const bool caret_to_the_left = (viewed.cursor < left) == (Direction(viewed) == Qt::LeftToRight);
    scroll_ =
        caret_to_the_left ? std::numeric_limits<int>::max() / 4 : caret - 2 * viewed.line.width();
  }
}

void TextView::FollowCaret(const ViewedText& viewed) {
  LayOut(viewed);
  const qsizetype cursor = viewed.cursor;
  if (!slice_.Holds(cursor) || (slice_.Start() > 0 && cursor == slice_.Start()) ||
      (slice_.End() < viewed.text.size() && cursor == slice_.End())) {
    Reslice(viewed, cursor - TextSlice::kMaxChars / 2);
  }
}

// The line edit's own rule for scrolling sideways, on the slice: keep the caret in view with as
// little scrolling as it takes, never leave room after the text's end, and show a text that fits
// from its start. As in the line edit, it is applied as the box paints: until then, the mouse
// finds characters where they were drawn.
void TextView::Scroll(const ViewedText& viewed) {
  const int width = viewed.line.width();
  LayOut(viewed);
  // The slice's sides: text the slice does not hold lies beyond them, the text before it on the
  // side the text reads from.
  const bool left_to_right = Direction(viewed) == Qt::LeftToRight;
  const bool holds_start = slice_.Start() == 0;
  const bool holds_end = slice_.End() == viewed.text.size();
  const bool left_side_whole = left_to_right ? holds_start : holds_end;
  const bool right_side_whole = left_to_right ? holds_end : holds_start;
  const int caret = qRound(slice_.CaretX(viewed.cursor));
  const int width_used =
      right_side_whole ? qRound(slice_.NaturalWidth()) + 1 : std::numeric_limits<int>::max() / 2;
  if (left_side_whole && right_side_whole && width_used <= width) {
    // A text that fits stands at the side it starts from.
    scroll_ = left_to_right ? 0 : width_used - width + 1;
  } else if (caret - scroll_ >= width) {
    scroll_ = caret - width + 1;
  } else if (caret - scroll_ < 0 && scroll_ < width_used) {
    scroll_ = caret;
  } else if (right_side_whole && width_used - scroll_ < width) {
    scroll_ = width_used - width + 1;
  } else if (left_side_whole) {
    scroll_ = std::max(0, scroll_);
  }
  // What shows must lie in the slice: text beyond a side it does not hold whole comes in.
  const qsizetype half = TextSlice::kMaxChars / 2;
  if (!left_side_whole && scroll_ < 0) {
    Reslice(viewed, left_to_right ? slice_.Start() - half : slice_.Start() + half);
  } else if (!right_side_whole && scroll_ + width > slice_.NaturalWidth()) {
    Reslice(viewed, left_to_right ? slice_.PositionAt(scroll_) : slice_.Start() - half);
  }
}

void TextView::ScrollTo(const ViewedText& viewed, qsizetype start) {
  start = std::clamp<qsizetype>(start, 0, viewed.text.size());
  LayOut(viewed);
  if (!slice_.Holds(start)) MoveSlice(viewed, start);
  scroll_ = qRound(slice_.X(start));
}

// Where the slice's left edge and the top of its line are drawn: the text centred upright.
QPointF TextView::SliceOrigin(const ViewedText& viewed) const {
  int height = QFontMetrics(viewed.font).height();
  if constexpr (kQtLineEditCentresInk) {
    if (slice_.IsLaidOut()) height = std::max(height, slice_.InkHeight());
  }
  // Centred in the frame as the line edit centres it, rounding as it does where the line is
  // taller than the room.
  const QRect& contents = viewed.contents;
  return QPointF(viewed.line.x(), contents.y() + (contents.height() - height + 1) / 2);
}

QPointF TextView::Origin(const ViewedText& viewed) const {
  return SliceOrigin(viewed) - QPointF(scroll_, 0);
}

QRect TextView::CaretRect(const ViewedText& viewed, int caret_width) const {
  if (!slice_.IsLaidOut() || !slice_.Holds(viewed.cursor)) return {};
  const QPointF origin = SliceOrigin(viewed);
  // Rounded in the line, then placed, as the line edit does: the two differ by a pixel where the
  // caret is scrolled out to the left.
  const int x = qRound(origin.x()) - scroll_ + qRound(slice_.CaretX(viewed.cursor));
  // The line edit's rectangle, a few pixels either side, so input methods place their windows
  // by the box as they do by it.
  return QRect(x - 5, qRound(origin.y()), caret_width + 9,
               static_cast<int>(slice_.LineHeight()) + 1);
}

QRect TextView::CharacterRect(const ViewedText& viewed, qsizetype position) const {
  if (!slice_.IsLaidOut() || !slice_.Holds(position) || position >= slice_.End()) return {};
  const QPointF origin = SliceOrigin(viewed);
  const qreal left = slice_.X(position) - scroll_;
  const qreal right = slice_.X(NextCharacter(viewed.text, position)) - scroll_;
  const QRect rect(qRound(origin.x() + std::min(left, right)), qRound(origin.y()),
                   qRound(std::abs(right - left)), QFontMetrics(viewed.font).height());
  return rect.intersects(viewed.line) ? rect : QRect();
}

qsizetype TextView::PositionAt(const ViewedText& viewed, QPoint point) const {
  if (!slice_.IsLaidOut()) return viewed.cursor;
  return slice_.PositionAt(point.x() - SliceOrigin(viewed).x() + scroll_);
}

}  // namespace lumivar
