// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

class SpokenLabel;

// Lets the user select `label`'s text with the mouse and copy it, from the label's context menu
// or, on X11, as the primary selection. The label still takes no keyboard focus, so the focus
// stays where it was and the tab order as it is.
void MakeCopyable(SpokenLabel& label);

}  // namespace lumivar
