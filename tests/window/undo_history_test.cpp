// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box's undo and redo steps and the budget of text they keep. QtCore alone.

#include "window/text_box/undo_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace lumivar {
namespace {

// Undo keeps about one old copy of a long text, however often it is pasted over.
TEST(UndoHistoryTest, ForgetsTheOldestStepsBeyondItsBudget) {
  UndoHistory history(100);
  for (int paste = 0; paste < 4; ++paste) {
    history.Record({0, 60, QString(60, u'1'), 0, 0, TextEdit::Kind::Other, {}});
  }
  EXPECT_EQ(history.KeptChars(), 60);
  EXPECT_TRUE(history.CanUndo());
  std::optional<TextEdit> latest = history.TakeUndo();
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->absent.size(), 60);
  EXPECT_FALSE(history.CanUndo());
}

// Undoing moves text from the box into the steps, past the budget: every step stays, as the box
// swaps them.
TEST(UndoHistoryTest, UndoingAndRedoingForgetNoStep) {
  constexpr int kSteps = 3;
  UndoHistory history(100);
  history.Record({0, 10, QString(30, u'1'), 0, 0, TextEdit::Kind::Other, {}});  // 30 replaced by 10
  history.Record({0, 10, QString(30, u'1'), 0, 0, TextEdit::Kind::Other, {}});  // and again
  history.Record({10, 60, QString(), 10, 10, TextEdit::Kind::Other, {}});       // 60 typed after
  for (int round = 0; round < 2; ++round) {
    for (int undo = 0; undo < kSteps; ++undo) {
      std::optional<TextEdit> step = history.TakeUndo();
      ASSERT_TRUE(step) << "round " << round << ", undo " << undo;
      step->absent = QString(step->present_length, u'2');  // what the box gives the step
      history.PushRedo(std::move(*step));
    }
    EXPECT_FALSE(history.CanUndo());
    for (int redo = 0; redo < kSteps; ++redo) {
      std::optional<TextEdit> step = history.TakeRedo();
      ASSERT_TRUE(step) << "round " << round << ", redo " << redo;
      history.PushUndone(std::move(*step));
    }
    EXPECT_FALSE(history.CanRedo());
  }
}

}  // namespace
}  // namespace lumivar
