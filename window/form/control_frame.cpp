// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/control_frame.h"

#include <QAccessibleWidget>

namespace lumivar {

namespace {

// A grouping with no name, no description and no relations: what screen readers take for layout.
class ControlFrameInterface : public QAccessibleWidget {
 public:
  explicit ControlFrameInterface(QWidget* frame)
      : QAccessibleWidget(frame, QAccessible::Grouping) {}

  QString text(QAccessible::Text) const override { return {}; }
};

}  // namespace

ControlFrame::ControlFrame(const QString& caption, QWidget* container)
    : QGroupBox(caption, container) {}

QAccessibleInterface* CreateControlFrameInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(ControlFrame::staticMetaObject.className())) return nullptr;
  return new ControlFrameInterface(static_cast<QWidget*>(object));
}

}  // namespace lumivar
