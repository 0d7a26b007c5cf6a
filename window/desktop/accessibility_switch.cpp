// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/accessibility_switch.h"

#include <QtGui/private/qspiaccessiblebridge_p.h>

#include <QDBusConnection>

namespace lumivar {

AccessibilitySwitch::AccessibilitySwitch(QObject* parent) : QObject(parent) {
  QDBusConnection::sessionBus().connect(
      "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
      SLOT(StatusChanged(QString, QVariantMap, QStringList)));
}

void AccessibilitySwitch::StatusChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList&) {
  if (interface != QLatin1String("org.a11y.Status")) return;
  if (!changed.value("IsEnabled").toBool() && !changed.value("ScreenReaderEnabled").toBool()) {
    return;
  }
  // On X11, Qt 6.4 connects to the accessibility bus at start-up whenever the desktop runs one,
  // but turns its bridge on only if the switch was on then.
  QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
  if (bridge && !bridge->isActive() && bridge->dBusConnection().isConnected()) {
    bridge->enabledChanged(true);
  }
}

}  // namespace lumivar
