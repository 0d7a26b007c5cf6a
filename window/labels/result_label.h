// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/labels/spoken_label.h"

namespace lumivar {

// The result strip. Screen readers see it as a notification, so a new result is spoken while
// the keyboard focus stays in the text box.
class ResultLabel : public SpokenLabel {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent) : SpokenLabel(parent, QAccessible::Notification) {}

  // Tells screen readers that the label shows something new.
  void Announce();
};

}  // namespace lumivar
