// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QIcon>

#include "window/accessible_interfaces.h"
#include "window/desktop/startup_environment.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
  lumivar::AdaptStartupEnvironment();
  QApplication app(argc, argv);
  lumivar::InstallAccessibleInterfaces();
  QApplication::setWindowIcon(QIcon(":/lumivar.ico"));
  // The desktop entry's name: Wayland's app id, so docks and task switchers find the entry and
  // its icon.
  QGuiApplication::setDesktopFileName("lumivar");
  lumivar::frmLumivar window;
  window.show();
  return QApplication::exec();
}
