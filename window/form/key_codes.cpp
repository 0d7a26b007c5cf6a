// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/key_codes.h"

namespace lumivar {

std::int16_t KeyDownCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return static_cast<std::int16_t>(kKeyCodeF1 + (key - Qt::Key_F1));
  }
  const bool letter_or_digit =
      (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
  return letter_or_digit ? static_cast<std::int16_t>(key) : std::int16_t{0};
}

std::optional<std::int16_t> KeyPressCode(const QKeyEvent& event) {
  // Some platforms deliver Esc without its control character as text.
  if (event.key() == Qt::Key_Escape) return kKeyAsciiEscape;
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  return static_cast<std::int16_t>(text.front().unicode());
}

}  // namespace lumivar
