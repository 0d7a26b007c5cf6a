// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/caret_moves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace lumivar {

namespace {

// Far longer than any character made of several code points.
constexpr qsizetype kCharacterReach = 64;

// Underscore, letters, digits and whitespace are not in the set, so "a_1" moves as one word.
bool IsWordSeparator(QChar c) {
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

// The grapheme boundaries of the text near `position`.
QTextBoundaryFinder FinderNear(const QString& text, qsizetype position, qsizetype& offset) {
  // Only a slice around the position is scanned, so a step costs the same in a long text. At
  // position 100 of 1000 the slice is 36 to 164 and the finder stands at 64; callers add `offset`
  // back to its answers.
  offset = std::max<qsizetype>(0, position - kCharacterReach);
  const qsizetype end = std::min(text.size(), position + kCharacterReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                             QStringView(text).mid(offset, end - offset).toString());
  finder.setPosition(position - offset);
  return finder;
}

}  // namespace

qsizetype NextCharacter(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  qsizetype offset = 0;
  QTextBoundaryFinder finder = FinderNear(text, position, offset);
  const qsizetype next = finder.toNextBoundary();
  // The finder answers -1 when it has no further boundary; one code unit is then stepped, so the
  // caret still moves.
  return next < 0 ? position + 1 : offset + next;
}

qsizetype PreviousCharacter(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  qsizetype offset = 0;
  QTextBoundaryFinder finder = FinderNear(text, position, offset);
  const qsizetype previous = finder.toPreviousBoundary();
  return previous < 0 ? position - 1 : offset + previous;
}

// A run of separators counts as a word, and the spaces after a word go with it: in "ab + c" the
// stops from 0 are 3, 5 and 6.
qsizetype NextWord(const QString& text, qsizetype position) {
  const qsizetype length = text.size();
  if (position < length && IsWordSeparator(text[position])) {
    while (position < length && IsWordSeparator(text[position])) ++position;
  } else {
    while (position < length && !text[position].isSpace() && !IsWordSeparator(text[position])) {
      ++position;
    }
  }
  while (position < length && text[position].isSpace()) ++position;
  return position;
}

// Spaces are skipped before the word here, so the stops mirror NextWord's: in "ab + c", 6 leads to
// 5, 3 and 0.
qsizetype PreviousWord(const QString& text, qsizetype position) {
  while (position > 0 && text[position - 1].isSpace()) --position;
  if (position > 0 && IsWordSeparator(text[position - 1])) {
    while (position > 0 && IsWordSeparator(text[position - 1])) --position;
  } else {
    while (position > 0 && !text[position - 1].isSpace() && !IsWordSeparator(text[position - 1])) {
      --position;
    }
  }
  return position;
}

std::pair<qsizetype, qsizetype> WordAt(const QString& text, qsizetype position) {
  // Searching back from one past the position keeps a word that starts right there: in "ab + c",
  // position 3 gives {3, 4}, not the "ab" before it. On the space at 2 the result is {0, 2}, as
  // trailing spaces are trimmed only down to the position.
  const qsizetype start = PreviousWord(text, std::min(position + 1, text.size()));
  qsizetype end = NextWord(text, start);
  while (end > position && end > start && text[end - 1].isSpace()) --end;
  return {start, end};
}

}  // namespace lumivar
