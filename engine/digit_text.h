// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace lumivar {

// Truth values live in the expression text as the characters "0" and "1".
constexpr bool IsDigit(char16_t c) { return c == u'0' || c == u'1'; }

constexpr char16_t DigitOf(std::int16_t value) { return value > 0 ? u'1' : u'0'; }

}  // namespace lumivar
