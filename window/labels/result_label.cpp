// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/result_label.h"

namespace lumivar {

void ResultLabel::Announce() {
  // A notification that is shown is what screen readers speak.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace lumivar
