// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/text_box/screen_reader_events.h"

#include <QAccessible>
#include <QString>

#include "window/text_box/character_cut.h"

namespace lumivar {

namespace {

// A part of exactly 32767 characters goes out whole. One of 40000 is cut to its first 32767, or
// slightly fewer where CharacterCut moves the cut back off the middle of a character.
QString Announced(const QString& part) {
  if (part.size() <= kLongestAnnouncedChange) return part;
  return part.first(CharacterCut(part, kLongestAnnouncedChange, CutMoves::Back));
}

}  // namespace

void AnnounceTextChange(QObject& box, qsizetype position, const QString& removed,
                        const QString& inserted) {
  // Checked first, so typing makes no events or shortened copies while nothing listens.
  if (!QAccessible::isActive()) return;
  const int at = static_cast<int>(position);
  // A replacement goes out as one update, not as a removal and an insertion. With both parts
  // empty, nothing is sent.
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent updated(&box, at, Announced(removed), Announced(inserted));
    QAccessible::updateAccessibility(&updated);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent gone(&box, at, Announced(removed));
    QAccessible::updateAccessibility(&gone);
  } else if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent added(&box, at, Announced(inserted));
    QAccessible::updateAccessibility(&added);
  }
}

void AnnounceCaret(QObject& box, int position) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextCursorEvent moved(&box, position);
  QAccessible::updateAccessibility(&moved);
}

void AnnounceSelection(QObject& box, int start, int end, int cursor) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextSelectionEvent selected(&box, start, end);
  // The event's constructor puts the cursor at `end`, so a selection made backwards, its caret at
  // `start`, needs it set.
  selected.setCursorPosition(cursor);
  QAccessible::updateAccessibility(&selected);
}

}  // namespace lumivar
