// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/text_slice.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>

#include "window/qt_version.h"
#include "window/text_box/character_cut.h"

namespace lumivar {

namespace {

// As the line edit shows them: control characters but the tab, and line breaks, take the room of
// a blank.
QString Displayed(QStringView text) {
  QString shown = text.toString();
  for (QChar& c : shown) {
    // Each character is replaced by exactly one, so "a\nb" becomes "a b" at the same length and
    // places in the layout still match places in the text.
    if ((c.unicode() < 0x20 && c != QChar::Tabulation) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
      c = QChar(u' ');
    }
  }
  return shown;
}

}  // namespace

void TextSlice::LayOutFrom(const QString& text, qsizetype start, qsizetype chars, const QFont& font,
                           const Preedit& preedit, Qt::LayoutDirection direction) {
  // A slice's edges never split a character.
  start_ = CharacterCut(text, std::clamp<qsizetype>(start, 0, text.size()), CutMoves::Back);
  // Counted from start_ after its cut, so a start moved back moves the end with it. With 5000
  // characters, a start of 4500 and 1024 chars, the slice is 4500 to 5000.
  end_ = CharacterCut(text, std::min(text.size(), start_ + chars), CutMoves::Back);
  LayOut(text, font, preedit, direction);
}

void TextSlice::LayOut(const QString& text, const QFont& font, const Preedit& preedit,
                       Qt::LayoutDirection direction) {
  layout_ =
      std::make_unique<QTextLayout>(Displayed(QStringView(text).mid(start_, end_ - start_)), font);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setTextDirection(direction);
  layout_->setTextOption(option);
  // The object is laid out many times over: a place left from an earlier layout would shift
  // positions by text no longer composed. preedit_cursor_ may stay, as it is read only while
  // preedit_at_ is set.
  preedit_at_ = -1;
  preedit_length_ = 0;
  // Holds() takes in both edges, so text composed at the very end of the slice is shown. Composed
  // outside the slice, it is left out and preedit_at_ stays -1.
  if (!preedit.text.isEmpty() && Holds(preedit.at)) {
    preedit_at_ = preedit.at;
    preedit_length_ = preedit.text.size();
    preedit_cursor_ = preedit.cursor;
    layout_->setPreeditArea(static_cast<int>(preedit.at - start_), preedit.text);
    QList<QTextLayout::FormatRange> formats = preedit.formats;
    // The ranges come counted from the composed text's start, but the layout counts from its own.
    // With the slice from 100 and composing at 110, a range at 2 moves to 12.
    for (QTextLayout::FormatRange& range : formats) range.start += preedit.at - start_;
    layout_->setFormats(formats);
  }
  layout_->beginLayout();
  // No width is set, so the whole slice goes on this single line, the lineAt(0) the other methods
  // measure by.
  layout_->createLine();
  layout_->endLayout();
  // Where the box is not centred by it, it would cost a layout for nothing.
  if constexpr (kQtLineEditCentresInk) {
    QString inked = text.mid(start_, end_ - start_);
    if (preedit_at_ >= 0) inked += preedit.text;
    ink_height_ = QFontMetrics(font).boundingRect(inked).height();
  }
}

// Text being composed sits in the layout before the text after its place.
int TextSlice::LayoutPosition(qsizetype position) const {
  // With the slice from 100 and 3 characters composed at 110, position 110 gives 10, before the
  // composed text, and 111 gives 14, after it. Positions outside the slice go to its nearer edge.
  qsizetype in_layout = std::clamp(position, start_, end_) - start_;
  if (preedit_at_ >= 0 && position > preedit_at_) in_layout += preedit_length_;
  return static_cast<int>(in_layout);
}

qreal TextSlice::X(qsizetype position) const {
  // Needs a layout: after Clear() there is none to ask, though start_ and end_ keep their values.
  return layout_->lineAt(0).cursorToX(LayoutPosition(position));
}

qsizetype TextSlice::PositionAt(qreal x) const {
  qsizetype in_layout = layout_->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
  // Undoes LayoutPosition(). With the same numbers, 14 comes back as 111, while 12, inside the
  // composed text, would fall to 9 and is held at 10, so it gives 110.
  if (preedit_at_ >= 0 && in_layout > preedit_at_ - start_) {
    in_layout = std::max(preedit_at_ - start_, in_layout - preedit_length_);
  }
  return start_ + in_layout;
}

qreal TextSlice::NaturalWidth() const { return layout_->lineAt(0).naturalTextWidth(); }

qreal TextSlice::LineHeight() const { return layout_->lineAt(0).height(); }

void TextSlice::Draw(QPainter& painter, QPointF origin, qsizetype selection_start,
                     qsizetype selection_end, const QPalette& palette, const QRectF& clip) const {
  QList<QTextLayout::FormatRange> selections;
  const qsizetype from = std::max(selection_start, start_);
  const qsizetype to = std::min(selection_end, end_);
  // False for an empty selection and for one wholly outside the slice.
  if (from < to) {
    QTextLayout::FormatRange selected;
    selected.start = LayoutPosition(from);
    // Taken as a difference of layout places, so a selection across the composing place covers the
    // composed text too: 108 to 112 runs from 8 to 15.
    selected.length = LayoutPosition(to) - selected.start;
    selected.format.setBackground(palette.brush(QPalette::Highlight));
    selected.format.setForeground(palette.brush(QPalette::HighlightedText));
    selections.append(selected);
  }
  layout_->draw(&painter, origin, selections, clip);
}

int TextSlice::CaretLayoutPosition(qsizetype position) const {
  int in_layout = LayoutPosition(position);
  // Only the caret at the composing place moves into the composed text: with its cursor at 2,
  // position 110 gives 12. CaretX() and DrawCaret() both go through here, so the caret is measured
  // where it is drawn.
  if (preedit_at_ >= 0 && position == preedit_at_) in_layout += preedit_cursor_;
  return in_layout;
}

qreal TextSlice::CaretX(qsizetype position) const {
  return layout_->lineAt(0).cursorToX(CaretLayoutPosition(position));
}

void TextSlice::DrawCaret(QPainter& painter, QPointF origin, qsizetype position, int width) const {
  layout_->drawCursor(&painter, origin, CaretLayoutPosition(position), width);
}

}  // namespace lumivar
