// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace lumivar::testing {

// Drives the window under test with synthetic keys, mouse drags and context menu requests, and
// gets modal boxes out of the way while an action is still blocked in them. Tests rely on the
// window being active before they send input, so the wait here ends the set-up with a failure if
// it never becomes so.
void WindowTest::SetUp() {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString WindowTest::Focused() {
  // This is the window's own record of its focused child, which it keeps even while a box is the
  // active window.
  const QWidget* focused = window.focusWidget();
  return focused ? focused->objectName() : QString();
}

void WindowTest::Type(const QString& text) {
  // Characters outside Latin-1 would turn into a null character here, so the text has to stay
  // within it.
  for (const QChar character : text) QTest::keyClick(window.windowHandle(), character.toLatin1());
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

SeenBox WindowTest::RunWithBox(const std::function<void()>& action,
                               const std::function<void()>& while_open, Qt::Key dismiss_key) {
  constexpr int kMaxWaits = 1000;  // ten seconds for a box to become active
  SeenBox seen;
  int waits = 0;
  // Becomes null when the box is destroyed, so a later box at the same address is not mistaken for
  // the dismissed one.
  QPointer<QMessageBox> dismissed;
  QTimer poll;  // each box runs its own event loop, where this timer finds it
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (!box->isActiveWindow() && ++waits < kMaxWaits) return;
    waits = 0;
    // A box still there on the tick after its key was sent has ignored the key.
    if (box == dismissed || !box->isActiveWindow()) {
      box->done(0);  // a box that ignores its key or never comes up fails the test, not hangs it
      return;
    }
    if (++seen.count == 1) {
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.buttons = box->buttons().size();
      seen.flags = box->windowFlags();
      seen.modality = box->windowModality();
      seen.transient_for_window = box->windowHandle()->transientParent() == window.windowHandle();
      const QList<QAbstractButton*> buttons = box->buttons();
      seen.button_icons = std::any_of(buttons.begin(), buttons.end(),
                                      [](const QAbstractButton* b) { return !b->icon().isNull(); });
      // Runs inside the timer's callback, before the dismissing key is sent, and for the first box
      // only.
      while_open();
    }
    dismissed = box;
    QTest::keyClick(box->windowHandle(), dismiss_key);
  });
  poll.start();
  // Returns only once its boxes are closed, so the locals the callback captures by reference
  // outlive them. With no box, count stays 0.
  action();
  return seen;
}

void Drag(QWidget& widget, QPoint from, QPoint to) {
  QTest::mousePress(&widget, Qt::LeftButton, {}, from);
  QTest::mouseMove(&widget, to);
  QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
}

void DragAcross(QLabel& label, int right) {
  const int middle = label.height() / 2;
  Drag(label, QPoint(0, middle), QPoint(right < 0 ? label.width() - 1 : right, middle));
}

void ChooseFromContextMenu(QWidget& widget, const char* action) {
  const QPoint inside = widget.rect().center();
  QContextMenuEvent menu_request(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
  // Delivered synchronously, so the menu has to be open, without an event loop of its own
  // blocking, when this returns.
  QApplication::sendEvent(&widget, &menu_request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << action;
  auto* item = menu->findChild<QAction*>(action);
  ASSERT_NE(item, nullptr) << action;
  EXPECT_TRUE(item->isEnabled()) << action;
  item->trigger();
  menu->close();
}

}  // namespace lumivar::testing
