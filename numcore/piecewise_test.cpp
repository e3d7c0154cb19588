/*
 * Checks which interval an argument falls in and how that interval's branch is written. Small
 * constexpr tables are walked with arguments on a breakpoint and one representable step beside it,
 * where a wrong comparison would show. Index and branch text are compared separately, so a failure
 * tells selection from wording.
 */
#include "numcore/piecewise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The formulas meet at both breakpoints (50/10 = 5 and 100/20 = 5), so a computed value could not
// show which interval was taken there; the cases compare the index instead.
constexpr Interval<Real> kCurve[] = {
    {10, "50/{Re}", [](Real Re) { return 50.0 / Re; }},
    {100, "5", [](Real) { return 5.0L; }},
    {kNoUpperLimit, "{Re}/20", [](Real Re) { return Re / 20.0; }},
};

TEST(PiecewiseTest, ABreakpointBelongsToTheIntervalBelowAndNoValueTakesTheLast) {
  struct Case {
    Real x;
    std::size_t Index;
    const char* Branch;
  } cases[] = {
      {-1, 0, "Np: {Re} <= 10"},
      {10, 0, "Np: {Re} <= 10"},
      {std::nextafter(10.0L, 11.0L), 1, "Np: 10 < {Re} <= 100"},
      {100, 1, "Np: 10 < {Re} <= 100"},
      {100000, 2, "Np: {Re} > 100"},
      {std::nanl(""), 2, "Np: {Re} > 100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntervalIndex(kCurve, c.x), c.Index) << c.x;
    EXPECT_EQ(IntervalBranch("Np: ", "Re", kCurve, c.Index), c.Branch);
  }
  EXPECT_EQ(IntervalOf(kCurve, 5).F(5), 10);
  EXPECT_EQ(IntervalOf(kCurve, 400).Formula, "{Re}/20");
}

// A strict breakpoint belongs to the interval above it, and the branches say so; a named
// interval is recorded by its name.
constexpr Interval<Real> kBand[] = {
    {0.5, "0.14", [](Real) { return 0.14L; }},
    {2000, "{mu}/1000", [](Real mu) { return mu / 1000; }, true},
    {kNoUpperLimit, "0.14", [](Real) { return 0.14L; }, false, "outside the band"},
};

TEST(PiecewiseTest, AStrictBreakpointBelongsToTheIntervalAbove) {
  struct Case {
    Real x;
    std::size_t Index;
    const char* Branch;
  } cases[] = {
      {0.5, 0, "e: {mu} <= 0.5"},
      {std::nextafter(0.5L, 1.0L), 1, "e: 0.5 < {mu} < 2000"},
      {std::nextafter(2000.0L, 0.0L), 1, "e: 0.5 < {mu} < 2000"},
      {2000, 2, "e: outside the band"},
      {std::nanl(""), 2, "e: outside the band"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntervalIndex(kBand, c.x), c.Index) << c.x;
    EXPECT_EQ(IntervalBranch("e: ", "mu", kBand, c.Index), c.Branch);
  }
  // The functions may be null because only the index and the branch text are asked for. Table and
  // argument both widen the same double 0.01, so they compare equal, and the strict test 0.01 <
  // 0.01 fails over to interval 1.
  constexpr Interval<Real> kStep[] = {{0.01, "a", nullptr, true}, {kNoUpperLimit, "b", nullptr}};
  EXPECT_EQ(IntervalIndex(kStep, 0.01), 1u);
  EXPECT_EQ(IntervalBranch("", "v", kStep, 0), "{v} < 0.01");
  EXPECT_EQ(IntervalBranch("", "v", kStep, 1), "{v} >= 0.01");
}

TEST(PiecewiseTest, BreakpointsAreWrittenWithoutSeparators) {
  EXPECT_EQ(BreakpointText(100000), "100000");
  EXPECT_EQ(BreakpointText(0.45L), "0.45");
  EXPECT_EQ(BreakpointText(1.5L), "1.5");
}

}  // namespace
