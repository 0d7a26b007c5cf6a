// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontDatabase>
#include <string>

#include "tests/window/caption_geometry.h"
#include "tests/window/desktop_look.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// The desktop's own face, at the size a user has chosen for it.
QFont DesktopFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(points);
  return font;
}

class DesktopFontTest : public ::testing::WithParamInterface<double>,
                        private DesktopLook,
                        public WindowTest {
 protected:
  DesktopFontTest() : DesktopLook(QApplication::palette(), DesktopFont(GetParam())) {}
};

TEST_P(DesktopFontTest, EveryCaptionFitsItsControl) {
  int checked = 0;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || CaptionOf(*control).isEmpty()) continue;
    EXPECT_TRUE(CaptionFits(*control)) << control->objectName().toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, 17);  // the labels, the frames' captions, the options and the buttons
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopFontTest, ::testing::Values(8.0, 11.0, 14.0, 18.0),
                         [](const auto& info) { return std::to_string(int(info.param)) + "pt"; });

}  // namespace
}  // namespace lumivar::testing
