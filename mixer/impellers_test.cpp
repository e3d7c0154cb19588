/*
 * Checks the default elevations for one to four impellers, along with the clearing of the places
 * left over.
 */
#include "mixer/impellers.h"

#include <gtest/gtest.h>

#include "mixer/agitator_data.h"

namespace {

TEST(DefaultElevationsTest, ThirdOfTheDiameterThenSpacedByTheDepth) {
  struct Case {
    double n, T, Z;
    std::vector<double> E;
  };
  const Case kCases[] = {
      {1, 60, 90, {30}},               // Z/3
      {2, 60, 90, {20, 59.994}},       // T/3 and 0.6666 x 90, not 2/3
      {4, 60, 100, {20, 40, 60, 80}},  // T/3 up by 100/5
      {3, 48, 80, {16, 36, 56}},       // 16 up by 80/4
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.n << " impellers");
    AgitatorData a{};
    for (Real48& e : a.ImpellerElevation) e = 99.0;  // replaced up to the seventh
    a.ImpellerCount = c.n;
    DefaultElevations(a, c.Z, c.T);
    for (std::size_t i = 0; i < c.E.size(); ++i)
      EXPECT_NEAR(static_cast<double>(a.ImpellerElevation[i]), c.E[i], 1e-9);
    // The first place after the last impeller must be cleared to 0, not left at 99. The eighth
    // element lies beyond what DefaultElevations writes and keeps its 99.
    EXPECT_EQ(static_cast<Real>(a.ImpellerElevation[c.E.size()]), 0);
    EXPECT_EQ(static_cast<Real>(a.ImpellerElevation[7]), 99);
  }
}

}  // namespace
