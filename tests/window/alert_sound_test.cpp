// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GIO first: its headers use a word that Qt's keywords turn into a macro.
#include <gio/gio.h>
// clang-format off
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QThread>
#include <cstdlib>

#include "window/alert_sound.h"
// clang-format on

namespace lumivar::testing {
namespace {

constexpr int kWaitMs = 10000;
// Time for a wrong extra fallback, or one that should not come at all, to show up.
constexpr int kQuietMs = 500;

// No sound server answers: the alert falls back to the system beep, once per alert, on the
// thread that made the AlertSound.
class NoSoundServer : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("CANBERRA_DRIVER", "pulse", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent/lumivar-test/native", 1);
  }

  AlertSound sound{[this] {
    ++fallbacks;
    if (QThread::currentThread() != qApp->thread()) ++fallbacks_off_the_ui_thread;
  }};
  int fallbacks = 0;
  int fallbacks_off_the_ui_thread = 0;
};

TEST_F(NoSoundServer, EachAlertFallsBackToTheSystemBeepOnce) {
  for (int alert = 0; alert < 3; ++alert) sound.Play();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fallbacks == 3; }, kWaitMs)) << fallbacks;
  QTest::qWait(kQuietMs);
  EXPECT_EQ(fallbacks, 3);
  EXPECT_EQ(fallbacks_off_the_ui_thread, 0);
}

TEST_F(NoSoundServer, EventSoundsSwitchedOffSilenceTheFallbackToo) {
  // The tests' settings live in memory (see qt_test_main.cpp), so this changes nothing outside.
  GSettings* desktop = g_settings_new("org.gnome.desktop.sound");
  g_settings_set_boolean(desktop, "event-sounds", FALSE);
  sound.Play();
  QTest::qWait(kQuietMs);
  EXPECT_EQ(fallbacks, 0);

  g_settings_set_boolean(desktop, "event-sounds", TRUE);  // read at each alert, not once
  sound.Play();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fallbacks == 1; }, kWaitMs));
  g_object_unref(desktop);
}

}  // namespace
}  // namespace lumivar::testing
