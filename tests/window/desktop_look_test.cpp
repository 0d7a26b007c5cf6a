// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QRegularExpression>

namespace lumivar::testing {
namespace {

// A run under a desktop's platform theme (under_qt6ct.sh) proves something only while the look
// it set up is in effect; the runner names it, as "dark 14pt". Without this, a theme that failed
// to load, or a settings file it no longer reads, would leave Qt's own look and pass unseen.
TEST(DesktopLook, TheRunnersLookIsInEffect) {
  const QString expected = qEnvironmentVariable("LUMIVAR_TEST_EXPECTED_LOOK");
  if (expected.isEmpty()) GTEST_SKIP() << "no desktop look was set up for this run";
  if (expected.contains("dark")) {
    const QPalette palette = QApplication::palette();
    EXPECT_LT(palette.color(QPalette::Window).lightness(), 96);
    EXPECT_GT(palette.color(QPalette::WindowText).lightness(), 160);
    EXPECT_LT(palette.color(QPalette::Base).lightness(), 96);
    EXPECT_GT(palette.color(QPalette::Text).lightness(), 160);
  }
  const QRegularExpressionMatch size = QRegularExpression("(\\d+)pt").match(expected);
  if (size.hasMatch()) {
    const double points = size.captured(1).toDouble();
    EXPECT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(), points);
    EXPECT_EQ(QApplication::font().pointSizeF(), points);
  }
}

}  // namespace
}  // namespace lumivar::testing
