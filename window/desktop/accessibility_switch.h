// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What a Qt that does not follow the desktop's accessibility switch itself needs, so a screen
// reader started after the program hears it without a restart. Built with Qt before 6.8 only:
// Qt 6.4 reads the switch once, at start-up, and is turned on here when it goes on later; Qt 6.8
// follows it itself.

namespace lumivar {

// Qt 6.4 connects to the accessibility bus at start-up where the switch is on, and otherwise only
// where it finds the bus's address: on X11 on the root window, elsewhere in AT_SPI_BUS_ADDRESS.
// Connected, it stays quiet until the switch goes on, and AccessibilitySwitch then turns Qt's
// bridge on; unconnected, as a Wayland client is, it hears no screen reader started later until
// the program is restarted. So where the switch is off, Qt is given the address,
// which the session bus gives every program; with the switch on (or Qt told to be accessible
// always) it is not, since with an address Qt reads neither. A bus not yet running is left to
// start with the screen reader. Call it before the QApplication is made: it asks the session bus
// through GIO, which needs no application.
void ShowQtTheAccessibilityBus();

// Follows the switch (org.a11y.Status on the session bus) and turns Qt's bridge on when it goes
// on after start-up.
class AccessibilitySwitch : public QObject {
  Q_OBJECT

 public:
  explicit AccessibilitySwitch(QObject* parent);

 private slots:
  void StatusChanged(const QString& interface, const QVariantMap& changed,
                     const QStringList& invalidated);
};

}  // namespace lumivar
