// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/literal_engine.h"

#include <cstddef>

namespace lumivar::testing {
namespace {

using Pos = std::ptrdiff_t;

// 1-based position of `pattern` in `text` at or after `start`; 0 when it does not occur.
Pos InStr(Pos start, const std::u16string& text, const std::u16string& pattern) {
  // find counts from 0 and this function from 1, so start loses one going in and a hit gains one
  // coming out, which leaves 0 free to mean no hit.
  const auto found = text.find(pattern, static_cast<std::size_t>(start - 1));
  return found == std::u16string::npos ? 0 : static_cast<Pos>(found) + 1;
}

std::u16string Left(const std::u16string& text, Pos count) {
  return text.substr(0, static_cast<std::size_t>(count));
}

std::u16string Right(const std::u16string& text, Pos count) {
  // count must not exceed the length of the text: the unsigned subtraction would wrap and substr
  // would throw.
  return text.substr(text.size() - static_cast<std::size_t>(count));
}

std::u16string Mid(const std::u16string& text, Pos start, Pos count) {
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

Pos Len(const std::u16string& text) { return static_cast<Pos>(text.size()); }

std::u16string DigitText(std::int16_t value) { return value > 0 ? u"1" : u"0"; }

std::u16string Trim(const std::u16string& text) {
  Pos first = 1;
  Pos last = Len(text);
  while (first <= last && text[first - 1] == u' ') ++first;
  while (last >= first && text[last - 1] == u' ') --last;
  // With blanks only, first ends one past last: three blanks give first = 4 and last = 3, so Mid
  // takes 0 characters at the very end, which substr allows.
  return Mid(text, first, last - first + 1);
}

}  // namespace

// Callers learn of an error from ErrorFlag, because the 0 that EvaluateFlat returns with it is
// also a valid result.
void LiteralEngine::ReportSyntaxError() {
  window_.Beep();
  window_.ShowWarningBox(kSyntaxErrorMessage, kSyntaxErrorTitle);
  s_.ErrorFlag = -1;
}

// Clears both outputs before reading, so a blank or malformed expression leaves no earlier result
// showing. Each path beeps once, here or in ReportSyntaxError, and ends by focusing the
// expression.
void LiteralEngine::Command1_Click() {
  window_.ShowResult(u"");
  window_.ShowSubstituted(u"");
  s_.ExprText = Trim(window_.ReadExpression());
  if (s_.ExprText.empty()) {
    window_.Beep();
    window_.FocusExpression();
    return;
  }
  const auto read = [this](Input input, std::int16_t& value, std::int16_t& inverse) {
    if (window_.IsOneSelected(input)) {
      value = 1;
      inverse = 0;
    } else {
      value = 0;
      inverse = 1;
    }
  };
  read(Input::A, s_.ValueA, s_.InverseA);
  read(Input::B, s_.ValueB, s_.InverseB);
  read(Input::C, s_.ValueC, s_.InverseC);
  read(Input::D, s_.ValueD, s_.InverseD);
  s_.ErrorFlag = 0;
  ReduceExpression();
  if (s_.ErrorFlag != 0) {
    window_.FocusExpression();
    return;
  }
  s_.ResultValue = EvaluateFlat(s_.ExprText);
  if (s_.ErrorFlag == 0) {
    window_.Beep();
    window_.ShowResult(s_.ResultValue > 0 ? u"True" : u"False");
  }
  window_.FocusExpression();
}

// Replaces positions p to q, both included. ExprLen must be the current length of ExprText,
// because the tail is measured with it: in "1+(10)", p = 3, q = 6 and "0" give the head "1+0" and
// an empty tail.
void LiteralEngine::Splice(Pos p, Pos q, const std::u16string& replacement) {
  s_.HeadText = p == 1 ? replacement : Left(s_.ExprText, p - 1) + replacement;
  s_.TailText = q >= s_.ExprLen ? u"" : Right(s_.ExprText, s_.ExprLen - q);
  s_.ExprText = s_.HeadText + s_.TailText;
}

void LiteralEngine::ReduceExpression() {
  for (;;) {
    s_.ExprLen = Len(s_.ExprText);
    s_.FoundPos = InStr(1, s_.ExprText, u" ");
    if (s_.FoundPos == 0) break;
    Splice(s_.FoundPos, s_.FoundPos, u"");
    // Shown once per removed blank, so "A + B" appears as "A+ B" and then as "A+B".
    window_.ShowExpression(s_.ExprText);
  }

  SubstituteInputs();

  for (;;) {
    s_.OpenPos = InStr(1, s_.ExprText, u"(");
    if (s_.OpenPos == 0) return;
    // The first "(" is paired with the first ")" after it, so nesting is an error: "((1))" hands
    // "(1" to EvaluateFlat, which rejects the "(". The test below also refuses "()" and a missing
    // ")".
    s_.ClosePos = InStr(s_.OpenPos, s_.ExprText, u")");
    if (s_.ClosePos < s_.OpenPos + 2 || s_.ClosePos == 0) {
      ReportSyntaxError();
      return;
    }
    s_.HeadText = Mid(s_.ExprText, s_.OpenPos + 1, s_.ClosePos - s_.OpenPos - 1);
    // EvaluateFlat merges digits inside HeadText itself; on an error that partly reduced text
    // stays in the state.
    s_.ResultValue = EvaluateFlat(s_.HeadText);
    if (s_.ErrorFlag == -1) return;
    Splice(s_.OpenPos, s_.ClosePos, DigitText(s_.ResultValue));
    s_.ExprLen = Len(s_.ExprText);
  }
}

void LiteralEngine::SubstituteInputs() {
  struct Loop {
    std::u16string pattern;
    const std::int16_t* digit;
  };
  const Loop loops[] = {
      {u"A'", &s_.InverseA}, {u"B'", &s_.InverseB}, {u"C'", &s_.InverseC}, {u"D'", &s_.InverseD},
      {u"A", &s_.ValueA},    {u"B", &s_.ValueB},    {u"C", &s_.ValueC},    {u"D", &s_.ValueD},
  };
  // The patterns with an apostrophe come first: replacing a plain A earlier would turn "A'" into a
  // digit and a stray apostrophe.
  for (const Loop& loop : loops) {
    const bool with_apostrophe = loop.pattern.size() == 2;
    for (;;) {
      s_.FoundPos = InStr(1, s_.ExprText, loop.pattern);
      if (s_.FoundPos == 0) break;
      if (with_apostrophe) s_.NextPos = s_.FoundPos + 1;
      Splice(s_.FoundPos, with_apostrophe ? s_.NextPos : s_.FoundPos, DigitText(*loop.digit));
      // Two characters became one here. A single letter is swapped for a single digit, so ExprLen
      // stays right without an update.
      if (with_apostrophe) s_.ExprLen = Len(s_.ExprText);
    }
  }
  window_.ShowSubstituted(s_.ExprText);
}

std::int16_t LiteralEngine::EvaluateFlat(std::u16string& text) {
  static const std::u16string kPairs[] = {u"10", u"11", u"00", u"01"};
  static const std::u16string kMerged[] = {u"0", u"1", u"0", u"0"};
  Pos length = 0;
  for (;;) {
    length = Len(text);
    Pos p = 0;
    std::size_t pair = 0;
    // The search restarts with "10" after each merge, which shortens the text by one: "1101"
    // becomes "101", "01" and "0". When no pair is left, no two digits are adjacent.
    for (; pair < 4; ++pair) {
      p = InStr(1, text, kPairs[pair]);
      if (p != 0) break;
    }
    if (p == 0) break;
    text = (p == 1 ? u"" : Left(text, p - 1)) + kMerged[pair] +
           (p + 1 >= length ? u"" : Right(text, length - p - 1));
  }

  std::int16_t counter = 0;
  bool plus_seen = false;
  char16_t previous = u'\0';
  for (Pos i = 1; i <= length; ++i) {
    const char16_t current = text[i - 1];
    if (current != u'0' && current != u'1' && current != u'+') {
      ReportSyntaxError();
      return 0;
    }
    if (current == u'+') {
      if (i == 1 || (previous != u'0' && previous != u'1')) {
        ReportSyntaxError();
        return 0;
      }
      // The first digit is counted again at each plus, which is harmless as only counter > 0
      // matters: "1+0+0" counts 2. At 32,767 characters there are at most 16,383 pluses, so the
      // count peaks at 32,766 and fits.
      counter = static_cast<std::int16_t>(counter + (text[0] == u'1' ? 1 : 0));
      if (i < length && text[i] == u'1') counter = static_cast<std::int16_t>(counter + 1);
      plus_seen = true;
    }
    previous = current;
  }
  // Without a plus at most one digit is left, and it is the result; an empty text gives 0 without
  // an error.
  if (!plus_seen) {
    for (Pos i = 1; i <= length; ++i) {
      if (text[i - 1] == u'0') {
        counter = 0;
        break;
      }
      if (text[i - 1] == u'1') counter = 1;
    }
  }
  return counter > 0 ? 1 : 0;
}

}  // namespace lumivar::testing
