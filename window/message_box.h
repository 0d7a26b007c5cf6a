// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <string>

namespace lumivar {

// A box modal for `parent`, centred over it, with one OK button and no maximise; returns when
// the user dismisses it. Carriage returns in the message start new lines.
void ShowMessageBox(QWidget* parent, const std::u16string& message, const std::u16string& title,
                    QMessageBox::Icon icon);

}  // namespace lumivar
