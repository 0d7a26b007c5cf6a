// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>

#include "tests/window/window_fixture.h"
#include "window/info_text.h"

namespace lumivar::testing {
namespace {

TEST_F(WindowTest, F1CalculatesOnceFromAnyControlWithAnyModifier) {
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                             Qt::ControlModifier};
  for (const char* control : {"Text1", "Option3", "Command2"}) {
    for (const Qt::KeyboardModifiers modifier : modifiers) {
      SCOPED_TRACE(
          QString("%1 with modifiers %2").arg(control).arg(modifier.toInt()).toStdString());
      // Text and focus are set anew each time, because the calculation before has moved the focus
      // to the text box.
      Find<ExpressionBox>("Text1")->setText("A'+B");
      Find<QWidget>(control)->setFocus();
      // The count is cleared so that the check below is about this one key press.
      window.beeps = 0;
      Press(Qt::Key_F1, modifier);
      EXPECT_EQ(window.beeps, 1);  // one calculation: the key is previewed once, not per container
      EXPECT_EQ(Label6(), "True");
      // The options start with every variable at 1, so A' becomes 0 and B becomes 1, and 0+1 is
      // true.
      EXPECT_EQ(Label5(), "0+1");
      EXPECT_EQ(Text1(), "A'+B");  // the key itself types nothing
      EXPECT_EQ(Focused(), "Text1");
    }
  }
}

// CALCULATE clicked, pressed from the keyboard while it has the focus, or F1: one calculation each.
TEST_F(WindowTest, EveryWayOfCalculatingGivesTheSameResult) {
  const auto press_on_calculate = [&](Qt::Key key) {
    // The inner lambda copies `key`, since it runs after the outer call has returned and its
    // parameter is gone.
    return [this, key] {
      Find<QWidget>("Command1")->setFocus();
      Press(key);
    };
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"click on CALCULATE",
       [&] { QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton); }},
      {"F1", [&] { Press(Qt::Key_F1); }},
      {"Return on CALCULATE", press_on_calculate(Qt::Key_Return)},
      {"Enter on CALCULATE", press_on_calculate(Qt::Key_Enter)},
      {"Space on CALCULATE", press_on_calculate(Qt::Key_Space)},
  };
  for (const auto& [way, calculate] : ways) {
    SCOPED_TRACE(way);
    // The space has to vanish from the text. With every variable at 1, AB gives 11 and C' gives 0,
    // so the result is true.
    Find<ExpressionBox>("Text1")->setText("A B+C'");
    window.beeps = 0;
    calculate();
    EXPECT_EQ(QStringList({Text1(), Label5(), Label6(), Focused()}),
              QStringList({"AB+C'", "11+0", "True", "Text1"}));
    EXPECT_EQ(window.beeps, 1);
  }
}

TEST_F(WindowTest, EnterInTheTextBoxDoesNotCalculate) {
  Type("A");
  // Qt has separate key codes for the main Return key and the keypad's Enter, so both are pressed.
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter);
  EXPECT_EQ(window.beeps, 0);
  EXPECT_EQ(Label6(), "");
  EXPECT_EQ(Label5(), "F1= Calculate, F10= Info, ESC= End");
}

TEST_F(WindowTest, OptionClickSendsTheFocusToTheTextAndKeepsTheResult) {
  Type("A");
  Press(Qt::Key_F1);
  for (int number = 1; number <= 8; ++number) {
    const QString name = QString("Option%1").arg(number);
    SCOPED_TRACE(name.toStdString());
    // The focus starts on a button, so finding it in the text box afterwards shows that the click
    // moved it there.
    Find<QPushButton>("Command1")->setFocus();
    QTest::mouseClick(Find<QRadioButton>(name.toUtf8().constData()), Qt::LeftButton);
    EXPECT_EQ(Focused(), "Text1");
    EXPECT_TRUE(Find<QRadioButton>(name.toUtf8().constData())->isChecked());
    EXPECT_EQ(Label6(), "True");
    EXPECT_EQ(Label5(), "1");
  }
  // The one beep is from F1 above. Choosing options changes the variables but calculates nothing,
  // which is why the labels still show the result for A = 1.
  EXPECT_EQ(window.beeps, 1);
}

TEST_F(WindowTest, SyntaxErrorShowsOneWarningBoxAndEscClosesOnlyTheBox) {
  Type("A*B");
  const SeenBox box = RunWithBox([&] { Press(Qt::Key_F1); });
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.title, " LUMIVAR");
  EXPECT_EQ(box.text, "Syntax error in the Boolean Expression !");
  EXPECT_EQ(box.icon, QMessageBox::Warning);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(window.beeps, 1);
  EXPECT_TRUE(window.isVisible());
  // The values are put in before the error is reported: the hint gives way to "1*1" while the
  // result stays empty.
  EXPECT_EQ(Label6(), "");
  EXPECT_EQ(Label5(), "1*1");
  EXPECT_EQ(Focused(), "Text1");
}

// A sheet or a frameless box is drawn by Wayland compositors with no title bar and no border; a
// box offering to minimise or maximise could leave the window blocked with no box in sight.
TEST_F(WindowTest, BoxesAreFramedDialogsModalForTheWindowWithCloseOnly) {
  for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F10}) {
    SCOPED_TRACE(key == Qt::Key_F1 ? "warning box" : "information box");
    // The faulty expression matters only to F1, which answers it with the warning; F10 opens its
    // box whatever the text is.
    Find<ExpressionBox>("Text1")->setText("A*B");
    const SeenBox box = RunWithBox([&] { Press(key); });
    ASSERT_EQ(box.count, 1);
    // Window types share bits, Qt::Sheet and Qt::Dialog among them, so the masked type is compared
    // whole instead of testing for one flag.
    EXPECT_EQ(box.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(box.flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(box.flags & Qt::WindowTitleHint);
    EXPECT_TRUE(box.flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.modality, Qt::WindowModal);
    EXPECT_TRUE(box.transient_for_window);
  }
}

// The application's style answering as Qt's GNOME and KDE themes do: dialog buttons with icons.
class StyleWithButtonIcons : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of its base style, so it gets a new instance made by name. Handing
  // it the application's own style would leave two owners for one object.
  StyleWithButtonIcons() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

TEST_F(WindowTest, BoxButtonsCarryIconsExceptOnGnome) {
  // Only the name is kept, because setStyle deletes the style it replaces; the end of the test
  // makes a new one from it.
  const QString style = QApplication::style()->name();
  const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
  QApplication::setStyle(new StyleWithButtonIcons);
  const struct {
    const char* desktop;
    bool icons;
  } cases[] = {{"GNOME", false}, {"ubuntu:GNOME", false}, {"KDE", true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.desktop);
    qputenv("XDG_CURRENT_DESKTOP", row.desktop);
    Find<ExpressionBox>("Text1")->setText("A*B");
    const SeenBox box = RunWithBox([&] { Press(Qt::Key_F1); });
    ASSERT_EQ(box.count, 1);
    EXPECT_EQ(box.button_icons, row.icons);
  }
  // Style and environment belong to the whole process, so they are put back for the tests that run
  // after this one.
  qputenv("XDG_CURRENT_DESKTOP", desktop);
  QApplication::setStyle(QStyleFactory::create(style));
}

TEST_F(WindowTest, KeysGoToTheOpenBoxNotToTheWindow) {
  Type("A*B");
  const SeenBox box = RunWithBox([&] { Press(Qt::Key_F1); },
                                 [&] {
                                   // These keys are pressed while the box is open. Escape comes
                                   // last because it closes the box, and the window must outlive
                                   // it.
                                   for (Qt::Key key : {Qt::Key_F1, Qt::Key_F10, Qt::Key_Escape}) {
                                     Press(key);
                                   }
                                 });
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(window.beeps, 1);  // the error's beep only: neither F1 nor F10 reached the window
  EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowTest, F10ShowsTheThirteenLinesAndChangesNothing) {
  Type("A+B");
  Press(Qt::Key_F1);
  Find<QRadioButton>("Option6")->setFocus();
  // F1 above has already beeped, so the count starts again; the one beep expected below belongs to
  // the information box.
  window.beeps = 0;
  const SeenBox box = RunWithBox([&] { Press(Qt::Key_F10); }, [] {}, Qt::Key_Return);
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.title, QString::fromStdU16String(kInfoTitle));
  EXPECT_FALSE(box.title.contains('\n'));
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, 1);
  const QStringList lines = box.text.split('\n');
  // This has to stop the test on a wrong count, since the lines below are read by index up to 12.
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "This program is a simple LUMIVAR.");
  EXPECT_EQ(lines[6], "\"(\" and \")\" are valid parenthesis characters");
  EXPECT_EQ(lines[12], "Invalid expression characters cause a SYNTAX ERROR message.");
  for (int empty : {1, 7, 10}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
  EXPECT_EQ(window.beeps, 1);
  // Unlike F1, F10 gives the focus back to the control that had it, here Option6.
  EXPECT_EQ(QStringList({Text1(), Label5(), Label6(), Focused()}),
            QStringList({"A+B", "1+1", "True", "Option6"}));
}

// Each way of ending, run inside the application's event loop, which it must stop.
struct Ending {
  const char* what;
  std::function<void(frmLumivar&)> act;
};

TEST_F(WindowTest, EscEndAndClosingStopTheEventLoop) {
  const auto press_in = [](const char* control, Qt::Key key) {
    return [control, key](frmLumivar& window) {
      window.findChild<QWidget*>(control)->setFocus();
      // The key goes to the native window, which passes it to the focused control as it would a
      // real key.
      QTest::keyClick(window.windowHandle(), key);
    };
  };
  const Ending endings[] = {
      {"Esc in the text box", press_in("Text1", Qt::Key_Escape)},
      {"Esc on an option", press_in("Option8", Qt::Key_Escape)},
      {"Return on END", press_in("Command2", Qt::Key_Return)},
      {"Enter on END", press_in("Command2", Qt::Key_Enter)},
      {"click on END",
       [](frmLumivar& window) {
         QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
       }},
      {"close through the frame", [](frmLumivar& window) { window.windowHandle()->close(); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    // The ending before has hidden the window, so it is shown again, and keys reach it only once
    // it is active.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Type("A");
    // The zero timer fires only once exec() is running. Called directly, the ending would ask for
    // a quit before there is a loop to stop, and exec() would then run on until the guard.
    QTimer::singleShot(0, [&] { ending.act(window); });
    QTimer guard;  // a loop that is never stopped fails the test instead of hanging it
    guard.setSingleShot(true);
    // Exit code 1 makes exec() return something other than the 0 expected below. The guard is
    // local to the round, so it cannot fire into the next one.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    // The count is not cleared between rounds, so this also shows that no earlier ending
    // calculated the typed "A".
    EXPECT_EQ(window.beeps, 0);
  }
}

}  // namespace
}  // namespace lumivar::testing
