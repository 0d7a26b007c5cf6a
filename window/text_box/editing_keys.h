// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

class QKeyEvent;

namespace lumivar {

// What an editing key does to the text box. Which keys do what, and some of what they do, follow
// the key scheme of the desktop's platform theme, as in Qt's line edit.
enum class EditingAction {
  Undo,
  Redo,
  SelectAll,
  Copy,
  Paste,
  PasteSelection,  // the primary selection, not the clipboard
  Cut,
  CutToEndOfLine,  // from the caret, whatever is selected
  CutLine,
  Home,
  End,
  SelectToHome,
  SelectToEnd,
  // Towards the right or the left: the text's end or start, by how it reads.
  StepRight,
  StepLeft,
  // As the step, but with a selection the caret goes to its end or its start, and it is dropped.
  StepRightOrToSelectionEnd,
  StepLeftOrToSelectionStart,
  SelectRight,
  SelectLeft,
  WordRight,
  WordLeft,
  SelectWordRight,
  SelectWordLeft,
  Delete,
  DeleteEndOfWord,
  DeleteStartOfWord,
  DeleteWordBack,  // Ctrl with Backspace where it is not the scheme's DeleteStartOfWord
  Backspace,
  // Ctrl with Up or Down, the line edit's keys for its list of completions: taken, though the box
  // has none.
  Complete,
  Type,  // the key's text
};

// The running platform theme's key scheme, a QPlatformTheme::KeyboardSchemes.
int KeyScheme();

// What the key does in the box, or nothing for a key the box leaves to the window (Enter, Esc,
// shortcuts). The box claims every key with an action before the window's shortcuts see it.
std::optional<EditingAction> EditingActionOf(const QKeyEvent& event);

}  // namespace lumivar
