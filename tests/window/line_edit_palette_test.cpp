// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box in the colours a platform theme gives line edits apart from windows.

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

const QColor kLineEditBase(0xf6, 0xf5, 0xf4);  // as GTK's theme gives entries
const QColor kWindowSetBase(0x20, 0x40, 0x60);

// A platform theme's palette for line edits, given before any window opens, as the theme gives it.
// Qt forgets it when the style changes, and takes back the theme's own, if any.
class LineEditPaletteLook {
 public:
  LineEditPaletteLook() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, kLineEditBase);
    QApplication::setPalette(palette, "QLineEdit");
  }
  ~LineEditPaletteLook() {
    QApplication::setStyle(QStyleFactory::create(QApplication::style()->name()));
  }
  LineEditPaletteLook(const LineEditPaletteLook&) = delete;
  LineEditPaletteLook& operator=(const LineEditPaletteLook&) = delete;
};

class LineEditPaletteTest : private LineEditPaletteLook, public WindowTest {};

// The colour in the middle of an empty control, where only its base shows.
QString BaseShown(QWidget& control) {
  return control.grab().toImage().pixelColor(control.width() / 2, control.height() / 2).name();
}

TEST_F(LineEditPaletteTest, TheBoxIsDrawnInTheLineEditsColoursUnderWhatTheWindowSets) {
  struct Case {
    const char* what;
    std::optional<QColor> window_base;  // a base the window sets for its controls
    QColor shown;
  };
  const Case cases[] = {
      {"the theme's base for line edits", std::nullopt, kLineEditBase},
      {"the base the window sets", kWindowSetBase, kWindowSetBase},
  };
  auto* box = Find<ExpressionBox>("Text1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.window_base) {
      QPalette palette = window.palette();
      palette.setColor(QPalette::Base, *c.window_base);
      window.setPalette(palette);
    }
    QLineEdit line_edit(box->parentWidget());
    line_edit.setGeometry(box->geometry());
    line_edit.setStyle(box->style());
    line_edit.ensurePolished();
    EXPECT_EQ(BaseShown(line_edit), c.shown.name());
    EXPECT_EQ(BaseShown(*box), c.shown.name());
  }
}

}  // namespace
}  // namespace lumivar::testing
