// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "window/text_box/undo_history.h"

namespace lumivar {

// The text box's text, its caret and anchor, and its undo steps: what editing does to them, as
// Qt's line edit does it, apart from how the box shows them. It needs QtCore alone.
class EditableText {
 public:
  // Told of every change to the text: `removed` stood at `position`, `inserted` stands there now.
  using SpliceListener =
      std::function<void(qsizetype position, const QString& removed, const QString& inserted)>;

  EditableText(qsizetype undo_budget_chars, SpliceListener listener);

  const QString& Text() const { return text_; }
  qsizetype Cursor() const { return cursor_; }
  qsizetype Anchor() const { return anchor_; }
  bool HasSelection() const { return cursor_ != anchor_; }
  qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
  qsizetype SelectionLength() const { return std::abs(cursor_ - anchor_); }
  QString SelectedText() const { return text_.mid(SelectionStart(), SelectionLength()); }
  const UndoHistory& History() const { return history_; }

  // Puts the caret and the anchor where given, within the text.
  void Place(qsizetype cursor, qsizetype anchor);
  // Moves the caret, and with `mark` keeps the anchor where it was (extending the selection).
  void MoveCaret(qsizetype position, bool mark);
  void SelectAll();
  // Typing or erasing after this starts an undo step of its own.
  void CloseStep() { history_.Close(); }

  // Replaces the text, the caret after it, forgetting every undo step.
  void Reset(const QString& text);
  // Replaces text[position, position + length) with `inserted` as an undoable edit, the caret
  // after it; typing and erasing join the step they continue. False when nothing changed.
  bool Edit(qsizetype position, qsizetype length, const QString& inserted, TextEdit::Kind kind);
  // The same, in place of the selection or at the caret.
  bool ReplaceSelection(const QString& inserted, TextEdit::Kind kind);
  // Erases the character before the caret (a code unit of one made of several), or the
  // selection; the character after it, or the selection. False when nothing changed.
  bool Backspace();
  bool Delete();
  // Undoes or redoes a step; false when there is none.
  bool Undo();
  bool Redo();

 private:
  QString Splice(qsizetype position, qsizetype length, const QString& inserted);
  void Swap(TextEdit& step);

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  UndoHistory history_;
  SpliceListener listener_;
};

}  // namespace lumivar
