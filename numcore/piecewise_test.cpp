#include "numcore/piecewise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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

TEST(PiecewiseTest, BreakpointsAreWrittenWithoutSeparators) {
  EXPECT_EQ(BreakpointText(100000), "100000");
  EXPECT_EQ(BreakpointText(0.45L), "0.45");
  EXPECT_EQ(BreakpointText(1.5L), "1.5");
}

}  // namespace
