// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumivar {

// Lets screen readers read and edit the expression box: Qt builds its accessible interface (text,
// editable text, caret and selection) from the factory this installs, once per program.
void InstallExpressionBoxAccessibility();

}  // namespace lumivar
