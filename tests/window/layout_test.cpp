// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>

#include "tests/window/caption_geometry.h"
#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// Every control as it must stand on screen at 96 DPI, in pixels within its container.
struct Placed {
  // Qt object name that Find looks the control up by.
  const char* name;
  // Object name of the direct parent, so left and top count from that parent's corner: Label6 at
  // 8, 16 inside Frame6 at 328, 104 stands at 336, 120 in the window.
  const char* container;
  int left, top, width, height;
  const char* caption;
  double points;  // 0: the window's default font
};

// The four input rows overlap by one pixel: Frame1 covers y 8 to 40 (8 + 33 rows), and Frame2
// starts at 40.
constexpr Placed kPlaced[] = {
    {"Frame1", "frmLumivar", 0, 8, 129, 33, "", 0},
    {"Label1", "Frame1", 16, 8, 33, 17, "A =", 12},
    {"Option1", "Frame1", 48, 8, 25, 25, "1", 0},
    {"Option2", "Frame1", 80, 8, 33, 25, "0", 0},
    {"Frame2", "frmLumivar", 0, 40, 129, 33, "", 0},
    {"Label2", "Frame2", 16, 8, 25, 17, "B =", 12},
    {"Option3", "Frame2", 48, 8, 25, 25, "1", 0},
    {"Option4", "Frame2", 80, 8, 33, 25, "0", 0},
    {"Frame3", "frmLumivar", 0, 72, 129, 33, "", 0},
    {"Label3", "Frame3", 16, 8, 25, 17, "C =", 12},
    {"Option5", "Frame3", 48, 8, 25, 25, "1", 0},
    {"Option6", "Frame3", 80, 8, 33, 25, "0", 0},
    {"Frame4", "frmLumivar", 0, 104, 129, 33, "", 0},
    {"Label4", "Frame4", 16, 8, 25, 17, "D =", 12},
    {"Option7", "Frame4", 48, 8, 25, 25, "1", 0},
    {"Option8", "Frame4", 80, 8, 33, 25, "0", 0},
    {"Frame5", "frmLumivar", 136, 8, 289, 89, "Expression", 9.75},
    {"Text1", "Frame5", 16, 24, 257, 25, "", 9.75},
    {"Label5", "Frame5", 16, 56, 257, 25, "F1= Calculate, F10= Info, ESC= End", 9.75},
    {"Frame6", "frmLumivar", 328, 104, 97, 41, "Result", 9.75},
    {"Label6", "Frame6", 8, 16, 73, 17, "", 9.75},
    {"Command1", "frmLumivar", 136, 120, 89, 25, "CALCULATE", 0},
    {"Command2", "frmLumivar", 240, 120, 73, 25, "END", 0},
};

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsItWithItsCaptionAndFont) {
  for (const Placed& row : kPlaced) {
    SCOPED_TRACE(row.name);
    auto* control = Find<QWidget>(row.name);
    // Ends the whole test at the first missing control, since the lines below dereference it.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), row.container);
    EXPECT_EQ(control->geometry(), QRect(row.left, row.top, row.width, row.height));
    EXPECT_EQ(CaptionOf(*control), row.caption);
    const QFont font = control->font();
    // An exact comparison is enough, because the value is a literal from the table and never
    // computed.
    if (row.points == 0) {
      // Qt sets this attribute when a widget is given a font of its own, so a control explicitly
      // given a font equal to the default fails here too.
      EXPECT_FALSE(control->testAttribute(Qt::WA_SetFont));
      EXPECT_EQ(font, window.font());
    } else {
      // QFont reports the family that was asked for, not the one the system substitutes, so this
      // holds on machines without that font.
      EXPECT_EQ(font.family(), "MS Sans Serif");
      EXPECT_DOUBLE_EQ(font.pointSizeF(), row.points);
      EXPECT_EQ(font.weight(), QFont::Normal);
      EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    }
    if (QString(row.caption).isEmpty()) continue;
    EXPECT_TRUE(CaptionFits(*control));  // nothing is clipped
  }
}

TEST_F(WindowTest, WindowIsAFixedCentredClientAreaWithItsTitle) {
  EXPECT_EQ(window.windowTitle(), " LUMIVAR v1.0");
  EXPECT_EQ(window.size(), QSize(440, 160));
  // Equal limits leave the user no size to drag to.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  // geometry() leaves out the window manager's frame, so it is the client area that must be
  // centred, within the screen space that panels leave free.
  EXPECT_EQ(window.geometry().center(), window.screen()->availableGeometry().center());
}

TEST_F(WindowTest, InputRowsAreInvisibleFramesAndTheCaptionedFramesHaveBorders) {
  for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
    auto* frame = Find<QGroupBox>(name);
    EXPECT_TRUE(frame->isFlat()) << name;
    // No border: above and left of the row's controls the frame shows only the background.
    const QImage drawn = frame->grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        // Leaves an L-shaped strip to check, the top 8 rows and the left 16 columns, because each
        // row's label starts at 16, 8. Pixel 100, 3 is compared; 100, 20 is skipped.
        if (y >= 8 && x >= 16) continue;
        // Stops at the first wrong pixel instead of reporting each one.
        ASSERT_EQ(drawn.pixelColor(x, y), background) << name << " at " << x << "," << y;
      }
    }
  }
  for (const char* name : {"Frame5", "Frame6"}) EXPECT_FALSE(Find<QGroupBox>(name)->isFlat());
}

TEST_F(WindowTest, ResultLabelIsAWhiteStripEvenWhenEmpty) {
  const QImage strip = Find<QLabel>("Label6")->grab().toImage();
  EXPECT_EQ(strip.pixelColor(strip.rect().center()), QColor(Qt::white));
  // The corner must be white as well, which rules out a border or an unfilled margin.
  EXPECT_EQ(strip.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(WindowTest, EachRowsOptionsFormOneExclusiveGroup) {
  QTest::mouseClick(Find<QRadioButton>("Option4"), Qt::LeftButton);
  // Only Frame2's pair changes: Option3 goes off as Option4 comes on. Were all eight buttons one
  // group, the click would also have cleared Option1, Option5 and Option7.
  const std::pair<const char*, bool> expected[] = {
      {"Option1", true}, {"Option2", false}, {"Option3", false}, {"Option4", true},
      {"Option5", true}, {"Option6", false}, {"Option7", true},  {"Option8", false},
  };
  for (const auto& [name, checked] : expected) {
    EXPECT_EQ(Find<QRadioButton>(name)->isChecked(), checked) << name;
  }
}

}  // namespace
}  // namespace lumivar::testing
