// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user does to the expression box: keys, the mouse, the context menu and input methods.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <array>

#include "window/text_box/caret_moves.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

namespace {

// How far either side of the caret an input method sees the text.
constexpr qsizetype kSurroundingReach = 512;

// The standard keys the box acts on; it claims them before any shortcut of the window.
constexpr std::array kEditingKeys = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
};

// The keys that move the caret sideways, by character or by word, with Shift extending the
// selection. "Next" is towards the right: the text's end where it reads left to right, its start
// where it reads right to left, as in the line edit.
struct SidewaysKey {
  QKeySequence::StandardKey key;
  bool towards_right;
  bool by_word;
  bool extends;
};
constexpr SidewaysKey kSidewaysKeys[] = {
    {QKeySequence::MoveToNextChar, true, false, false},
    {QKeySequence::MoveToPreviousChar, false, false, false},
    {QKeySequence::SelectNextChar, true, false, true},
    {QKeySequence::SelectPreviousChar, false, false, true},
    {QKeySequence::MoveToNextWord, true, true, false},
    {QKeySequence::MoveToPreviousWord, false, true, false},
    {QKeySequence::SelectNextWord, true, true, true},
    {QKeySequence::SelectPreviousWord, false, true, true},
};

const SidewaysKey* SidewaysKeyOf(const QKeyEvent& event) {
  const auto* found = std::ranges::find_if(
      kSidewaysKeys, [&](const SidewaysKey& sideways) { return event.matches(sideways.key); });
  return found == std::end(kSidewaysKeys) ? nullptr : found;
}

// How Ctrl+Backspace and Ctrl+Delete treat a selection, as the line edit of the same Qt does.
constexpr bool kEraseSelectionAlone = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);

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

QString MenuText(const char* text, QKeySequence::StandardKey key) {
  // Qt's own translations of the line edit's menu.
  QString shown = QCoreApplication::translate("QLineEdit", text);
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  if (!keys.isEmpty()) shown += u'\t' + keys;
  return shown;
}

}  // namespace

bool ExpressionBox::IsEditingKey(const QKeyEvent& event) const {
  if (TypesText(event) || event.key() == Qt::Key_Backspace) return true;
  return std::ranges::any_of(kEditingKeys,
                             [&](QKeySequence::StandardKey key) { return event.matches(key); });
}

bool ExpressionBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto& key = static_cast<QKeyEvent&>(*event);
    if (IsEditingKey(key)) key.accept();
    return true;
  }
  return QWidget::event(event);
}

bool ExpressionBox::HandleEditingKey(QKeyEvent& event) {
  const auto is = [&event](QKeySequence::StandardKey key) { return event.matches(key); };
  if (is(QKeySequence::Undo)) {
    undo();
  } else if (is(QKeySequence::Redo)) {
    redo();
  } else if (is(QKeySequence::SelectAll)) {
    selectAll();
  } else if (is(QKeySequence::Copy)) {
    copy();
  } else if (is(QKeySequence::Paste)) {
    paste();
  } else if (is(QKeySequence::Cut)) {
    cut();
  } else if (is(QKeySequence::DeleteEndOfLine)) {
    if (!hasSelectedText()) MoveCaret(text_.size(), true);
    cut();
  } else if (is(QKeySequence::DeleteStartOfWord)) {
    // A selection is erased alone, as the line edit does from Qt 6.5 on; before, the word went
    // too, from the caret with any selection made so far.
    if (kEraseSelectionAlone && hasSelectedText()) {
      del();
    } else {
      cursorWordBackward(true);
      if (hasSelectedText()) del();
    }
  } else if (is(QKeySequence::DeleteEndOfWord)) {
    if (!kEraseSelectionAlone || !hasSelectedText()) cursorWordForward(true);
    del();
  } else if (event.key() == Qt::Key_Backspace && event.modifiers() & Qt::ControlModifier) {
    // The line edit's other Ctrl+Backspace (with Shift, say) erases forward when the word back
    // is empty.
    cursorWordBackward(true);
    del();
  } else if (is(QKeySequence::Delete)) {
    del();
  } else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::MoveToStartOfBlock)) {
    home(false);
  } else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::MoveToEndOfBlock)) {
    end(false);
  } else if (is(QKeySequence::SelectStartOfLine) || is(QKeySequence::SelectStartOfBlock)) {
    home(true);
  } else if (is(QKeySequence::SelectEndOfLine) || is(QKeySequence::SelectEndOfBlock)) {
    end(true);
  } else if (const SidewaysKey* sideways = SidewaysKeyOf(event)) {
    const bool forward = sideways->towards_right == (TextLayoutDirection() == Qt::LeftToRight);
    if (sideways->by_word) {
      forward ? cursorWordForward(sideways->extends) : cursorWordBackward(sideways->extends);
    } else {
      cursorForward(sideways->extends, forward ? 1 : -1);
    }
  } else if (event.key() == Qt::Key_Backspace) {
    backspace();
  } else if (TypesText(event)) {
    Edit(std::min(cursor_, anchor_), std::abs(cursor_ - anchor_), event.text(),
         TextEdit::Kind::Typing);
    TextHasChanged(By::User);
  } else {
    return false;
  }
  return true;
}

void ExpressionBox::keyPressEvent(QKeyEvent* event) {
  const bool had_selection = hasSelectedText();
  const qsizetype cursor_before = cursor_;
  const qsizetype anchor_before = anchor_;
  if (!HandleEditingKey(*event)) {
    event->ignore();  // Enter, Esc and the like go on to the window
    return;
  }
  event->accept();
  // A selection made with the keys is offered as the primary selection, as one made with the
  // mouse is.
  if (hasSelectedText() &&
      (!had_selection || cursor_ != cursor_before || anchor_ != anchor_before)) {
    OfferPrimarySelection();
  }
}

void ExpressionBox::mousePressEvent(QMouseEvent* event) {
  // Any button but the right one places the caret; the middle one pastes on its release.
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  if (triple_click_.isActive() &&
      (at - triple_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    OfferPrimarySelection();
  } else {
    MoveCaret(PositionAt(at), event->modifiers() & Qt::ShiftModifier);
  }
  selecting_with_mouse_ = event->button() == Qt::LeftButton;
}

void ExpressionBox::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_with_mouse_ || !(event->buttons() & Qt::LeftButton)) return;
  MoveCaret(PositionAt(event->position().toPoint()), true);
}

void ExpressionBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
      const QString text = clipboard->text(QClipboard::Selection);
      if (!text.isEmpty()) {
        Edit(cursor_, 0, text, TextEdit::Kind::Typing);
        TextHasChanged(By::User);
      }
    }
    return;
  }
  if (event->button() != Qt::LeftButton || !selecting_with_mouse_) return;
  selecting_with_mouse_ = false;
  OfferPrimarySelection();
}

void ExpressionBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [start, end] = WordAt(text_, PositionAt(event->position().toPoint()));
  if (start != cursor_ || end != start) history_.Close();  // the caret moves
  SetCaretAndAnchor(end, start);
  OfferPrimarySelection();
  // The button is still down: a drag now moves the caret from the word, as after a click.
  selecting_with_mouse_ = true;
  triple_click_at_ = event->position().toPoint();
  triple_click_.start(QApplication::doubleClickInterval(), this);
}

QMenu* ExpressionBox::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName("qt_edit_menu");
  const auto add = [&](const char* name, const char* text, QKeySequence::StandardKey key,
                       bool enabled, auto action) {
    QAction* item = menu->addAction(MenuText(text, key), this, action);
    item->setObjectName(name);
    item->setIcon(QIcon::fromTheme(name));
    item->setEnabled(enabled);
  };
  const bool clipboard_has_text = !QGuiApplication::clipboard()->text().isEmpty();
  add("edit-undo", "&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
  add("edit-redo", "&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  add("edit-cut", "Cu&t", QKeySequence::Cut, hasSelectedText(), [this] { cut(); });
  add("edit-copy", "&Copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
  add("edit-paste", "&Paste", QKeySequence::Paste, clipboard_has_text, [this] { paste(); });
  // Typing after the menu's Delete is a step of its own, unlike typing after the Delete key.
  add("edit-delete", "Delete", QKeySequence::UnknownKey, hasSelectedText(), [this] {
    del();
    history_.Close();
  });
  menu->addSeparator();
  const bool all_selected = selectionLength() == text_.size();
  add("select-all", "Select All", QKeySequence::SelectAll, !text_.isEmpty() && !all_selected,
      [this] { selectAll(); });
  return menu;
}

void ExpressionBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void ExpressionBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void ExpressionBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) return;
  event->acceptProposedAction();
  MoveCaret(PositionAt(event->position().toPoint()), false);
  dragging_over_ = true;
  update();
}

void ExpressionBox::dragLeaveEvent(QDragLeaveEvent*) {
  dragging_over_ = false;
  update();
}

void ExpressionBox::dropEvent(QDropEvent* event) {
  dragging_over_ = false;
  const QString text = event->mimeData()->text();
  if (text.isNull()) return;
  event->acceptProposedAction();
  // Dropped text joins typing just before it at the same place, as in the line edit.
  Edit(cursor_, 0, text, TextEdit::Kind::Typing);
  TextHasChanged(By::User);
}

qsizetype ExpressionBox::SurroundingStart() const {
  return std::max<qsizetype>(0, std::min(cursor_, anchor_) - kSurroundingReach);
}

void ExpressionBox::inputMethodEvent(QInputMethodEvent* event) {
  const qsizetype surrounding = SurroundingStart();
  const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
  // Input begins: the selection goes, as typing would replace it, and what is committed next
  // joins that step.
  const bool text_comes = commits || event->preeditString() != preedit_.text;
  if (text_comes && hasSelectedText()) {
    history_.Close();
    Edit(std::min(cursor_, anchor_), std::abs(cursor_ - anchor_), {}, TextEdit::Kind::Erasing);
  }
  if (commits) {
    qsizetype start = cursor_;
    qsizetype length = 0;
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
      start = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
      length = std::min<qsizetype>(event->replacementLength(), text_.size() - start);
    }
    Edit(start, length, event->commitString(), TextEdit::Kind::Typing);
  }
  preedit_ = {event->preeditString(), cursor_, event->preeditString().size(), {}};
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_.cursor = attribute.start;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      if (format.isValid()) preedit_.formats.append({attribute.start, attribute.length, format});
    } else if (attribute.type == QInputMethodEvent::Selection) {
      // Places in the text the input method was shown around the caret.
      const qsizetype from = std::clamp<qsizetype>(surrounding + attribute.start, 0, text_.size());
      SetCaretAndAnchor(std::clamp<qsizetype>(from + attribute.length, 0, text_.size()), from);
    }
  }
  slice_.Clear();
  if (commits) {
    TextHasChanged(By::User);
  } else {
    EnsureCaretVisible();
    update();
  }
  event->accept();
}

QVariant ExpressionBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  const qsizetype surrounding = SurroundingStart();
  const qsizetype surrounding_end =
      std::min(text_.size(), std::max(cursor_, anchor_) + kSurroundingReach);
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
      return CaretRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(cursor_ - surrounding);
    case Qt::ImAnchorPosition:
      return static_cast<int>(anchor_ - surrounding);
    case Qt::ImSurroundingText:
      return text_.mid(surrounding, surrounding_end - surrounding);
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImTextBeforeCursor:
      return text_.mid(surrounding, cursor_ - surrounding);
    case Qt::ImTextAfterCursor:
      return text_.mid(cursor_, surrounding_end - cursor_);
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
      return false;
    default:
      return QWidget::inputMethodQuery(query);
  }
}

}  // namespace lumivar
