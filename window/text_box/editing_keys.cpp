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

using Action = EditingAction;

// The standard keys the box acts on, in the order the line edit tries them, with what each does
// in the Windows scheme and in the others. A key sequence bound to two standard keys does what
// the first says.
struct EditingKey {
  QKeySequence::StandardKey key;
  Action windows;
  Action others;
  // Only this one of the standard key's sequences, when given.
  std::optional<QKeyCombination> only = std::nullopt;
};

constexpr EditingKey kEditingKeys[] = {
    {QKeySequence::Undo, Action::Undo, Action::Undo},
    {QKeySequence::Redo, Action::Redo, Action::Redo},
    {QKeySequence::SelectAll, Action::SelectAll, Action::SelectAll},
    {QKeySequence::Copy, Action::Copy, Action::Copy},
    // X11's Ctrl+Shift+Insert pastes what is selected anywhere on the desktop.
    {QKeySequence::Paste, Action::Paste, Action::PasteSelection,
     Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Insert},
    {QKeySequence::Paste, Action::Paste, Action::Paste},
    {QKeySequence::Cut, Action::Cut, Action::Cut},
    {QKeySequence::DeleteEndOfLine, Action::CutToEndOfLine, Action::CutToEndOfLine},
    {QKeySequence::MoveToStartOfLine, Action::Home, Action::Home},
    {QKeySequence::MoveToStartOfBlock, Action::Home, Action::Home},
    {QKeySequence::MoveToEndOfLine, Action::End, Action::End},
    {QKeySequence::MoveToEndOfBlock, Action::End, Action::End},
    {QKeySequence::SelectStartOfLine, Action::SelectToHome, Action::SelectToHome},
    {QKeySequence::SelectStartOfBlock, Action::SelectToHome, Action::SelectToHome},
    {QKeySequence::SelectEndOfLine, Action::SelectToEnd, Action::SelectToEnd},
    {QKeySequence::SelectEndOfBlock, Action::SelectToEnd, Action::SelectToEnd},
    {QKeySequence::MoveToNextChar, Action::StepRight, Action::StepRightOrToSelectionEnd},
    {QKeySequence::SelectNextChar, Action::SelectRight, Action::SelectRight},
    {QKeySequence::MoveToPreviousChar, Action::StepLeft, Action::StepLeftOrToSelectionStart},
    {QKeySequence::SelectPreviousChar, Action::SelectLeft, Action::SelectLeft},
    {QKeySequence::MoveToNextWord, Action::WordRight, Action::WordRight},
    {QKeySequence::MoveToPreviousWord, Action::WordLeft, Action::WordLeft},
    {QKeySequence::SelectNextWord, Action::SelectWordRight, Action::SelectWordRight},
    {QKeySequence::SelectPreviousWord, Action::SelectWordLeft, Action::SelectWordLeft},
    {QKeySequence::Delete, Action::Delete, Action::Delete},
    {QKeySequence::DeleteEndOfWord, Action::DeleteEndOfWord, Action::DeleteEndOfWord},
    {QKeySequence::DeleteStartOfWord, Action::DeleteStartOfWord, Action::DeleteStartOfWord},
    {QKeySequence::DeleteCompleteLine, Action::CutLine, Action::CutLine},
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
    return Action::Complete;
  }
  if (event.key() == Qt::Key_Backspace) {
    return event.modifiers() & Qt::ControlModifier ? Action::DeleteWordBack : Action::Backspace;
  }
  if (TypesText(event)) return Action::Type;
  return std::nullopt;
}

}  // namespace lumivar
