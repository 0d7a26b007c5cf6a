// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <optional>
#include <utility>

namespace lumivar::testing {

// A widget style as a desktop sets it before any window opens; the previous one comes back.
class StyleLook {
 public:
  explicit StyleLook(const QString& key) { QApplication::setStyle(QStyleFactory::create(key)); }
  ~StyleLook() { QApplication::setStyle(QStyleFactory::create(previous_)); }
  StyleLook(const StyleLook&) = delete;
  StyleLook& operator=(const StyleLook&) = delete;

 private:
  const QString previous_ = QApplication::style()->name();
};

// Sets the desktop's palette (where one is given: otherwise the style's and platform theme's own
// stays) and font on the application, as a platform theme does before any window opens, and puts
// the previous ones back when it goes. A fixture takes it as a base ahead of WindowTest, so the
// window is made under it, and after StyleLook, so the style is the desktop's.
class DesktopLook {
 public:
  DesktopLook(const std::optional<QPalette>& palette, const QFont& font) {
    if (palette) QApplication::setPalette(AsFromPlatformTheme(*palette));
    QApplication::setFont(font);
  }
  ~DesktopLook() {
    QApplication::setPalette(previous_palette_);
    QApplication::setFont(previous_font_);
  }
  DesktopLook(const DesktopLook&) = delete;
  DesktopLook& operator=(const DesktopLook&) = delete;

 private:
  // Qt lets the style polish a platform theme's palette, unlike one the program sets: a dark
  // style (Adwaita-Dark) turns a light desktop's palette dark for every colour it draws with.
  static QPalette AsFromPlatformTheme(QPalette palette) {
    palette.setResolveMask(0);
    QApplication::style()->polish(palette);
    QPalette every_role_set;  // so that the application takes each, not Qt's own default
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto [g, r] = std::pair(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        every_role_set.setBrush(g, r, palette.brush(g, r));
      }
    }
    return every_role_set;
  }

  const QPalette previous_palette_ = QApplication::palette();
  const QFont previous_font_ = QApplication::font();
};

// The desktop's own face, at the size a user has chosen for it; 0 keeps the desktop's size.
inline QFont DesktopFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (points > 0) font.setPointSizeF(points);
  return font;
}

}  // namespace lumivar::testing
