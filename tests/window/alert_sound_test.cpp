// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GIO first: its headers use a word that Qt's keywords turn into a macro.
#include <gio/gio.h>
// clang-format off
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "window/sound/alert_sound.h"
// clang-format on

namespace lumivar::testing {
namespace {

constexpr int kWaitMs = 10000;
// Time for a wrong extra fallback, or one that should not come at all, to show up.
constexpr int kQuietMs = 500;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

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

// A sound server that takes the connection and never answers: a listening socket that accepts
// nothing, so each connection waits in its backlog and libpulse waits for a reply (30 s). Closing
// the socket resets those connections, and libpulse gives up at once.
class StuckSoundServer {
 public:
  StuckSoundServer() {
    char scratch[] = "/tmp/lumivar-stuck-XXXXXX";
    directory_ = mkdtemp(scratch);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_ = directory_ + "/native";
    path_.copy(address.sun_path, sizeof(address.sun_path) - 1);
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(socket_, 16) != 0) {
      ADD_FAILURE() << "no stuck sound server at " << path_;
    }
  }
  ~StuckSoundServer() {
    LetGo();
    unlink(path_.c_str());
    rmdir(directory_.c_str());
  }
  StuckSoundServer(const StuckSoundServer&) = delete;
  StuckSoundServer& operator=(const StuckSoundServer&) = delete;

  std::string Address() const { return "unix:" + path_; }
  void LetGo() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }

 private:
  std::string directory_;
  std::string path_;
  int socket_ = -1;
};

// The sound server accepts the connection and never answers. No beep may come later than 1 s
// after its key, and the window must be able to go at once.
class StuckServer : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("CANBERRA_DRIVER", "pulse", 1);
    setenv("PULSE_SERVER", server.Address().c_str(), 1);
    sound.emplace([this] {
      fallbacks.push_back(Clock::now());
      if (QThread::currentThread() != qApp->thread()) ++fallbacks_off_the_ui_thread;
    });
  }

  StuckSoundServer server;
  std::optional<AlertSound> sound;
  std::vector<Clock::time_point> fallbacks;
  int fallbacks_off_the_ui_thread = 0;
};

TEST_F(StuckServer, EachBeepFallsBackWithinASecondOnceAndNeverAgainLater) {
  // 0.3 s apart, so some beeps wait behind the held one and some come while it is overdue.
  std::vector<Clock::time_point> plays;
  for (int beep = 0; beep < 5; ++beep) {
    plays.push_back(Clock::now());
    sound->Play();  // returns at once: the server is never waited for on this thread
    QTest::qWait(300);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return fallbacks.size() >= plays.size(); }, kWaitMs));
  for (std::size_t beep = 0; beep < plays.size(); ++beep) {
    const auto late = std::chrono::duration_cast<milliseconds>(fallbacks[beep] - plays[beep]);
    EXPECT_LE(late.count(), 1000) << "beep " << beep;
  }
  // The server lets go: the held beep's failure, 30 s early, brings no second sound.
  server.LetGo();
  QTest::qWait(kQuietMs);
  EXPECT_EQ(fallbacks.size(), plays.size());
  EXPECT_EQ(fallbacks_off_the_ui_thread, 0);
}

TEST_F(StuckServer, TheWindowGoesAtOnceWhileTheServerHoldsTheBeep) {
  sound->Play();
  QTest::qWait(200);  // the player is now waiting for the server's answer
  const Clock::time_point start = Clock::now();
  sound.reset();
  // Waiting for the server would take libpulse's 30 s; 2 s leaves a loaded machine room.
  EXPECT_LT(std::chrono::duration_cast<milliseconds>(Clock::now() - start).count(), 2000);
  QTest::qWait(kQuietMs);
  EXPECT_TRUE(fallbacks.empty());  // nothing is left for a window that has gone
}

}  // namespace
}  // namespace lumivar::testing
