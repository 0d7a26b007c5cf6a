// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <utility>

namespace lumivar {

// Where the caret goes by character and by word, as in Qt's own line edit. A character step
// looks only at the text near the caret, so it costs the same in any length of text.
qsizetype NextCharacter(const QString& text, qsizetype position);
qsizetype PreviousCharacter(const QString& text, qsizetype position);
// A word ends at a blank or at punctuation, and a run of punctuation is a word of its own; the
// blanks after a word go with it.
qsizetype NextWord(const QString& text, qsizetype position);
qsizetype PreviousWord(const QString& text, qsizetype position);
// The word a double click at `position` selects, without its trailing blanks.
std::pair<qsizetype, qsizetype> WordAt(const QString& text, qsizetype position);

}  // namespace lumivar
