// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/character_cut.h"

namespace lumivar {

// Moves a cut only when a high surrogate stands right before it and a low one right after. With
// such a pair at 1 and 2, a cut at 2 becomes 1 (Back) or 3 (On); the text's ends stay as they are.
qsizetype CharacterCut(QStringView text, qsizetype position, CutMoves moves) {
  const bool splits = position > 0 && position < text.size() &&
                      text[position - 1].isHighSurrogate() && text[position].isLowSurrogate();
  if (!splits) return position;
  return moves == CutMoves::Back ? position - 1 : position + 1;
}

}  // namespace lumivar
