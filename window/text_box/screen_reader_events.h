// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QObject;
class QString;

namespace lumivar {

// What the expression box tells screen readers as its text, caret and selection change, through
// Qt's accessibility events; nothing while no screen reader listens.

// `removed` gave way to `inserted` at `position`. Of a long part they are told only the start: it
// is all a reader could speak, and each event carries its text across the accessibility bus
// whole, tens of megabytes for a long paste.
void AnnounceTextChange(QObject& box, qsizetype position, const QString& removed,
                        const QString& inserted);
void AnnounceCaret(QObject& box, int position);
void AnnounceSelection(QObject& box, int start, int end, int cursor);

// The most of a removed or inserted part an announcement carries.
inline constexpr qsizetype kLongestAnnouncedChange = 32767;

}  // namespace lumivar
