// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Gives the widgets of class `class_name` the palette Qt gives its line edits. A platform theme
// may give line edits a palette of their own (GTK's gives entries a base a shade darker than a
// window's), which Qt keeps by class name and gives each widget of that class under the roles its
// parents set. A widget standing in for a line edit is drawn with it only when asked for under
// its own class name, and drawn in the window's colours otherwise. Qt forgets it when the
// application's palette changes, as when the desktop's theme does: a widget of the class asks
// as it is made, and again when its palette changes.
void FollowLineEditPalette(const char* class_name);

}  // namespace lumivar
