// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the text box, types a key into it and asks Qt for its accessible interface, as the
// program's own code is reached from Qt, and leaks one block at the place its argument names:
// startup, key, paint, slot, accessible, or none. The leak check must report the block, and name
// the function that leaked it, whatever the platform and the suppressions in force.

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "tests/window/x_input.h"
#include "window/accessible_interfaces.h"
#include "window/text_box/expression_box.h"
#include "window/text_box/expression_box_accessible.h"

namespace {

enum class Place { None, StartUp, Key, Paint, Slot, Accessible };

Place planted = Place::None;

// Each place leaks through a function of its own, so the report names the place.
[[gnu::noinline]] void Leak(Place place) {
  if (place != planted) return;
  constexpr int kSize = 48;
  auto* block = new char[kSize];
  std::memset(block, 1, kSize);
  // Used, so the compiler keeps the allocation; nothing keeps its address.
  asm volatile("" : : "r"(block) : "memory");
}

[[gnu::noinline]] void LeakAtStartUp() { Leak(Place::StartUp); }
[[gnu::noinline]] void LeakInKeyHandler() { Leak(Place::Key); }
[[gnu::noinline]] void LeakInPaintHandler() { Leak(Place::Paint); }
[[gnu::noinline]] void LeakInSlot(const QString&) { Leak(Place::Slot); }

[[gnu::noinline]] QAccessibleInterface* LeakInAccessibleFactory(const QString& class_name,
                                                                QObject* object) {
  Leak(Place::Accessible);
  return lumivar::CreateExpressionBoxInterface(class_name, object);
}

class ProbeBox : public lumivar::ExpressionBox {
 public:
  bool painted = false;
  bool keyed = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    LeakInKeyHandler();
    keyed = true;
    ExpressionBox::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    LeakInPaintHandler();
    painted = true;
    ExpressionBox::paintEvent(event);
  }
};

bool ChoosePlace(std::string_view name) {
  constexpr std::pair<std::string_view, Place> kPlaces[] = {
      {"none", Place::None},   {"startup", Place::StartUp}, {"key", Place::Key},
      {"paint", Place::Paint}, {"slot", Place::Slot},       {"accessible", Place::Accessible}};
  for (const auto& [place_name, place] : kPlaces) {
    if (place_name == name) {
      planted = place;
      return true;
    }
  }
  return false;
}

int Fail(const char* what) {
  std::fprintf(stderr, "leak_probe: %s\n", what);
  return 2;
}

// On X11 through the X server, so the key reaches the box from Qt's X11 plugin, as a user's does;
// elsewhere through Qt's GUI library, as a key from the platform comes.
bool TypeA(ProbeBox& box) {
  QWindow& window = *box.windowHandle();
  lumivar::testing::XInput x_input;
  if (x_input.Usable()) {
    box.activateWindow();
    if (!x_input.AwaitPlaced(window) || !x_input.Key(window, Qt::Key_A, Qt::NoModifier)) {
      return false;
    }
  } else {
    QTest::keyClick(&window, Qt::Key_A);
  }
  return QTest::qWaitFor([&] { return box.keyed && box.text() == "a"; }, 10000);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || !ChoosePlace(argv[1])) {
    return Fail("usage: leak_probe none|startup|key|paint|slot|accessible");
  }
  QApplication app(argc, argv);
  lumivar::InstallAccessibleInterfaces();
  QAccessible::installFactory(LeakInAccessibleFactory);
  LeakAtStartUp();

  ProbeBox box;
  QObject::connect(&box, &lumivar::ExpressionBox::textEdited, LeakInSlot);
  box.show();
  if (!QTest::qWaitFor([&] { return box.painted; }, 10000)) return Fail("the box was not drawn");
  if (!TypeA(box)) return Fail("the key did not reach the box");
  if (QAccessible::queryAccessibleInterface(&box) == nullptr) {
    return Fail("Qt found no accessible interface for the box");
  }
  return 0;
}
