// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include "tests/window/caption_geometry.h"
#include "tests/window/desktop_look.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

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

QFont DesktopFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (points > 0) font.setPointSizeF(points);
  return font;
}

// Every style installed here (Fusion and Windows always; Breeze where the desktop brings it for
// this Qt), at the desktop's default font (0) and at the sizes users choose up to 18 pt.
using StyleAndFont = std::tuple<QString, double>;

class CaptionPixelsTest : public ::testing::WithParamInterface<StyleAndFont>,
                          private StyleLook,
                          private DesktopLook,
                          public WindowTest {
 protected:
  CaptionPixelsTest()
      : StyleLook(std::get<0>(GetParam())),
        DesktopLook(QApplication::palette(), DesktopFont(std::get<1>(GetParam()))) {}
};

TEST_P(CaptionPixelsTest, EveryCaptionIsDrawnInFullAndUncovered) {
  auto* style = qobject_cast<QProxyStyle*>(Find<QWidget>("Option1")->style());
  ASSERT_NE(style, nullptr);
  ASSERT_EQ(style->baseStyle()->name(), std::get<0>(GetParam()).toLower());
  int checked = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || CaptionOf(*control).isEmpty()) continue;
    EXPECT_TRUE(CaptionDrawnInFull(*control)) << control->objectName().toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, 17);  // the labels, the frames' captions, the options and the buttons
}

INSTANTIATE_TEST_SUITE_P(InstalledStyles, CaptionPixelsTest,
                         ::testing::Combine(::testing::ValuesIn(QStyleFactory::keys()),
                                            ::testing::Values(0.0, 8.0, 11.0, 14.0, 18.0)),
                         [](const auto& info) {
                           const double points = std::get<1>(info.param);
                           // Test names take letters, digits and underscores: qt6ct's style
                           // is "qt6ct-style".
                           std::string style = std::get<0>(info.param).toStdString();
                           std::ranges::replace_if(
                               style, [](char c) { return !std::isalnum(c); }, '_');
                           return style + "_" +
                                  (points > 0 ? std::to_string(int(points)) + "pt"
                                              : std::string("default"));
                         });

}  // namespace
}  // namespace lumivar::testing
