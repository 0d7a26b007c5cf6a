// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <string>
#include <tuple>

#include "tests/window/caption_geometry.h"
#include "tests/window/desktop_look.h"
#include "tests/window/test_names.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// Every style installed here (Fusion and Windows always; Breeze, Adwaita, Kvantum and qt6ct's
// where the desktop or the user brings them for this Qt), at the desktop's own font (0) and at the
// sizes users choose up to 18 pt.
using StyleAndSize = std::tuple<Installed, double>;

class CaptionsTest : public ::testing::WithParamInterface<StyleAndSize>,
                     private StyleLook,
                     private DesktopLook,
                     public WindowTest {
 protected:
  CaptionsTest()
      : StyleLook(std::get<0>(GetParam()).key),
        DesktopLook(std::nullopt, DesktopFont(std::get<1>(GetParam()))) {}
};

TEST_P(CaptionsTest, EveryCaptionFitsItsControlAndIsDrawnInFull) {
  auto* style = qobject_cast<QProxyStyle*>(Find<QWidget>("Option1")->style());
  ASSERT_NE(style, nullptr);
  ASSERT_EQ(style->baseStyle()->name(), std::get<0>(GetParam()).key.toLower());
  const QList<QWidget*> controls = CaptionedControls(window);
  for (QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(CaptionFits(*control));
    EXPECT_TRUE(CaptionDrawnInFull(*control));
  }
  // The labels, the frames' captions, the options and the buttons; the text box is empty.
  EXPECT_EQ(controls.size(), 17);
}

INSTANTIATE_TEST_SUITE_P(
    InstalledStyles, CaptionsTest,
    ::testing::Combine(::testing::ValuesIn(NamedForTests(QStyleFactory::keys())),
                       ::testing::Values(0.0, 8.0, 11.0, 14.0, 18.0)),
    [](const auto& info) {
      const double points = std::get<1>(info.param);
      return std::get<0>(info.param).name + "_" +
             (points > 0 ? std::to_string(int(points)) + "pt" : std::string("default"));
    });

}  // namespace
}  // namespace lumivar::testing
