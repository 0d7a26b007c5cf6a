// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

class QAccessibleInterface;

namespace lumivar {

// A frame that groups controls for the eye only. Every control in it has a name that stands on
// its own ("A = 1", "Expression", "Result"), so screen readers see through the frame: one with a
// name would be spoken before each control in it, or, where the names match, dropped as a repeat
// down to a bare "panel".
class ControlFrame : public QGroupBox {
  Q_OBJECT

 public:
  explicit ControlFrame(const QString& caption, QWidget* container);
};

// Qt's accessible-interface factory for the frames (window/accessible_interfaces.h installs it).
QAccessibleInterface* CreateControlFrameInterface(const QString& class_name, QObject* object);

}  // namespace lumivar
