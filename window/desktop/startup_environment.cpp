// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/startup_environment.h"

#include <QByteArray>

#include "window/desktop/desktop_identity.h"
#include "window/qt_version.h"
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
#include "window/desktop/accessibility_switch.h"
#endif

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

// Under GNOME, Qt loads its GTK platform theme, and GTK's own accessibility bridge then puts a
// second, empty application of this name on the accessibility bus, listed before the real one.
// Qt's own bridge is untouched by this variable.
void KeepGtkOffAccessibilityBus() { qputenv("NO_AT_BRIDGE", "1"); }

}  // namespace

void AdaptStartupEnvironment() {
  PreferXwaylandUnderGnome();
  // After the platform is chosen: under X11 Qt finds the accessibility bus itself.
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
  ShowQtTheAccessibilityBus();
#endif
  KeepGtkOffAccessibilityBus();
}

}  // namespace lumivar
