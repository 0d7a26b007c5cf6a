// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/line_edit_palette.h"

#include <QApplication>
#include <QPalette>

namespace lumivar {

void FollowLineEditPalette(const char* class_name) {
  // Giving it tells every widget of the class, so it is given once, not once a widget.
  const QPalette line_edit = QApplication::palette("QLineEdit");
  if (QApplication::palette(class_name) != line_edit) {
    QApplication::setPalette(line_edit, class_name);
  }
}

}  // namespace lumivar
