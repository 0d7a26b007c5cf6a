// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/control_fonts.h"

namespace lumivar {

namespace {
// Installed with the program (fonts-liberation): the labels' substitute and the window's own face.
constexpr char kLiberationSans[] = "Liberation Sans";
constexpr double kLargePoints = 12.0;
constexpr double kSmallPoints = 9.75;
constexpr double kWindowPoints = 9.0;
}  // namespace

// Qt turns to a substitute only when the face itself is missing, so the table needs no check of
// the installed faces, which would cost the start-up a scan of them all.
void SubstituteMissingLabelFace() {
  QFont::insertSubstitution(kLabelFace, kLiberationSans);  // ignores a second, equal entry
}

std::optional<QFont> OwnFont(ControlFont font) {
  if (font == ControlFont::Default) return std::nullopt;
  QFont own(kLabelFace);
  own.setStyleHint(QFont::SansSerif);
  own.setWeight(QFont::Normal);
  own.setPointSizeF(font == ControlFont::Large ? kLargePoints : kSmallPoints);
  return own;
}

QFont WindowFont() {
  QFont font(kLiberationSans);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kWindowPoints);
  // Set, not inherited: a bold or italic desktop font would widen the captions as well.
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace lumivar
