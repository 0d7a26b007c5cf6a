#include <cstddef>

#include "engine/calc_engine.h"
#include "engine/digit_text.h"

namespace lumivar {
namespace {

// Every run of adjacent digits becomes its AND, "1" only for a run of ones, in one pass; the
// other characters stay in place and in order.
void MergeDigitRuns(std::u16string& text) {
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size();) {
    if (!IsDigit(text[in])) {
      text[out++] = text[in++];
      continue;
    }
    char16_t run = u'1';
    for (; in < text.size() && IsDigit(text[in]); ++in) {
      if (text[in] == u'0') run = u'0';
    }
    text[out++] = run;
  }
  text.resize(out);
}

}  // namespace

// After merging, an accepted text alternates single digits and "+" signs, starting with a
// digit (a trailing "+" is allowed), so its OR is simply whether it holds a "1".
std::int16_t CalcEngine::EvaluateFlat(std::u16string& text) {
  MergeDigitRuns(text);
  bool any_true = false;
  char16_t previous = u'\0';
  for (const char16_t c : text) {
    const bool misplaced = c == u'+' ? !IsDigit(previous) : !IsDigit(c);
    if (misplaced) {
      ReportSyntaxError();
      return 0;
    }
    any_true = any_true || c == u'1';
    previous = c;
  }
  return any_true ? 1 : 0;
}

}  // namespace lumivar
