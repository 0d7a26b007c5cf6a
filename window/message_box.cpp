// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/message_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShowEvent>
#include <QWindow>

#include "window/desktop/desktop_identity.h"
#include "window/desktop/window_manager_hints.h"
#include "window/qt_version.h"

namespace lumivar {

namespace {

// A box with a title and a close button only: nothing to maximise or minimise.
constexpr Qt::WindowFlags kBoxFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A message box whose frame is centred on its window's frame. Qt's own placement guesses the
// frame's size where the window manager draws no side borders (mutter), and lands 10 pixels
// left of centre and near the window's top.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // gives the box its size
    if (event->spontaneous()) return;
    // Before the box is mapped, where window managers read its hints and place. A compositor
    // places a Wayland client's box itself, over its window.
    OfferNoResizeOrMaximise(*windowHandle(), Minimise::NotOffered);
    const QWidget* window = parentWidget()->window();
    // The box gets the frame its window has.
    const QMargins frame = window->windowHandle()->frameMargins();
    const QSize framed = size().grownBy(frame);
    const QPoint frame_corner =
        window->frameGeometry().center() - QPoint(framed.width() / 2, framed.height() / 2);
    // The place of the box itself: a box not yet mapped has no frame for move() to count in.
    setGeometry(QRect(frame_corner + QPoint(frame.left(), frame.top()), size()));
  }
};

}  // namespace

void ShowMessageBox(QWidget* parent, const std::u16string& message, const std::u16string& title,
                    QMessageBox::Icon icon) {
  QString text = QString::fromStdU16String(message);
  text.replace(u'\r', u'\n');
  CentredMessageBox box(icon, QString::fromStdU16String(title), text, QMessageBox::Ok, parent,
                        kBoxFrame);
#if LUMIVAR_QT_HAS_NATIVE_MESSAGE_BOXES
  // Qt may show a platform theme's own message dialog in the box's place (Plasma's does from
  // Qt 6.11 on): a second window that takes none of the box's settings, placed by Qt's own guess,
  // while the box stays hidden on the accessibility bus as a second alert.
  box.setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
  box.setTextFormat(Qt::PlainText);  // the syntax text holds characters that look like markup
  // Screen readers read a box's message from its labels that take no focus, and announce a box
  // whose message takes the focus by its title alone. Where the style lets the message be
  // selected with the mouse (Qt 6.11), its label would take the focus by a click; it stays
  // selectable without it.
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == text) label->setFocusPolicy(Qt::NoFocus);
  }
  // GNOME's dialogs have no icons on their buttons; Qt's GNOME theme still asks for them, an old
  // GTK setting that GTK itself has long ignored.
  if (DesktopIsGnome()) {
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  }
  // Modal for its window, which is its transient parent: window managers and compositors keep
  // such a box above its window. QMessageBox's own setter would turn the box into a sheet, which
  // drops the frame: Wayland compositors then draw it with no title bar and no border.
  box.QWidget::setWindowModality(Qt::WindowModal);
  box.exec();
}

}  // namespace lumivar
