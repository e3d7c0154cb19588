#include "gasmixer/gassed_correlations.h"

#include <gtest/gtest.h>

namespace {

TEST(PowerRatioFromAerationTest, EachSegmentAndBreakpoint) {
  struct Case {
    double Na, r;
  };
  const Case kCases[] = {
      {0.0, 1.0},         // no gas
      {0.015, 0.8},       // 1 - 0.4 x 0.015 / 0.03
      {0.03, 0.6},        // end of the first segment
      {0.06, 0.48},       // 0.6 - 0.12
      {0.1, 0.41},        // 0.48 - 0.07: the third segment ends below the fourth
      {0.1001, 0.41997},  // 0.42 - 0.06 x 0.0001 / 0.2: just above 0.1
      {0.3, 0.36},        // 0.42 - 0.06
      {1.5, 0.0},         // no lower limit
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Na = " << c.Na);
    Real48 r = 0.5;
    PowerRatioFromAeration(r, Real48(c.Na));  // the aeration number as the block holds it
    EXPECT_NEAR(r, c.r, 1e-9);
  }
  Real48 kept = 0.77;
  PowerRatioFromAeration(kept, -0.01);
  EXPECT_EQ(static_cast<Real>(kept), static_cast<Real>(Real48(0.77)));
}

TEST(FloodingMinimumPowerTest, PolynomialsAndFloor) {
  // a(0.05) + b(r) x 2.4863143774 x 0.05^0.71749258003, worked by hand for r = 0.25 and 0.45.
  EXPECT_NEAR(FloodingMinimumPower(0.25, 0.05), 2.6565403, 1e-6);
  EXPECT_NEAR(FloodingMinimumPower(0.45, 0.05), 1.0076725, 1e-6);
  // At 0.001 ft/s and r = 0.3 the sum is -0.0367: the floor.
  EXPECT_DOUBLE_EQ(static_cast<double>(FloodingMinimumPower(0.3, 0.001)), 0.001);
  EXPECT_DOUBLE_EQ(static_cast<double>(FloodingMinimumPower(0.45, 0.0)), 0.001);  // a(0) = -0.0807
  EXPECT_NEAR(FloodingMinimumPower(0.25, 0.001), 0.0088208, 1e-6);  // just above zero: kept
}

TEST(AgitatedHoldupOfTest, FormulaAndCap) {
  // 4.25 x 0.003^0.47 x 0.05^0.53 = 0.0566357
  EXPECT_NEAR(AgitatedHoldupOf(3.0, 0.05), 0.0566357, 1e-6);
  EXPECT_DOUBLE_EQ(static_cast<double>(AgitatedHoldupOf(1000.0, 1.0)), 0.4);  // 4.25 before the cap
  EXPECT_DOUBLE_EQ(static_cast<double>(AgitatedHoldupOf(50.0, 0.5)), 0.4);  // 0.744 before the cap
}

TEST(AxialTurbineNumbersTest, BoundariesTakeTheLowerFormula) {
  // B = 4, W/D = 0.2, D/T = 0.25: the blade, width and geometry factors are 1 (g = 0).
  struct Case {
    double Re, Np, Nq;
  };
  const Case kCases[] = {
      {10, 6.3245553, 0.1902997},   // 50/10 sqrt(1.6); 0.113177 ln 10 - 0.0703
      {100, 2.5298220, 0.4508993},  // 56.56854 sqrt(0.2) / 10 (upper: 2.908)
      {600, 2.0648922, 0.6536853},  // 4.81135859 x 1.6^0.8 x 600^-0.1910142 (upper: 1.29)
      {2000, 1.29, 0.7899473},      // 0.113177 ln 2000 - 0.0703 (upper: 0.78457)
      {10000, 1.29, 0.8658985},     // 0.05053 ln 10000 + 0.4005 (upper: 0.88)
      {10001, 1.29, 0.88},          // 0.4 (ln 0.25 - ln 0.25) + 0.88
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Re = " << c.Re);
    Real48 Np = 0, Nq = 0;
    AxialTurbineNumbers(c.Re, 10.0, 40.0, 0.2, 4, Np, Nq);
    EXPECT_NEAR(Np, c.Np, 1e-6);
    EXPECT_NEAR(Nq, c.Nq, 1e-6);
  }
  // Six blades at W/D 0.25 and D/T 0.3, Re 5000: every factor in play.
  // q = 0.05053 ln 5000 + 0.4005 + (0.09148 - 0.05208 ln 5000) ln 1.2; Nq = q x 1.25 x 1.5^0.7
  Real48 Np = 0, Nq = 0;
  AxialTurbineNumbers(5000, 12.0, 40.0, 0.25, 6, Np, Nq);
  EXPECT_NEAR(Nq, 1.2728803, 1e-6);
  EXPECT_NEAR(Np, 1.8488837, 1e-6);  // 1.29 x 1.25^0.65 x 1.5^0.53
}

TEST(PropellerNumbersTest, RangesAtPitchOne) {
  struct Case {
    double Re, Np;
  };
  const Case kCases[] = {
      {10, 4.5},            // 45 / 10
      {10.5, 4.0118871},    // 13 / sqrt(10.5)
      {200, 0.9192388},     // 13 / sqrt(200)
      {1000, 0.3670967},    // (1/1.5)^1.5 x (5.515 / sqrt(1000) + 0.5)
      {1000.5, 0.2721655},  // 0.5 x (1/1.5)^1.5
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Re = " << c.Re);
    Real48 Np = 0, Nq = 0;
    PropellerNumbers(c.Re, 1.0, Np, Nq);
    EXPECT_NEAR(Np, c.Np, 1e-6);
    EXPECT_NEAR(Nq, 0.55, 1e-9);
  }
}

TEST(ImpellerFormulasTest, HandCalculations) {
  // Water at 100 rpm, D = 20 in, 1 cP: 10.7 x 100 x 400 = 428000.
  EXPECT_NEAR(ReynoldsOf(100, 20, 63.3, 1.0), 428000.0, 1e-6);
  // 5 x 1 x 100^3 x 20^5 / 1.523e13 = 5 x 1e6 x 3.2e6 / 1.523e13 = 1.0505581
  EXPECT_NEAR(ImpellerPowerOf(5.0, 100, 20, 63.3), 1.0505581, 1e-6);
  EXPECT_NEAR(TorqueOf(1.0, 100), 52.5208333, 1e-6);          // 63025 / 100 / 12
  EXPECT_NEAR(PumpingCapacityOf(0.8, 24, 100), 640.0, 1e-9);  // 2^3 x 100 x 0.8
  EXPECT_NEAR(TipSpeedOf(24, 100), 628.3185307, 1e-6);        // 2 x 100 x pi
  EXPECT_NEAR(AerationNumberOf(24, 100, 40), 0.05, 1e-12);    // 40 / (100 x 8)
}

TEST(BulkVelocityOfTest, AxialRadialAndUnknownTypes) {
  struct Case {
    char type;
    double v;
  };
  const Case kCases[] = {{'1', 50}, {'2', 50}, {'3', 25}, {'4', 25}, {'5', 25}, {'0', 7}, {'6', 7}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    Real48 v = 7.0;
    BulkVelocityOf(v, c.type, 500.0, 10.0);
    EXPECT_NEAR(v, c.v, 1e-9);
  }
}

}  // namespace
