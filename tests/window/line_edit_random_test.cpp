// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box against Qt's line edit on random scripts of what a user does: after every step
// both must show the same text, caret, selection and pixels, and offer the same undo and redo.
// Offscreen, whose platform theme has the Windows key scheme, it plays every script. On an X
// display of its own (LUMIVAR_TESTS_ON_DESKTOP, under private_desktop.sh), with the keys and the
// mouse coming through the X server, each platform theme a Linux user has plays a third of them,
// so the three together play them all once.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/window/edit_script.h"
#include "window/text_box/editing_keys.h"

// After Qt's public headers.
#include <qpa/qplatformtheme.h>

namespace lumivar::testing {
namespace {

// 2,000 scripts in batches of their own, so each stays well within a test's time in the sanitized
// build on a loaded machine.
constexpr int kBatches = 16;
constexpr int kScriptsPerBatch = 125;

// The platform themes of X11 desktops, by QT_QPA_PLATFORMTHEME, with the plugin that brings each
// and its key scheme.
struct Theme {
  const char* name;
  const char* plugin;  // in Qt's platformthemes plugins; none for Qt's own
  int scheme;
};
constexpr Theme kThemes[] = {
    {"", nullptr, QPlatformTheme::X11KeyboardScheme},  // a bare X server
    {"gtk3", "libqgtk3.so", QPlatformTheme::GnomeKeyboardScheme},
    {"kde", "KDEPlasmaPlatformTheme6.so", QPlatformTheme::KdeKeyboardScheme},  // Plasma's
};

// Where the scripts play, and which of them.
struct Session {
  std::string name;
  int theme = -1;  // in kThemes; -1 offscreen, which plays every batch
  bool Plays(int batch) const { return theme < 0 || batch % std::ssize(kThemes) == theme; }
};

class LineEditRandom : public ::testing::TestWithParam<int> {};

TEST_P(LineEditRandom, TheBoxDoesWhatQtsLineEditDoes) {
  Session session{"offscreen"};
  if (QGuiApplication::platformName() != "offscreen") {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORMTHEME");
    const auto* theme =
        std::ranges::find_if(kThemes, [&](const Theme& t) { return asked == t.name; });
    ASSERT_NE(theme, std::end(kThemes)) << "no such theme: " << asked.toStdString();
    session = {QGuiApplication::platformName().toStdString() + " with the " +
                   (theme->plugin ? theme->name : "generic") + " platform theme",
               static_cast<int>(theme - std::begin(kThemes))};
    if (theme->plugin && !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes")
                              .exists(theme->plugin)) {
      GTEST_SKIP() << theme->plugin << " is not installed";
    }
    ASSERT_EQ(KeyScheme(), theme->scheme) << session.name << " did not load";
  }
  if (!session.Plays(GetParam())) return;
  std::mt19937 random(20261214 + GetParam());
  for (int script = 0; script < kScriptsPerBatch; ++script) {
    std::vector<std::uint8_t> bytes(256);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    Choices choices(bytes);
    const QString start = StartText(choices);
    const int width = PickWidth(choices);
    const std::vector<EditStep> steps = NextSteps(choices, width, 20);

    if (const std::optional<std::string> difference =
            CompareWithLineEdit(start, steps, width, ::testing::TempDir() + "line_edit_random_")) {
      ADD_FAILURE() << session.name << ", script " << script << ", " << *difference;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, LineEditRandom, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace lumivar::testing
