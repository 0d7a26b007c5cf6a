// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/desktop_identity.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace lumivar {

bool DesktopIsGnome() {
  // A list such as "ubuntu:GNOME" or "GNOME-Classic:GNOME".
  const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
  return desktops.contains("gnome");
}

}  // namespace lumivar
