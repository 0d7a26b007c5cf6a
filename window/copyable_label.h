// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;

namespace lumivar {

// Lets the user select `label`'s text with the mouse and copy it, from the label's context menu
// or, on X11, as the primary selection. The label still takes no keyboard focus, so the focus
// stays where it was and the tab order as it is.
void MakeCopyable(QLabel& label);

// Gives a copyable label a new text. The label draws it the plain way until the user first
// presses on it: a selectable label lays its text out as a document, which on a text of 100,000
// characters costs tens of milliseconds on every calculation.
void SetCopyableText(QLabel& label, const QString& text);

}  // namespace lumivar
