// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>
#include <QStyleOptionButton>
#include <optional>

namespace lumivar {

// The platform style with the changes the fixed layout needs: an option button leaves less room
// between its indicator and its caption, and where the style's own layout would still not fit
// (Breeze's indicator is larger, Kvantum pads the caption), lays the option out itself, with the
// indicator smaller where the caption needs it, so "1" fits a 25-pixel button; a flat frame draws
// no border, so the input rows are invisible containers; a captioned frame draws its caption at its
// top edge and its border through the caption's middle, so the controls placed near its top edge
// stay inside the border and leave the caption uncovered.
class WindowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub_control, const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  // Where an option button's indicator goes where the style's own layout of the option is wider
  // than the option: then the option is laid out and its caption drawn here. Nothing where the
  // style's layout fits.
  std::optional<QRect> OwnIndicator(const QStyleOptionButton& option, const QWidget* widget) const;
};

}  // namespace lumivar
