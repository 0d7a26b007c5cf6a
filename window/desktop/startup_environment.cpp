// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/startup_environment.h"

#include "window/qt_version.h"

// GLib's headers before Qt's others, whose keyword macros clash with them.
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
#include <gio/gio.h>
#endif

#include <QByteArray>

#include "window/desktop/desktop_identity.h"

namespace lumivar {

namespace {

// mutter draws no title bars for Wayland clients. Before Qt 6.8, Qt then draws a fallback bar of
// its own that looks like nothing else on GNOME and offers maximise; through Xwayland, mutter
// draws its own bar, with close only for a window of fixed size. From 6.8 on, Qt draws GNOME's
// bar itself (its "adwaita" decoration, with GNOME's button layout) and follows fractional
// scales, which an Xwayland client cannot: there the program stays a Wayland client.
void PreferXwaylandUnderGnome() {
  if (kQtDrawsGnomeTitleBar || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) {
    return;
  }
  if (DesktopIsGnome()) qputenv("QT_QPA_PLATFORM", "xcb");
}

#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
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
#endif

// Qt 6.4 connects to the accessibility bus at start-up where the switch is on, and otherwise
// only where it finds the bus's address: on X11 on the root window, elsewhere in
// AT_SPI_BUS_ADDRESS. Connected, it stays quiet until the switch goes on, and the program then
// turns Qt's bridge on (window/desktop/accessibility_switch.cpp); unconnected, as a Wayland client
// was, a screen reader started later was not heard until the program was restarted. So where the
// switch is off, Qt is given the address, which the session bus gives every program; with the
// switch on (or Qt told to be accessible always) it is not, since with an address Qt reads neither.
// A bus not yet running is left to start with the screen reader.
void ShowQtTheAccessibilityBus() {
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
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
#endif
}

// Under GNOME, Qt loads its GTK platform theme, and GTK's own accessibility bridge then puts a
// second, empty application of this name on the accessibility bus, listed before the real one.
// Qt's own bridge is untouched by this variable.
void KeepGtkOffAccessibilityBus() { qputenv("NO_AT_BRIDGE", "1"); }

}  // namespace

void AdaptStartupEnvironment() {
  PreferXwaylandUnderGnome();
  ShowQtTheAccessibilityBus();
  KeepGtkOffAccessibilityBus();
}

}  // namespace lumivar
