// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box in the colours a platform theme gives line edits apart from windows.

#include <dlfcn.h>
#include <glib-object.h>

#include <QApplication>
#include <QDeadlineTimer>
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

// GTK's settings, in a program whose platform theme is GTK's: what GNOME's settings daemon changes
// when the user picks another theme, or turns the desktop dark.
class GtkTheme {
 public:
  GtkTheme() {
    if (gtk_ == nullptr) return;
    using Get = GObject* (*)();
    const auto get = reinterpret_cast<Get>(dlsym(gtk_, "gtk_settings_get_default"));
    settings_ = get ? get() : nullptr;
    if (settings_) g_object_get(settings_, "gtk-theme-name", &previous_, nullptr);
  }
  ~GtkTheme() {
    if (settings_) Set(previous_);
    g_free(previous_);
    if (gtk_) dlclose(gtk_);
  }
  GtkTheme(const GtkTheme&) = delete;
  GtkTheme& operator=(const GtkTheme&) = delete;

  bool InUse() const { return settings_ != nullptr; }
  void Set(const char* name) { g_object_set(settings_, "gtk-theme-name", name, nullptr); }

 private:
  void* gtk_ = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_NOLOAD);  // only where loaded already
  GObject* settings_ = nullptr;
  gchar* previous_ = nullptr;
};

// The desktop turns dark while the program runs: the box takes the line edit's new colours, not
// the window's. On a desktop of its own, under Qt's GTK platform theme.
TEST(LineEditThemeChange, TheBoxTakesTheLineEditsColoursOfTheNewTheme) {
  GtkTheme theme;
  if (!theme.InUse()) GTEST_SKIP() << "the platform theme is not GTK's";
  QWidget window;
  auto* line_edit = new QLineEdit(&window);
  auto* box = new ExpressionBox(&window);
  line_edit->setGeometry(0, 0, 200, 30);
  box->setGeometry(0, 40, 200, 30);
  window.show();
  const QString light = BaseShown(*line_edit);
  ASSERT_EQ(BaseShown(*box), light);
  theme.Set("Adwaita-dark");
  const QDeadlineTimer deadline(5000);
  while ((BaseShown(*line_edit) == light || BaseShown(*box) != BaseShown(*line_edit)) &&
         !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (BaseShown(*line_edit) == light) GTEST_SKIP() << "this Qt's GTK theme keeps its colours";
  EXPECT_EQ(BaseShown(*box), BaseShown(*line_edit));
}

}  // namespace
}  // namespace lumivar::testing
