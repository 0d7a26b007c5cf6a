// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a text may be cut without parting a character's two halves: the box's slices, its
// backspace and its announcements, and the labels' shown parts all cut by it.

#include "window/text_box/character_cut.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace lumivar {
namespace {

// The two halves of U+1F600.
constexpr char16_t kHigh = 0xD83D;
constexpr char16_t kLow = 0xDE00;

struct Cut {
  const char* name;
  std::u16string text;
  qsizetype position;
  qsizetype back;  // where the cut goes when it moves back
  qsizetype on;    // and when it moves on
};

const Cut kCuts[] = {
    {"empty text", u"", 0, 0, 0},
    {"between letters", u"ab", 1, 1, 1},
    {"a pair's middle at the text's start", {kHigh, kLow, u'b'}, 1, 0, 2},
    {"a pair's middle at the text's end", {u'a', kHigh, kLow}, 2, 1, 3},
    {"before a pair that fills the text", {kHigh, kLow}, 0, 0, 0},
    {"after a pair that fills the text", {kHigh, kLow}, 2, 2, 2},
    {"between two pairs", {kHigh, kLow, kHigh, kLow}, 2, 2, 2},
    {"before a lone low half", {u'a', kLow, u'b'}, 1, 1, 1},
    {"after a lone low half", {u'a', kLow, u'b'}, 2, 2, 2},
    {"a lone low half at the start", {kLow, u'b'}, 1, 1, 1},
    {"before a lone high half", {u'a', kHigh, u'b'}, 1, 1, 1},
    {"after a lone high half", {u'a', kHigh, u'b'}, 2, 2, 2},
    {"a lone high half at the end", {u'a', kHigh}, 1, 1, 1},
    {"a low half before a high one", {kLow, kHigh}, 1, 1, 1},
    {"a lone high half before a pair", {kHigh, kHigh, kLow}, 1, 1, 1},
    {"a pair after a lone high half", {kHigh, kHigh, kLow}, 2, 1, 3},
};

TEST(CharacterCutTest, APairIsNeverPartedAndALoneHalfIsCutAsAnyCharacter) {
  for (const Cut& cut : kCuts) {
    const QString text = QString::fromStdU16String(cut.text);
    EXPECT_EQ(CharacterCut(text, cut.position, CutMoves::Back), cut.back) << cut.name;
    EXPECT_EQ(CharacterCut(text, cut.position, CutMoves::On), cut.on) << cut.name;
  }
}

}  // namespace
}  // namespace lumivar
