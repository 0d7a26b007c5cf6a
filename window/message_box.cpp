// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_box.h"

namespace lumivar {

void ShowMessageBox(QWidget* parent, const std::u16string& message, const std::u16string& title,
                    QMessageBox::Icon icon) {
  QString text = QString::fromStdU16String(message);
  text.replace(u'\r', u'\n');
  QMessageBox box(icon, QString::fromStdU16String(title), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // the syntax text holds characters that look like markup
  box.exec();
}

}  // namespace lumivar
