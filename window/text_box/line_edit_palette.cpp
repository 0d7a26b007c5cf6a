// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/line_edit_palette.h"

#include <QApplication>
#include <QPalette>
#include <QScopedValueRollback>

namespace lumivar {

void FollowLineEditPalette(const char* class_name) {
  // Giving it changes the palette of every widget of the class, and each asks again: it is given
  // once, not once a widget, and not again while it is being given.
  static bool giving = false;
  const QPalette line_edit = QApplication::palette("QLineEdit");
  if (giving || QApplication::palette(class_name) == line_edit) return;
  const QScopedValueRollback<bool> give(giving, true);
  QApplication::setPalette(line_edit, class_name);
}

}  // namespace lumivar
