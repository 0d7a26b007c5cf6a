// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace lumivar {

// Lets screen readers read and edit the expression box: the factory Qt builds its accessible
// interface (text, editable text, caret and selection) from, once installed.
QAccessibleInterface* CreateExpressionBoxInterface(const QString& class_name, QObject* object);

}  // namespace lumivar
