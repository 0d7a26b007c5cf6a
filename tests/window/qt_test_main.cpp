// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// The application lives while the tests run, not while they are only listed, so test discovery
// starts no display connection.
class QtApplication : public ::testing::Environment {
 public:
  QtApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override {
    // Offscreen, unless a test is run on a desktop of its own (private_desktop.sh) on purpose.
    if (qEnvironmentVariableIsEmpty("LUMIVAR_TESTS_ON_DESKTOP")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Desktop settings the tests change stay in this process, never in the user's own.
    qputenv("GSETTINGS_BACKEND", "memory");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtApplication(argc, argv));
  return RUN_ALL_TESTS();
}
