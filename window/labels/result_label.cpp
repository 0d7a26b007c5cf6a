// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/result_label.h"

#include <QPalette>

namespace lumivar {

ResultLabel::ResultLabel(const QString& name, QWidget* parent)
    : SpokenLabel(parent, QAccessible::Notification), name_(name) {
  setAccessibleName(name_);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
}

void ResultLabel::ShowResult(const QString& result) {
  ShowValue(result, name_);
  // Screen readers announce a notification by its name, and add its text only where that
  // differs: named by what it shows, a result is spoken once, by every reader's version.
  setAccessibleName(result.isEmpty() ? name_ : SpokenPart(0, SpokenLength()));
  if (result.isEmpty()) return;
  // A notification that is shown is what screen readers speak.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace lumivar
