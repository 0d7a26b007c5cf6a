// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Command1_Click on worst-case texts, beside the literal step-by-step rules at 32,767
// characters. Each case reports the median of its repetitions. Run: make bench.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/calc_engine.h"
#include "tests/support/literal_engine.h"
#include "tests/support/quiet_window.h"

namespace {

using lumivar::CalcEngine;
using lumivar::testing::QuietWindow;

// As many whole units as fit in `length` characters: a cut unit would leave the text malformed
// and time the syntax-error path instead.
std::u16string Repeat(std::u16string_view unit, std::size_t length) {
  std::u16string text;
  while (text.size() + unit.size() <= length) text += unit;
  return text;
}

template <typename Engine>
void CalculateText(benchmark::State& state, std::u16string text) {
  QuietWindow window(std::move(text));
  Engine engine(window);
  for (auto _ : state) engine.Command1_Click();
  if (window.malformed) state.SkipWithError("the text is malformed");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename Engine>
void Calculate(benchmark::State& state, std::u16string_view unit) {
  CalculateText<Engine>(state, Repeat(unit, static_cast<std::size_t>(state.range(0))));
}

void Fast(benchmark::State& state, std::u16string_view unit) { Calculate<CalcEngine>(state, unit); }

void Literal(benchmark::State& state, std::u16string_view unit) {
  Calculate<lumivar::testing::LiteralEngine>(state, unit);
}

// "A", blanks, "A": the blank stage alone sets the cost.
std::u16string BlanksBetween(benchmark::State& state) {
  std::u16string text(static_cast<std::size_t>(state.range(0)), u' ');
  text.front() = u'A';
  text.back() = u'A';
  return text;
}

void FastBlanks(benchmark::State& state) { CalculateText<CalcEngine>(state, BlanksBetween(state)); }

void LiteralBlanks(benchmark::State& state) {
  CalculateText<lumivar::testing::LiteralEngine>(state, BlanksBetween(state));
}

constexpr std::u16string_view kMixed = u"A'+BC'D(A+C')+AB(C'+D')";

constexpr int kRepetitions = 5;

#define LUMIVAR_CASE(name, unit)         \
  BENCHMARK_CAPTURE(Fast, name, unit)    \
      ->Arg(32767)                       \
      ->Arg(327670)                      \
      ->Unit(benchmark::kMicrosecond)    \
      ->Repetitions(kRepetitions)        \
      ->ReportAggregatesOnly(true);      \
  BENCHMARK_CAPTURE(Literal, name, unit) \
      ->Arg(32767)                       \
      ->Unit(benchmark::kMillisecond)    \
      ->Iterations(1)                    \
      ->Repetitions(kRepetitions)        \
      ->ReportAggregatesOnly(true);

LUMIVAR_CASE(run_of_1, u"1")
LUMIVAR_CASE(run_of_10, u"10")
LUMIVAR_CASE(run_of_A, u"A")
LUMIVAR_CASE(run_of_AnotBnot, u"A'B'")
LUMIVAR_CASE(groups, u"(A)")
LUMIVAR_CASE(mixed_example, kMixed)
LUMIVAR_CASE(spaced_sum, u"A + B ")

BENCHMARK(FastBlanks)
    ->Arg(32767)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(LiteralBlanks)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
