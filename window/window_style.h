// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace lumivar {

// The platform style with the changes the fixed layout needs: an option button leaves less room
// between its indicator and its caption, so "1" fits a 25-pixel button; a flat frame draws no
// border, so the input rows are invisible containers; a captioned frame draws its border through
// the middle of its caption, so the controls placed near its top edge stay inside the border.
class WindowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub_control, const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace lumivar
