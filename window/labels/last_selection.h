// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

namespace lumivar {

class ExpressionBox;
class SpokenLabel;

// The selection made last, in the text box or in one of the copyable labels, is the one Ctrl+C
// copies and the one drawn as active. The labels never take the focus, so the keys stay with the
// box; a selection in the box that a label's selection followed keeps its text and is drawn as
// in a window that is not active, and a label's selection goes when the box selects again.
class LastSelection : public QObject {
 public:
  // `labels` in the order their selections are copied when the box has none.
  LastSelection(ExpressionBox& box, std::vector<SpokenLabel*> labels);

  // The label whose selection Ctrl+C copies: the one selected in last, unless the box selected
  // after it, or else any label with a selection while the box has none; or none, for the box.
  const SpokenLabel* LabelToCopy() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LabelMayHaveSelected(SpokenLabel* label);
  void BoxSelects();

  ExpressionBox& box_;
  std::vector<SpokenLabel*> labels_;
  QPointer<SpokenLabel> last_label_;  // the label the mouse selected in last, until the box selects
};

}  // namespace lumivar
