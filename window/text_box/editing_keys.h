// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <variant>

class QKeyEvent;

namespace lumivar {

// What an editing key does to the text box, by kind, with what each kind needs. Which keys do
// what, and some of what they do, follow the key scheme of the desktop's platform theme, as in
// Qt's line edit.

enum class BoxCommand {
  Undo,
  Redo,
  SelectAll,
  // Ctrl with Up or Down, the line edit's keys for its list of completions: taken, though the box
  // has none.
  Complete,
  Type,  // the key's text
};

enum class ClipboardUse {
  Copy,
  Paste,
  PasteSelection,  // the primary selection, not the clipboard
  Cut,
  CutToEndOfLine,  // from the caret, whatever is selected
  CutLine,
};

// Towards the right or the left: the text's end or start, by how it reads.
enum class Side { Right, Left };

// The caret a character or a word to one side; with `mark` the anchor stays where it was,
// extending the selection.
struct CaretStep {
  enum class By {
    Character,
    // As a character, but with a selection the caret goes to its end on the right, its start on
    // the left, whichever way the text reads, and the selection is dropped.
    CharacterOrSelectionEdge,
    Word,
  };

  By by;
  Side side;
  bool mark = false;

  friend bool operator==(const CaretStep&, const CaretStep&) = default;
};

// The caret to the text's start (Home) or its end, whichever way it reads; with `mark` the anchor
// stays where it was.
struct HomeOrEnd {
  bool end;
  bool mark = false;

  friend bool operator==(const HomeOrEnd&, const HomeOrEnd&) = default;
};

enum class Erasure {
  Delete,
  DeleteEndOfWord,
  DeleteStartOfWord,
  DeleteWordBack,  // Ctrl with Backspace where it is not the scheme's DeleteStartOfWord
  Backspace,
};

using EditingAction = std::variant<BoxCommand, ClipboardUse, CaretStep, HomeOrEnd, Erasure>;

// The running platform theme's key scheme, a QPlatformTheme::KeyboardSchemes.
int KeyScheme();

// What the key does in the box, or nothing for a key the box leaves to the window (Enter, Esc,
// shortcuts). The box claims every key with an action before the window's shortcuts see it.
std::optional<EditingAction> EditingActionOf(const QKeyEvent& event);

}  // namespace lumivar
