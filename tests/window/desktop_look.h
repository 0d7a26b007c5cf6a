// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace lumivar::testing {

// Sets the desktop's palette and font on the application, as a platform theme does before any
// window opens, and puts the previous ones back when it goes. A fixture takes it as a base ahead
// of WindowTest, so the window is made under it.
class DesktopLook {
 public:
  DesktopLook(const QPalette& palette, const QFont& font) {
    QApplication::setPalette(palette);
    QApplication::setFont(font);
  }
  ~DesktopLook() {
    QApplication::setPalette(previous_palette_);
    QApplication::setFont(previous_font_);
  }
  DesktopLook(const DesktopLook&) = delete;
  DesktopLook& operator=(const DesktopLook&) = delete;

 private:
  const QPalette previous_palette_ = QApplication::palette();
  const QFont previous_font_ = QApplication::font();
};

}  // namespace lumivar::testing
