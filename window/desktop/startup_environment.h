// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Sets what Qt reads from the environment as it starts, where the desktop calls for it: the
// platform under GNOME's Wayland session, and GTK's accessibility bridge off. Call it before the
// QApplication is made; a platform the user has chosen (QT_QPA_PLATFORM, -platform) is kept.
void AdaptStartupEnvironment();

}  // namespace lumivar
