// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/window/x_input.h"

// Scripts of what a user does to a one-line edit control, drawn from bytes, so a seeded generator
// and a fuzzer both write them, and the same script can be played to Qt's line edit and to the
// text box.
namespace lumivar::testing {

// What a user can do in one step.
struct EditStep {
  enum class Kind {
    Type,         // a key that types `text`, `modifiers` held
    Key,          // `key` with `modifiers`
    Click,        // press at x, drag to x2, release; `modifiers` held
    DoubleClick,  // at x, then a drag to x2 with the button still down
    TripleClick,  // at x, then a drag to x2
    MiddleClick,  // at x
    Drop,         // `text` dropped from another program at x
    OtherCopies,  // another program puts `text` on the clipboard
    MenuAction,   // the context menu's action `text`, opened at x, when enabled
    FocusButton,  // a click on the button before the control
    Compose,      // an input method shows `text` as a preedit, its caret at x characters
    Commit,       // an input method commits `text`
  };
  Kind kind = Kind::Type;
  QString text;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  int x = 0;
  int x2 = 0;
};

// Steps for scripts written by hand: `key` with `modifiers`, and a click, a double or a triple
// click at `x` without a drag.
EditStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
EditStep Clicks(EditStep::Kind kind, int x);

std::string Describe(const EditStep& step);
// `piece` over and over, cut at `length` code units: a long text for a test.
QString Repeated(QStringView piece, qsizetype length);
// The text with every character beyond ASCII as \\uXXXX.
std::string Printable(const QString& text);

// Reads choices from bytes, zero once they run out.
class Choices {
 public:
  explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Done() const { return at_ >= bytes_.size(); }
  // A number in [0, n).
  int Pick(int n);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The text a control starts with, then its steps; `width` is the control's width, so clicks land
// within it and a little past both edges.
QString StartText(Choices& choices);
EditStep NextStep(Choices& choices, int width, bool composing);
// A script of at most `most` steps.
std::vector<EditStep> NextSteps(Choices& choices, int width, std::size_t most);

// A window with a button and then the edit control, in tab order, shown and active. On X11 the
// keys and the mouse reach it through the X server.
struct EditWindow {
  explicit EditWindow(QWidget* edit, int width);
  ~EditWindow();
  QWidget window;
  QPushButton* button;
  QWidget* edit;
  XInput input;
};

void Play(const EditStep& step, EditWindow& window);

// Timings that hold however long a loaded machine takes to play a script: a caret that never
// blinks, so pictures hold it or not by the same rule; a press soon after a double click is a
// triple click; a press held on a selection never starts a drag of it.
void UseSteadyTimings();

// What the user sees of the control and can ask of it.
struct EditState {
  QString text;
  int cursor = 0;
  int selection_start = -1;
  QString selected;
  bool undo = false;
  bool redo = false;
  bool focused = false;
  QRect caret;  // as an input method asks for it
  QImage picture;
  QString menu;  // the context menu's actions on offer, where asked for

  bool operator==(const EditState&) const = default;
};
std::string Describe(const EditState& state);

// Whether the states read hold the context menu's actions on offer, which takes a menu a step.
enum class Menu { Unread, Read };

EditState StateOf(QWidget& edit, Menu menu = Menu::Unread);

// How wide both controls are for a script: mostly wide enough that its texts fit, else narrow, so
// they scroll sideways.
int PickWidth(Choices& choices);

// Plays the script to Qt's line edit and to the text box, each `width` wide. Returns, for the
// first step after which they differ, the script so far with both controls' states and the
// difference, or nothing. With `pictures` set, both pictures of that step are saved as
// `pictures`expected.png and `pictures`seen.png.
std::optional<std::string> CompareWithLineEdit(const QString& start,
                                               const std::vector<EditStep>& steps, int width,
                                               const std::string& pictures = {},
                                               Menu menu = Menu::Unread);

}  // namespace lumivar::testing
