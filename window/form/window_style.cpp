// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/window_style.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>

namespace lumivar {

namespace {

constexpr int kOptionLabelSpacing = 2;  // device-independent pixels
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;  // left free on either side of the caption

const QStyleOptionGroupBox* CaptionedFrame(QStyle::ComplexControl control,
                                           const QStyleOptionComplex* option) {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != QStyle::CC_GroupBox || !frame || frame->text.isEmpty() ||
      (frame->features & QStyleOptionFrame::Flat)) {
    return nullptr;
  }
  return frame;
}

// How wide a caption is drawn: its advance, or its ink where that reaches further.
int CaptionWidth(const QFontMetrics& metrics, const QString& caption) {
  return std::max(metrics.horizontalAdvance(caption), metrics.boundingRect(caption).right() + 1);
}

// The option's indicator where this style lays the option out itself: as large as the caption
// beside it allows, never larger than the style's own (`natural`), centred on the option's height.
QRect OwnIndicator(const QStyleOptionButton& option, const QRect& natural) {
  const int room =
      option.rect.width() - CaptionWidth(option.fontMetrics, option.text) - kOptionLabelSpacing;
  const int side = std::clamp(room, 1, std::max(natural.width(), 1));
  const QSize size(side, side * natural.height() / std::max(natural.width(), 1));
  return QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter, size, option.rect);
}

}  // namespace

std::optional<QRect> WindowStyle::OwnIndicator(const QStyleOptionButton& option,
                                               const QWidget* widget) const {
  if (option.text.isEmpty()) return std::nullopt;
  const QSize caption = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
  if (QProxyStyle::sizeFromContents(CT_RadioButton, &option, caption, widget).width() <=
      option.rect.width()) {
    return std::nullopt;
  }
  return lumivar::OwnIndicator(
      option, QProxyStyle::subElementRect(SE_RadioButtonIndicator, &option, widget));
}

QRect WindowStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (button && (element == SE_RadioButtonIndicator || element == SE_RadioButtonContents)) {
    if (const auto indicator = OwnIndicator(*button, widget)) {
      if (element == SE_RadioButtonIndicator) return *indicator;
      QRect contents = button->rect;
      contents.setLeft(indicator->right() + 1 + kOptionLabelSpacing);
      return visualRect(button->direction, button->rect, contents);
    }
  }
  return QProxyStyle::subElementRect(element, option, widget);
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const auto indicator =
      element == CE_RadioButton && button ? OwnIndicator(*button, widget) : std::nullopt;
  if (!indicator) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The style's indicator, scaled down into its room where it is smaller than the style's own.
  const QRect natural = QProxyStyle::subElementRect(SE_RadioButtonIndicator, option, widget);
  QStyleOptionButton part(*button);
  part.rect = natural;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->translate(indicator->topLeft());
  painter->scale(qreal(indicator->width()) / natural.width(),
                 qreal(indicator->height()) / natural.height());
  painter->translate(-natural.topLeft());
  QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
  painter->restore();
  // The caption as most styles draw it, but in the room left to it: some styles (Kvantum) pad
  // their caption on both sides and clip it to what the padding leaves.
  int flags =
      visualAlignment(button->direction, Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextShowMnemonic;
  if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) flags |= Qt::TextHideMnemonic;
  const QRect caption = subElementRect(SE_RadioButtonContents, option, widget);
  drawItemText(painter, caption, flags, button->palette, button->state & State_Enabled,
               button->text, QPalette::WindowText);
  if (button->state & State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    focus.rect = subElementRect(SE_RadioButtonFocusRect, option, widget);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing) return kOptionLabelSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub_control, const QWidget* widget) const {
  const QRect rect = QProxyStyle::subControlRect(control, option, sub_control, widget);
  if (const auto* frame =
          sub_control == SC_GroupBoxLabel ? CaptionedFrame(control, option) : nullptr) {
    // At the top edge, no taller than its text: some styles (Breeze) set the caption lower,
    // where the frame's first control covers it. As wide as its ink: some (Breeze) give it its
    // advance alone, which the end of a glyph such as the t of "Result" passes.
    const int height = std::min(rect.height(), option->fontMetrics.height());
    const int width = std::max(rect.width(), CaptionWidth(option->fontMetrics, frame->text));
    return QRect(rect.left() + kCaptionIndent, option->rect.top(), width, height);
  }
  return rect;
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !group) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionGroupBox parts(*group);
  parts.subControls &= ~SC_GroupBoxFrame;  // flat frames show none; captioned ones draw it here
  if (CaptionedFrame(control, option)) {
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    painter->setClipRegion(
        QRegion(group->rect).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
    qDrawShadeRect(painter, group->rect.adjusted(0, caption.center().y(), 0, 0), group->palette,
                   true, 1, 0);
    painter->restore();
    // Drawn here, where it goes: some styles (Breeze) draw it where they lay it out themselves.
    parts.subControls &= ~SC_GroupBoxLabel;
    drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                 group->palette, group->state & State_Enabled, group->text, QPalette::WindowText);
  }
  QProxyStyle::drawComplexControl(control, &parts, painter, widget);
}

}  // namespace lumivar
