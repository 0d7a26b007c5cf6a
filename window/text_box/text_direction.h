// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumivar {

// Whether a text reads right to left, as QString::isRightToLeft() finds it: by its first letter
// outside any isolate. It is kept edit by edit, so a key typed at the end of a long text costs
// what the key typed, not the text's length, however long the text runs without a letter.
class TextDirection {
 public:
  // The text changed at `position`, where `removed` characters gave way to others.
  void Edited(qsizetype position, qsizetype removed);
  void Reset() { *this = {}; }
  bool IsRightToLeft(const QString& text);

 private:
  qsizetype scanned_ = 0;      // the text before this has no letter outside an isolate
  int isolates_ = 0;           // the isolates open there
  qsizetype decided_at_ = -1;  // the first such letter, once found
  bool right_to_left_ = false;
};

}  // namespace lumivar
