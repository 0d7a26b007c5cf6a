// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/labels/spoken_label.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>

#include "window/labels/shown_length.h"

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
  QString text(int start, int end) const override { return Label().SpokenPart(start, end); }
  int characterCount() const override { return static_cast<int>(Label().SpokenLength()); }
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
  const SpokenLabel& Label() const { return *static_cast<const SpokenLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateSpokenLabelInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(SpokenLabel::staticMetaObject.className())) return nullptr;
  return new SpokenLabelInterface(static_cast<SpokenLabel*>(object));
}

SpokenLabel::SpokenLabel(QWidget* parent, QAccessible::Role role) : QLabel(parent), role_(role) {
  setTextFormat(Qt::PlainText);  // a value such as "<b>1</b>" shows as typed
}

void SpokenLabel::ShowValue(const QString& value, const QString& meaning) {
  value_ = value;
  meaning_ = meaning.isEmpty() || value.isEmpty() ? QString() : meaning + QStringLiteral(": ");
  HoldShownPart();
}

void SpokenLabel::HoldShownPart() {
  // A label reads its text right to left when its first letter is written so.
  const bool right_to_left = value_.isRightToLeft();
  const TextEnd left_end = right_to_left ? TextEnd::End : TextEnd::Start;
  held_length_ = ShownLength(value_, left_end, fontMetrics(), contentsRect().width());
  held_start_ = left_end == TextEnd::Start ? 0 : value_.size() - held_length_;
  const QStringView held = QStringView(value_).sliced(held_start_, held_length_);
  // A part without such a letter of its own gets a mark that makes it read as the value does.
  direction_mark_ = right_to_left && !held.isRightToLeft();
  // A selectable label lays its text out as a document, which costs tens of milliseconds on every
  // calculation: it becomes selectable only once the user presses on it.
  setTextInteractionFlags(Qt::NoTextInteraction);  // also drops the old selection
  QString shown = held.toString();
  if (direction_mark_) shown.prepend(QChar(0x200F));  // RIGHT-TO-LEFT MARK
  setText(shown);
}

QString SpokenLabel::SelectedValue() const {
  if (!hasSelectedText()) return {};
  const qsizetype mark_length = direction_mark_ ? 1 : 0;
  const qsizetype start = std::max<qsizetype>(selectionStart() - mark_length, 0);
  const qsizetype end = selectionStart() + selectedText().size() - mark_length;
  const qsizetype value_start = start == 0 ? 0 : held_start_ + start;
  const qsizetype value_end = end >= held_length_ ? value_.size() : held_start_ + end;
  return value_.mid(value_start, value_end - value_start);
}

QString SpokenLabel::SpokenPart(qsizetype start, qsizetype end) const {
  const qsizetype meaning_end = meaning_.size();
  start = std::clamp<qsizetype>(start, 0, SpokenLength());
  end = std::clamp<qsizetype>(end, start, SpokenLength());
  QString part;
  if (start < meaning_end) part = meaning_.mid(start, std::min(end, meaning_end) - start);
  if (end > meaning_end) {
    const qsizetype from = std::max(start, meaning_end) - meaning_end;
    part.append(QStringView(value_).sliced(from, end - meaning_end - from));
  }
  return part;
}

void SpokenLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) HoldShownPart();
}

void SpokenLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The label has just offered what it holds of the selection as the primary selection; a
  // selection running past what it holds offers the rest of the value too.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (held_length_ < value_.size() && clipboard->supportsSelection()) {
    const QString selected = SelectedValue();
    if (selected.size() > selectedText().size())
      clipboard->setText(selected, QClipboard::Selection);
  }
}

}  // namespace lumivar
