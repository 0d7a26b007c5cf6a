// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/last_selection.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "window/labels/spoken_label.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

// Tracks whether the box or a label was selected in last, from mouse events filtered on all of
// them and from their selection signals. Both routes end in LabelMayHaveSelected or BoxSelects,
// which move last_label_, clear outdated label selections and switch how the box draws its own;
// LabelToCopy reads the outcome.
LastSelection::LastSelection(ExpressionBox& box, std::vector<SpokenLabel*> labels)
    : QObject(&box), box_(box), labels_(std::move(labels)) {
  box_.installEventFilter(this);
  for (SpokenLabel* label : labels_) {
    label->installEventFilter(this);
    connect(label, &SpokenLabel::selectedByUser, this,
            [this, label] { LabelMayHaveSelected(label); });
  }
  connect(&box_, &ExpressionBox::selectionChanged, this, [this] {
    // The signal also comes when the box loses its selection, which must not take the turn from a
    // label.
    if (box_.hasSelectedText()) BoxSelects();
  });
}

const SpokenLabel* LastSelection::LabelToCopy() const {
  // ShowValue can drop the label's selection while last_label_ still points to it; the box then
  // gets its turn again.
  if (last_label_ && last_label_->hasSelectedText()) return last_label_;
  if (box_.hasSelectedText()) return nullptr;
  const auto selecting = std::ranges::find_if(labels_, &QLabel::hasSelectedText);
  return selecting == labels_.end() ? nullptr : *selecting;
}

bool LastSelection::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &box_) {
    if (type == QEvent::MouseButtonPress) BoxSelects();
  } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
    // The label selects as it handles the event, after this.
    QTimer::singleShot(0, this, [this, label = QPointer(static_cast<SpokenLabel*>(watched))] {
      // The label may be destroyed before the timer fires.
      if (label) LabelMayHaveSelected(label);
    });
  }
  return false;
}

void LastSelection::LabelMayHaveSelected(SpokenLabel* label) {
  // A plain click selects nothing, so it leaves the box's selection drawn as it was.
  if (!label->hasSelectedText()) return;
  last_label_ = label;
  for (SpokenLabel* other : labels_) {
    if (other != label && other->hasSelectedText()) other->setSelection(0, 0);
  }
  box_.ShowSelectionAsActive(false);
}

void LastSelection::BoxSelects() {
  if (!last_label_) return;
  last_label_ = nullptr;
  for (SpokenLabel* label : labels_) {
    if (label->hasSelectedText()) label->setSelection(0, 0);
  }
  box_.ShowSelectionAsActive(true);
}

}  // namespace lumivar
