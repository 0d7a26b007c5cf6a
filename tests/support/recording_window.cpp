// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_window.h"

#include <utility>

namespace lumivar::testing {

// ones holds the choices in the order A to D, true where the input is set to 1.
RecordingWindow::RecordingWindow(std::u16string text, std::array<bool, 4> ones)
    : text1(std::move(text)), one_selected(ones) {}

void RecordingWindow::Log(std::u16string line) { log.push_back(std::move(line)); }

std::u16string RecordingWindow::ReadExpression() {
  Log(u"ReadExpression");
  return text1;
}

// The new text replaces text1, so a later ReadExpression returns it. With log_texts off the call
// leaves no log line and shows only in expression_writes.
void RecordingWindow::ShowExpression(const std::u16string& text) {
  text1 = text;
  ++expression_writes;
  if (log_texts) Log(u"ShowExpression(" + text + u")");
}

void RecordingWindow::ShowSubstituted(const std::u16string& text) {
  label5 = text;
  // Unlike ShowExpression, this call is logged even with log_texts off, with dots in place of the
  // text.
  Log(u"ShowSubstituted(" + (log_texts ? text : u"...") + u")");
}

void RecordingWindow::ShowResult(const std::u16string& text) {
  label6 = text;
  Log(u"ShowResult(" + text + u")");
}

bool RecordingWindow::IsOneSelected(Input input) {
  // One index picks both the letter and the array element, so Input must run from 0 to 3: index 1
  // logs "IsOneSelected(B)" and returns one_selected[1].
  const auto index = static_cast<std::size_t>(input);
  Log(u"IsOneSelected(" + std::u16string(1, static_cast<char16_t>(u'A' + index)) + u")");
  return one_selected[index];
}

void RecordingWindow::Beep() {
  ++beeps;
  Log(u"Beep");
}

// Returns at once, so an error path runs on without anyone closing a box.
void RecordingWindow::ShowWarningBox(const std::u16string& message, const std::u16string& title) {
  ++warning_boxes;
  Log(u"ShowWarningBox(" + message + u"|" + title + u")");
}

void RecordingWindow::ShowInfoBox(const std::u16string& message, const std::u16string& title) {
  Log(u"ShowInfoBox(" + message + u"|" + title + u")");
}

void RecordingWindow::FocusExpression() { Log(u"FocusExpression"); }

void RecordingWindow::EndProgram() { Log(u"EndProgram"); }

}  // namespace lumivar::testing
