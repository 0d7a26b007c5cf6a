// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include "window/text_box/text_direction.h"
#include "window/text_box/text_slice.h"

namespace lumivar {

// What the view is asked about: the box's text and caret as they are now, and where and how the
// box draws them.
struct ViewedText {
  const QString& text;
  qsizetype cursor = 0;
  const Preedit& preedit;
  const QFont& font;
  QRect contents;  // the style's rectangle for the text, within the frame
  QRect line;      // where the line of text goes, within the margins
  Qt::LayoutDirection window_direction = Qt::LeftToRight;
};

// The text box's view of its text, on QtGui alone: which slice of the text is laid out, how far
// it is scrolled, and where the caret and the characters stand on screen. The box paints the
// slice where the view says; the view keeps the caret in sight as Qt's line edit does.
class TextView {
 public:
  // The text changed at `position`, where `removed` characters gave way to others.
  void Edited(qsizetype position, qsizetype removed);
  // The slice is laid out again when next asked for: the font, the room or what is being
  // composed changed.
  void Outdated() { slice_.Clear(); }

  // The direction the text reads in: that of its first letter; an empty text's is the window's.
  // The line edit asks the input method for the keyboard's, which crashed Qt 6.4's Wayland input
  // context in a session without a keyboard.
  Qt::LayoutDirection Direction(const ViewedText& viewed) const;
  // Lays out the slice where it stands, unless it is laid out.
  void LayOut(const ViewedText& viewed);
  // The slice follows the caret, so the caret's and the characters' places can be asked for; the
  // scrolling waits for Scroll().
  void FollowCaret(const ViewedText& viewed);
  // Scrolls as the line edit does, when it paints; the slice is laid out after it.
  void Scroll(const ViewedText& viewed);
  // Scrolls so the text from `start` on comes into view.
  void ScrollTo(const ViewedText& viewed, qsizetype start);

  const TextSlice& Slice() const { return slice_; }
  // Where the slice's left edge and the top of its line are drawn, scrolled.
  QPointF Origin(const ViewedText& viewed) const;
  // The caret's rectangle as the line edit gives it to input methods; empty when the slice does
  // not hold the caret.
  QRect CaretRect(const ViewedText& viewed, int caret_width) const;
  // The rectangle of the character at `position`; empty when it is scrolled out of the line.
  QRect CharacterRect(const ViewedText& viewed, qsizetype position) const;
  // The caret place nearest a point; the caret's own before anything is laid out.
  qsizetype PositionAt(const ViewedText& viewed, QPoint point) const;

 private:
  QPointF SliceOrigin(const ViewedText& viewed) const;
  // Lays out the slice from `start`.
  void MoveSlice(const ViewedText& viewed, qsizetype start);
  // Lays out the slice from `start`, keeping what shows at the line's left edge in place.
  void Reslice(const ViewedText& viewed, qsizetype start);

  qsizetype slice_start_ = 0;  // where the slice is laid out from
  TextSlice slice_;
  int scroll_ = 0;  // where in the slice the line's left edge is
  mutable TextDirection direction_;
};

}  // namespace lumivar
