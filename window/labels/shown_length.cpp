// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/shown_length.h"

#include <QFontMetrics>
#include <algorithm>

#include "window/text_box/character_cut.h"

namespace lumivar {

namespace {

// `length` or one more, so the part does not split a character's two halves.
qsizetype WholeCharacters(QStringView text, TextEnd end, qsizetype length) {
  length = std::min(length, text.size());
  return end == TextEnd::Start
             ? CharacterCut(text, length, CutMoves::On)
             : text.size() - CharacterCut(text, text.size() - length, CutMoves::Back);
}

}  // namespace

qsizetype ShownLength(QStringView text, TextEnd end, const QFontMetrics& metrics, int width) {
  // Growing by four each time, the text measured is at most a few times what is needed, however
  // wide its characters are; characters with no width only make it grow further.
  for (qsizetype length = 64;; length *= 4) {
    const qsizetype measured = WholeCharacters(text, end, length);
    if (measured == text.size()) return measured;
    const QStringView part = end == TextEnd::Start ? text.first(measured) : text.last(measured);
    if (metrics.horizontalAdvance(part.toString()) > width) {
      // Twice what crosses the edge: the rest shapes the characters at the edge.
      return WholeCharacters(text, end, 2 * measured);
    }
  }
}

}  // namespace lumivar
