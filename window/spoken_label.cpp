// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/spoken_label.h"

#include <QAccessibleWidget>

namespace lumivar {

namespace {

// The label's accessible text is its spoken text, one run of plain text. The whole label stands
// for every character, since the text read differs from the text drawn.
class SpokenLabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SpokenLabelInterface(SpokenLabel* label)
      : QAccessibleWidget(label, label->AccessibleRole()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  using QAccessibleWidget::text;  // the name and the description
  QString text(int start, int end) const override { return Spoken().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Spoken().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
  // Screen readers build what they say from these runs: one run covers the whole text.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // Nothing to select and no caret: the label takes no keyboard focus.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 private:
  const QString& Spoken() const { return static_cast<const SpokenLabel*>(widget())->SpokenText(); }
};

QAccessibleInterface* SpokenLabelFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(SpokenLabel::staticMetaObject.className())) return nullptr;
  return new SpokenLabelInterface(static_cast<SpokenLabel*>(object));
}

}  // namespace

SpokenLabel::SpokenLabel(QWidget* parent, QAccessible::Role role) : QLabel(parent), role_(role) {
  static const bool installed = (QAccessible::installFactory(SpokenLabelFactory), true);
  Q_UNUSED(installed);
}

}  // namespace lumivar
