// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QAccessibleInterface;
class QObject;
class QString;

namespace lumivar {

class ExpressionBox;

// Lets screen readers read and edit the expression box: the factory Qt builds its accessible
// interface (text, editable text, caret and selection) from, once installed.
QAccessibleInterface* CreateExpressionBoxInterface(const QString& class_name, QObject* object);

// Tells screen readers that `removed` gave way to `inserted` at `position`. Of a long part they
// are told only the start: it is all a reader could speak, and each event carries its text across
// the accessibility bus whole, tens of megabytes for a long paste.
void AnnounceTextChange(ExpressionBox& box, qsizetype position, const QString& removed,
                        const QString& inserted);

// The most of a removed or inserted part an announcement carries.
inline constexpr qsizetype kLongestAnnouncedChange = 32767;

}  // namespace lumivar
