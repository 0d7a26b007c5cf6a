// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/window/caption_geometry.h"
#include "tests/window/desktop_look.h"
#include "tests/window/test_names.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// WCAG's threshold for normal text (level AA).
constexpr double kLeastContrast = 4.5;

// A desktop's colours for the roles the window draws its texts and their backgrounds in; the
// first has none of its own, and leaves the colours the style and the platform theme give.
struct Theme {
  const char* name;
  std::optional<std::array<QRgb, 8>> colours;
};

const Theme kThemes[] = {
    {"desktop", std::nullopt},
    // window, window text, base, text, button, button text, highlight, highlighted text
    {"light", {{0xF6F5F4, 0x2E3436, 0xFFFFFF, 0x000000, 0xEDEBE9, 0x2E3436, 0x3584E4, 0xFFFFFF}}},
    {"dark", {{0x202326, 0xFCFCFC, 0x141618, 0xFCFCFC, 0x292C30, 0xFCFCFC, 0x3DAEE9, 0xFCFCFC}}},
    {"high_contrast",
     {{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x1AEBFF, 0x000000}}},
};

void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }

std::optional<QPalette> PaletteOf(const Theme& theme) {
  if (!theme.colours) return std::nullopt;
  const auto [window, window_text, base, text, button, button_text, highlight, highlighted_text] =
      *theme.colours;
  QPalette palette{QColor(button), QColor(window)};
  palette.setColor(QPalette::WindowText, QColor(window_text));
  palette.setColor(QPalette::Base, QColor(base));
  palette.setColor(QPalette::Text, QColor(text));
  palette.setColor(QPalette::ButtonText, QColor(button_text));
  palette.setColor(QPalette::Highlight, QColor(highlight));
  palette.setColor(QPalette::HighlightedText, QColor(highlighted_text));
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

// Every style installed here, under each palette.
using StyleAndTheme = std::tuple<Installed, Theme>;

class ContrastTest : public ::testing::WithParamInterface<StyleAndTheme>,
                     private StyleLook,
                     private DesktopLook,
                     public WindowTest {
 protected:
  ContrastTest()
      : StyleLook(std::get<0>(GetParam()).key),
        DesktopLook(PaletteOf(std::get<1>(GetParam())), QApplication::font()) {}
};

TEST_P(ContrastTest, EveryTextStandsOutFromItsOwnBackground) {
  Type("A+B'");
  Press(Qt::Key_F1);  // the result and the substituted text, with the typed text still there
  ASSERT_EQ(Label6(), "True");
  const QImage drawn = window.grab().toImage();
  std::string figures;
  int measured = 0;
  for (const QWidget* control : CaptionedControls(window)) {
    const QRect area = CaptionArea(*control).translated(control->mapTo(&window, QPoint()));
    const double ratio = DrawnContrast(drawn, area);
    EXPECT_GE(ratio, kLeastContrast) << control->objectName().toStdString();
    figures += QString(" %1 %2").arg(control->objectName()).arg(ratio, 0, 'f', 1).toStdString();
    ++measured;
  }
  EXPECT_EQ(measured, 19);  // the labels, the frames' captions, the buttons and the text box
  std::cout << "contrast in " << std::get<0>(GetParam()).name << " under the "
            << std::get<1>(GetParam()).name << " palette:" << figures << '\n';
}

INSTANTIATE_TEST_SUITE_P(
    InstalledStyles, ContrastTest,
    ::testing::Combine(::testing::ValuesIn(NamedForTests(QStyleFactory::keys())),
                       ::testing::ValuesIn(kThemes)),
    [](const auto& info) {
      return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace lumivar::testing
