// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/text_direction.h"

namespace lumivar {

void TextDirection::Edited(qsizetype position, qsizetype removed) {
  if (decided_at_ >= 0 ? position > decided_at_ : position >= scanned_ && removed == 0) {
    return;  // after the letter that decides, or added where the scan goes on
  }
  Reset();
}

bool TextDirection::IsRightToLeft(const QString& text) {
  while (decided_at_ < 0 && scanned_ < text.size()) {
    const qsizetype at = scanned_;
    char32_t c = text[at].unicode();
    scanned_ = at + 1;
    if (QChar::isHighSurrogate(c)) {
      // A half at the end waits for the half an edit may add after it.
      if (scanned_ == text.size()) {
        scanned_ = at;
        break;
      }
      if (text[scanned_].isLowSurrogate()) c = QChar::surrogateToUcs4(text[at], text[scanned_++]);
    }
    if (QChar::isSurrogate(c)) continue;  // half a character is no letter
    switch (QChar::direction(c)) {
      case QChar::DirRLI:
      case QChar::DirLRI:
      case QChar::DirFSI:
        ++isolates_;
        break;
      case QChar::DirPDI:
        if (isolates_ > 0) --isolates_;
        break;
      case QChar::DirL:
      case QChar::DirR:
      case QChar::DirAL:
        if (isolates_ == 0) {
          decided_at_ = at;
          right_to_left_ = QChar::direction(c) != QChar::DirL;
        }
        break;
      default:
        break;
    }
  }
  return decided_at_ >= 0 && right_to_left_;
}

}  // namespace lumivar
