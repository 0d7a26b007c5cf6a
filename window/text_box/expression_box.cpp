// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/expression_box.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

#include "window/text_box/caret_moves.h"
#include "window/text_box/line_edit_palette.h"
#include "window/text_box/screen_reader_events.h"

namespace lumivar {

namespace {

// The line edit's margins between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace

ExpressionBox::ExpressionBox(QWidget* parent)
    : QWidget(parent),
      model_(kUndoBudgetChars,
             [this](qsizetype position, const QString& removed, const QString& inserted) {
               // Called from inside each splice of the model, setText's included.
               TextSpliced(position, removed, inserted);
             }) {
  setFocusPolicy(Qt::StrongFocus);
  // Without this attribute Qt sends the widget no input method events, so composed text could not
  // be entered.
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_Hover);  // styles light the frame under the mouse
  setAttribute(Qt::WA_MacShowFocusRect);
  setAcceptDrops(true);
  setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  // Drawn in the colours the desktop gives line edits, where they differ from a window's.
  FollowLineEditPalette(staticMetaObject.className());
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

ExpressionBox::~ExpressionBox() = default;

// Forgets the undo steps and puts the caret at the end even when the text is the same; only
// textChanged depends on a difference, so the comparison has to come before Reset.
void ExpressionBox::setText(const QString& text) {
  // Goes before CaretPlaced, which scrolls by what Viewed() reports, the preedit included.
  preedit_ = {};
  const bool changed = text != model_.Text();
  const qsizetype old_cursor = model_.Cursor();
  const qsizetype old_anchor = model_.Anchor();
  model_.Reset(text);
  CaretPlaced(old_cursor, old_anchor);
  if (changed) TextHasChanged(By::Program);
}

void ExpressionBox::insert(const QString& text) {
  Edit(model_.SelectionStart(), model_.SelectionLength(), text, TextEdit::Kind::Other);
  TextHasChanged(By::Program);
}

// Unlike setText, this can be undone. Closing the step first keeps the replacement apart from what
// was typed before it.
void ExpressionBox::ReplaceWholeText(const QString& text) {
  model_.CloseStep();
  Edit(0, model_.Text().size(), text, TextEdit::Kind::Other);
  TextHasChanged(By::Program);
}

// Runs in the middle of an edit: the model already holds the new text, but its caret and anchor
// are still the old ones and may lie past the new end. Nothing here should rely on them;
// CaretPlaced follows once they are set.
void ExpressionBox::TextSpliced(qsizetype position, const QString& removed,
                                const QString& inserted) {
  view_.Edited(position, removed.size());
  AnnounceTextChange(*this, position, removed, inserted);
}

// Reports the caret but not the text: a caller follows with TextHasChanged, choosing whether the
// change counts as the user's.
bool ExpressionBox::Edit(qsizetype position, qsizetype length, const QString& inserted,
                         TextEdit::Kind kind) {
  return Changing([&] { return model_.Edit(position, length, inserted, kind); });
}

// Wraps whatever may move the caret: it notes the old caret and anchor, runs `change`, and reports
// the difference. A `change` that returns false, such as an undo with no step left, is not
// reported at all.
bool ExpressionBox::Changing(const std::function<bool()>& change, Tell tell) {
  const qsizetype old_cursor = model_.Cursor();
  const qsizetype old_anchor = model_.Anchor();
  if (!change()) return false;
  CaretPlaced(old_cursor, old_anchor, tell);
  return true;
}

void ExpressionBox::undo() {
  if (Changing([this] { return model_.Undo(); })) TextHasChanged(By::User);
}

void ExpressionBox::redo() {
  if (Changing([this] { return model_.Redo(); })) TextHasChanged(By::User);
}

// The callers here run this after CaretPlaced, so a slot of textChanged finds the caret already in
// its new place. textEdited is kept for the user's changes, as in QLineEdit.
void ExpressionBox::TextHasChanged(By by) {
  emit textChanged(model_.Text());
  if (by == By::User) emit textEdited(model_.Text());
  EnsureCaretVisible();
  update();
}

// The model keeps both ends within the text but leaves the undo step open, so a caller that wants
// typing to start a new step closes it first, as setSelection does.
void ExpressionBox::SetCaretAndAnchor(qsizetype cursor, qsizetype anchor, Tell tell) {
  Changing(
      [&] {
        model_.Place(cursor, anchor);
        return true;
      },
      tell);
}

void ExpressionBox::CaretPlaced(qsizetype old_cursor, qsizetype old_anchor, Tell tell) {
  // True if there was a selection before or there is one now, so selectionChanged may also come
  // for a selection that stayed as it was. Caret 3 to 5 with nothing selected gives false;
  // dropping the selection 2 to 5 gives true.
  const bool selection_changed = old_anchor != old_cursor || hasSelectedText();
  const bool tell_screen_readers = tell == Tell::ScreenReaders;
  if (old_cursor != model_.Cursor()) {
    if (tell_screen_readers) AnnounceCaret(*this, cursorPosition());
    emit cursorPositionChanged(static_cast<int>(old_cursor), cursorPosition());
  }
  if (selection_changed) {
    if (tell_screen_readers) {
      AnnounceSelection(*this, selectionStart(), selectionEnd(), cursorPosition());
    }
    emit selectionChanged();
  }
  // The view follows the caret, and blinking starts over so that the caret shows at once where it
  // has moved.
  EnsureCaretVisible();
  RestartBlinking();
  update();
}

// Any position will do, as the model brings it within the text: -5 goes to 0. The undo step is
// closed only if the caret really moves.
void ExpressionBox::MoveCaret(qsizetype position, bool mark) {
  Changing([&] {
    model_.MoveCaret(position, mark);
    return true;
  });
}

void ExpressionBox::setCursorPosition(int position) { MoveCaret(position, false); }

int ExpressionBox::selectionStart() const {
  return hasSelectedText() ? static_cast<int>(model_.SelectionStart()) : -1;
}

int ExpressionBox::selectionEnd() const {
  return hasSelectedText() ? static_cast<int>(model_.SelectionStart() + model_.SelectionLength())
                           : -1;
}

// The start is brought within the text before the length is added, and the model then limits the
// caret. In a text of 10, (8, 5) puts the anchor at 8 and the caret at 10; (5, -3) puts the anchor
// at 5 and the caret at 2.
void ExpressionBox::setSelection(int start, int length) {
  const qsizetype from = std::clamp<qsizetype>(start, 0, model_.Text().size());
  model_.CloseStep();
  SetCaretAndAnchor(from + length, from);
}

void ExpressionBox::selectAll() {
  Changing([this] {
    model_.SelectAll();
    return true;
  });
}

// The anchor joins the caret, which stays put, so no cursorPositionChanged is emitted and the undo
// step stays open.
void ExpressionBox::deselect() { SetCaretAndAnchor(model_.Cursor(), model_.Cursor()); }

// The sign of `steps` picks the loop, and the other does not run. Steps past either end of the
// text change nothing. The caret moves once at the end, so many steps still give a single
// cursorPositionChanged.
void ExpressionBox::cursorForward(bool mark, int steps) {
  qsizetype position = model_.Cursor();
  for (int step = 0; step < steps; ++step) position = NextCharacter(model_.Text(), position);
  for (int step = 0; step > steps; --step) position = PreviousCharacter(model_.Text(), position);
  MoveCaret(position, mark);
}

void ExpressionBox::cursorBackward(bool mark, int steps) { cursorForward(mark, -steps); }

// The blanks after a word are passed too: in "foo bar" the caret goes from 0 to 4.
void ExpressionBox::cursorWordForward(bool mark) {
  MoveCaret(NextWord(model_.Text(), model_.Cursor()), mark);
}

void ExpressionBox::cursorWordBackward(bool mark) {
  MoveCaret(PreviousWord(model_.Text(), model_.Cursor()), mark);
}

void ExpressionBox::home(bool mark) { MoveCaret(0, mark); }

void ExpressionBox::end(bool mark) { MoveCaret(model_.Text().size(), mark); }

void ExpressionBox::backspace() {
  if (Changing([this] { return model_.Backspace(); })) TextHasChanged(By::User);
}

void ExpressionBox::del() {
  if (Changing([this] { return model_.Delete(); })) TextHasChanged(By::User);
}

void ExpressionBox::cut() {
  // Needed because del() without a selection would erase the character after the caret.
  if (!hasSelectedText()) return;
  copy();
  del();
}

void ExpressionBox::copy() const {
  if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void ExpressionBox::paste() { PasteFrom(QClipboard::Clipboard); }

void ExpressionBox::PasteFrom(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  // An empty clipboard still replaces a selection, erasing it; only with neither is there nothing
  // to do.
  if (pasted.isEmpty() && !hasSelectedText()) return;
  // A step of its own, which nothing typed after it joins.
  model_.CloseStep();
  Edit(model_.SelectionStart(), model_.SelectionLength(), pasted, TextEdit::Kind::Other);
  model_.CloseStep();
  TextHasChanged(By::User);
}

// Only some platforms, X11 among them, have a primary selection. With nothing selected, the one
// offered earlier is left alone.
void ExpressionBox::OfferPrimarySelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

// Painting, the text's rectangle and both size hints start from this one option, so the style
// measures the same frame that it draws.
void ExpressionBox::InitStyleOption(QStyleOptionFrame& option) const {
  option.initFrom(this);
  option.rect = contentsRect();
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
}

QRect ExpressionBox::TextRect() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// The style's contents less the margins on both sides: 100 by 20 leaves 96 by 18.
QRect ExpressionBox::LineRect() const {
  return TextRect().adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin,
                             -kVerticalMargin);
}

// Put together anew for each question to view_, so the answer goes by the present text, caret,
// preedit, font and size.
ViewedText ExpressionBox::Viewed() const {
  return {.text = model_.Text(),
          .cursor = model_.Cursor(),
          .preedit = preedit_,
          .font = font(),
          .contents = TextRect(),
          .line = LineRect(),
          .window_direction = layoutDirection()};
}

Qt::LayoutDirection ExpressionBox::TextLayoutDirection() const { return view_.Direction(Viewed()); }

void ExpressionBox::EnsureCaretVisible() {
  view_.FollowCaret(Viewed());
  update();
}

void ExpressionBox::ScrollTo(qsizetype start) {
  view_.ScrollTo(Viewed(), start);
  update();
}

QRect ExpressionBox::CaretRect() const {
  return view_.CaretRect(Viewed(), style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

QRect ExpressionBox::CharacterRect(qsizetype position) const {
  return view_.CharacterRect(Viewed(), position);
}

qsizetype ExpressionBox::PositionAt(QPoint point) const {
  return view_.PositionAt(Viewed(), point);
}

void ExpressionBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  InitStyleOption(panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  // One description serves the scrolling, the origin and the clip, so they agree within a paint.
  const ViewedText viewed = Viewed();
  view_.Scroll(viewed);
  // Glyphs reaching past the line's ends may spill into the margins, as in the line edit.
  painter.setClipRect(viewed.contents);
  painter.setPen(palette().text().color());
  const QPointF origin = view_.Origin(viewed);
  QPalette shown = palette();
  if (!selection_active_) shown.setCurrentColorGroup(QPalette::Inactive);
  // The caret may stand before the anchor, so the two are put in order for drawing.
  view_.Slice().Draw(painter, origin, std::min(model_.Cursor(), model_.Anchor()),
                     std::max(model_.Cursor(), model_.Anchor()), shown, viewed.contents);
  // During a drag the caret marks the place even while blinking has it hidden or the box has no
  // focus.
  if (caret_shown_ || dragging_over_) {
    view_.Slice().DrawCaret(painter, origin, model_.Cursor(),
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  }
}

void ExpressionBox::ShowSelectionAsActive(bool active) {
  if (active == selection_active_) return;
  selection_active_ = active;
  update();
}

void ExpressionBox::RestartBlinking() {
  // With a selection the caret shows only if the style asks for it.
  const bool show_caret =
      hasFocus() && (!hasSelectedText() ||
                     style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this));
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  caret_shown_ = show_caret;
  // The flash time covers one showing and one hiding: 1000 ms toggles the caret every 500. Below 2
  // the halved interval would be zero or less, so the timer stays off and the caret is steady.
  if (show_caret && flash >= 2) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
  update(CaretRect());
}

void ExpressionBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_.timerId()) {
    caret_shown_ = !caret_shown_;
    update(CaretRect());
  } else if (event->timerId() == triple_click_.timerId()) {
    // A basic timer repeats until stopped, so stopping it at its first tick makes it fire just
    // once.
    triple_click_.stop();
  }
  QWidget::timerEvent(event);
}

void ExpressionBox::focusInEvent(QFocusEvent* event) {
  // Reached by the keyboard, the box offers its whole text to be typed over, as the line edit does.
  const Qt::FocusReason reason = event->reason();
  // A mouse click does not select everything, and a selection already there is kept.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText()) {
    // Screen readers are not told of this selection: they present it with the focus, which Qt
    // announces next, and told of both they would speak the text twice.
    model_.CloseStep();
    SetCaretAndAnchor(model_.Text().size(), 0, Tell::NoOne);
  }
  // SetCaretAndAnchor restarts the blinking as well, but it is not reached when the focus comes by
  // mouse or a selection was kept.
  RestartBlinking();
  QWidget::focusInEvent(event);
}

void ExpressionBox::focusOutEvent(QFocusEvent* event) {
  // The selection goes with the focus, except to another window or to a menu of the box's own.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
  // Also needed when the selection is kept, since deselect() has then not updated the caret.
  RestartBlinking();
  QWidget::focusOutEvent(event);
}

void ExpressionBox::resizeEvent(QResizeEvent* event) {
  // The width the text was laid out for is gone, and a narrower box could leave the caret out of
  // sight.
  view_.Outdated();
  EnsureCaretVisible();
  QWidget::resizeEvent(event);
}

void ExpressionBox::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      view_.Outdated();
      EnsureCaretVisible();
      // Both size hints are computed from the font and the style, so the layout has to ask for
      // them again.
      updateGeometry();
      break;
    case QEvent::PaletteChange:
      // The desktop's theme changed, for one: Qt gave the box the window's new colours, and gives
      // line edits theirs.
      FollowLineEditPalette(staticMetaObject.className());
      update();
      break;
    // Activation and enabling change which group of the palette the box is drawn with, not its
    // layout, so a repaint is enough.
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

// Room for 17 letters x, at least 14 pixels high before the margins. With an x 7 wide and a font
// 12 high that is 123 by 16, to which the style adds its frame.
QSize ExpressionBox::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QSize contents(metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin,
                       std::max(metrics.height(), 14) + 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

// Room for one character of the font's greatest width, without sizeHint's least height of 14.
QSize ExpressionBox::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QSize contents(metrics.maxWidth() + 2 * kHorizontalMargin,
                       metrics.height() + 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

}  // namespace lumivar
