// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QPoint>
#include <Qt>
#include <memory>

class QWindow;

namespace lumivar::testing {

// Keys and the mouse as a user's reach a program on X11: made by the X server's XTEST extension,
// so they pass through the server, its keyboard map and Qt's xcb platform, key scheme and all.
// Every call returns once the window has taken what it set off.
class XInput {
 public:
  // On the display Qt's xcb platform is connected to; Usable() is false anywhere else.
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  bool Usable() const;

  // Waits until the window has the keyboard and stands where Qt believes it does: a window
  // manager places and focuses a new window after Qt has seen it shown. False after five seconds.
  bool AwaitPlaced(QWindow& window);

  // A key with the modifiers held, as on a US keyboard; false for a key it has not.
  bool Key(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);
  // The key that types `c` on the display's keyboard, with Shift if it takes it; false for a
  // character no key types.
  bool Type(QWindow& window, QChar c);
  // Presses or releases a mouse button (1 left, 2 middle, 3 right) at a place on the screen; the
  // modifiers are held for a press.
  void Button(QWindow& window, QPoint global, int button, bool down,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Moves the pointer, a button held or not.
  void MoveTo(QWindow& window, QPoint global);

 private:
  struct Connection;
  void Settle(QWindow& window);
  std::unique_ptr<Connection> x_;
};

}  // namespace lumivar::testing
