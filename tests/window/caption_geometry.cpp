// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/caption_geometry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include "window/expression_box.h"

namespace lumivar::testing {

namespace {

bool IsOptionButton(const QWidget& control) {
  return qobject_cast<const QRadioButton*>(&control) != nullptr;
}

}  // namespace

QString CaptionOf(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (auto* box = qobject_cast<const ExpressionBox*>(&control)) return box->text();
  return {};
}

QRect CaptionRoom(const QWidget& control) {
  QStyle* style = control.style();
  if (auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return style->subElementRect(
        IsOptionButton(control) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
        &option, button);
  }
  if (auto* box = qobject_cast<const ExpressionBox*>(&control)) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return style->subElementRect(QStyle::SE_LineEditContents, &option, box);
  }
  return control.contentsRect();
}

QRect CaptionArea(const QWidget& control) {
  if (qobject_cast<const QGroupBox*>(&control)) return CaptionRoom(control);  // the title itself
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  if (auto* label = qobject_cast<const QLabel*>(&control)) alignment = label->alignment();
  if (qobject_cast<const QAbstractButton*>(&control) && !IsOptionButton(control)) {
    alignment = Qt::AlignCenter;
  }
  return control.style()->itemTextRect(control.fontMetrics(), CaptionRoom(control), alignment, true,
                                       CaptionOf(control));
}

::testing::AssertionResult CaptionFits(const QWidget& control) {
  const QString caption = CaptionOf(control);
  const QRect ink = control.fontMetrics().boundingRect(caption);
  const QRect room = CaptionRoom(control);
  if (ink.right() + 1 > room.width() || control.fontMetrics().height() > room.height()) {
    return ::testing::AssertionFailure()
           << '"' << caption.toStdString() << "\" needs " << ink.right() + 1 << " x "
           << control.fontMetrics().height() << " pixels, its room is " << room.width() << " x "
           << room.height();
  }
  if (!control.rect().contains(room)) {
    return ::testing::AssertionFailure() << "the caption's room lies outside the control";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lumivar::testing
