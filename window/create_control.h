#pragma once

#include <QWidget>

#include "window/control_layout.h"

namespace lumivar {

// Makes the control a row of the layout describes, inside `container`, with its name, caption,
// place, size, font and accessible name.
QWidget* CreateControl(const ControlSpec& spec, QWidget* container);

}  // namespace lumivar
