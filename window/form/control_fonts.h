// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <optional>

#include "window/form/control_layout.h"

namespace lumivar {

// The face the labels, the frames' captions and the text box ask for.
inline constexpr char kLabelFace[] = "MS Sans Serif";

// Where the face is not installed, Qt draws it with a metric-compatible one.
void SubstituteMissingLabelFace();

// The font a control sets for itself; none for controls that use the window's default font.
std::optional<QFont> OwnFont(ControlFont font);

// The window's default font, which the option and push buttons use. It is the window's own, not
// the desktop's: their captions fit their fixed sizes only at a size we choose. Larger text comes
// with the scale factor, which grows the whole layout.
QFont WindowFont();

}  // namespace lumivar
