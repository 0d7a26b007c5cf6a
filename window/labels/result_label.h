// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "window/labels/spoken_label.h"

namespace lumivar {

// The result strip: white with black text under any palette, also while empty. Screen readers
// see it as a notification, so a new result is spoken while the keyboard focus stays in the text
// box.
class ResultLabel : public SpokenLabel {
  Q_OBJECT

 public:
  // `name`: what screen readers call the strip while it shows no result, and the meaning they
  // read a result after ("Result: True").
  ResultLabel(const QString& name, QWidget* parent);

  // Shows `result` and has screen readers speak it; an empty result empties the strip unspoken.
  void ShowResult(const QString& result);

 private:
  const QString name_;
};

}  // namespace lumivar
