// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Installs the accessible interfaces screen readers read the window's own controls through: the
// window, its frames, its labels and the expression box. Called once, from main, after the
// application is made and before the window.
void InstallAccessibleInterfaces();

}  // namespace lumivar
