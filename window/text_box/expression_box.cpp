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
#include <limits>
#include <utility>

#include "window/qt_version.h"
#include "window/text_box/caret_moves.h"
#include "window/text_box/line_edit_palette.h"
#include "window/text_box/screen_reader_events.h"

namespace lumivar {

namespace {

// The line edit's margins between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// The most a slice grows to in a run of characters without width.
constexpr qsizetype kMostSliceChars = 64 * TextSlice::kMaxChars;

}  // namespace

ExpressionBox::ExpressionBox(QWidget* parent)
    : QWidget(parent),
      model_(kUndoBudgetChars,
             [this](qsizetype position, const QString& removed, const QString& inserted) {
               TextSpliced(position, removed, inserted);
             }) {
  setFocusPolicy(Qt::StrongFocus);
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

void ExpressionBox::setText(const QString& text) {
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

void ExpressionBox::ReplaceWholeText(const QString& text) {
  model_.CloseStep();
  Edit(0, model_.Text().size(), text, TextEdit::Kind::Other);
  TextHasChanged(By::Program);
}

void ExpressionBox::TextSpliced(qsizetype position, const QString& removed,
                                const QString& inserted) {
  slice_.Clear();
  direction_.Edited(position, removed.size());
  AnnounceTextChange(*this, position, removed, inserted);
}

bool ExpressionBox::Edit(qsizetype position, qsizetype length, const QString& inserted,
                         TextEdit::Kind kind) {
  return Changing([&] { return model_.Edit(position, length, inserted, kind); });
}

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

void ExpressionBox::TextHasChanged(By by) {
  emit textChanged(model_.Text());
  if (by == By::User) emit textEdited(model_.Text());
  EnsureCaretVisible();
  update();
}

void ExpressionBox::SetCaretAndAnchor(qsizetype cursor, qsizetype anchor, Tell tell) {
  Changing(
      [&] {
        model_.Place(cursor, anchor);
        return true;
      },
      tell);
}

void ExpressionBox::CaretPlaced(qsizetype old_cursor, qsizetype old_anchor, Tell tell) {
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
  EnsureCaretVisible();
  RestartBlinking();
  update();
}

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

void ExpressionBox::deselect() { SetCaretAndAnchor(model_.Cursor(), model_.Cursor()); }

void ExpressionBox::cursorForward(bool mark, int steps) {
  qsizetype position = model_.Cursor();
  for (int step = 0; step < steps; ++step) position = NextCharacter(model_.Text(), position);
  for (int step = 0; step > steps; --step) position = PreviousCharacter(model_.Text(), position);
  MoveCaret(position, mark);
}

void ExpressionBox::cursorBackward(bool mark, int steps) { cursorForward(mark, -steps); }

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
  if (pasted.isEmpty() && !hasSelectedText()) return;
  // A step of its own, which nothing typed after it joins.
  model_.CloseStep();
  Edit(model_.SelectionStart(), model_.SelectionLength(), pasted, TextEdit::Kind::Other);
  model_.CloseStep();
  TextHasChanged(By::User);
}

void ExpressionBox::OfferPrimarySelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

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

QRect ExpressionBox::LineRect() const {
  return TextRect().adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin,
                             -kVerticalMargin);
}

// Where the slice's left edge and the top of its line are drawn: the text centred upright.
QPointF ExpressionBox::SliceOrigin() const {
  int height = fontMetrics().height();
  if constexpr (kQtLineEditCentresInk) {
    if (slice_.IsLaidOut()) height = std::max(height, slice_.InkHeight());
  }
  // Centred in the frame as the line edit centres it, rounding as it does where the line is
  // taller than the room.
  const QRect text = TextRect();
  return QPointF(LineRect().x(), text.y() + (text.height() - height + 1) / 2);
}

void ExpressionBox::LayOutSlice() {
  if (slice_.IsLaidOut()) return;
  // A slice as full as the text allows, and wide enough to fill the view twice over: characters
  // without width (joiners, marks on their own) take no room, so a slice of them grows around
  // where it was asked for, up to kMostSliceChars. A text that fits in one is laid out whole, as
  // the line edit lays it out, its direction found by the layout from the text and what is being
  // composed.
  const qreal wanted = 2.0 * LineRect().width();
  for (qsizetype chars = TextSlice::kMaxChars;; chars *= 4) {
    const qsizetype start =
        std::clamp<qsizetype>(slice_start_ - (chars - TextSlice::kMaxChars) / 2, 0,
                              std::max<qsizetype>(0, model_.Text().size() - chars));
    const bool whole = start == 0 && model_.Text().size() <= chars;
    slice_.LayOutFrom(model_.Text(), start, chars, font(), preedit_,
                      whole ? Qt::LayoutDirectionAuto : TextLayoutDirection());
    if (whole || slice_.NaturalWidth() >= wanted || chars >= kMostSliceChars) return;
  }
}

Qt::LayoutDirection ExpressionBox::TextLayoutDirection() const {
  // An empty box takes the window's direction. The line edit asks the input method for the
  // keyboard's, which crashed Qt 6.4's Wayland input context in a session without a keyboard.
  if (model_.Text().isEmpty()) return layoutDirection();
  return direction_.IsRightToLeft(model_.Text()) ? Qt::RightToLeft : Qt::LeftToRight;
}

void ExpressionBox::Reslice(qsizetype start) {
  // What shows at the left edge stays there where the new slice holds it.
  qsizetype left = -1;
  qreal offset = 0;
  if (slice_.IsLaidOut()) {
    left = slice_.PositionAt(scroll_);
    offset = scroll_ - slice_.X(left);
  }
  slice_start_ = std::clamp<qsizetype>(start, 0, model_.Text().size());
  slice_.Clear();
  LayOutSlice();
  if (left >= 0 && slice_.Holds(left)) {
    scroll_ = qRound(slice_.X(left) + offset);
  } else if (left >= 0) {
    // What showed is far away: the caret is beyond the view's side towards it, as the line edit
    // would see it, and the next paint scrolls it into view from there.
    const int caret = qRound(slice_.CaretX(model_.Cursor()));
    const bool caret_to_the_left =
        (model_.Cursor() < left) == (TextLayoutDirection() == Qt::LeftToRight);
    scroll_ =
        caret_to_the_left ? std::numeric_limits<int>::max() / 4 : caret - 2 * LineRect().width();
  }
}

void ExpressionBox::EnsureCaretVisible() {
  // The slice follows the caret now, so the caret's and the characters' places can be asked for;
  // the scrolling waits for the paint.
  LayOutSlice();
  if (!slice_.Holds(model_.Cursor()) || (slice_.Start() > 0 && model_.Cursor() == slice_.Start()) ||
      (slice_.End() < model_.Text().size() && model_.Cursor() == slice_.End())) {
    Reslice(model_.Cursor() - TextSlice::kMaxChars / 2);
  }
  update();
}

// The line edit's own rule for scrolling sideways, on the slice: keep the caret in view with as
// little scrolling as it takes, never leave room after the text's end, and show a text that fits
// from its start. As in the line edit, it is applied as the box paints: until then, the mouse
// finds characters where they were drawn.
void ExpressionBox::Scroll() {
  const int width = LineRect().width();
  LayOutSlice();
  // The slice's sides: text the slice does not hold lies beyond them, the text before it on the
  // side the text reads from.
  const bool left_to_right = TextLayoutDirection() == Qt::LeftToRight;
  const bool holds_start = slice_.Start() == 0;
  const bool holds_end = slice_.End() == model_.Text().size();
  const bool left_side_whole = left_to_right ? holds_start : holds_end;
  const bool right_side_whole = left_to_right ? holds_end : holds_start;
  const int caret = qRound(slice_.CaretX(model_.Cursor()));
  const int width_used =
      right_side_whole ? qRound(slice_.NaturalWidth()) + 1 : std::numeric_limits<int>::max() / 2;
  if (left_side_whole && right_side_whole && width_used <= width) {
    // A text that fits stands at the side it starts from.
    scroll_ = left_to_right ? 0 : width_used - width + 1;
  } else if (caret - scroll_ >= width) {
    scroll_ = caret - width + 1;
  } else if (caret - scroll_ < 0 && scroll_ < width_used) {
    scroll_ = caret;
  } else if (right_side_whole && width_used - scroll_ < width) {
    scroll_ = width_used - width + 1;
  } else if (left_side_whole) {
    scroll_ = std::max(0, scroll_);
  }
  // What shows must lie in the slice: text beyond a side it does not hold whole comes in.
  const qsizetype half = TextSlice::kMaxChars / 2;
  if (!left_side_whole && scroll_ < 0) {
    Reslice(left_to_right ? slice_.Start() - half : slice_.Start() + half);
  } else if (!right_side_whole && scroll_ + width > slice_.NaturalWidth()) {
    Reslice(left_to_right ? slice_.PositionAt(scroll_) : slice_.Start() - half);
  }
}

void ExpressionBox::ScrollTo(qsizetype start) {
  start = std::clamp<qsizetype>(start, 0, model_.Text().size());
  LayOutSlice();
  if (!slice_.Holds(start)) {
    slice_start_ = start;
    slice_.Clear();
    LayOutSlice();
  }
  scroll_ = qRound(slice_.X(start));
  update();
}

QRect ExpressionBox::CaretRect() const {
  if (!slice_.IsLaidOut() || !slice_.Holds(model_.Cursor())) return {};
  const QPointF origin = SliceOrigin();
  // Rounded in the line, then placed, as the line edit does: the two differ by a pixel where the
  // caret is scrolled out to the left.
  const int x = qRound(origin.x()) - scroll_ + qRound(slice_.CaretX(model_.Cursor()));
  const int caret_width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
  // The line edit's rectangle, a few pixels either side, so input methods place their windows
  // by the box as they do by it.
  return QRect(x - 5, qRound(origin.y()), caret_width + 9,
               static_cast<int>(slice_.LineHeight()) + 1);
}

QRect ExpressionBox::CharacterRect(qsizetype position) const {
  if (!slice_.IsLaidOut() || !slice_.Holds(position) || position >= slice_.End()) return {};
  const QPointF origin = SliceOrigin();
  const qreal left = slice_.X(position) - scroll_;
  const qreal right = slice_.X(NextCharacter(model_.Text(), position)) - scroll_;
  const QRect rect(qRound(origin.x() + std::min(left, right)), qRound(origin.y()),
                   qRound(std::abs(right - left)), fontMetrics().height());
  return rect.intersects(LineRect()) ? rect : QRect();
}

qsizetype ExpressionBox::PositionAt(QPoint point) const {
  if (!slice_.IsLaidOut()) return model_.Cursor();
  return slice_.PositionAt(point.x() - SliceOrigin().x() + scroll_);
}

void ExpressionBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  InitStyleOption(panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  Scroll();
  LayOutSlice();
  // Glyphs reaching past the line's ends may spill into the margins, as in the line edit.
  painter.setClipRect(TextRect());
  painter.setPen(palette().text().color());
  const QPointF origin = SliceOrigin() - QPointF(scroll_, 0);
  QPalette shown = palette();
  if (!selection_active_) shown.setCurrentColorGroup(QPalette::Inactive);
  slice_.Draw(painter, origin, std::min(model_.Cursor(), model_.Anchor()),
              std::max(model_.Cursor(), model_.Anchor()), shown, TextRect());
  if (caret_shown_ || dragging_over_) {
    slice_.DrawCaret(painter, origin, model_.Cursor(),
                     style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  }
}

void ExpressionBox::ShowSelectionAsActive(bool active) {
  if (active == selection_active_) return;
  selection_active_ = active;
  update();
}

void ExpressionBox::RestartBlinking() {
  const bool show_caret =
      hasFocus() && (!hasSelectedText() ||
                     style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, nullptr, this));
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  caret_shown_ = show_caret;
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
    triple_click_.stop();
  }
  QWidget::timerEvent(event);
}

void ExpressionBox::focusInEvent(QFocusEvent* event) {
  // Reached by the keyboard, the box offers its whole text to be typed over, as the line edit does.
  const Qt::FocusReason reason = event->reason();
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText()) {
    // Screen readers are not told of this selection: they present it with the focus, which Qt
    // announces next, and told of both they would speak the text twice.
    model_.CloseStep();
    SetCaretAndAnchor(model_.Text().size(), 0, Tell::NoOne);
  }
  RestartBlinking();
  QWidget::focusInEvent(event);
}

void ExpressionBox::focusOutEvent(QFocusEvent* event) {
  // The selection goes with the focus, except to another window or to a menu of the box's own.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
  RestartBlinking();
  QWidget::focusOutEvent(event);
}

void ExpressionBox::resizeEvent(QResizeEvent* event) {
  slice_.Clear();
  EnsureCaretVisible();
  QWidget::resizeEvent(event);
}

void ExpressionBox::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      slice_.Clear();
      EnsureCaretVisible();
      updateGeometry();
      break;
    case QEvent::PaletteChange:
      // The desktop's theme changed, for one: Qt gave the box the window's new colours, and gives
      // line edits theirs.
      FollowLineEditPalette(staticMetaObject.className());
      update();
      break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

QSize ExpressionBox::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QSize contents(metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin,
                       std::max(metrics.height(), 14) + 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

QSize ExpressionBox::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QSize contents(metrics.maxWidth() + 2 * kHorizontalMargin,
                       metrics.height() + 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

}  // namespace lumivar
