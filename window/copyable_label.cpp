#include "window/copyable_label.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace lumivar {

namespace {

// Qt's own context menu for a label offers Copy only over a link, so the label gets this one.
void ShowCopyMenu(QLabel& label, const QPoint& at) {
  auto* menu = new QMenu(&label);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Copy takes the selection, or the whole text when nothing is selected.
  QAction* copy = menu->addAction(QLabel::tr("&Copy"), &label, [&label] {
    QGuiApplication::clipboard()->setText(label.hasSelectedText() ? label.selectedText()
                                                                  : label.text());
  });
  copy->setObjectName("edit-copy");
  copy->setEnabled(!label.text().isEmpty());
  QAction* select_all = menu->addAction(QLabel::tr("Select All"), &label, [&label] {
    label.setSelection(0, static_cast<int>(label.text().size()));
  });
  select_all->setObjectName("select-all");
  select_all->setEnabled(!label.text().isEmpty());
  menu->popup(label.mapToGlobal(at));
}

}  // namespace

void MakeCopyable(QLabel& label) {
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
  label.setFocusPolicy(Qt::NoFocus);  // a selectable label would take the focus when clicked
  label.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&label, &QWidget::customContextMenuRequested, &label,
                   [&label](const QPoint& at) { ShowCopyMenu(label, at); });
}

}  // namespace lumivar
