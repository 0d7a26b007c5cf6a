// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

class QFontMetrics;

namespace lumivar {

enum class TextEnd { Start, End };

// How much of `text`, counted from `end`, a single line `width` pixels wide needs to draw that
// end as the whole text would: the whole text if it is short, else a part that runs well past
// the width, so the characters near the edge are shaped with those that follow them. It costs
// the width, not the text's length, and never splits a character's two halves.
qsizetype ShownLength(QStringView text, TextEnd end, const QFontMetrics& metrics, int width);

}  // namespace lumivar
