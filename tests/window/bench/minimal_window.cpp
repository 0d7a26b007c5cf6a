// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt windows of the same size: the yardsticks for the program's start-up time. The
// one built with SHOW_TEXT shows a line of text, so it also pays for starting Qt's fonts, as
// every window with a caption does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(440, 160);
#ifdef SHOW_TEXT
  QLabel text("Hello", &window);
#endif
  window.show();
  return QApplication::exec();
}
