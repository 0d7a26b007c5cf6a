// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// What the window does differently by the Qt it is built with, each fact named once, with why.
// Code asks the constants; #if asks the macros, only where older Qt lacks what the code names.

namespace lumivar {

// Qt draws GNOME's own title bar for a Wayland client (its "adwaita" decoration, with GNOME's
// button layout) and follows fractional scales. Before, mutter draws no bar for a Wayland client
// and Qt draws a fallback bar of its own, so under GNOME the program runs through Xwayland.
inline constexpr bool kQtDrawsGnomeTitleBar = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Qt follows the desktop's accessibility switch itself, and finds the accessibility bus on
// Wayland. Before, the program shows Qt the bus at start-up and turns Qt's bridge on through its
// private interface when the switch goes on later (window/desktop/accessibility_switch.h);
// window/CMakeLists.txt builds and links that only for such a Qt.
#define LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
inline constexpr bool kQtFollowsAccessibilitySwitch = LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH;

// Qt's line edit centres the ink of its text, so that marks above a letter and tall glyphs from
// other fonts move the line up; before, it centres the font's height. The text box follows it.
inline constexpr bool kQtLineEditCentresInk = QT_VERSION >= QT_VERSION_CHECK(6, 9, 0);

// Qt's line edit erases only the selection on Ctrl+Backspace and Ctrl+Delete where there is one;
// before, it erases the word from the caret as well. The text box follows it.
inline constexpr bool kQtWordEraseTakesSelectionAlone = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);

// Qt may show a platform theme's own dialog in a message box's place, and offers the option
// that keeps its own box; before, the option does not exist.
#define LUMIVAR_QT_HAS_NATIVE_MESSAGE_BOXES (QT_VERSION >= QT_VERSION_CHECK(6, 6, 0))

}  // namespace lumivar
