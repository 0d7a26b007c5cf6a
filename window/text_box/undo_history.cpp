// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/undo_history.h"

#include <utility>

namespace lumivar {

void UndoHistory::Record(TextEdit edit) {
  for (const TextEdit& step : redo_) kept_ -= step.absent.size();
  redo_.clear();
  // The line edit marks where a step began apart from the one before it once, and keeps the mark
  // when the step is undone and another takes its place.
  if (!undo_.empty() && (apart_ || edit.cursor_before != edit.anchor_before) &&
      !undo_.back().next_began_at) {
    undo_.back().next_began_at = {edit.cursor_before, edit.anchor_before};
  }
  apart_ = false;
  kept_ += edit.absent.size();
  undo_.push_back(std::move(edit));
  open_ = true;
  Trim();
}

TextEdit* UndoHistory::OpenStep() { return open_ && !undo_.empty() ? &undo_.back() : nullptr; }

void UndoHistory::SetAbsent(TextEdit& step, QString absent) {
  kept_ += absent.size() - step.absent.size();
  step.absent = std::move(absent);
  Trim();
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  kept_ = 0;
  open_ = false;
  apart_ = false;
}

std::optional<TextEdit> UndoHistory::TakeUndo() {
  // With nothing to take, typing goes on joining its step, as in the line edit.
  if (undo_.empty()) return std::nullopt;
  open_ = false;
  TextEdit edit = std::move(undo_.back());
  undo_.pop_back();
  kept_ -= edit.absent.size();
  return edit;
}

std::optional<TextEdit> UndoHistory::TakeRedo() {
  // With nothing to take, typing goes on joining its step, as in the line edit.
  if (redo_.empty()) return std::nullopt;
  open_ = false;
  TextEdit edit = std::move(redo_.back());
  redo_.pop_back();
  kept_ -= edit.absent.size();
  return edit;
}

// Undoing and redoing only move text between the box and its steps, so they forget nothing: the
// user gets back every step undone so far.
void UndoHistory::PushRedo(TextEdit edit) {
  kept_ += edit.absent.size();
  redo_.push_back(std::move(edit));
}

void UndoHistory::PushUndone(TextEdit edit) {
  kept_ += edit.absent.size();
  undo_.push_back(std::move(edit));
  open_ = true;  // typing right after a redo joins the step redone, as in the line edit
}

// Forgets the oldest undo steps, never the latest one.
void UndoHistory::Trim() {
  while (kept_ > budget_ && undo_.size() > 1) {
    kept_ -= undo_.front().absent.size();
    undo_.pop_front();
  }
}

}  // namespace lumivar
