// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/expression_box_accessible.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <algorithm>

#include "window/text_box/caret_moves.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

namespace {

// Answers a screen reader's questions about an expression box and passes its edits on to it. The
// factory at the end wraps a box in an adapter that has no fields of its own, so text, caret and
// selection are read afresh from the box at each call. Questions about the text before or after a
// place first find a neighbouring place, then let textAtOffset() work out the range there. Changes
// to the text meet in ReplaceText(), which selects a range and inserts over it. Places are counted
// in QChars, not in visible characters.
QString Rgb(const QColor& color) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Name, description, state and relations come from the widget, as for Qt's own controls; the
// text, the caret and the selection from the box.
class ExpressionBoxAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
 public:
  explicit ExpressionBoxAccessible(ExpressionBox* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The result travels as a bare void*, and each base class sits at its own address within the
  // object. The cast to the exact interface must therefore come first, or the caller would use the
  // wrong part of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.multiLine = false;
    return state;
  }

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Value ? Box().text() : QAccessibleWidget::text(type);
  }

  void setText(QAccessible::Text type, const QString& text) override {
    // A new value goes in as an edit over the whole text, not through the box's setText(), which
    // cannot be undone.
    if (type != QAccessible::Value) return QAccessibleWidget::setText(type, text);
    ReplaceText(0, Length(), text);
  }

  // Selection.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && Box().hasSelectedText()) {
      *start = Box().selectionStart();
      *end = Box().selectionEnd();
    }
  }
  int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Box().deselect();
  }
  void setSelection(int index, int start, int end) override {
    // The box takes a length, not an end: 4 to 9 becomes start 4, length 5.
    if (index == 0) Box().setSelection(start, end - start);
  }

  // Caret.
  int cursorPosition() const override { return Box().cursorPosition(); }
  void setCursorPosition(int position) override { Box().setCursorPosition(position); }

  // Text.
  QString text(int start, int end) const override {
    // The end is held between the start and the text's length, so the count is never negative. In
    // a text of 5, 3 to 9 gives the last two characters and 4 to 2 gives none.
    const int from = std::clamp(start, 0, Length());
    return Box().text().mid(from, std::clamp(end, from, Length()) - from);
  }
  int characterCount() const override { return Length(); }

  // The box holds one line, so a line, a sentence or a paragraph is the whole text: a screen
  // reader asking for the line at any place gets all of it.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    *start = *end = -1;
    // The place just after the last character is valid, since the caret can stand there; beyond it
    // the range stays -1, -1.
    if (offset < 0 || offset > Length()) return {};
    qsizetype from = 0;
    qsizetype to = Length();
    if (boundary == QAccessible::CharBoundary) {
      // No character follows the end of the text, so the answer is an empty range at that place,
      // not the -1 of a bad offset.
      if (offset == Length()) return *start = *end = offset, QString();
      from = offset;
      // Not simply offset + 1: a character may take two QChars, as a surrogate pair does.
      to = NextCharacter(Box().text(), offset);
    } else if (boundary == QAccessible::WordBoundary) {
      std::tie(from, to) = WordAt(Box().text(), offset);
    }
    *start = static_cast<int>(from);
    *end = static_cast<int>(to);
    return text(*start, *end);
  }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    *start = *end = -1;
    // Nothing comes before place 0, nor before a unit that is the whole text.
    if (offset <= 0 || offset > Length() || IsWholeText(boundary)) return {};
    const qsizetype before = boundary == QAccessible::CharBoundary
                                 ? PreviousCharacter(Box().text(), offset)
                                 : PreviousWord(Box().text(), offset);
    return textAtOffset(static_cast<int>(before), boundary, start, end);
  }

  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    *start = *end = -1;
    if (offset < 0 || offset >= Length() || IsWholeText(boundary)) return {};
    const qsizetype after = boundary == QAccessible::CharBoundary
                                ? NextCharacter(Box().text(), offset)
                                : NextWord(Box().text(), offset);
    // Without this, the end of the text would be passed on as if a unit began there. In "abc", the
    // character after place 2 would start at 3, so there is none and the range stays -1, -1.
    if (after >= Length()) return {};
    return textAtOffset(static_cast<int>(after), boundary, start, end);
  }

  // Geometry.
  QRect characterRect(int offset) const override {
    const QRect rect = Box().CharacterRect(offset);
    // An empty rectangle means the character is out of view; it is returned as a null one, not
    // moved to a place on screen.
    return rect.isEmpty() ? QRect() : QRect(Box().mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = Box().mapFromGlobal(point);
    // PositionAt() finds the nearest caret place even for a point off the text, so points outside
    // the box are turned away first.
    return Box().rect().contains(inside) ? static_cast<int>(Box().PositionAt(inside)) : -1;
  }
  void scrollToSubstring(int start, int) override { Box().ScrollTo(start); }

  // The whole text is one run in one face and colour. Screen readers build the spoken line from
  // these runs, so every place, its end included, lies in the run of the whole text.
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = -1;
    if (offset < 0 || offset > Length()) return {};
    *start = 0;
    *end = Length();
    // QFontInfo tells of the font actually in use, which may differ from the one asked for.
    const QFontInfo face(Box().font());
    const QPalette& palette = Box().palette();
    return QStringLiteral(
               "font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;color:%5;"
               "background-color:%6")
        .arg(face.family())
        .arg(face.pointSizeF())
        .arg(face.weight() >= QFont::Bold ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(face.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(Rgb(palette.color(QPalette::Text)), Rgb(palette.color(QPalette::Base)));
  }

  // Editable text: each change is an edit the user can undo.
  void deleteText(int start, int end) override { ReplaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { ReplaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    ReplaceText(start, end, text);
  }

 private:
  // The cast holds because the constructor takes nothing but an ExpressionBox.
  ExpressionBox& Box() const { return *static_cast<ExpressionBox*>(widget()); }
  int Length() const { return static_cast<int>(Box().text().size()); }

  static bool IsWholeText(QAccessible::TextBoundaryType boundary) {
    return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary;
  }

  // Selects the range, then inserts, so the box makes one undoable edit of it. With start and end
  // equal nothing is selected, and the text goes in at the caret, which the selection call must
  // have put there. Places outside the text are clamped as in text(start, end).
  void ReplaceText(int start, int end, const QString& text) {
    const int from = std::clamp(start, 0, Length());
    Box().setSelection(from, std::clamp(end, from, Length()) - from);
    Box().insert(text);
  }
};

}  // namespace

// Qt offers an object's class names to the installed factories, and a null answer lets it go on
// looking. The name must match before the cast, as the object may be of any class. The new
// interface belongs to the caller, in practice Qt's accessibility cache.
QAccessibleInterface* CreateExpressionBoxInterface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(ExpressionBox::staticMetaObject.className())) {
    return new ExpressionBoxAccessible(static_cast<ExpressionBox*>(object));
  }
  return nullptr;
}

}  // namespace lumivar
