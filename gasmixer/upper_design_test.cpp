/*
 * Checks the count proposal, the design, the recalculation and page 12 of the upper impellers
 * against numbers worked by hand. The fixture owns the five blocks and binds them into one case,
 * so a test changes a block, calls the design or the recalculation, and reads the results back
 * from those same blocks. Results stay in the blocks between calls within a test, which the type
 * '0' and recalculation tests depend on. Tolerances follow the digits carried in the hand
 * calculation.
 */
#include "gasmixer/upper_design.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/page_values.h"
#include "gasmixer/example_gassed_case.h"
#include "gasmixer/required_test_pages.h"
#include "gasmixer/upper_page.h"

namespace {

TEST(ProposeUpperCountTest, FromTheStraightSideOverTheDiameter) {
  struct Case {
    double ratio;
    int count;
  };
  // Each band includes its lower limit: 2.0 already gives 2, 2.99 still does, and 3.0 moves on to
  // 3.
  const Case kCases[] = {
      {1.0, 1},  {1.2, 1}, {1.5, 1}, {2.0, 2}, {2.99, 2},
      {3.0, 3},  {4.5, 4}, {5.0, 5}, {9.9, 5}, {10.0, 7},  // outside the table: the count stays
      {-0.5, 7},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "H/T = " << c.ratio);
    UpperBlock upper{};
    // 7 is a count the table cannot produce, so a ratio that leaves the count alone shows up as 7.
    upper.UpperCount = 7;
    upper.UpperLevelRatio = c.ratio;
    ProposeUpperCount(upper);
    EXPECT_EQ(upper.UpperCount.Get(), c.count);
  }
}

// The gassing impeller of the worked example (example_gassed_case.h): 155 rpm, 4.0 HP gassed, 3
// HP/1000 gal at 0.05 ft/s (agitated holdup 4.25 x 0.003^0.47 x 0.05^0.53 = 0.0566357, factor
// 0.946400).
class UpperDesignTest : public testing::Test {
 protected:
  // The assignments follow FillExampleCase so that they hold whatever it puts in the blocks.
  UpperDesignTest() {
    FillExampleCase(vessel, liquid, gas);
    vessel.StraightSide = 144;
    agitator.ImpellerSpeed = 155;
    agitator.PowerPerVolume = 3.0;
    agitator.GassedPower = 4.0;
    agitator.UngassedPower = 8.6;
    agitator.ReynoldsNumber = 500000;
  }
  // Leaves UpperCount alone, so a test of totals must set it. The default 4 blades at 0.2 are
  // those offered for type '1'.
  void Design(char type, int blades = 4, double ratio = 0.2) {
    upper.UpperType = type;
    upper.UpperBladeCount = blades;
    upper.UpperBladeRatio = ratio;
    DesignUpperAgitator(c);
  }

  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  AgitatorBlock agitator{};
  UpperBlock upper{};
  // Refers to the blocks above rather than copying them, so later changes to agitator or upper
  // reach the design.
  UpperCase c{{vessel, liquid, gas, agitator}, upper};
};

TEST_F(UpperDesignTest, DiskTurbineDrawsTheGassingImpellersGassedPower) {
  Design('4', 6);
  EXPECT_NEAR(agitator.AgitatedHoldup, 0.0566357, 1e-7);
  // 1 / (1 + 0.0566357), the factor that turns ungassed power into gassed.
  EXPECT_NEAR(upper.HoldupFactor, 0.9464000, 1e-7);
  // D = (1.523e13 / 5)^0.2 x (4.0 / (0.9464 x 155^3))^0.2 = 20.31159 in, D/T 0.282105
  EXPECT_NEAR(upper.UpperDiameter, 20.31159, 1e-4);
  EXPECT_NEAR(upper.UpperDiameterRatio, 0.2821055, 1e-6);
  EXPECT_NEAR(upper.UpperPowerNumber, 5.0, 1e-12);
  // The power formula's 63.3 against the sizing's 62.4: 4.0 x 62.4 / 63.3 gassed.
  EXPECT_NEAR(upper.UpperUngassedPower, 4.166450, 1e-5);
  EXPECT_NEAR(upper.UpperGassedPower, 3.943128, 1e-5);
  EXPECT_NEAR(upper.UpperGassedPowerPerVolume, 2.628752, 1e-5);
  EXPECT_NEAR(upper.UpperPumpingCapacity, 601.3260, 1e-3);  // 0.8 x 155 x (D/12)^3
  // A is the 72 in vessel's cross-section, 28.2743 ft2: 601.326 / 56.5487 = 10.63378.
  EXPECT_NEAR(upper.UpperVelocity, 10.63378, 1e-4);         // radial: Q / 2A
  EXPECT_NEAR(upper.UpperTipSpeed, 824.2223, 1e-3);
  EXPECT_NEAR(upper.UpperShearRate, 85.71279, 1e-4);  // 155/60 x 9.7 x (D/T)^0.3 / 0.2
  EXPECT_NEAR(upper.UpperShearRateReduced, 85.71279 / 2.3, 1e-4);
  EXPECT_NEAR(upper.UpperGassedVolume, 1584.95351, 1e-4);  // 1500 x 1.0566357
}

TEST_F(UpperDesignTest, AxialTurbineTakesItsNumbersFromTheCorrelation) {
  Design('1');
  // Sized with Np 1.3: D = 26.59190 in; Re = 62.4/63.3 x 10.7 x 155 x D^2 = 1156099, above
  // 10000: Nq = 0.4 (ln 0.25 - ln 0.369332) + 0.88 = 0.723906, Np = 1.29.
  EXPECT_NEAR(upper.UpperDiameter, 26.59190, 1e-4);
  EXPECT_NEAR(upper.UpperReynolds, 1156099, 1);
  EXPECT_NEAR(upper.UpperPowerNumber, 1.29, 1e-9);
  EXPECT_NEAR(upper.UpperPumpingNumber, 0.7239061, 1e-6);
  // The diameter stays as sized with 1.3 while the power uses the correlated 1.29: 4.166450 x 1.29
  // / 1.3 = 4.134400.
  EXPECT_NEAR(upper.UpperUngassedPower, 4.134400, 1e-5);
  EXPECT_NEAR(upper.UpperPumpingCapacity, 1221.007, 1e-2);
  EXPECT_NEAR(upper.UpperVelocity, 43.18429, 1e-3);  // axial: Q / A
}

TEST_F(UpperDesignTest, PropellerIsEvaluatedAtPitchOne) {
  // An entered pitch different from 1 is needed here, or the test could not tell which pitch the
  // power number used.
  Design('2', 0, 1.5);  // the pitch entered only names the propeller
  EXPECT_NEAR(upper.UpperPowerNumber, 0.2721655, 1e-7);  // 0.5 x (1/1.5)^1.5, Re 500000
  EXPECT_NEAR(upper.UpperPumpingNumber, 0.55, 1e-12);
}

TEST_F(UpperDesignTest, TypeZeroKeepsTheNumbersOfThePreviousType) {
  Design('3', 6);
  // Values unlike the flat blade turbine's own, so that a reload of starting numbers by type '0'
  // would be noticed.
  upper.UpperPowerNumber = 3.7;  // as O)veride leaves them
  upper.UpperPumpingNumber = 0.66;
  Design('0', 6);
  EXPECT_NEAR(upper.UpperPowerNumber, 3.7, 1e-9);
  EXPECT_NEAR(upper.UpperPumpingNumber, 0.66, 1e-9);
}

TEST_F(UpperDesignTest, DiameterIsHeldAtFourTenthsOfTheVessel) {
  // Diameter goes with the fifth root of power: 20.31159 x (100 / 4)^0.2 = 38.67, beyond 0.4 x 72
  // = 28.8.
  agitator.GassedPower = 100;  // would give 38.67 in, D/T 0.537
  Design('4', 6);
  EXPECT_NEAR(upper.UpperDiameter, 28.8, 1e-9);
  EXPECT_NEAR(upper.UpperDiameterRatio, 0.4, 1e-9);
}

TEST_F(UpperDesignTest, RecomputeFollowsANewDiameterAndTheGassingSpeed) {
  Design('4', 6);
  // The recalculation takes the diameter as given and does not size it again; power number,
  // pumping number and holdup factor carry over from the design.
  upper.UpperDiameter = 24;
  agitator.ImpellerSpeed = 100;
  RecomputeUpperAgitator(c);
  EXPECT_NEAR(upper.UpperDiameterRatio, 1.0 / 3.0, 1e-9);
  EXPECT_EQ(static_cast<Real>(upper.UpperSpeed), 100.0L);
  EXPECT_NEAR(upper.UpperPumpingCapacity, 640.0, 1e-9);  // 0.8 x 100 x 2^3
  // 5 x (62.4/63.3) x 100^3 x 24^5 / 1.523e13 = 2.576957
  EXPECT_NEAR(upper.UpperUngassedPower, 2.576957, 1e-5);
  EXPECT_NEAR(upper.UpperGassedPower, 2.576957 * 0.9464000, 1e-5);
}

TEST_F(UpperDesignTest, PageTwelveTotalsTheShaft) {
  ScreenLibrary library;
  AddRequiredPages(library, UpperAgitatorPages());
  std::vector<std::uint8_t> record(345, 0);
  PageValues page(library.PageFields[kUpperAgitatorPage], record);
  Design('4', 6);
  // Fields 5 to 8 depend on this count; fields 14, 19 and 22 stay those of one impeller.
  upper.UpperCount = 2;
  upper.UpperDescription = "Disk Blade Turbine  6 Blades at W/D = 0.200";
  upper.UpperSpeed = 155;
  FillUpperAgitatorPage(c, page);
  EXPECT_EQ(page.GetInteger(1), 2);
  EXPECT_EQ(page.GetInteger(4), 2);
  EXPECT_NEAR(page.GetReal(5), 2 * 4.166450, 1e-4);
  EXPECT_NEAR(page.GetReal(6), 2 * 3.943128, 1e-4);
  EXPECT_NEAR(page.GetReal(7), 8.6 + 2 * 4.166450, 1e-4);
  EXPECT_NEAR(page.GetReal(8), 4.0 + 2 * 3.943128, 1e-4);
  EXPECT_EQ(page.GetString(9), "Disk Blade Turbine  6 Blades at W/D = 0.200");
  EXPECT_NEAR(page.GetReal(14), 2.628752 / 0.9464, 1e-5);  // ungassed per volume
  // 63025 gives torque in in lbf from HP and rpm, and the 12 makes it ft lbf: about 133.61.
  EXPECT_NEAR(page.GetReal(19), 3.943128 * 63025 / 155 / 12, 1e-3);
  // Re of the upper impeller: 62.4/63.3 x 10.7 x 155 x 20.31159^2
  EXPECT_NEAR(page.GetReal(22), 674503.8, 0.1);
  EXPECT_NEAR(page.GetReal(24), 6.9, 1e-9);
}

}  // namespace
