// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/editing_keys.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace lumivar {

namespace {

// The standard keys the box acts on, in the order the line edit tries them, with what each does
// in the Windows scheme and in the others. A key sequence bound to two standard keys does what
// the first says.
struct EditingKey {
  QKeySequence::StandardKey key;
  EditingAction windows;
  EditingAction others;
  // Only this one of the standard key's sequences, when given.
  std::optional<QKeyCombination> only = std::nullopt;
};

using By = CaretStep::By;

constexpr CaretStep Step(By by, Side side) { return {by, side}; }
constexpr CaretStep Select(By by, Side side) { return {by, side, true}; }

constexpr HomeOrEnd kHome{.end = false};
constexpr HomeOrEnd kEnd{.end = true};
constexpr HomeOrEnd kSelectToHome{.end = false, .mark = true};
constexpr HomeOrEnd kSelectToEnd{.end = true, .mark = true};

constexpr EditingKey kEditingKeys[] = {
    {QKeySequence::Undo, BoxCommand::Undo, BoxCommand::Undo},
    {QKeySequence::Redo, BoxCommand::Redo, BoxCommand::Redo},
    {QKeySequence::SelectAll, BoxCommand::SelectAll, BoxCommand::SelectAll},
    {QKeySequence::Copy, ClipboardUse::Copy, ClipboardUse::Copy},
    // X11's Ctrl+Shift+Insert pastes what is selected anywhere on the desktop.
    {QKeySequence::Paste, ClipboardUse::Paste, ClipboardUse::PasteSelection,
     Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Insert},
    {QKeySequence::Paste, ClipboardUse::Paste, ClipboardUse::Paste},
    {QKeySequence::Cut, ClipboardUse::Cut, ClipboardUse::Cut},
    {QKeySequence::DeleteEndOfLine, ClipboardUse::CutToEndOfLine, ClipboardUse::CutToEndOfLine},
    {QKeySequence::MoveToStartOfLine, kHome, kHome},
    {QKeySequence::MoveToStartOfBlock, kHome, kHome},
    {QKeySequence::MoveToEndOfLine, kEnd, kEnd},
    {QKeySequence::MoveToEndOfBlock, kEnd, kEnd},
    {QKeySequence::SelectStartOfLine, kSelectToHome, kSelectToHome},
    {QKeySequence::SelectStartOfBlock, kSelectToHome, kSelectToHome},
    {QKeySequence::SelectEndOfLine, kSelectToEnd, kSelectToEnd},
    {QKeySequence::SelectEndOfBlock, kSelectToEnd, kSelectToEnd},
    {QKeySequence::MoveToNextChar, Step(By::Character, Side::Right),
     Step(By::CharacterOrSelectionEdge, Side::Right)},
    {QKeySequence::SelectNextChar, Select(By::Character, Side::Right),
     Select(By::Character, Side::Right)},
    {QKeySequence::MoveToPreviousChar, Step(By::Character, Side::Left),
     Step(By::CharacterOrSelectionEdge, Side::Left)},
    {QKeySequence::SelectPreviousChar, Select(By::Character, Side::Left),
     Select(By::Character, Side::Left)},
    {QKeySequence::MoveToNextWord, Step(By::Word, Side::Right), Step(By::Word, Side::Right)},
    {QKeySequence::MoveToPreviousWord, Step(By::Word, Side::Left), Step(By::Word, Side::Left)},
    {QKeySequence::SelectNextWord, Select(By::Word, Side::Right), Select(By::Word, Side::Right)},
    {QKeySequence::SelectPreviousWord, Select(By::Word, Side::Left), Select(By::Word, Side::Left)},
    {QKeySequence::Delete, Erasure::Delete, Erasure::Delete},
    {QKeySequence::DeleteEndOfWord, Erasure::DeleteEndOfWord, Erasure::DeleteEndOfWord},
    {QKeySequence::DeleteStartOfWord, Erasure::DeleteStartOfWord, Erasure::DeleteStartOfWord},
    {QKeySequence::DeleteCompleteLine, ClipboardUse::CutLine, ClipboardUse::CutLine},
};

// Whether a key types its text, by the line edit's rule: its first character decides.
bool TypesText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  // Joiners and direction marks, which some layouts type with Ctrl+Shift.
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace

// The line edit reads the platform theme's KeyboardScheme hint, and treats GNOME's, KDE's and
// CDE's schemes as X11's, so on a Linux desktop it knows only Windows against the rest. Asking the
// same hint of the same theme keeps the box and the line edit from ever disagreeing: the hint is
// Qt's platform API, not its public one, but it has stood unchanged from Qt 5.0 through 6.11,
// where guessing the scheme from QKeySequence::keyBindings would follow every change to Qt's
// tables of bindings.
int KeyScheme() {
  const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
  return theme ? theme->themeHint(QPlatformTheme::KeyboardScheme).toInt()
               : QPlatformTheme::WindowsKeyboardScheme;
}

std::optional<EditingAction> EditingActionOf(const QKeyEvent& event) {
  const auto* row = std::ranges::find_if(kEditingKeys, [&](const EditingKey& candidate) {
    return event.matches(candidate.key) &&
           (!candidate.only || event.keyCombination() == *candidate.only);
  });
  if (row != std::end(kEditingKeys)) {
    return KeyScheme() == QPlatformTheme::WindowsKeyboardScheme ? row->windows : row->others;
  }
  if ((event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) &&
      event.modifiers() & Qt::ControlModifier) {
    return BoxCommand::Complete;
  }
  if (event.key() == Qt::Key_Backspace) {
    return event.modifiers() & Qt::ControlModifier ? Erasure::DeleteWordBack : Erasure::Backspace;
  }
  if (TypesText(event)) return BoxCommand::Type;
  return std::nullopt;
}

}  // namespace lumivar
