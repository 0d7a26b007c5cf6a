// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLabel>

namespace lumivar {

// A label whose value a screen reader can read again at any time, with its meaning: its
// accessible text is what it is for and what it shows ("Result: True"), while the label itself
// shows only the value. Its accessible name stays the bare name ("Result").
class SpokenLabel : public QLabel {
  Q_OBJECT

 public:
  // `role`: what screen readers take the label for.
  explicit SpokenLabel(QWidget* parent, QAccessible::Role role = QAccessible::StaticText);

  // What screen readers read as the label's text.
  const QString& SpokenText() const { return spoken_text_; }
  void SetSpokenText(const QString& text) { spoken_text_ = text; }

  QAccessible::Role AccessibleRole() const { return role_; }

 private:
  const QAccessible::Role role_;
  QString spoken_text_;
};

}  // namespace lumivar
