// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/edit_script.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>
#include <array>
#include <memory>
#include <sstream>

#include "window/text_box/expression_box.h"

namespace lumivar::testing {
namespace {

// Pieces of text a user types or pastes: the expression's own characters, and what makes text
// hard to edit: words read right to left (Hebrew, and Arabic, whose letters join), emoji,
// combining marks, zero-width and private-use characters, lone surrogate halves, tabs.
const std::array<QString, 20> kPieces = {
    "A",
    "b",
    "+",
    "*",
    "1",
    " ",
    "(",
    "CD",
    QString::fromUtf8("\U0001F600"),
    QString(QChar(0x0301)),
    QString(QChar(0x200B)),
    QString(QChar(0x200D)),
    QString(QChar(0xE000)),
    QString(QChar(0xD800)),
    QString(QChar(0xDC00)),
    "A+B",
    "xyz",
    "\t",
    QString::fromUtf8("\u05d0\u05d1\u05d2"),
    QString::fromUtf8("\u0639\u0631\u0628\u064a"),
};

constexpr std::array kKeys = {
    Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home, Qt::Key_End,     Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Up,    Qt::Key_Down, Qt::Key_Insert,  Qt::Key_A,
    Qt::Key_C,      Qt::Key_V,     Qt::Key_X,    Qt::Key_Z,       Qt::Key_Y,
    Qt::Key_U,      Qt::Key_K,     Qt::Key_Tab,  Qt::Key_Backtab,
};

constexpr std::array<Qt::KeyboardModifiers::Int, 5> kModifiers = {
    Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
    Qt::AltModifier};

// The context menu's actions, by their text before the key.
const std::array<const char*, 7> kMenuActions = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                                 "&Paste", "Delete", "Select All"};

QString Pieces(Choices& choices, int most) {
  QString text;
  for (int n = 1 + choices.Pick(most); n > 0; --n) text += kPieces[choices.Pick(kPieces.size())];
  return text;
}

QPoint At(const QWidget& edit, int x) { return QPoint(x, edit.height() / 2); }

QMenu* ContextMenu(QWidget& edit) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) return line->createStandardContextMenu();
  return static_cast<ExpressionBox&>(edit).createStandardContextMenu();
}

void Drop(QWidget& edit, QPoint at, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &enter);
  if (!enter.isAccepted()) return;
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &move);
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(&edit, &leave);
    return;
  }
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &drop);
}

// A mouse event as the window delivers it; a move comes with the left button held.
void Mouse(QWidget& edit, QEvent::Type type, Qt::MouseButton button, int x,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at = At(edit, x);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                : type == QEvent::MouseMove        ? Qt::LeftButton
                                                                   : button;
  // The window gives the focus on a press, before the widget sees it.
  if (type == QEvent::MouseButtonPress) edit.setFocus(Qt::MouseFocusReason);
  QMouseEvent event(type, at, edit.mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(&edit, &event);
}

// The menu's actions that are enabled, by their text before the key.
QString MenuOnOffer(QWidget& edit) {
  const std::unique_ptr<QMenu> menu(ContextMenu(edit));
  QStringList offered;
  for (const QAction* action : menu->actions()) {
    if (action->isEnabled() && !action->isSeparator()) {
      offered << action->text().section(u'\t', 0, 0);
    }
  }
  return offered.join(u',');
}

template <typename Edit>
EditState StateOfEdit(Edit& edit, Menu menu) {
  // First the picture: the line edit scrolls as it paints.
  QImage picture = edit.grab().toImage();
  return {edit.text(),
          edit.cursorPosition(),
          edit.selectionStart(),
          edit.selectedText(),
          edit.isUndoAvailable(),
          edit.isRedoAvailable(),
          edit.hasFocus(),
          edit.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
          std::move(picture),
          menu == Menu::Read ? MenuOnOffer(edit) : QString()};
}

}  // namespace

std::string Printable(const QString& text) {
  std::ostringstream out;
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      out << static_cast<char>(c.unicode());
    } else {
      out << "\\u" << std::hex << int{c.unicode()} << std::dec;
    }
  }
  return out.str();
}

int Choices::Pick(int n) {
  if (n <= 1 || Done()) return 0;
  int value = bytes_[at_++];
  if (n > 256 && !Done()) value = value << 8 | bytes_[at_++];
  return value % n;
}

int PickWidth(Choices& choices) {
  constexpr std::array kWidths = {1600, 1600, 120, 50};
  return kWidths[static_cast<std::size_t>(choices.Pick(kWidths.size()))];
}

QString StartText(Choices& choices) {
  // Mostly short texts; some long enough to scroll.
  return choices.Pick(4) == 0 ? Pieces(choices, 60) : Pieces(choices, 6);
}

EditStep NextStep(Choices& choices, int width, bool composing) {
  using Kind = EditStep::Kind;
  EditStep step;
  const auto x = [&] { return choices.Pick(width + 40) - 20; };
  // While text is being composed, the input method has the keys, and it ends with a commit.
  switch (composing ? 14 + choices.Pick(2) : choices.Pick(16)) {
    case 0:
    case 1:
    case 2:
      step.kind = Kind::Type;
      step.text = Pieces(choices, 2);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      step.kind = Kind::Key;
      step.key = kKeys[choices.Pick(kKeys.size())];
      step.modifiers = Qt::KeyboardModifiers(kModifiers[choices.Pick(kModifiers.size())]);
      break;
    case 7:
    case 8:
      step.kind = Kind::Click;
      step.x = x();
      step.x2 = choices.Pick(2) ? step.x : x();
      step.modifiers = choices.Pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
      break;
    case 9:
      step.kind = Kind::DoubleClick;
      step.x = x();
      step.x2 = choices.Pick(2) ? step.x : x();
      break;
    case 10:
      step.kind = Kind::TripleClick;
      step.x = x();
      step.x2 = choices.Pick(2) ? step.x : x();
      break;
    case 11:
      step.kind = std::array{Kind::Drop, Kind::OtherCopies, Kind::MiddleClick}[choices.Pick(3)];
      step.text = Pieces(choices, 3);
      step.x = x();
      break;
    case 12:
      step.kind = Kind::MenuAction;
      step.text = kMenuActions[choices.Pick(kMenuActions.size())];
      step.x = x();
      break;
    case 13:
      step.kind = Kind::FocusButton;
      break;
    case 14:
      step.kind = Kind::Compose;
      step.text = choices.Pick(3) ? Pieces(choices, 2) : QString();
      step.x = choices.Pick(step.text.size() + 1);
      break;
    default:
      step.kind = Kind::Commit;
      step.text = Pieces(choices, 1);
      break;
  }
  return step;
}

std::vector<EditStep> NextSteps(Choices& choices, int width, std::size_t most) {
  std::vector<EditStep> steps;
  bool composing = false;
  while (!choices.Done() && steps.size() < most) {
    steps.push_back(NextStep(choices, width, composing));
    composing = steps.back().kind == EditStep::Kind::Compose && !steps.back().text.isEmpty();
  }
  return steps;
}

EditStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  EditStep step;
  step.kind = EditStep::Kind::Key;
  step.key = key;
  step.modifiers = modifiers;
  return step;
}

EditStep Clicks(EditStep::Kind kind, int x) {
  EditStep step;
  step.kind = kind;
  step.x = step.x2 = x;
  return step;
}

QString Repeated(QStringView piece, qsizetype length) {
  QString text;
  while (text.size() < length) text += piece;
  return text.left(length);
}

std::string Describe(const EditStep& step) {
  using Kind = EditStep::Kind;
  std::ostringstream out;
  const std::string text = '"' + Printable(step.text) + '"';
  switch (step.kind) {
    case Kind::Type:
      out << "type " << text;
      if (step.modifiers) {
        out << " with " << QKeySequence(step.modifiers | Qt::Key_unknown).toString().toStdString();
      }
      break;
    case Kind::Key:
      out << "key " << QKeySequence(step.key | step.modifiers).toString().toStdString();
      break;
    case Kind::Click:
      out << (step.modifiers ? "shift-" : "") << "click at " << step.x << " to " << step.x2;
      break;
    case Kind::DoubleClick:
      out << "double-click at " << step.x << " to " << step.x2;
      break;
    case Kind::TripleClick:
      out << "triple-click at " << step.x << " to " << step.x2;
      break;
    case Kind::MiddleClick:
      out << "middle-click at " << step.x;
      break;
    case Kind::Drop:
      out << "drop " << text << " at " << step.x;
      break;
    case Kind::OtherCopies:
      out << "another program copies " << text;
      break;
    case Kind::MenuAction:
      out << "menu " << text << " at " << step.x;
      break;
    case Kind::FocusButton:
      out << "click the button";
      break;
    case Kind::Compose:
      out << "compose " << text << " caret " << step.x;
      break;
    case Kind::Commit:
      out << "commit " << text;
      break;
  }
  return out.str();
}

EditWindow::EditWindow(QWidget* edit_control, int width)
    : button(new QPushButton("Before")), edit(edit_control) {
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(button);
  layout->addWidget(edit);
  edit->setFixedWidth(width);
  // A plain style: the scripts are about the text, and Fusion's gradients cost most of the run.
  static QStyle* const plain = QStyleFactory::create("Windows");
  edit->setStyle(plain);
  // Off the screen's edge, so clicks a little before the control land outside the window.
  window.move(40, 40);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) qWarning("the edit window did not become active");
  if (input.Usable()) {
    if (!input.AwaitPlaced(*window.windowHandle())) {
      qWarning("the edit window was not placed and focused in time");
    }
    // The pointer on the button, and seen there: a compositor gives a window that just opened
    // the pointer a moment after it has the keyboard, and a click before that goes astray.
    QWindow& handle = *window.windowHandle();
    const QPoint at = button->mapToGlobal(button->rect().center());
    input.MoveTo(handle, at);
    const QDeadlineTimer deadline(5000);
    while (!button->underMouse() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!button->underMouse()) qWarning("the edit window did not get the pointer in time");
    // A right click on the button first, so the script's first click is not a double click
    // with the last click of the run before.
    input.Button(handle, at, 3, true);
    input.Button(handle, at, 3, false);
  }
}

EditWindow::~EditWindow() = default;

namespace {

// Typed through the X server's keyboard, each character by its key where it has one; the others
// as a keyboard layout sends them through Qt's window system, a surrogate pair's halves together.
void TypeOnX(const QString& text, EditWindow& window) {
  QWindow& handle = *window.window.windowHandle();
  QString untyped;
  const auto send_untyped = [&] {
    if (untyped.isEmpty()) return;
    QTest::sendKeyEvent(QTest::Click, &handle, Qt::Key_unknown, untyped, Qt::NoModifier);
    untyped.clear();
  };
  for (const QChar c : text) {
    if (untyped.isEmpty() || !untyped.back().isHighSurrogate()) {
      send_untyped();
      if (window.input.Type(handle, c)) continue;
    }
    untyped += c;
  }
  send_untyped();
}

QPoint Global(const QWidget& widget, QPoint at) { return widget.mapToGlobal(at); }

// The left button's press and release over a widget, as a user clicks it.
void ClickOnX(EditWindow& window, const QWidget& widget, QPoint at, int button = 1) {
  QWindow& handle = *window.window.windowHandle();
  window.input.Button(handle, Global(widget, at), button, true);
  window.input.Button(handle, Global(widget, at), button, false);
}

// The steps a user takes with the keyboard and the mouse, through the X server; false for the
// others.
bool PlayOnX(const EditStep& step, EditWindow& window) {
  using Kind = EditStep::Kind;
  if (!window.input.Usable()) return false;
  QWidget& edit = *window.edit;
  QWindow& handle = *window.window.windowHandle();
  const QPoint from = Global(edit, At(edit, step.x));
  const QPoint to = Global(edit, At(edit, step.x2));
  switch (step.kind) {
    case Kind::Type:
      // A character a layout types with modifiers held goes as the layout sends it.
      if (step.modifiers) return false;
      TypeOnX(step.text, window);
      return true;
    case Kind::Key:
      return window.input.Key(handle, Qt::Key(step.key), step.modifiers);
    case Kind::Click:
      window.input.Button(handle, from, 1, true, step.modifiers);
      window.input.MoveTo(handle, to);
      window.input.Button(handle, to, 1, false);
      return true;
    case Kind::DoubleClick:
    case Kind::TripleClick:
      ClickOnX(window, edit, At(edit, step.x));
      window.input.Button(handle, from, 1, true);
      if (step.kind == Kind::TripleClick) {
        window.input.Button(handle, from, 1, false);
        window.input.Button(handle, from, 1, true);
      }
      window.input.MoveTo(handle, to);
      window.input.Button(handle, to, 1, false);
      return true;
    case Kind::MiddleClick:
      ClickOnX(window, edit, At(edit, step.x), 2);
      return true;
    case Kind::FocusButton:
      ClickOnX(window, *window.button, window.button->rect().center());
      return true;
    default:
      return false;
  }
}

}  // namespace

void Play(const EditStep& step, EditWindow& window) {
  using Kind = EditStep::Kind;
  if (PlayOnX(step, window)) return;
  QWidget& edit = *window.edit;
  QWindow* handle = window.window.windowHandle();
  switch (step.kind) {
    case Kind::Type:
      QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, step.text, step.modifiers);
      break;
    case Kind::Key:
      QTest::keyClick(handle, Qt::Key(step.key), step.modifiers);
      break;
    case Kind::Click:
      Mouse(edit, QEvent::MouseButtonPress, Qt::LeftButton, step.x, step.modifiers);
      Mouse(edit, QEvent::MouseMove, Qt::NoButton, step.x2, step.modifiers);
      Mouse(edit, QEvent::MouseButtonRelease, Qt::LeftButton, step.x2, step.modifiers);
      break;
    case Kind::DoubleClick:
    case Kind::TripleClick:
      // As the window system delivers them: the second press comes with a double click.
      Mouse(edit, QEvent::MouseButtonPress, Qt::LeftButton, step.x);
      Mouse(edit, QEvent::MouseButtonRelease, Qt::LeftButton, step.x);
      Mouse(edit, QEvent::MouseButtonPress, Qt::LeftButton, step.x);
      Mouse(edit, QEvent::MouseButtonDblClick, Qt::LeftButton, step.x);
      if (step.kind == Kind::TripleClick) {
        Mouse(edit, QEvent::MouseButtonRelease, Qt::LeftButton, step.x);
        Mouse(edit, QEvent::MouseButtonPress, Qt::LeftButton, step.x);
      }
      Mouse(edit, QEvent::MouseMove, Qt::NoButton, step.x2);
      Mouse(edit, QEvent::MouseButtonRelease, Qt::LeftButton, step.x2);
      break;
    case Kind::MiddleClick:
      Mouse(edit, QEvent::MouseButtonPress, Qt::MiddleButton, step.x);
      Mouse(edit, QEvent::MouseButtonRelease, Qt::MiddleButton, step.x);
      break;
    case Kind::Drop:
      // Text comes from another program's window, so the focus is elsewhere. (The line edit
      // hides its caret after a drop into it while it has the focus, until the focus leaves.)
      if (window.input.Usable()) {
        ClickOnX(window, *window.button, window.button->rect().center());
      } else {
        QTest::mouseClick(window.button, Qt::LeftButton);
      }
      Drop(edit, At(edit, step.x), step.text);
      break;
    case Kind::OtherCopies:
      QGuiApplication::clipboard()->setText(step.text);
      break;
    case Kind::MenuAction: {
      // The right button's press brings the focus, then the menu opens.
      Mouse(edit, QEvent::MouseButtonPress, Qt::RightButton, step.x);
      Mouse(edit, QEvent::MouseButtonRelease, Qt::RightButton, step.x);
      const std::unique_ptr<QMenu> menu(ContextMenu(edit));
      for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == step.text && action->isEnabled()) {
          action->trigger();
        }
      }
      break;
    }
    case Kind::FocusButton:
      QTest::mouseClick(window.button, Qt::LeftButton);
      break;
    case Kind::Compose:
    case Kind::Commit: {
      if (!edit.hasFocus()) break;
      QList<QInputMethodEvent::Attribute> attributes;
      if (step.kind == Kind::Compose) {
        attributes.append({QInputMethodEvent::Cursor, step.x, 1});
      }
      QInputMethodEvent event(step.kind == Kind::Compose ? step.text : QString(), attributes);
      if (step.kind == Kind::Commit) event.setCommitString(step.text);
      QApplication::sendEvent(&edit, &event);
      break;
    }
  }
}

void UseSteadyTimings() {
  QStyleHints& hints = *QGuiApplication::styleHints();
  hints.setCursorFlashTime(0);
  hints.setMouseDoubleClickInterval(60'000);
  hints.setStartDragTime(60'000);
}

std::string Describe(const EditState& s) {
  std::ostringstream out;
  out << '"' << Printable(s.text) << "\" caret " << s.cursor << " selection at "
      << s.selection_start << " \"" << Printable(s.selected) << "\" undo " << s.undo << " redo "
      << s.redo << " focused " << s.focused << " caret rect (" << s.caret.x() << ", " << s.caret.y()
      << ", " << s.caret.width() << "x" << s.caret.height() << ")";
  if (!s.menu.isEmpty()) out << " menu " << s.menu.toStdString();
  return out.str();
}

EditState StateOf(QWidget& edit, Menu menu) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) return StateOfEdit(*line, menu);
  return StateOfEdit(static_cast<ExpressionBox&>(edit), menu);
}

namespace {

std::vector<EditState> PlayAll(QWidget* edit, const QString& start,
                               const std::vector<EditStep>& steps, int width, Menu menu) {
  // Each control starts with the same clipboard and primary selection.
  QGuiApplication::clipboard()->setText("B*");
  if (QGuiApplication::clipboard()->supportsSelection()) {
    QGuiApplication::clipboard()->setText("+A", QClipboard::Selection);
  }
  EditWindow window(edit, width);
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    line->setMaxLength(1 << 30);
    line->setText(start);
  } else {
    static_cast<ExpressionBox*>(edit)->setText(start);
  }
  edit->setFocus(Qt::OtherFocusReason);
  std::vector<EditState> states = {StateOf(*edit, menu)};
  for (const EditStep& step : steps) {
    Play(step, window);
    states.push_back(StateOf(*edit, menu));
  }
  return states;
}

}  // namespace

std::optional<std::string> CompareWithLineEdit(const QString& start,
                                               const std::vector<EditStep>& steps, int width,
                                               const std::string& pictures, Menu menu) {
  UseSteadyTimings();
  const std::vector<EditState> expected = PlayAll(new QLineEdit, start, steps, width, menu);
  const std::vector<EditState> seen = PlayAll(new ExpressionBox, start, steps, width, menu);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == expected[i]) continue;
    std::string report = "starting with \"" + Printable(start) + "\":\n";
    for (std::size_t j = 0; j < i; ++j) {
      report += "  " + Describe(steps[j]) + "\n";
      report += "    line edit then: " + Describe(expected[j + 1]) + "\n";
      report += "    box then:       " + Describe(seen[j + 1]) + "\n";
    }
    report += "line edit: " + Describe(expected[i]) + "\nbox:       " + Describe(seen[i]);
    if (seen[i].picture != expected[i].picture) {
      report += "\npictures differ";
      if (!pictures.empty()) {
        expected[i].picture.save(QString::fromStdString(pictures + "expected.png"));
        seen[i].picture.save(QString::fromStdString(pictures + "seen.png"));
        report += ": " + pictures + "*.png";
      }
    }
    return report;
  }
  return std::nullopt;
}

}  // namespace lumivar::testing
