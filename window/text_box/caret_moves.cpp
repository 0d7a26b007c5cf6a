// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/caret_moves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace lumivar {

namespace {

// Longer than almost every character made of several code points; a longer one is looked at
// further.
constexpr qsizetype kCharacterReach = 64;

bool IsWordSeparator(QChar c) {
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

// The next or the previous grapheme boundary from `position`, looking only as far as it takes: a
// boundary found at the edge of the part looked at may be just that edge, and then it looks twice
// as far.
qsizetype CharacterBoundary(const QString& text, qsizetype position, bool forward) {
  for (qsizetype reach = kCharacterReach;; reach *= 2) {
    const qsizetype offset = std::max<qsizetype>(0, position - reach);
    const qsizetype end = std::min(text.size(), position + reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               QStringView(text).mid(offset, end - offset).toString());
    finder.setPosition(position - offset);
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    if (found < 0) return forward ? position + 1 : position - 1;
    const qsizetype boundary = offset + found;
    const bool at_edge =
        forward ? boundary == end && end < text.size() : boundary == offset && offset > 0;
    if (!at_edge) return boundary;
  }
}

}  // namespace

qsizetype NextCharacter(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  return CharacterBoundary(text, position, true);
}

qsizetype PreviousCharacter(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  return CharacterBoundary(text, position, false);
}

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
  const qsizetype start = PreviousWord(text, std::min(position + 1, text.size()));
  qsizetype end = NextWord(text, start);
  while (end > position && end > start && text[end - 1].isSpace()) --end;
  return {start, end};
}

}  // namespace lumivar
