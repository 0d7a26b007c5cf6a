// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/undo_history.h"

#include <utility>

namespace lumivar {

namespace {

// The rules by which an edit joins the open step, as the line edit joins its records of single
// characters: one undo takes back a word typed, or a run of Backspace or Delete.

// Typing goes on where the step's typing ends.
bool TypingOn(const TextEdit& open, const TextEdit& edit) {
  return open.kind == TextEdit::Kind::Typing && edit.kind == TextEdit::Kind::Typing &&
         edit.absent.isEmpty() && open.position + open.present_length == edit.position;
}

// Backspace erases the character before what the step erased.
bool ErasingBackOn(const TextEdit& open, const TextEdit& edit) {
  return open.kind == TextEdit::Kind::Erasing && edit.kind == TextEdit::Kind::Erasing &&
         open.present_length == 0 && edit.position + edit.absent.size() == open.position;
}

// Delete erases the character after the caret, where the step's erasing began.
bool ErasingOnForward(const TextEdit& open, const TextEdit& edit) {
  return open.kind == TextEdit::Kind::Erasing && edit.kind == TextEdit::Kind::Erasing &&
         open.present_length == 0 && edit.position == open.position;
}

// Typing follows an erased (or cut) selection where it was: one undo brings the old text back,
// selected.
bool TypingOverSelection(const TextEdit& open, const TextEdit& edit) {
  return edit.kind == TextEdit::Kind::Typing && edit.absent.isEmpty() &&
         open.cursor_before != open.anchor_before && open.present_length == 0 &&
         open.position == edit.position;
}

}  // namespace

void UndoHistory::Add(TextEdit edit) {
  TextEdit* open = edit.kind == TextEdit::Kind::Other ? nullptr : OpenStep();
  if (!open) {
    Record(std::move(edit));
  } else if (TypingOn(*open, edit)) {
    open->present_length += edit.present_length;
  } else if (ErasingBackOn(*open, edit)) {
    SetAbsent(*open, edit.absent + open->absent);
    open->position = edit.position;
  } else if (ErasingOnForward(*open, edit)) {
    SetAbsent(*open, open->absent + edit.absent);
  } else if (TypingOverSelection(*open, edit)) {
    open->present_length = edit.present_length;
    open->kind = TextEdit::Kind::Typing;
  } else {
    Record(std::move(edit));
  }
}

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

std::optional<TextEdit> UndoHistory::TakeUndo() { return TakeLatest(undo_); }

std::optional<TextEdit> UndoHistory::TakeRedo() { return TakeLatest(redo_); }

std::optional<TextEdit> UndoHistory::TakeLatest(auto& steps) {
  // With nothing to take, typing goes on joining its step, as in the line edit.
  if (steps.empty()) return std::nullopt;
  open_ = false;
  TextEdit edit = std::move(steps.back());
  steps.pop_back();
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
