#pragma once
// A piecewise correlation as a table of its intervals: each interval's upper breakpoint, the
// formula as the trace records it, and the function that computes it. The value, the recorded
// formula and the branch taken all come from the one table, so the three cannot drift apart.
//
//   constexpr Interval<Real> kMixingFactor[] = {
//       {300, "max(40000/{Re}, 6)", [](Real Re) { return 40000.0 / Re; }},
//       ...
//       {kNoUpperLimit, "6", [](Real) { return 6.0L; }}};
//   const Interval<Real>& taken = IntervalOf(kMixingFactor, Re);
//
// A breakpoint belongs to the interval below it (x <= Upper), and the breakpoints are
// compared with the argument as it is given, in long double: an interval is taken exactly when
// the chain "if (x <= b1) ... else if (x <= b2) ... else ..." takes it. An argument of no value
// (NaN) is above every breakpoint and takes the last interval, as the chain's final else does.
//
// An interval marked Strict holds only the arguments below its breakpoint (x < Upper), as a
// chain written "if (x < b)" does; the breakpoint then belongs to the interval above. An
// interval with a Name is recorded by that name instead of its range ("air-water curve").

#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "numcore/real48.h"

// The upper breakpoint of a last interval, which has none.
constexpr Real kNoUpperLimit = std::numeric_limits<Real>::infinity();

template <typename... Args>
struct Interval {
  Real Upper;                  // the interval holds its argument x <= Upper
  std::string_view Formula;    // the trace's formula template: "50/{Re} * sqrt({w}/0.125)"
  Real (*F)(Args...);          // the formula itself
  bool Strict = false;         // the interval holds x < Upper only
  std::string_view Name = {};  // the branch as the trace names it; empty: the range
};

// Whether the interval holds x as its upper end is concerned.
template <typename... Args>
bool HoldsBelow(const Interval<Args...>& interval, Real x) {
  return interval.Strict ? x < interval.Upper : x <= interval.Upper;
}

// The index of the interval that holds x: the first that holds it below its breakpoint, the
// last one otherwise.
template <typename... Args, std::size_t N>
std::size_t IntervalIndex(const Interval<Args...> (&table)[N], Real x) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (HoldsBelow(table[i], x)) return i;
  return N - 1;
}

template <typename... Args, std::size_t N>
const Interval<Args...>& IntervalOf(const Interval<Args...> (&table)[N], Real x) {
  return table[IntervalIndex(table, x)];
}

// A breakpoint as a branch writes it: the shortest decimal, no thousands separators ("10",
// "0.45", "100000").
inline std::string BreakpointText(Real b) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10Lg", b);
  return text;
}

// The branch of interval i as the trace records it: the prefix, then the interval's Name, or its
// range: "{Re} <= 10", "10 < {Re} <= 100" or "{Re} > 600" for the symbol "Re" ("{v} < 0.01",
// "0.01 <= {v} < 1" and "{v} >= 1" about a strict breakpoint).
template <typename... Args, std::size_t N>
std::string IntervalBranch(std::string_view prefix, std::string_view symbol,
                           const Interval<Args...> (&table)[N], std::size_t i) {
  const std::string x = "{" + std::string(symbol) + "}";
  std::string branch(prefix);
  if (!table[i].Name.empty()) return branch + std::string(table[i].Name);
  if (N == 1) return branch + "any " + x;
  if (i + 1 == N)
    return branch + x + (table[N - 2].Strict ? " >= " : " > ") + BreakpointText(table[N - 2].Upper);
  if (i > 0) branch += BreakpointText(table[i - 1].Upper) + (table[i - 1].Strict ? " <= " : " < ");
  return branch + x + (table[i].Strict ? " < " : " <= ") + BreakpointText(table[i].Upper);
}
