// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "window/accessible_interfaces.h"

namespace {

// The application lives while the tests run, not while they are only listed, so test discovery
// starts no display connection.
class QtApplication : public ::testing::Environment {
 public:
  QtApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override {
    // Desktop settings the tests change stay in this process, never in the user's own.
    qputenv("GSETTINGS_BACKEND", "memory");
    // Offscreen, in a look of the run's own, unless a test is run on purpose on a desktop of its
    // own (private_desktop.sh, private_compositor.sh), which brings its own look.
    if (qEnvironmentVariableIsEmpty("LUMIVAR_TESTS_ON_DESKTOP")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      // The user's platform theme and style choices, and the qt6ct or Kvantum settings those
      // read, would change every picture the tests take. A run that tries a desktop's look hands
      // over its own settings folder, and its platform theme as Qt's -platformtheme argument.
      qunsetenv("QT_QPA_PLATFORMTHEME");
      qunsetenv("QT_STYLE_OVERRIDE");
      const QByteArray given = qgetenv("LUMIVAR_TEST_CONFIG_HOME");
      qputenv("XDG_CONFIG_HOME", given.isEmpty() ? config_home_.path().toLocal8Bit() : given);
    }
    app_ = std::make_unique<QApplication>(argc_, argv_);
    lumivar::InstallAccessibleInterfaces();
  }
  void TearDown() override { app_.reset(); }

 private:
  int& argc_;
  char** argv_;
  QTemporaryDir config_home_;
  std::unique_ptr<QApplication> app_;
};

// The exit status ctest takes for a skipped run (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtApplication(argc, argv));
  if (RUN_ALL_TESTS() != 0) return 1;
  // A run of many tests in which some could not run is skipped, not passed; one that failed stays
  // failed, whatever else skipped.
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkipped : 0;
}
