// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/x_input.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <array>
#include <utility>

// After Qt's headers, whose names Xlib's macros (None, Bool, Status) would take.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace lumivar::testing {

namespace {

// The window has taken everything the fake input set off once this message, sent after it, has
// reached it: the server sends a client its events in order.
class SettledFilter : public QAbstractNativeEventFilter {
 public:
  explicit SettledFilter(Atom atom) : atom_(atom) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<xcb_client_message_event_t*>(message);
    if (client->type != atom_) return false;
    seen_ = client->data.data32[0];
    return true;
  }
  unsigned long seen_ = 0;

 private:
  Atom atom_;
};

struct KeySym_ {
  Qt::Key key;
  KeySym sym;
};
constexpr std::array kKeySyms = {
    KeySym_{Qt::Key_Left, XK_Left},
    KeySym_{Qt::Key_Right, XK_Right},
    KeySym_{Qt::Key_Up, XK_Up},
    KeySym_{Qt::Key_Down, XK_Down},
    KeySym_{Qt::Key_Home, XK_Home},
    KeySym_{Qt::Key_End, XK_End},
    KeySym_{Qt::Key_Backspace, XK_BackSpace},
    KeySym_{Qt::Key_Delete, XK_Delete},
    KeySym_{Qt::Key_Insert, XK_Insert},
    KeySym_{Qt::Key_Tab, XK_Tab},
    KeySym_{Qt::Key_Return, XK_Return},
    KeySym_{Qt::Key_Escape, XK_Escape},
};

// Each modifier's key, and its bit in the server's modifier state (Alt is Mod1 on a US keyboard).
struct ModifierKey {
  Qt::KeyboardModifier modifier;
  KeySym sym;
  unsigned mask;
};
constexpr std::array kModifierKeys = {
    ModifierKey{Qt::ShiftModifier, XK_Shift_L, ShiftMask},
    ModifierKey{Qt::ControlModifier, XK_Control_L, ControlMask},
    ModifierKey{Qt::AltModifier, XK_Alt_L, Mod1Mask},
};

KeySym SymOf(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
  for (const KeySym_& entry : kKeySyms) {
    if (entry.key == key) return entry.sym;
  }
  return NoSymbol;
}

}  // namespace

struct XInput::Connection {
  using FakeKey = int (*)(Display*, unsigned, int, unsigned long);
  using FakeButton = int (*)(Display*, unsigned, int, unsigned long);
  using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

  Display* display = nullptr;
  void* xtest = nullptr;
  FakeKey fake_key = nullptr;
  FakeButton fake_button = nullptr;
  FakeMotion fake_motion = nullptr;
  Atom settled = None;
  unsigned long serial = 0;
  std::unique_ptr<SettledFilter> filter;
  // An unmapped window of this connection's own, whose property changes the server stamps with
  // its time.
  Window clock = None;
  Time last_press = 0;  // the server's time once the last press was taken

  ~Connection() {
    if (filter) QCoreApplication::instance()->removeNativeEventFilter(filter.get());
    if (clock != None) XDestroyWindow(display, clock);
    if (display) XCloseDisplay(display);
    if (xtest) dlclose(xtest);
  }

  // Waits until the server's own state says `done`: where a compositor passes fake input on
  // (Plasma 6.7's kwin takes it in and gives it back to its Xwayland), it reaches the server, and
  // the window, only after the call has returned. Xvfb has taken it by then.
  template <typename Done>
  void Await(Done done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) QThread::usleep(200);
  }

  void Press(KeyCode code, bool down) {
    fake_key(display, code, down, CurrentTime);
    Await([&] {
      std::array<char, 32> keys{};
      XQueryKeymap(display, keys.data());
      return bool(keys[code / 8] & (1 << (code % 8))) == down;
    });
  }

  // Where the pointer is and which buttons are down, as the server has them.
  std::pair<QPoint, unsigned> Pointer() {
    Window root = None;
    Window child = None;
    int x = 0;
    int y = 0;
    int window_x = 0;
    int window_y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &window_x, &window_y,
                  &mask);
    return {QPoint(x, y), mask};
  }

  void Move(QPoint global) {
    fake_motion(display, -1, global.x(), global.y(), CurrentTime);
    Await([&] { return Pointer().first == global; });
  }

  void Click(int button, bool down) {
    fake_button(display, button, down, CurrentTime);
    const unsigned mask = Button1Mask << (button - 1);
    Await([&] { return bool(Pointer().second & mask) == down; });
  }

  // The server's time, in milliseconds, from the notice of an empty change to the clock window.
  Time Now() {
    XChangeProperty(display, clock, settled, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, clock, PropertyChangeMask, &event);
    return event.xproperty.time;
  }

  // Presses or releases a modifier's key and waits until the server's modifier state, which it
  // stamps on the next key's event, has it: a key held down is not yet a modifier in force where
  // a compositor hands the press back to its Xwayland, and a key sent in between would come
  // without it.
  void PressModifier(const ModifierKey& key, bool down) {
    Press(XKeysymToKeycode(display, key.sym), down);
    Await([&] { return bool(Pointer().second & key.mask) == down; });
  }

  // Holds the modifiers down while `act` runs.
  template <typename Act>
  void With(Qt::KeyboardModifiers modifiers, Act act) {
    for (const ModifierKey& key : kModifierKeys) {
      if (modifiers & key.modifier) PressModifier(key, true);
    }
    act();
    for (const ModifierKey& key : kModifierKeys) {
      if (modifiers & key.modifier) PressModifier(key, false);
    }
  }
};

XInput::XInput() {
  if (QGuiApplication::platformName() != "xcb") return;
  auto x = std::make_unique<Connection>();
  x->display = XOpenDisplay(nullptr);
  // XTEST's calls, from the library the test packages bring (its headers are not needed for
  // three calls).
  x->xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (!x->display || !x->xtest) return;
  x->fake_key = reinterpret_cast<Connection::FakeKey>(dlsym(x->xtest, "XTestFakeKeyEvent"));
  x->fake_button =
      reinterpret_cast<Connection::FakeButton>(dlsym(x->xtest, "XTestFakeButtonEvent"));
  x->fake_motion =
      reinterpret_cast<Connection::FakeMotion>(dlsym(x->xtest, "XTestFakeMotionEvent"));
  if (!x->fake_key || !x->fake_button || !x->fake_motion) return;
  x->settled = XInternAtom(x->display, "LUMIVAR_INPUT_SETTLED", False);
  x->filter = std::make_unique<SettledFilter>(x->settled);
  QCoreApplication::instance()->installNativeEventFilter(x->filter.get());
  x->clock = XCreateSimpleWindow(x->display, DefaultRootWindow(x->display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(x->display, x->clock, PropertyChangeMask);
  x_ = std::move(x);
}

XInput::~XInput() = default;

bool XInput::Usable() const { return x_ != nullptr; }

void XInput::Settle(QWindow& window) {
  XClientMessageEvent message = {};
  message.type = ClientMessage;
  message.window = window.winId();
  message.message_type = x_->settled;
  message.format = 32;
  message.data.l[0] = static_cast<long>(++x_->serial);
  XSendEvent(x_->display, window.winId(), False, NoEventMask, reinterpret_cast<XEvent*>(&message));
  XSync(x_->display, False);
  // A bounded wait: five seconds is far beyond what a loaded machine takes.
  const QDeadlineTimer deadline(5000);
  while (x_->filter->seen_ != x_->serial && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (x_->filter->seen_ != x_->serial) qWarning("the window did not take the X input in time");
  // What the window system queued as the message came goes to the widgets now.
  QCoreApplication::processEvents();
}

bool XInput::AwaitPlaced(QWindow& window) {
  const Window id = window.winId();
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired()) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x_->display, &focus, &revert);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(x_->display, id, DefaultRootWindow(x_->display), 0, 0, &x, &y, &child);
    if (focus == id && window.mapToGlobal(QPoint(0, 0)) == QPoint(x, y)) return true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return false;
}

bool XInput::Key(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
    modifiers |= Qt::ShiftModifier;
  }
  const KeySym sym = SymOf(key);
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_->display, sym);
  if (code == 0) return false;
  x_->With(modifiers, [&] {
    x_->Press(code, true);
    x_->Press(code, false);
  });
  Settle(window);
  return true;
}

bool XInput::Type(QWindow& window, QChar c) {
  // Latin-1's keysyms are its characters; the display's US keyboard has the ASCII ones.
  const KeySym sym = c == u'\t'                                  ? XK_Tab
                     : c.unicode() >= 0x20 && c.unicode() < 0x7f ? c.unicode()
                                                                 : NoSymbol;
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_->display, sym);
  if (code == 0) return false;
  const bool shifted = XkbKeycodeToKeysym(x_->display, code, 0, 0) != sym;
  x_->With(shifted ? Qt::ShiftModifier : Qt::NoModifier, [&] {
    x_->Press(code, true);
    x_->Press(code, false);
  });
  Settle(window);
  return true;
}

void XInput::Button(QWindow& window, QPoint global, int button, bool down,
                    Qt::KeyboardModifiers modifiers) {
  x_->Move(global);
  if (down) {
    // A press never comes in the millisecond of the press before, as a hand's never does: Qt 6.11
    // makes no double click of two presses in the same millisecond, where Qt 6.8 still made one.
    // The server's clock moves on within a millisecond; the deadline only bounds the wait.
    const QDeadlineTimer deadline(1000);
    while (x_->Now() == x_->last_press && !deadline.hasExpired()) {
    }
    // The modifiers held for the press: the controls look at them only then.
    x_->With(modifiers, [&] { x_->Click(button, true); });
  } else {
    x_->Click(button, false);
  }
  Settle(window);
  if (down) x_->last_press = x_->Now();
}

void XInput::MoveTo(QWindow& window, QPoint global) {
  x_->Move(global);
  Settle(window);
}

}  // namespace lumivar::testing
