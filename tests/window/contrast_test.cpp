// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFont>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <ostream>
#include <string>

#include "tests/window/caption_geometry.h"
#include "tests/window/desktop_look.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// WCAG's threshold for normal text (level AA).
constexpr double kLeastContrast = 4.5;

// A desktop's colours for the roles the window draws its texts and their backgrounds in.
struct Theme {
  const char* name;
  QRgb window, window_text, base, text, button, button_text, highlight, highlighted_text;
};

const Theme kThemes[] = {
    {"light", 0xF6F5F4, 0x2E3436, 0xFFFFFF, 0x000000, 0xEDEBE9, 0x2E3436, 0x3584E4, 0xFFFFFF},
    {"dark", 0x202326, 0xFCFCFC, 0x141618, 0xFCFCFC, 0x292C30, 0xFCFCFC, 0x3DAEE9, 0xFCFCFC},
    {"high_contrast", 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x1AEBFF,
     0x000000},
};

void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }

QPalette PaletteOf(const Theme& theme) {
  QPalette palette{QColor(theme.button), QColor(theme.window)};
  palette.setColor(QPalette::WindowText, QColor(theme.window_text));
  palette.setColor(QPalette::Base, QColor(theme.base));
  palette.setColor(QPalette::Text, QColor(theme.text));
  palette.setColor(QPalette::ButtonText, QColor(theme.button_text));
  palette.setColor(QPalette::Highlight, QColor(theme.highlight));
  palette.setColor(QPalette::HighlightedText, QColor(theme.highlighted_text));
  return palette;
}

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
  const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
  return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of the text drawn in `area` with its background there. The background is the
// commonest colour in the area; the text's colour is the one that stands out from it most, since
// the edges of smoothed glyphs are blends of the two.
double DrawnContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  const QColor background =
      std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
  double most = 1;
  for (const auto& [colour, count] : counts) {
    most = std::max(most, ContrastRatio(QColor(colour), background));
  }
  return most;
}

class ContrastTest : public ::testing::WithParamInterface<Theme>,
                     private DesktopLook,
                     public WindowTest {
 protected:
  ContrastTest() : DesktopLook(PaletteOf(GetParam()), QApplication::font()) {}
};

TEST_P(ContrastTest, EveryTextStandsOutFromItsOwnBackground) {
  Type("A+B'");
  Press(Qt::Key_F1);  // the result and the substituted text, with the typed text still there
  ASSERT_EQ(Label6(), "True");
  const QImage drawn = window.grab().toImage();
  std::string figures;
  int measured = 0;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || CaptionOf(*control).isEmpty()) continue;
    const QRect area = CaptionArea(*control).translated(control->mapTo(&window, QPoint()));
    const double ratio = DrawnContrast(drawn, area);
    EXPECT_GE(ratio, kLeastContrast) << control->objectName().toStdString();
    figures += QString(" %1 %2").arg(control->objectName()).arg(ratio, 0, 'f', 1).toStdString();
    ++measured;
  }
  EXPECT_EQ(measured, 19);  // the labels, the frames' captions, the buttons and the text box
  std::cout << "contrast under the " << GetParam().name << " palette:" << figures << '\n';
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::ValuesIn(kThemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivar::testing
