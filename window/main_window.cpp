// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "window/desktop/window_manager_hints.h"
#include "window/form/control_fonts.h"
#include "window/form/control_layout.h"
#include "window/form/create_control.h"
#include "window/form/key_codes.h"
#include "window/form/window_style.h"
#include "window/info_text.h"
#include "window/labels/copyable_label.h"
#include "window/labels/last_selection.h"
#include "window/labels/result_label.h"
#include "window/labels/spoken_label.h"
#include "window/message_box.h"
#include "window/text_box/expression_box.h"

namespace lumivar {

namespace {

constexpr char kWindowTitle[] = " LUMIVAR v1.0";

// A fixed layout: the frame offers no maximise button, only minimise and close.
constexpr Qt::WindowFlags kFrameButtons = Qt::Window | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Screen readers take the window for a window (a frame), not the bare filler Qt makes of a plain
// widget: Orca names a group of option buttons after the nearest filler or panel above them, so
// under a filler it would speak the window's title before every option.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

}  // namespace

QAccessibleInterface* CreateWindowInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(frmLumivar::staticMetaObject.className())) return nullptr;
  return new WindowInterface(static_cast<QWidget*>(object));
}

frmLumivar::frmLumivar(QWidget* parent)
    : QWidget(parent, kFrameButtons),
      // On the application's style, the desktop's unless the user or a test chose another.
      style_(std::make_unique<WindowStyle>(QStyleFactory::create(QApplication::style()->name()))),
      // The system beep is the alert where no sound server or sound theme answers.
      alert_sound_([] { QApplication::beep(); }) {
  SubstituteMissingLabelFace();
  setObjectName("frmLumivar");
  setWindowTitle(kWindowTitle);
  setFont(WindowFont());
  const QSize client(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  setFixedSize(client);
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, screen()->availableGeometry()));
  installEventFilter(this);
  BuildControls();
  SetTabOrder();
  text1_->setFocus();
}

// The controls go before the style they are drawn with.
frmLumivar::~frmLumivar() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

void frmLumivar::BuildControls() {
  for (const ControlRow& row : kControls) {
    QWidget* container = row.container ? findChild<QWidget*>(row.container) : this;
    QWidget* control = CreateControl(row, container);
    control->setStyle(style_.get());
    control->installEventFilter(this);
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
      connect(option, &QRadioButton::clicked, this, &frmLumivar::Option_Click);
    }
  }
  text1_ = findChild<ExpressionBox*>("Text1");
  label5_ = findChild<SpokenLabel*>("Label5");
  label6_ = findChild<ResultLabel*>("Label6");
  one_options_ = {findChild<QRadioButton*>("Option1"), findChild<QRadioButton*>("Option3"),
                  findChild<QRadioButton*>("Option5"), findChild<QRadioButton*>("Option7")};
  for (QRadioButton* one : one_options_) one->setChecked(true);
  // The key hint Label5 starts with is read as it stands. The text box keeps it as its
  // description, for screen readers, once the label shows other things.
  const QString key_hint = label5_->Value();
  text1_->setAccessibleDescription(key_hint);
  MakeCopyable(*label5_);
  MakeCopyable(*label6_);
  last_selection_ = new LastSelection(*text1_, {label6_, label5_});

  connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, &frmLumivar::Calculate);
  connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this,
          &frmLumivar::Command2_Click);
}

void frmLumivar::SetTabOrder() {
  std::vector<const ControlRow*> by_tab_index;
  for (const ControlRow& row : kControls) by_tab_index.push_back(&row);
  std::ranges::sort(by_tab_index, {}, &ControlRow::tab_index);
  QWidget* previous = nullptr;
  for (const ControlRow* row : by_tab_index) {
    auto* control = findChild<QWidget*>(row->name);
    if (!(control->focusPolicy() & Qt::TabFocus)) continue;  // frames and labels take no focus
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

std::u16string frmLumivar::ReadExpression() {
  ApplyPendingExpression();
  return text1_->text().toStdU16String();
}

void frmLumivar::ShowExpression(const std::u16string& text) { pending_expression_ = text; }

void frmLumivar::ApplyPendingExpression() {
  if (!pending_expression_) return;
  // One edit the box can undo: Ctrl+Z brings back the text as typed, with the caret where it
  // was. setText would clear the box's undo history.
  text1_->ReplaceWholeText(QString::fromStdU16String(*pending_expression_));
  pending_expression_.reset();
}

void frmLumivar::ShowSubstituted(const std::u16string& text) {
  label5_->ShowValue(QString::fromStdU16String(text), label5_->accessibleName());
}

void frmLumivar::ShowResult(const std::u16string& text) {
  label6_->ShowResult(QString::fromStdU16String(text));
}

bool frmLumivar::IsOneSelected(Input input) {
  return one_options_.at(static_cast<std::size_t>(input))->isChecked();
}

void frmLumivar::Beep() { alert_sound_.Play(); }

void frmLumivar::ShowWarningBox(const std::u16string& message, const std::u16string& title) {
  ApplyPendingExpression();  // the box lets the window repaint
  ShowMessageBox(this, message, title, QMessageBox::Warning);
}

void frmLumivar::ShowInfoBox(const std::u16string& message, const std::u16string& title) {
  ApplyPendingExpression();
  ShowMessageBox(this, message, title, QMessageBox::NoIcon);
}

void frmLumivar::FocusExpression() { text1_->setFocus(Qt::OtherFocusReason); }

void frmLumivar::EndProgram() {
  close();
  QCoreApplication::exit(0);
}

void frmLumivar::Calculate() {
  engine_.Command1_Click();
  ApplyPendingExpression();
}

void frmLumivar::Form_KeyDown(std::int16_t& KeyCode) {
  if (KeyCode == kKeyCodeF1) {
    Calculate();
  } else if (KeyCode == kKeyCodeF10) {
    Beep();
    ShowInfoBox(InfoText(), kInfoTitle);
  }
}

void frmLumivar::Form_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == kKeyAsciiEscape) EndProgram();
}

void frmLumivar::Command2_Click() { EndProgram(); }

void frmLumivar::Option_Click() { FocusExpression(); }

// The labels take no keyboard focus, so Ctrl+C comes to the focused control: it copies a label's
// selection when that came last, or when the text box has none of its own to copy.
bool frmLumivar::CopyLabelSelection() {
  const SpokenLabel* label = last_selection_->LabelToCopy();
  if (!label) return false;
  QGuiApplication::clipboard()->setText(label->SelectedValue());
  return true;
}

void frmLumivar::showEvent(QShowEvent* event) {
  // Before the window is mapped, where window managers read its hints.
  if (!event->spontaneous()) OfferNoResizeOrMaximise(*windowHandle(), Minimise::Offered);
  QWidget::showEvent(event);
}

bool frmLumivar::eventFilter(QObject* watched, QEvent* event) {
  // A key goes first to the focused control and then up through its containers: preview it
  // only on its first stop.
  QWidget* first_receiver = focusWidget() ? focusWidget() : this;
  if (event->type() != QEvent::KeyPress || watched != first_receiver) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  std::int16_t key_code = KeyDownCode(key);
  Form_KeyDown(key_code);
  if (auto key_ascii = KeyPressCode(key)) Form_KeyPress(*key_ascii);
  if (key.matches(QKeySequence::Copy) && CopyLabelSelection()) return true;
  return !isVisible();  // once the program has ended and its window gone, no control sees the key
}

}  // namespace lumivar
