// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/caption_geometry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include "window/text_box/expression_box.h"

namespace lumivar::testing {

namespace {

// CaptionRoom and CaptionArea both branch on this: a radio button's text stands beside its
// indicator and is aligned left, while any other QAbstractButton is laid out as a push button with
// centred text.
bool IsOptionButton(const QWidget& control) {
  return qobject_cast<const QRadioButton*>(&control) != nullptr;
}

// The grab renders the control with its children, so a child lying over the text hides it here
// too. The image is measured in device pixels, and the fixed format makes two grabs comparable
// pixel by pixel.
QImage Drawn(QWidget& control) {
  return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Appends in row order, top to bottom and left to right, without clearing the vector. The loops
// follow the first image's size, so the second must be at least as large.
void Differences(const QImage& one, const QImage& other, std::vector<QPoint>& pixels) {
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.pixel(x, y) != other.pixel(x, y)) pixels.emplace_back(x, y);
    }
  }
}

// Where the control's drawing changes when its text colours do.
std::vector<QPoint> PixelsInTextColours(QWidget& control) {
  const auto drawn_in = [&](const QColor& colour) {
    QPalette palette = control.palette();
    // Labels, buttons and text fields take their text colour from different roles, so all three
    // are set and one routine serves every kind of control.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, colour);
    }
    control.setPalette(palette);
    return Drawn(control);
  };
  const QPalette own = control.palette();
  // Setting a palette also marks the widget as having one of its own. The mark is noted first so
  // that it can be cleared again after the two trial drawings.
  const bool had_own = control.testAttribute(Qt::WA_SetPalette);
  const QImage black = drawn_in(Qt::black);
  const QImage red = drawn_in(Qt::red);
  control.setPalette(own);
  if (!had_own) control.setAttribute(Qt::WA_SetPalette, false);
  std::vector<QPoint> pixels;
  // Background, frame and covering children look the same in both drawings and drop out; smoothed
  // glyph edges differ and stay in.
  Differences(black, red, pixels);
  return pixels;
}

// Has no branch for ExpressionBox, which is why TextPixels leaves that type out of its second
// method.
void SetCaption(QWidget& control, const QString& caption) {
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(caption);
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(caption);
  if (auto* frame = qobject_cast<QGroupBox*>(&control)) frame->setTitle(caption);
}

// Where the control's drawing changes when its text colours do: the pixels of its text, unless
// something else covers them. Some styles (Kvantum) draw some captions in their theme's colours
// whatever the palette says; for those, where the drawing changes when the control loses its
// caption.
std::vector<QPoint> TextPixels(QWidget& control) {
  std::vector<QPoint> pixels = PixelsInTextColours(control);
  if (pixels.empty() && qobject_cast<const ExpressionBox*>(&control) == nullptr) {
    // Must be read before the caption is cleared, since it is what gets put back afterwards.
    const QString caption = CaptionOf(control);
    const QImage with_caption = Drawn(control);
    SetCaption(control, QString());
    const QImage without_caption = Drawn(control);
    SetCaption(control, caption);
    Differences(with_caption, without_caption, pixels);
  }
  return pixels;
}

// The caption's text as Fusion and every other style draw it, with QPainter in the control's
// font: the pixels of its ink at least half covered.
std::vector<QPoint> InkOf(const QWidget& control) {
  const QString caption = CaptionOf(control);
  const QFontMetrics metrics = control.fontMetrics();
  // The bounds are relative to the baseline's origin, so their top is usually negative. Bounds at
  // (0, -12) sized 40 x 15 grow to (-2, -14) sized 44 x 19, and drawing at (2, 14) then puts all
  // the ink inside the image.
  const QRect bounds = metrics.boundingRect(caption).adjusted(-2, -2, 2, 2);
  // Sized in device pixels but painted in logical ones, so the ink has the same scale as the grabs
  // it is compared with.
  QImage image(bounds.size() * control.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(control.devicePixelRatioF());
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.setPen(Qt::black);
    painter.drawText(-bounds.topLeft(), caption);
  }
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) >= 128) ink.emplace_back(x, y);
    }
  }
  return ink;
}

}  // namespace

QString CaptionOf(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (auto* box = qobject_cast<const ExpressionBox*>(&control)) return box->text();
  return {};
}

QList<QWidget*> CaptionedControls(const QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // Widgets without an object name are passed over, and so is a text box while it is empty.
    if (!control->objectName().isEmpty() && !CaptionOf(*control).isEmpty()) controls << control;
  }
  return controls;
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
    // initFrom leaves the line width at 0, and the style needs the real one to inset the text from
    // the frame.
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return style->subElementRect(QStyle::SE_LineEditContents, &option, box);
  }
  return control.contentsRect();
}

QRect CaptionArea(const QWidget& control) {
  // The style's label rectangle already has the title's position, so no alignment is applied.
  if (qobject_cast<const QGroupBox*>(&control)) return CaptionRoom(control);  // the title itself
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  if (auto* label = qobject_cast<const QLabel*>(&control)) alignment = label->alignment();
  if (qobject_cast<const QAbstractButton*>(&control) && !IsOptionButton(control)) {
    alignment = Qt::AlignCenter;
  }
  // A text 40 pixels wide in a push button's room of 100 starts 30 pixels in; in a radio button it
  // starts at the room's left edge.
  return control.style()->itemTextRect(control.fontMetrics(), CaptionRoom(control), alignment, true,
                                       CaptionOf(control));
}

::testing::AssertionResult CaptionFits(const QWidget& control) {
  const QString caption = CaptionOf(control);
  const QRect ink = control.fontMetrics().boundingRect(caption);
  const QRect room = CaptionRoom(control);
  // The right edge is inclusive, hence the 1: ink from column 1 that is 40 wide ends at column 40
  // and needs 41. The height compared is the font's full line, not just this caption's ink.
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

::testing::AssertionResult CaptionDrawnInFull(QWidget& control) {
  const std::vector<QPoint> ink = InkOf(control);
  // A caption of spaces alone ends here too; further down, the first ink pixel is taken without a
  // check.
  if (ink.empty()) return ::testing::AssertionFailure() << "the caption has no ink";
  const std::vector<QPoint> drawn = TextPixels(control);
  const QSize size = control.size() * control.devicePixelRatioF();
  std::vector<bool> is_drawn(static_cast<std::size_t>(size.width() * size.height()));
  for (const QPoint& pixel : drawn) {
    // Rows are laid end to end: in a control 100 pixels wide, pixel (5, 2) is entry 205.
    is_drawn[static_cast<std::size_t>(pixel.y() * size.width() + pixel.x())] = true;
  }
  // The text may stand anywhere the style puts it: try each place that puts the first pixel of
  // its ink on a drawn one, and keep the one where most of it is found.
  std::size_t best = 0;
  for (const QPoint& anchor : drawn) {
    // With the first ink pixel at (3, 2) and the anchor at (13, 9), the offset is (10, 7), so ink
    // at (5, 4) is looked for at (15, 11).
    const QPoint offset = anchor - ink.front();
    std::size_t found = 0;
    for (const QPoint& pixel : ink) {
      const QPoint at = pixel + offset;
      // Ink that falls outside the control counts as missing. Without the check on x, a pixel past
      // the right edge would be looked up in the next row.
      if (at.x() >= 0 && at.y() >= 0 && at.x() < size.width() && at.y() < size.height() &&
          is_drawn[static_cast<std::size_t>(at.y() * size.width() + at.x())]) {
        ++found;
      }
    }
    best = std::max(best, found);
  }
  // A single missing pixel fails the caption. If nothing was drawn in the text's colour, no place
  // was tried and the best count is still 0.
  if (best < ink.size()) {
    return ::testing::AssertionFailure()
           << '"' << CaptionOf(control).toStdString() << "\" shows " << best << " of the "
           << ink.size() << " pixels of its text";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lumivar::testing
