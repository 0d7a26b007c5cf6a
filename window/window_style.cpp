// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_style.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace lumivar {

namespace {

constexpr int kOptionLabelSpacing = 2;  // device-independent pixels
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;  // left free on either side of the caption

// Gives the group box option only for a frame with a caption that is not flat, else null. Both the
// caption's shift and the border drawing ask this, so they apply to the same frames.
const QStyleOptionGroupBox* CaptionedFrame(QStyle::ComplexControl control,
                                           const QStyleOptionComplex* option) {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != QStyle::CC_GroupBox || !frame || frame->text.isEmpty() ||
      (frame->features & QStyleOptionFrame::Flat)) {
    return nullptr;
  }
  return frame;
}

}  // namespace

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing) return kOptionLabelSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub_control, const QWidget* widget) const {
  const QRect rect = QProxyStyle::subControlRect(control, option, sub_control, widget);
  if (sub_control == SC_GroupBoxLabel && CaptionedFrame(control, option)) {
    // drawComplexControl() takes the caption's place from this method, so the gap in the border
    // moves with the indent.
    return rect.translated(kCaptionIndent, 0);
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
  // The caller's option is const, so the frame is dropped from a copy, and the base style draws
  // what is left.
  QStyleOptionGroupBox parts(*group);
  parts.subControls &= ~SC_GroupBoxFrame;  // flat frames show none; captioned ones draw it here
  if (CaptionedFrame(control, option)) {
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    // The border runs through the caption's middle row and would strike out its text, so the
    // caption's rectangle, widened by the gap on both sides, is cut from the clip.
    painter->setClipRegion(
        QRegion(group->rect).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
    // Only the top edge moves. For a box starting at y 0 with a caption on rows 0 to 15, the
    // border's top is at row 7.
    qDrawShadeRect(painter, group->rect.adjusted(0, caption.center().y(), 0, 0), group->palette,
                   true, 1, 0);
    // The clip must be lifted before the base style draws, or the caption would fall in the area
    // cut out.
    painter->restore();
  }
  QProxyStyle::drawComplexControl(control, &parts, painter, widget);
}

}  // namespace lumivar
