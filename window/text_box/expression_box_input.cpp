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
#include <optional>
#include <variant>

#include "window/qt_version.h"
#include "window/text_box/caret_moves.h"
#include "window/text_box/editing_keys.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

namespace {

// How far either side of the caret an input method sees the text.
constexpr qsizetype kSurroundingReach = 512;

QString MenuText(const char* text, QKeySequence::StandardKey key) {
  // Qt's own translations of the line edit's menu.
  QString shown = QCoreApplication::translate("QLineEdit", text);
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  if (!keys.isEmpty()) shown += u'\t' + keys;
  return shown;
}

// One handler for each kind of editing action.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

bool ExpressionBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto& key = static_cast<QKeyEvent&>(*event);
    if (EditingActionOf(key)) key.accept();
    return true;
  }
  return QWidget::event(event);
}

void ExpressionBox::Do(const EditingAction& action, const QKeyEvent& event) {
  std::visit(Overloaded{[&](BoxCommand command) { Command(command, event.text()); },
                        [this](ClipboardUse use) { UseClipboard(use); },
                        [this](CaretStep step) { StepCaret(step); },
                        [this](HomeOrEnd to) { to.end ? end(to.mark) : home(to.mark); },
                        [this](Erasure erasure) { Erase(erasure); }},
             action);
}

void ExpressionBox::Command(BoxCommand command, const QString& typed) {
  switch (command) {
    case BoxCommand::Undo:
      undo();
      break;
    case BoxCommand::Redo:
      redo();
      break;
    case BoxCommand::SelectAll:
      selectAll();
      break;
    case BoxCommand::Complete:
      break;
    case BoxCommand::Type:
      Edit(model_.SelectionStart(), model_.SelectionLength(), typed, TextEdit::Kind::Typing);
      TextHasChanged(By::User);
      break;
  }
}

void ExpressionBox::UseClipboard(ClipboardUse use) {
  switch (use) {
    case ClipboardUse::Copy:
      copy();
      break;
    case ClipboardUse::Paste:
      PasteFrom(QClipboard::Clipboard);
      break;
    case ClipboardUse::PasteSelection:
      PasteFrom(QClipboard::Selection);
      break;
    case ClipboardUse::Cut:
      cut();
      break;
    case ClipboardUse::CutToEndOfLine:
      SetCaretAndAnchor(model_.Text().size(), model_.Cursor());
      cut();
      break;
    case ClipboardUse::CutLine:
      SetCaretAndAnchor(model_.Text().size(), 0);
      cut();
      break;
  }
}

void ExpressionBox::StepCaret(CaretStep step) {
  if (step.by == CaretStep::By::CharacterOrSelectionEdge && hasSelectedText()) {
    // The selection's edge in the text, whichever way the text reads, as in the line edit.
    MoveCaret(step.side == Side::Right ? std::max(model_.Cursor(), model_.Anchor())
                                       : std::min(model_.Cursor(), model_.Anchor()),
              false);
    return;
  }
  // Right and left are the text's end and start where it reads left to right, the other way
  // round where it reads right to left, as in the line edit.
  const bool forward = (step.side == Side::Right) == (TextLayoutDirection() == Qt::LeftToRight);
  if (step.by == CaretStep::By::Word) {
    forward ? cursorWordForward(step.mark) : cursorWordBackward(step.mark);
  } else {
    cursorForward(step.mark, forward ? 1 : -1);
  }
}

void ExpressionBox::Erase(Erasure erasure) {
  switch (erasure) {
    case Erasure::Delete:
      del();
      break;
    case Erasure::DeleteEndOfWord:
      if (!kQtWordEraseTakesSelectionAlone || !hasSelectedText()) cursorWordForward(true);
      del();
      break;
    case Erasure::DeleteStartOfWord:
      // A selection is erased alone, as the line edit does from Qt 6.5 on; before, the word went
      // too, from the caret with any selection made so far.
      if (kQtWordEraseTakesSelectionAlone && hasSelectedText()) {
        del();
      } else {
        cursorWordBackward(true);
        if (hasSelectedText()) del();
      }
      break;
    case Erasure::DeleteWordBack:
      // The line edit's other Ctrl+Backspace (with Shift, say) erases forward when the word back
      // is empty.
      cursorWordBackward(true);
      del();
      break;
    case Erasure::Backspace:
      backspace();
      break;
  }
}

void ExpressionBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<EditingAction> action = EditingActionOf(*event);
  if (!action) {
    event->ignore();  // Enter, Esc and the like go on to the window
    return;
  }
  Do(*action, *event);
  event->accept();
  // After any editing key but one that types, what is selected is offered as the primary
  // selection again, as the line edit offers it.
  if (*action != EditingAction{BoxCommand::Type}) OfferPrimarySelection();
}

void ExpressionBox::mousePressEvent(QMouseEvent* event) {
  // Any button but the right one places the caret; the middle one pastes on its release.
  if (event->button() == Qt::RightButton) return;
  const QPoint at = event->position().toPoint();
  if (triple_click_.isActive() &&
      (at - triple_click_at_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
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
    // The primary selection is pasted at the caret, a step of its own as in the line edit.
    if (QGuiApplication::clipboard()->supportsSelection()) {
      deselect();
      PasteFrom(QClipboard::Selection);
    }
    return;
  }
  if (event->button() != Qt::LeftButton || !selecting_with_mouse_) return;
  selecting_with_mouse_ = false;
  // What the mouse selected becomes the primary selection as the button comes up, as in the line
  // edit: a double or triple click dragged back to nothing leaves it as it was.
  OfferPrimarySelection();
}

void ExpressionBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [start, end] = WordAt(model_.Text(), PositionAt(event->position().toPoint()));
  if (start != model_.Cursor() || end != start) model_.CloseStep();  // the caret moves
  SetCaretAndAnchor(end, start);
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
    model_.CloseStep();
  });
  menu->addSeparator();
  const bool all_selected = selectionLength() == model_.Text().size();
  add("select-all", "Select All", QKeySequence::SelectAll,
      !model_.Text().isEmpty() && !all_selected, [this] { selectAll(); });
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
  Edit(model_.Cursor(), 0, text, TextEdit::Kind::Typing);
  TextHasChanged(By::User);
}

qsizetype ExpressionBox::SurroundingStart() const {
  return std::max<qsizetype>(0, std::min(model_.Cursor(), model_.Anchor()) - kSurroundingReach);
}

void ExpressionBox::inputMethodEvent(QInputMethodEvent* event) {
  const qsizetype surrounding = SurroundingStart();
  const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
  // Input begins: the selection goes, as typing would replace it, and what is committed next
  // joins that step.
  const bool text_comes = commits || event->preeditString() != preedit_.text;
  if (text_comes && hasSelectedText()) {
    model_.CloseStep();
    Edit(model_.SelectionStart(), model_.SelectionLength(), {}, TextEdit::Kind::Erasing);
  }
  if (commits) {
    qsizetype start = model_.Cursor();
    qsizetype length = 0;
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
      start = std::clamp<qsizetype>(model_.Cursor() + event->replacementStart(), 0,
                                    model_.Text().size());
      length = std::min<qsizetype>(event->replacementLength(), model_.Text().size() - start);
    }
    Edit(start, length, event->commitString(), TextEdit::Kind::Typing);
  }
  preedit_ = {event->preeditString(), model_.Cursor(), event->preeditString().size(), {}};
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_.cursor = attribute.start;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      if (format.isValid()) preedit_.formats.append({attribute.start, attribute.length, format});
    } else if (attribute.type == QInputMethodEvent::Selection) {
      // Places in the text the input method was shown around the caret.
      const qsizetype from =
          std::clamp<qsizetype>(surrounding + attribute.start, 0, model_.Text().size());
      SetCaretAndAnchor(std::clamp<qsizetype>(from + attribute.length, 0, model_.Text().size()),
                        from);
    }
  }
  view_.Outdated();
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
  const qsizetype surrounding_end = std::min(
      model_.Text().size(), std::max(model_.Cursor(), model_.Anchor()) + kSurroundingReach);
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
      return CaretRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(model_.Cursor() - surrounding);
    case Qt::ImAnchorPosition:
      return static_cast<int>(model_.Anchor() - surrounding);
    case Qt::ImSurroundingText:
      return model_.Text().mid(surrounding, surrounding_end - surrounding);
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImTextBeforeCursor:
      return model_.Text().mid(surrounding, model_.Cursor() - surrounding);
    case Qt::ImTextAfterCursor:
      return model_.Text().mid(model_.Cursor(), surrounding_end - model_.Cursor());
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
      return false;
    default:
      return QWidget::inputMethodQuery(query);
  }
}

}  // namespace lumivar
