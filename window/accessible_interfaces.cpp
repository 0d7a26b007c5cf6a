// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessible_interfaces.h"

#include <QAccessible>

#include "window/form/control_frame.h"
#include "window/labels/spoken_label.h"
#include "window/main_window.h"
#include "window/text_box/expression_box_accessible.h"

namespace lumivar {

// Hands Qt four factories, which it asks in turn by class name when an object first needs an
// interface; one that returns nullptr, as CreateControlFrameInterface does for other classes,
// passes the request on.
void InstallAccessibleInterfaces() {
  for (QAccessible::InterfaceFactory factory :
       {CreateWindowInterface, CreateControlFrameInterface, CreateSpokenLabelInterface,
        CreateExpressionBoxInterface}) {
    QAccessible::installFactory(factory);
  }
}

}  // namespace lumivar
