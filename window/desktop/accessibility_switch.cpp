// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GLib's headers before Qt's, whose keyword macros (signals, slots) clash with them, and so before
// this file's own header too.
#include <gio/gio.h>
// Then Qt's and the program's.
#include <QtGui/private/qspiaccessiblebridge_p.h>

#include <QByteArray>
#include <QDBusConnection>

#include "window/desktop/accessibility_switch.h"

namespace lumivar {

namespace {

// A call to the desktop's accessibility bus launcher, never started by it; nullptr where it does
// not run or does not answer.
GVariant* AskAccessibilityBus(GDBusConnection* session, const char* interface, const char* method,
                              GVariant* parameters, const GVariantType* reply_type) {
  constexpr int kTimeoutMs = 1000;
  return g_dbus_connection_call_sync(session, "org.a11y.Bus", "/org/a11y/bus", interface, method,
                                     parameters, reply_type, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                     kTimeoutMs, nullptr, nullptr);
}

// Whether the desktop's accessibility switch is on: a screen reader runs.
bool AccessibilitySwitchIsOn(GDBusConnection* session) {
  for (const char* property : {"IsEnabled", "ScreenReaderEnabled"}) {
    GVariant* reply = AskAccessibilityBus(session, "org.freedesktop.DBus.Properties", "Get",
                                          g_variant_new("(ss)", "org.a11y.Status", property),
                                          G_VARIANT_TYPE("(v)"));
    if (!reply) continue;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool on =
        g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    if (on) return true;
  }
  return false;
}

}  // namespace

void ShowQtTheAccessibilityBus() {
  if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS") ||
      !qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
    return;
  }
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) {
    return;  // X11 gives Qt the address itself
  }
  // A session without a bus address gets none started here: GLib would launch one.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!session) return;
  if (!AccessibilitySwitchIsOn(session)) {
    if (GVariant* reply = AskAccessibilityBus(session, "org.a11y.Bus", "GetAddress", nullptr,
                                              G_VARIANT_TYPE("(s)"))) {
      const gchar* address = nullptr;
      g_variant_get(reply, "(&s)", &address);
      if (*address) qputenv("AT_SPI_BUS_ADDRESS", address);
      g_variant_unref(reply);
    }
  }
  g_object_unref(session);
}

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
