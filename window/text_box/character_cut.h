// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

namespace lumivar {

// Which way a cut moves where it would part a character's two halves.
enum class CutMoves { Back, On };

// Where a text may be cut at `position` without parting the two halves (a surrogate pair) of a
// character: `position` itself, or the place before or after the character it would split. A
// lone half is a character of its own, and is cut like any other.
qsizetype CharacterCut(QStringView text, qsizetype position, CutMoves moves);

}  // namespace lumivar
