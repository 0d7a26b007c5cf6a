// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Whether the session is GNOME's, as its login names it (XDG_CURRENT_DESKTOP).
bool DesktopIsGnome();

}  // namespace lumivar
