// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace lumivar::testing {

// What a control shows as text: a label's or button's caption, a frame's title, the text box's
// text; nothing for any other widget.
QString CaptionOf(const QWidget& control);

// The window's controls that show a caption (CaptionOf), in the order they were made.
QList<QWidget*> CaptionedControls(const QWidget& window);

// Where the control's style lays out its caption, in the control's coordinates.
QRect CaptionRoom(const QWidget& control);

// Where the caption's ink falls: the caption placed in its room as the control aligns it.
QRect CaptionArea(const QWidget& control);

// The caption's ink fits the room the style gives it, and the room lies inside the control.
::testing::AssertionResult CaptionFits(const QWidget& control);

// The caption is on screen in full: every pixel of its text, drawn alone in the control's font,
// is found drawn in the text's colour somewhere in the control as it shows, children included,
// so a caption clipped by its control or covered by another fails.
::testing::AssertionResult CaptionDrawnInFull(QWidget& control);

}  // namespace lumivar::testing
