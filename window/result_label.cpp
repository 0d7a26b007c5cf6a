// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/result_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumivar {

namespace {

QAccessibleInterface* NotificationInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(ResultLabel::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(NotificationInterface), true);
  Q_UNUSED(installed);
}

void ResultLabel::Announce() {
  // A notification that is shown is what screen readers speak.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace lumivar
