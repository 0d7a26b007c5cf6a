// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/editable_text.h"

#include <algorithm>
#include <utility>

#include "window/text_box/caret_moves.h"
#include "window/text_box/character_cut.h"

namespace lumivar {

namespace {

// Room to type in a text that comes whole, so the first key after a paste does not pay for
// copying it.
constexpr qsizetype kTypingRoom = 4096;

}  // namespace

EditableText::EditableText(qsizetype undo_budget_chars, SpliceListener listener)
    : history_(undo_budget_chars), listener_(std::move(listener)) {}

void EditableText::Place(qsizetype cursor, qsizetype anchor) {
  cursor_ = std::clamp<qsizetype>(cursor, 0, text_.size());
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
}

void EditableText::MoveCaret(qsizetype position, bool mark) {
  position = std::clamp<qsizetype>(position, 0, text_.size());
  // Typing on where the caret already is continues the step, as in the line edit.
  if (position != cursor_) history_.Close();
  Place(position, mark ? anchor_ : position);
}

void EditableText::SelectAll() {
  // Typing goes on joining its step where the caret stays, in an empty text.
  if (!text_.isEmpty()) history_.Close();
  Place(text_.size(), 0);
}

void EditableText::Reset(const QString& text) {
  history_.Clear();
  Splice(0, text_.size(), text);
  Place(text_.size(), text_.size());
}

QString EditableText::Splice(qsizetype position, qsizetype length, const QString& inserted) {
  QString removed;
  if (position == 0 && length == text_.size()) {
    // The whole text: the old one is kept, not copied. The new one is made this text's own now.
    removed = std::exchange(text_, {});
    text_.reserve(inserted.size() + kTypingRoom);
    text_.append(inserted);
  } else {
    removed = text_.mid(position, length);
    text_.replace(position, length, inserted);
  }
  listener_(position, removed, inserted);
  return removed;
}

bool EditableText::Edit(qsizetype position, qsizetype length, const QString& inserted,
                        TextEdit::Kind kind) {
  if (length == 0 && inserted.isEmpty()) return false;
  const qsizetype cursor_before = cursor_;
  const qsizetype anchor_before = anchor_;
  QString removed = Splice(position, length, inserted);
  history_.Add(
      {position, inserted.size(), std::move(removed), cursor_before, anchor_before, kind, {}});
  const qsizetype caret = position + inserted.size();
  Place(caret, caret);
  return true;
}

bool EditableText::ReplaceSelection(const QString& inserted, TextEdit::Kind kind) {
  return Edit(SelectionStart(), SelectionLength(), inserted, kind);
}

bool EditableText::Backspace() {
  if (HasSelection()) return Delete();
  if (cursor_ == 0) return false;
  // A character made of several code points goes one at a time, as in the line edit, so a
  // letter keeps its base when an accent is taken back; a code point's two halves go together.
  const qsizetype from = CharacterCut(text_, cursor_ - 1, CutMoves::Back);
  return Edit(from, cursor_ - from, {}, TextEdit::Kind::Erasing);
}

bool EditableText::Delete() {
  if (HasSelection()) return ReplaceSelection({}, TextEdit::Kind::Other);
  if (cursor_ == text_.size()) return false;
  return Edit(cursor_, NextCharacter(text_, cursor_) - cursor_, {}, TextEdit::Kind::Erasing);
}

// Undoing and redoing are the same swap of the text with the text the step keeps.
void EditableText::Swap(TextEdit& step) {
  QString restored = std::move(step.absent);
  step.absent = Splice(step.position, step.present_length, restored);
  step.present_length = restored.size();
}

bool EditableText::Undo() {
  std::optional<TextEdit> step = history_.TakeUndo();
  if (!step) return false;
  Swap(*step);
  Place(step->cursor_before, step->anchor_before);
  history_.PushRedo(std::move(*step));
  return true;
}

bool EditableText::Redo() {
  std::optional<TextEdit> step = history_.TakeRedo();
  if (!step) return false;
  Swap(*step);
  const qsizetype caret = step->position + step->present_length;
  const auto [cursor, anchor] = step->next_began_at.value_or(std::pair{caret, caret});
  Place(cursor, anchor);
  history_.PushUndone(std::move(*step));
  return true;
}

}  // namespace lumivar
