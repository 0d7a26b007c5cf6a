// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>

class QFont;

namespace lumivar {

// Text being composed with an input method, shown at the caret until it is committed.
struct Preedit {
  QString text;
  qsizetype at = 0;                         // its place in the box's text
  qsizetype cursor = 0;                     // the caret within it
  QList<QTextLayout::FormatRange> formats;  // within the composed text
};

// A bounded run of the box's text, laid out on one line. The box lays out and paints only what
// it can show, so no key, blink or paint costs more for a longer text.
class TextSlice {
 public:
  // Far more characters than the narrowest glyphs fit across the box.
  static constexpr qsizetype kMaxChars = 1024;

  // Lays out the text from `start` on, `chars` of it or up to its end, read in `direction`.
  void LayOutFrom(const QString& text, qsizetype start, qsizetype chars, const QFont& font,
                  const Preedit& preedit, Qt::LayoutDirection direction);
  void Clear() { layout_.reset(); }
  bool IsLaidOut() const { return layout_ != nullptr; }

  qsizetype Start() const { return start_; }
  qsizetype End() const { return end_; }
  bool Holds(qsizetype position) const { return position >= start_ && position <= end_; }
  // From the slice's left edge to the caret place before `position` (within the slice).
  qreal X(qsizetype position) const;
  // Where the caret before `position` is drawn: within the text being composed there.
  qreal CaretX(qsizetype position) const;
  // The height of the ink of the slice's text and of the text being composed in it.
  int InkHeight() const { return ink_height_; }
  // The caret place nearest to x, within the slice.
  qsizetype PositionAt(qreal x) const;
  // The width of the slice's text.
  qreal NaturalWidth() const;
  // The height of its line, which a font with fractional metrics makes differ from the font's
  // height in whole pixels.
  qreal LineHeight() const;

  // Draws the slice with its left edge at `origin`, the given part of the text selected, as far
  // as `clip` reaches.
  void Draw(QPainter& painter, QPointF origin, qsizetype selection_start, qsizetype selection_end,
            const QPalette& palette, const QRectF& clip) const;
  // The caret before `position` (within the slice), or within the text being composed.
  void DrawCaret(QPainter& painter, QPointF origin, qsizetype position, int width) const;

 private:
  void LayOut(const QString& text, const QFont& font, const Preedit& preedit,
              Qt::LayoutDirection direction);
  int LayoutPosition(qsizetype position) const;
  int CaretLayoutPosition(qsizetype position) const;

  std::unique_ptr<QTextLayout> layout_;
  qsizetype start_ = 0;
  qsizetype end_ = 0;
  qsizetype preedit_at_ = -1;
  qsizetype preedit_length_ = 0;
  qsizetype preedit_cursor_ = 0;
  int ink_height_ = 0;
};

}  // namespace lumivar
