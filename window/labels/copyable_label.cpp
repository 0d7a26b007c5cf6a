// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/copyable_label.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include "window/labels/spoken_label.h"

namespace lumivar {

namespace {

void StartSelecting(QLabel& label) {
  if (label.textInteractionFlags() & Qt::TextSelectableByMouse) return;
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
  label.setFocusPolicy(Qt::NoFocus);  // a selectable label would take the focus when clicked
}

// Makes the label selectable as a mouse button goes down on it, before the label sees the press,
// so the press starts the selection.
class SelectOnPress : public QObject {
 public:
  explicit SelectOnPress(QLabel& label) : QObject(&label) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) StartSelecting(*static_cast<QLabel*>(watched));
    return false;
  }
};

// Qt's own context menu for a label offers Copy only over a link, so the label gets this one.
void ShowCopyMenu(SpokenLabel& label, const QPoint& at) {
  auto* menu = new QMenu(&label);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Copy takes the selection, or the whole text when nothing is selected.
  QAction* copy = menu->addAction(QLabel::tr("&Copy"), &label, [&label] {
    QGuiApplication::clipboard()->setText(label.hasSelectedText() ? label.SelectedValue()
                                                                  : label.Value());
  });
  copy->setObjectName("edit-copy");
  copy->setEnabled(!label.Value().isEmpty());
  QAction* select_all = menu->addAction(QLabel::tr("Select All"), &label, [&label] {
    StartSelecting(label);
    label.setSelection(0, static_cast<int>(label.text().size()));
    emit label.selectedByUser();
  });
  select_all->setObjectName("select-all");
  select_all->setEnabled(!label.Value().isEmpty());
  menu->popup(label.mapToGlobal(at));
}

}  // namespace

void MakeCopyable(SpokenLabel& label) {
  label.setCursor(Qt::IBeamCursor);  // selectable, though it becomes so only when pressed
  label.installEventFilter(new SelectOnPress(label));
  label.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&label, &QWidget::customContextMenuRequested, &label,
                   [&label](const QPoint& at) { ShowCopyMenu(label, at); });
}

}  // namespace lumivar
