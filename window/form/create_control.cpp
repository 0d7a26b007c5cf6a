// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/create_control.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "window/form/control_fonts.h"
#include "window/form/control_frame.h"
#include "window/labels/result_label.h"
#include "window/labels/spoken_label.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

namespace {

QWidget* CreateOfKind(const ControlRow& row, QWidget* container) {
  const QString caption = QString::fromUtf8(row.caption);
  switch (row.kind) {
    case ControlKind::BorderlessFrame: {
      auto* frame = new ControlFrame(QString(), container);
      frame->setFlat(true);
      return frame;
    }
    case ControlKind::Frame:
      return new ControlFrame(caption, container);
    case ControlKind::Label:
      return new QLabel(caption, container);
    case ControlKind::SpokenLabel: {
      auto* label = new SpokenLabel(container);
      label->ShowValue(caption);
      return label;
    }
    case ControlKind::ResultLabel:
      return new ResultLabel(QString::fromUtf8(row.accessible_name), container);
    case ControlKind::OptionButton:
      return new QRadioButton(caption, container);
    case ControlKind::TextBox:
      return new ExpressionBox(container);  // no length limit of its own
    case ControlKind::PushButton: {
      auto* button = new QPushButton(caption, container);
      // Enter presses the button that has the focus. A plain window has no default button, so
      // Enter in the text box still presses none.
      button->setAutoDefault(true);
      return button;
    }
  }
  return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlRow& row, QWidget* container) {
  QWidget* control = CreateOfKind(row, container);
  control->setObjectName(QString::fromUtf8(row.name));
  if (row.accessible_name) control->setAccessibleName(QString::fromUtf8(row.accessible_name));
  control->setGeometry(TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width),
                       TwipsToPixels(row.height));
  if (const auto font = OwnFont(row.font)) control->setFont(*font);
  return control;
}

}  // namespace lumivar
