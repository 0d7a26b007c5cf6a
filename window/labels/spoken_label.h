// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLabel>

namespace lumivar {

// A label that shows a value of any length, which the user can select and copy, and which a
// screen reader can read again at any time with its meaning: its accessible text is what it is
// for and what it shows ("Result: True"), while the label itself shows only the value. Its
// accessible name stays the bare name ("Result").
class SpokenLabel : public QLabel {
  Q_OBJECT

 public:
  // `role`: what screen readers take the label for.
  explicit SpokenLabel(QWidget* parent, QAccessible::Role role = QAccessible::StaticText);

  // Shows `value` and drops the old selection. Screen readers read it after `meaning` and ": ",
  // or as it stands where `meaning` or `value` is empty. Of a long value the label holds only the
  // part it can show, its left end: laying out and drawing ten million characters, most of them
  // far outside the label, froze the window for seconds.
  void ShowValue(const QString& value, const QString& meaning = {});
  const QString& Value() const { return value_; }
  // The selected part of the value. A selection that reaches an end of the part the label holds,
  // far beyond its right edge, reaches that end of the value.
  QString SelectedValue() const;

  // What screen readers read as the label's text, by range of UTF-16 code units.
  qsizetype SpokenLength() const { return meaning_.size() + value_.size(); }
  QString SpokenPart(qsizetype start, qsizetype end) const;

  QAccessible::Role AccessibleRole() const { return role_; }

 signals:
  // The user selected in the label by other means than the mouse, such as its context menu.
  void selectedByUser();

 protected:
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void HoldShownPart();

  const QAccessible::Role role_;
  QString value_;
  QString meaning_;  // with its ": ", or empty
  // The part of the value the label holds: its start, or its end where the value reads right to
  // left, since a line too long for the label shows its left end.
  qsizetype held_start_ = 0;
  qsizetype held_length_ = 0;
  // The label shows a right-to-left mark before the part, so the part reads in the whole value's
  // direction; its selection then counts one character more than the value's.
  bool direction_mark_ = false;
};

// Qt's accessible-interface factory for the labels (window/accessible_interfaces.h installs it).
QAccessibleInterface* CreateSpokenLabelInterface(const QString& class_name, QObject* object);

}  // namespace lumivar
