// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "window/form/control_layout.h"

namespace lumivar {

// Makes the control that `row` of the layout describes, inside `container`, with its name, caption,
// place, size, font and accessible name.
QWidget* CreateControl(const ControlRow& row, QWidget* container);

}  // namespace lumivar
