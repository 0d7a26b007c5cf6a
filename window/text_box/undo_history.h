// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace lumivar {

// One undoable edit of a text. The text now holds `present_length` characters at `position`
// where it held `absent`; undoing swaps them, and so does redoing. Only the text that is not in
// the box is kept, so a step costs memory for what it took away, never for what it put in.
struct TextEdit {
  enum class Kind { Other, Typing, Erasing };

  qsizetype position = 0;
  qsizetype present_length = 0;
  QString absent;
  qsizetype cursor_before = 0;
  qsizetype anchor_before = 0;
  Kind kind = Kind::Other;
  // Where the caret and the anchor stood as the next step began, when it began apart from this
  // one (the caret had moved, or it replaced a selection): redoing this step puts them back, as
  // the line edit does.
  std::optional<std::pair<qsizetype, qsizetype>> next_began_at;
};

// The box's undo and redo steps. The text the steps keep is bounded: a new edit beyond the budget
// forgets the oldest steps, though the latest is always kept, so re-pasting a long text holds at
// most about one old copy of it. Undoing and redoing forget nothing.
class UndoHistory {
 public:
  explicit UndoHistory(qsizetype budget_chars) : budget_(budget_chars) {}

  // An edit just made: it joins the open step where one of the joining rules says it continues
  // it, else it is a new step.
  void Add(TextEdit edit);
  // A new step; it forgets every redo step.
  void Record(TextEdit edit);
  // The latest step while typing or erasing may still join it, else nothing.
  TextEdit* OpenStep();
  // Changes the latest step's kept text, for an edit that joins it.
  void SetAbsent(TextEdit& step, QString absent);
  // Typing or erasing after this starts a new step, apart from the one before.
  void Close() {
    open_ = false;
    apart_ = true;
  }
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::optional<TextEdit> TakeUndo();
  std::optional<TextEdit> TakeRedo();
  // A step that was undone (or redone) and swapped back, to the other side.
  void PushRedo(TextEdit edit);
  void PushUndone(TextEdit edit);

  qsizetype KeptChars() const { return kept_; }

 private:
  void Trim();
  // The latest of the undo or the redo steps, taken off them.
  std::optional<TextEdit> TakeLatest(auto& steps);

  qsizetype budget_;
  qsizetype kept_ = 0;
  bool open_ = false;
  bool apart_ = false;  // closed since the last step was recorded
  std::deque<TextEdit> undo_;
  std::vector<TextEdit> redo_;
};

}  // namespace lumivar
