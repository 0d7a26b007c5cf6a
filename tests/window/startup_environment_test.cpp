// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/startup_environment.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

#include "window/qt_version.h"

namespace lumivar {
namespace {

// Runs AdaptStartupEnvironment once for each row of a table of desktop settings and checks the
// variables it leaves behind. For each row the process's own values are saved, the row's values
// written, the function called and the outcome read back; then the saved values return. The
// environment is shared by the whole process, so a variable that a case changes has to be in this
// list to be restored.
constexpr std::array kVariables = {
    "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY",         "DISPLAY", "QT_QPA_PLATFORM", "NO_AT_BRIDGE",
    "AT_SPI_BUS_ADDRESS",  "DBUS_SESSION_BUS_ADDRESS"};

// The test process's own values come back after each case.
class SavedEnvironment {
 public:
  SavedEnvironment() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (qEnvironmentVariableIsSet(kVariables[i])) saved_[i] = qgetenv(kVariables[i]);
    }
  }
  ~SavedEnvironment() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (saved_[i]) {
        qputenv(kVariables[i], *saved_[i]);
      } else {
        qunsetenv(kVariables[i]);
      }
    }
  }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;

 private:
  // Slot i belongs to kVariables[i]. An empty optional records that the variable was unset, which
  // is kept apart from one set to an empty string.
  std::array<std::optional<QByteArray>, kVariables.size()> saved_;
};

// A null value removes the variable, so a row of the table can ask for its absence.
void Set(const char* name, const char* value) {
  if (value) {
    qputenv(name, value);
  } else {
    qunsetenv(name);
  }
}

struct Case {
  const char* what;
  const char* desktop;
  const char* wayland_display;
  const char* display;
  const char* platform;          // the user's choice, if any
  const char* chosen_before_68;  // what Qt is told before 6.8; from 6.8 on, the user's choice
};

constexpr std::array kCases = {
    Case{"GNOME on Wayland", "GNOME", "wayland-0", ":0", nullptr, "xcb"},
    Case{"a GNOME variant", "ubuntu:GNOME", "wayland-0", ":0", nullptr, "xcb"},
    Case{"the user's platform", "GNOME", "wayland-0", ":0", "wayland", "wayland"},
    Case{"GNOME without Xwayland", "GNOME", "wayland-0", nullptr, nullptr, nullptr},
    Case{"GNOME on X11", "GNOME", nullptr, ":0", nullptr, nullptr},
    Case{"KDE Plasma on Wayland", "KDE", "wayland-0", ":0", nullptr, nullptr},
    Case{"no desktop named", nullptr, "wayland-0", ":0", nullptr, nullptr},
};

TEST(StartupEnvironment, ChoosesXwaylandOnlyUnderGnomeBeforeQt68AndKeepsTheUsersChoice) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop, so the destructor restores the values before the next row takes
    // its own snapshot.
    const SavedEnvironment saved;
    Set("XDG_CURRENT_DESKTOP", c.desktop);
    Set("WAYLAND_DISPLAY", c.wayland_display);
    Set("DISPLAY", c.display);
    Set("QT_QPA_PLATFORM", c.platform);
    // No session bus: nothing asked of one, and none launched.
    Set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    Set("AT_SPI_BUS_ADDRESS", nullptr);
    AdaptStartupEnvironment();
    // For "GNOME on Wayland" this is "xcb" when the constant is false, and null, meaning the
    // variable stays unset, when it is true.
    const char* expected = kQtDrawsGnomeTitleBar ? c.platform : c.chosen_before_68;
    if (expected) {
      EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), expected);
    } else {
      // qgetenv gives an empty array both for an unset and for an empty variable, so absence is
      // tested directly.
      EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    EXPECT_EQ(qgetenv("NO_AT_BRIDGE"), "1");
    EXPECT_FALSE(qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"));
  }
}

}  // namespace
}  // namespace lumivar
