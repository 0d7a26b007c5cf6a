// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/calc_engine.h"
#include "window/qt_version.h"
#include "window/sound/alert_sound.h"
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
#include "window/desktop/accessibility_switch.h"
#endif

class QAccessibleInterface;
class QRadioButton;

namespace lumivar {

class ExpressionBox;
class LastSelection;
class ResultLabel;
class SpokenLabel;
class WindowStyle;

// The program's one window: four input rows, the expression box, CALCULATE, END and the result.
// It owns the engine and gives it the window operations. It previews every key pressed in its
// controls, so F1, F10 and Esc work whichever control has the focus.
class frmLumivar : public QWidget, public CalcWindow {
  Q_OBJECT

 public:
  explicit frmLumivar(QWidget* parent = nullptr);
  ~frmLumivar() override;

  std::u16string ReadExpression() override;
  void ShowExpression(const std::u16string& text) override;
  void ShowSubstituted(const std::u16string& text) override;
  void ShowResult(const std::u16string& text) override;
  bool IsOneSelected(Input input) override;
  void Beep() override;
  void ShowWarningBox(const std::u16string& message, const std::u16string& title) override;
  void ShowInfoBox(const std::u16string& message, const std::u16string& title) override;
  void FocusExpression() override;
  void EndProgram() override;

  // Key-down and key-press, seen before the focused control. Modifier keys make no difference,
  // so they are not passed.
  void Form_KeyDown(std::int16_t& KeyCode);
  void Form_KeyPress(std::int16_t& KeyAscii);
  void Command2_Click();
  // Bound to every option button: a choice of input value sends the focus back to the text.
  void Option_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void Calculate();
  void ApplyPendingExpression();
  bool CopyLabelSelection();

  std::unique_ptr<WindowStyle> style_;
  ExpressionBox* text1_ = nullptr;
  SpokenLabel* label5_ = nullptr;
  ResultLabel* label6_ = nullptr;
  LastSelection* last_selection_ = nullptr;     // owned by the text box
  std::array<QRadioButton*, 4> one_options_{};  // Option1, Option3, Option5, Option7
  // The engine rewrites the text once per blank it removes; the box is set once, when the
  // engine's work is done or something needs the text.
  std::optional<std::u16string> pending_expression_;
  AlertSound alert_sound_;
#if !LUMIVAR_QT_FOLLOWS_ACCESSIBILITY_SWITCH
  AccessibilitySwitch accessibility_switch_{this};
#endif
  CalcEngine engine_{*this};
};

// Qt's accessible-interface factory for the window (window/accessible_interfaces.h installs it).
QAccessibleInterface* CreateWindowInterface(const QString& class_name, QObject* object);

}  // namespace lumivar
