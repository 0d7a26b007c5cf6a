// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace lumivar {

// Follows the desktop's accessibility switch (org.a11y.Status on the session bus), so a screen
// reader started after the program hears it without a restart. Built with Qt before 6.8 only:
// Qt 6.4 reads the switch once, at start-up, and is turned on here when it goes on later; Qt 6.8
// follows it itself.
class AccessibilitySwitch : public QObject {
  Q_OBJECT

 public:
  explicit AccessibilitySwitch(QObject* parent);

 private slots:
  void StatusChanged(const QString& interface, const QVariantMap& changed,
                     const QStringList& invalidated);
};

}  // namespace lumivar
