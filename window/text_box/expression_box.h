// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QString>
#include <QWidget>
#include <functional>

#include "window/text_box/editable_text.h"
#include "window/text_box/editing_keys.h"
#include "window/text_box/text_view.h"

class QMenu;
class QStyleOptionFrame;

namespace lumivar {

// The expression box: a single-line text box that keeps its text in one buffer and lays out and
// paints only the part it shows, so typing, the caret's blink and painting cost the same in a
// text of ten million characters as in one of ten. It offers what Qt's line edit offers a user
// (editing keys, mouse selection, clipboard and primary selection, undo, the context menu, input
// methods, the style's frame) and its members carry the line edit's names, so code written for
// one works with the other.
//
// Where it differs from the line edit on purpose:
// - No length limit: the line edit cuts a text at 32,767 characters by default, and an
//   expression may be longer.
// - Bounded undo: the steps keep at most kUndoBudgetChars of old text, the oldest forgotten
//   first, where the line edit keeps every step, a record per character typed, pasted or removed.
// - ReplaceWholeText(): the calculation's rewrite of the text is one undoable step that gives back
//   the caret and the selection; the line edit offers only setText(), which clears its undo.
// And where it cannot do otherwise:
// - A text longer than a slice is measured from the slice, not from the text's start, so its
//   glyphs may stand up to a pixel apart from the line edit's; measuring from the start is what
//   made the line edit take seconds a key on a long text.
// - An empty box takes the window's direction; the line edit asks the input method for the
//   keyboard's, which crashed Qt 6.4's Wayland input context in a session without a keyboard.
class ExpressionBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
  Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
  Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
  Q_PROPERTY(QString selectedText READ selectedText)
  Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
  Q_PROPERTY(bool redoAvailable READ isRedoAvailable)

 public:
  // Undo keeps at most this much text, about one old copy of a ten-million-character text.
  static constexpr qsizetype kUndoBudgetChars = qsizetype{16} << 20;

  explicit ExpressionBox(QWidget* parent = nullptr);
  ~ExpressionBox() override;

  QString text() const { return model_.Text(); }
  // Replaces the text; it cannot be undone, as with the line edit.
  void setText(const QString& text);
  void clear() { setText({}); }
  // Replaces the selection, or inserts at the caret, as one undoable edit.
  void insert(const QString& text);
  // Replaces the whole text as one undoable edit, the caret after it; undoing it brings back the
  // text, the caret and the selection as they were.
  void ReplaceWholeText(const QString& text);

  int cursorPosition() const { return static_cast<int>(model_.Cursor()); }
  void setCursorPosition(int position);
  bool hasSelectedText() const { return model_.HasSelection(); }
  QString selectedText() const { return model_.SelectedText(); }
  int selectionStart() const;  // -1 without a selection
  int selectionEnd() const;
  int selectionLength() const { return static_cast<int>(model_.SelectionLength()); }
  void setSelection(int start, int length);
  void selectAll();
  void deselect();

  void cursorForward(bool mark, int steps = 1);
  void cursorBackward(bool mark, int steps = 1);
  void cursorWordForward(bool mark);
  void cursorWordBackward(bool mark);
  void home(bool mark);
  void end(bool mark);
  void backspace();
  void del();

  bool isUndoAvailable() const { return model_.History().CanUndo(); }
  bool isRedoAvailable() const { return model_.History().CanRedo(); }
  void undo();
  void redo();
  void cut();
  void copy() const;
  void paste();

  QMenu* createStandardContextMenu();

  // Draws the selection as active, or as in a window that is not, when a selection elsewhere
  // came after it.
  void ShowSelectionAsActive(bool active);

  // The places of characters on screen, for screen readers: the rectangle of the character at
  // `position` in the box's coordinates (empty when it is scrolled out of view), and the caret
  // place nearest a point.
  QRect CharacterRect(qsizetype position) const;
  qsizetype PositionAt(QPoint point) const;
  // Scrolls so the text from `start` on comes into view.
  void ScrollTo(qsizetype start);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void textChanged(const QString& text);
  void textEdited(const QString& text);  // by the user, not by setText
  void cursorPositionChanged(int old_position, int new_position);
  void selectionChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  enum class By { User, Program };
  enum class Tell { ScreenReaders, NoOne };

  void InitStyleOption(QStyleOptionFrame& option) const;
  QRect TextRect() const;  // within the frame
  QRect LineRect() const;  // where the line of text goes, within the margins
  // The text and the caret as they are, and where they are drawn, for the view.
  ViewedText Viewed() const;
  QRect CaretRect() const;

  // What the text's change means for the box: a new layout, and word to screen readers.
  void TextSpliced(qsizetype position, const QString& removed, const QString& inserted);
  // Makes a change to the text or the caret, and if it made one, shows and tells it.
  bool Changing(const std::function<bool()>& change, Tell tell = Tell::ScreenReaders);
  void CaretPlaced(qsizetype old_cursor, qsizetype old_anchor, Tell tell = Tell::ScreenReaders);
  // An edit the user can undo; typing and erasing join the step they continue.
  bool Edit(qsizetype position, qsizetype length, const QString& inserted, TextEdit::Kind kind);
  void TextHasChanged(By by);
  // Moves the caret, and with `mark` keeps the anchor where it was (extending the selection).
  void MoveCaret(qsizetype position, bool mark);
  void SetCaretAndAnchor(qsizetype cursor, qsizetype anchor, Tell tell = Tell::ScreenReaders);
  void OfferPrimarySelection() const;
  void Do(const EditingAction& action, const QKeyEvent& event);
  void Command(BoxCommand command, const QString& typed);
  void UseClipboard(ClipboardUse use);
  void StepCaret(CaretStep step);
  void Erase(Erasure erasure);
  void PasteFrom(QClipboard::Mode mode);
  void EnsureCaretVisible();  // at the next paint
  // The direction the text reads in: that of its first letter.
  Qt::LayoutDirection TextLayoutDirection() const;
  void RestartBlinking();
  // The text around the caret an input method sees, from `start`.
  qsizetype SurroundingStart() const;

  EditableText model_;
  TextView view_;
  Preedit preedit_;
  QBasicTimer blink_;
  bool caret_shown_ = false;
  bool dragging_over_ = false;    // text dragged over the box: the caret shows where it would go
  bool selection_active_ = true;  // the selection drawn as active, not as in another window
  QBasicTimer triple_click_;      // running: a press now is a triple click
  QPoint triple_click_at_;
  bool selecting_with_mouse_ = false;
};

}  // namespace lumivar
