// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace lumivar {

// Codes of the keys the window acts on: key-down codes for the function keys, the character
// code for Esc.
inline constexpr std::int16_t kKeyCodeF1 = 112;
inline constexpr std::int16_t kKeyCodeF10 = 121;
inline constexpr std::int16_t kKeyAsciiEscape = 27;

// The key-down code of a key: F1..F24 are 112..135, letters and digits their upper-case
// character code, any other key 0.
std::int16_t KeyDownCode(const QKeyEvent& event);

// The character code a key-press delivers, or nothing for a key that types no character.
std::optional<std::int16_t> KeyPressCode(const QKeyEvent& event);

}  // namespace lumivar
