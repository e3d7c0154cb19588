#include "gasmixer/gassed_results.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/page_values.h"
#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gassed_page.h"
#include "gasmixer/required_test_pages.h"

namespace {

// The worked example (example_gassed_case.h) with a six-bladed disk turbine at W/D 0.2.
class GassedResultsTest : public testing::Test {
 protected:
  GassedResultsTest() {
    FillExampleCase(vessel, liquid, gas);
    ResetAgitatorDefaults(agitator);
    agitator.ImpellerType = '4';
    agitator.BladeCount = 6;
    agitator.BladeRatio = 0.2;
    agitator.ImpellerDescription = "Disk Type with  6 Blades at W/D = 0.200";
  }

  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  AgitatorBlock agitator{};
  GassedCase c{vessel, liquid, gas, agitator};
};

TEST(StandardSpeedForTest, NearestWithTheFasterOnEqualDistance) {
  struct Case {
    double N, standard;
    bool inTable;
  };
  const Case kCases[] = {
      {62.0, 68, true},                         // 6 from 56 and from 68: the later entry
      {61.9, 56, true},                         // 5.9 against 6.1
      {0.0, 16.5, true},    {18.25, 20, true},  // midway between 16.5 and 20
      {290.0, 350, true},                       // midway between 230 and 350
      {1349.0, 350, true},                      // 999 rpm from 350
      {1400.0, 350, false},  // more than 1000 rpm from every speed: the nearest all the same
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "N = " << c.N);
    bool inTable = !c.inTable;
    EXPECT_EQ(StandardSpeedFor(c.N, &inTable), static_cast<Real>(c.standard));
    EXPECT_EQ(inTable, c.inTable);
  }
}

TEST_F(GassedResultsTest, SizingToThreeHpPerThousandGallons) {
  agitator.PowerPerVolume = 3.0;
  SizingOutcome outcome = SizeGassingImpeller(c);
  EXPECT_TRUE(outcome.Converged);
  EXPECT_TRUE(outcome.SpeedInTable);
  // Worked through by hand: the speed settles at 154.64 rpm (four passes), 155 rpm is taken,
  // and the diameter at 155 rpm settles at 23.9723 in, Na 0.068643, Pg/P 0.464875.
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerSpeed), 155.0L);
  EXPECT_NEAR(agitator.ImpellerDiameter, 23.97233, 2e-5);
  EXPECT_NEAR(agitator.AerationNumber, 0.0686428, 1e-6);
  EXPECT_NEAR(agitator.GassedPowerRatio, 0.4648751, 1e-6);
  EXPECT_EQ(static_cast<Real>(agitator.PowerNumber), 5.0L);
  EXPECT_NEAR(agitator.PumpingNumber, 0.8, 1e-12);
  EXPECT_EQ(agitator.GassingImpellerCount.Get(), 1);
  // P = 5 (62.4/63.3) 155^3 D^5 / 1.523e13 = 9.54107 HP; torque P 63025 / 155 / 12.
  EXPECT_NEAR(agitator.UngassedPower, 9.541068, 1e-5);
  EXPECT_NEAR(agitator.ImpellerTorque, 323.2934, 1e-3);
  EXPECT_NEAR(agitator.TipSpeed, 972.7708, 1e-3);         // pi D N / 12
  EXPECT_NEAR(agitator.ShearRate, 90.08148, 1e-4);        // 155/60 x 9.7 x (D/72)^0.3 / 0.2
  EXPECT_NEAR(agitator.PumpingCapacity, 988.5724, 2e-3);  // 0.8 x 155 x (D/12)^3
  EXPECT_NEAR(agitator.BulkVelocity, 17.48180, 1e-4);     // Q / (2 x 28.2743)

  // The page then shows 62.4/63.3 (about 0.986) of the power chosen.
  RecomputeGassedDesign(c);
  EXPECT_NEAR(agitator.PowerPerVolume, 2.956936, 1e-5);
  EXPECT_NEAR(agitator.PowerPerVolume / 3.0, 0.986, 0.001);
}

TEST_F(GassedResultsTest, AnAerationNumberBeyondTheRatioStopsTheSizingWithoutAGiant) {
  // 1600 ft3/min through the 72 in vessel at 3 HP/1000 gal: the speed settles near 230 rpm;
  // the first diameter at 230 rpm, (1.523e13 / 5)^0.2 x (4.5 / (0.45 x 230^3))^0.2 = 19.042 in,
  // gives Na = 1600 / (230 x (19.042/12)^3) = 1.7410, beyond 1.5: no ratio. A pass on a ratio of
  // 0 or less would take the impeller as 313.9 in, (1.523e13 / 5)^0.2, as Power gives 1 there.
  gas.InletActualFlow = 1600;
  agitator.PowerPerVolume = 3.0;
  SizingOutcome outcome = SizeGassingImpeller(c);
  EXPECT_FALSE(outcome.RatioInRange);
  EXPECT_TRUE(outcome.Converged);
  EXPECT_EQ(outcome.DiameterPasses, 1);
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerSpeed), 230.0L);
  EXPECT_NEAR(agitator.ImpellerDiameter, 19.042, 1e-3);
  EXPECT_NEAR(agitator.AerationNumber, 1.74104, 1e-5);
  EXPECT_FALSE(agitator.GassedPowerRatio.IsValid());
  EXPECT_FALSE(agitator.GassedPower.IsValid());
  EXPECT_TRUE(agitator.UngassedPower.IsValid());
  EXPECT_GT(agitator.UngassedPower, 0);
}

// A chosen power so small that the first speed, at Pg/P 0.45, leaves the impeller flooded:
// 2,367 gal sparged at 0.2 ft/s (339.292 ft3/min), 0.01 HP/1000 gal, so P = 0.02367 HP and
// N = (0.02367 x 1.523e13 / (5 x 23.9976^5) / 0.45)^0.3333 = 27.19 rpm; Na = 339.292 /
// (27.19 x 1.9998^3) = 1.560. The speed is taken as it stands (25 rpm standard) and never
// from a ratio of 0 or less; whatever the diameter then gives, no value is negative.
TEST_F(GassedResultsTest, AFloodedFirstSpeedIsNeverDividedByItsRatio) {
  liquid.LiquidVolume = 2367;
  gas.MeanGasVelocity = 0.2;
  gas.InletActualFlow = 339.292006584;
  agitator.PowerPerVolume = 0.01;
  SizingOutcome outcome = SizeGassingImpeller(c);
  EXPECT_FALSE(outcome.RatioInRange);
  EXPECT_EQ(outcome.SpeedPasses, 1);
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerSpeed), 25.0L);
  EXPECT_TRUE(agitator.ImpellerDiameter.IsValid());
  EXPECT_LT(agitator.ImpellerDiameter, 72.0);
  EXPECT_TRUE(!agitator.GassedPowerRatio.IsValid() || agitator.GassedPowerRatio > 0);
  EXPECT_TRUE(!agitator.GassedPower.IsValid() || agitator.GassedPower > 0);
}

// A case saved with no power ratio holds 0 for its power per volume; recomputed as loaded, the
// holdup and gassed level follow the ratio and have no value, not the holdup of 0 HP/1000 gal
// (Power gives 1 for 0, so 4.25 x 0.05^0.53 = 0.87, held at 0.4: a level of "Full").
TEST_F(GassedResultsTest, NoRatioAsLoadedLeavesTheHoldupAndLevelWithoutValue) {
  gas.InletActualFlow = 1600;
  agitator.ImpellerSpeed = 230;
  agitator.ImpellerDiameter = 19.042;  // Na 1.7410
  agitator.PowerPerVolume = 0;
  agitator.PowerNumber = 5;
  RecomputeGassedDesign(c);
  EXPECT_FALSE(agitator.GassedPowerRatio.IsValid());
  EXPECT_FALSE(agitator.HoldupVolume.IsValid());
  EXPECT_EQ(agitator.GassedLevelText.Get(), "******");
}

TEST_F(GassedResultsTest, DispersionIndexBetweenTheLimitAndThreeTimesIt) {
  struct Case {
    double pv, index;
  };
  const Case kCases[] = {
      {0.5, 0},   // below 0.8 of the limit: held at 0
      {1.6, 0},   // (1.6 - 2) / 4 x 10 + 1 = 0
      {2.0, 1},   // at the limit
      {4.0, 6},   // twice the limit
      {6.0, 11},  // three times the limit
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(testing::Message() << "power per volume " << k.pv);
    agitator.MinimumPowerPerVolume = 2.0;
    agitator.PowerPerVolume = k.pv;
    ComputeDispersionIndex(c);
    EXPECT_NEAR(agitator.DispersionIndex, k.index, 1e-9);
  }
}

TEST_F(GassedResultsTest, AgitatedTransferBranchesCapAndFloor) {
  agitator.PowerPerVolume = 3.0;  // P = 0.7585 + 3.0 = 3.7585 HP/1000 gal
  ComputeAgitatedTransfer(c);
  // First branch, worked by hand: L = 0.0395783; kLa 441.298 1/h, system x sqrt(0.8).
  EXPECT_NEAR(agitator.AgitatedKlaBase, 0.03957827, 1e-8);
  EXPECT_NEAR(agitator.AgitatedRefKla, 441.2977, 1e-3);
  EXPECT_NEAR(agitator.AgitatedSysKla, 394.7087, 1e-3);
  EXPECT_NEAR(agitator.AgitatedRefRatePerVolume, 0.004749392, 1e-9);
  EXPECT_NEAR(agitator.AgitatedRefRate, 0.9524906, 1e-6);  // x 1500 x 0.1337
  // 394.7087 x (2 / 14.73) / 2043.09
  EXPECT_NEAR(agitator.AgitatedSysRatePerVolume, 0.02623109, 1e-7);
  EXPECT_NEAR(agitator.AgitatedSysRate, 5.260646, 1e-5);
  EXPECT_NEAR(agitator.AgitatedKlaPerHenry, 0.1931920, 1e-6);

  // Exactly 0.03 ft/s takes the second branch: L = (cubic in P) x 3^0.4.
  gas.MeanGasVelocity = 0.03;
  ComputeAgitatedTransfer(c);
  EXPECT_NEAR(agitator.AgitatedKlaBase, 0.01394157, 1e-8);
  // ... which never falls below the unagitated kLa: 1000 / 10000.
  gas.RefKlaAdjusted = 1000;
  ComputeAgitatedTransfer(c);
  EXPECT_NEAR(agitator.AgitatedKlaBase, 0.1, 1e-12);

  // The first branch is held at 0.2 (0.677 at 40.76 HP/1000 gal).
  gas.MeanGasVelocity = 0.05;
  agitator.PowerPerVolume = 40.0;
  ComputeAgitatedTransfer(c);
  EXPECT_NEAR(agitator.AgitatedKlaBase, 0.2, 1e-12);
}

TEST_F(GassedResultsTest, GassedLevelByTheLiquidLevelRule) {
  struct Case {
    double volume;
    const char* text;
  };
  const Case kCases[] = {
      {1400, "  67.4"},  // (1400 - 211.52) / 7.48 x 12 / 28.2743 = 67.43 in
      {1600, "Full"},    // 78.8 in above a 72 in straight side
      {220, "Empty"},    // 0.48 in
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.text);
    agitator.GassedVolume = k.volume;
    UpdateGassedLevel(c);
    EXPECT_EQ(agitator.GassedLevelText.Get(), k.text);
  }
}

TEST_F(GassedResultsTest, RecomputeTakesThePumpingToTheNewDiameterAndSpeed) {
  agitator.PowerPerVolume = 3.0;
  SizeGassingImpeller(c);
  agitator.ImpellerDiameter = 20;
  agitator.ImpellerSpeed = 100;
  RecomputeGassedDesign(c);
  EXPECT_NEAR(agitator.PumpingCapacity, 370.3704, 1e-3);  // 0.8 x 100 x (20/12)^3
  EXPECT_NEAR(agitator.BulkVelocity, 6.549585, 1e-5);     // / (2 x 28.2743)
  // 62.4/63.3 x 10.7 x 100 x 400 / 1 cP
  EXPECT_NEAR(agitator.ReynoldsNumber, 421914.69, 0.01);
}

TEST_F(GassedResultsTest, ZeroDivisorsLeaveTheirResultsWithoutValue) {
  agitator.PowerPerVolume = 3.0;
  SizeGassingImpeller(c);

  agitator.BladeRatio = 0;
  RecomputeGassedDesign(c);
  EXPECT_FALSE(agitator.ShearRate.IsValid());
  EXPECT_TRUE(agitator.UngassedPower.IsValid());
  EXPECT_TRUE(agitator.AgitatedSysKla.IsValid());
  agitator.BladeRatio = 0.2;

  gas.HenryConstant = 0;
  RecomputeGassedDesign(c);
  EXPECT_FALSE(agitator.AgitatedSysRatePerVolume.IsValid());
  EXPECT_FALSE(agitator.AgitatedSysRate.IsValid());
  EXPECT_FALSE(agitator.AgitatedKlaPerHenry.IsValid());
  EXPECT_TRUE(agitator.AgitatedSysKla.IsValid());
  EXPECT_TRUE(agitator.AgitatedRefRate.IsValid());
  gas.HenryConstant = 2043.09;

  liquid.LiquidVolume = 0;
  RecomputeGassedDesign(c);
  EXPECT_FALSE(agitator.PowerPerVolume.IsValid());
  EXPECT_FALSE(agitator.DispersionIndex.IsValid());
  EXPECT_TRUE(agitator.UngassedPower.IsValid());
  EXPECT_TRUE(agitator.ImpellerTorque.IsValid());
  EXPECT_EQ(agitator.GassedLevelText.Get(), "Empty");  // no liquid, no gas held
}

TEST_F(GassedResultsTest, PageEightHoldsTheDerivedValues) {
  ScreenLibrary library;
  AddRequiredPages(library, GassedAgitatorPages());
  std::vector<std::uint8_t> record(345, 0);
  PageValues page(library.PageFields[kGassedAgitatorPage], record);

  // A design set by hand: D 24 in at 100 rpm, Np 5, Pg/P 0.5.
  agitator.ImpellerDiameter = 24;
  agitator.ImpellerSpeed = 100;
  agitator.PowerNumber = 5;
  agitator.UngassedPower = 2.0;
  agitator.GassedPowerRatio = 0.5;
  agitator.ShearRate = 46.0;
  vessel.CaseTitle.Set(std::string(75, 'T'));
  KeepReynoldsAndLevel(c);  // the recalculation's step that the page's heat transfer reads
  FillGassedAgitatorPage(c, page);

  EXPECT_EQ(page.GetString(1), std::string(67, 'T'));
  EXPECT_EQ(page.GetString(9), "  59.3");
  EXPECT_NEAR(page.GetReal(17), 0.6666667, 1e-6);  // 2 x 0.5 x 1000 / 1500
  EXPECT_NEAR(page.GetReal(18), 1.3333333, 1e-6);  // 2 x 1000 / 1500
  // 4.25 x 0.000666667^0.47 x 0.05^0.53
  EXPECT_NEAR(page.GetReal(19), 0.0279306, 1e-6);
  EXPECT_NEAR(page.GetReal(20), 1.0, 1e-12);
  EXPECT_NEAR(page.GetReal(23), 52.5208333, 1e-6);  // 1 HP x 63025 / 100 / 12
  EXPECT_NEAR(page.GetReal(24), 105.0416667, 1e-6);
  EXPECT_NEAR(page.GetReal(29), 20.0, 1e-9);  // 46 / 2.3
  // Re = 62.4/63.3 x 10.7 x 100 x 576 = 607557.2, kept in the block as well.
  EXPECT_NEAR(page.GetReal(30), 607557.16, 0.01);
  EXPECT_NEAR(agitator.ReynoldsNumber, 607557.16, 0.01);
  EXPECT_NEAR(page.GetReal(31), 6.9, 1e-9);
  // h0 = 0.85 Re^0.66 Pr^0.33 (24/72)^0.13 (72 / (L + 18))^0.56 x 0.35 / 6, L = 73.108 in.
  EXPECT_NEAR(page.GetReal(35), 467.791, 0.01);
  EXPECT_NEAR(page.GetReal(36), 1.65 * page.GetReal(35), 1e-6);
  // The film coefficient's level is kept as the liquid level, unrounded.
  EXPECT_NEAR(vessel.LiquidLevel, 73.10801, 1e-4);
  // Overall coefficients stay below their service sides (145.83, 297.92 and 1500).
  EXPECT_LT(page.GetReal(37), 145.83);
  EXPECT_LT(page.GetReal(38), 1500);
  EXPECT_LT(page.GetReal(39), 297.92);
  EXPECT_LT(page.GetReal(40), 1500);
}

}  // namespace
