// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Sets what Qt reads from the environment as it starts, where the desktop calls for it. Call it
// before the QApplication is made. In turn:
// - under GNOME's Wayland session with Qt before 6.8, the platform: Xwayland (QT_QPA_PLATFORM),
//   where mutter draws the window's title bar; a platform the user has chosen (QT_QPA_PLATFORM,
//   -platform) is kept;
// - with Qt before 6.8, on Wayland, the accessibility bus's address (AT_SPI_BUS_ADDRESS), asked
//   of the session bus while the desktop's accessibility switch is off, so Qt hears a screen
//   reader started later (window/desktop/accessibility_switch.h); an address already set, Qt told
//   to be accessible always (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), a session without a bus and an
//   accessibility bus not running leave it unset;
// - GTK's accessibility bridge off (NO_AT_BRIDGE), for Qt's GTK platform theme under GNOME.
void AdaptStartupEnvironment();

}  // namespace lumivar
