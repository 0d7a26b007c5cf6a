// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt line edit in a window of the program's size: the yardstick the text box's figures
// are set beside.
#include <QApplication>
#include <QLineEdit>
#include <limits>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLineEdit box;
  box.setFixedSize(440, 160);
  box.setMaxLength(std::numeric_limits<int>::max());
  box.show();
  return QApplication::exec();
}
