// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace lumivar {

// The title of the information box: who made the program.
inline constexpr char16_t kInfoTitle[] = u"LUMIVAR 1.0 - Boolean expression calculator";

// What F10 shows: the expression syntax, thirteen lines separated by single carriage returns.
std::u16string InfoText();

}  // namespace lumivar
