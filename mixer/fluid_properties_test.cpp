/*
 * Checks the density entry rule and the mixture calculation against figures worked by hand.
 * TwoPhases supplies a valid batch, and each mixture test changes just the fields its case needs
 * before calling ComputeMixture. Between them the tests cover a true mixture, a bulk phase alone
 * and phases that are refused.
 */
#include "mixer/fluid_properties.h"

#include <gtest/gtest.h>

#include "mixer/fluid_data.h"

namespace {

// The limit itself belongs to the specific gravities: 3.0 is multiplied and 3.01 is not. The
// tolerance is relative, so small and large densities are held to the same precision.
TEST(DensityFromEntryTest, SpecificGravityUpToThree) {
  struct Case {
    double entered, density;
  };
  const Case kCases[] = {
      {3.0, 187.2},  // 3.0 x 62.4: still a specific gravity
      {3.01, 3.01},  // lb/ft3 as entered
      {0.8, 49.92},  // 0.8 x 62.4
      {62.4, 62.4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "entered " << c.entered);
    EXPECT_NEAR(static_cast<double>(DensityFromEntry(Real48(c.entered))), c.density,
                1e-9 * c.density);
  }
}

// Equal volumes but unequal densities, so that weighting by volume and by mass give different
// answers: the heat capacity would be 0.75 by volume and is 0.7778 by mass.
FluidData TwoPhases() {
  FluidData fluid{};
  fluid.BulkVolume = 100.0;
  fluid.BulkDensity = 62.4;
  fluid.BulkViscosity = 1.0;
  fluid.BulkHeatCapacity = 1.0;
  fluid.BulkConductivity = 0.35;
  fluid.DisperseVolume = 100.0;
  fluid.DisperseDensity = 49.92;
  fluid.DisperseViscosity = 100.0;
  fluid.DisperseHeatCapacity = 0.5;
  fluid.DisperseConductivity = 0.09;
  return fluid;
}

TEST(ComputeMixtureTest, VolumeLogarithmicAndMassWeightedRules) {
  FluidData fluid = TwoPhases();
  ASSERT_TRUE(ComputeMixture(fluid));
  EXPECT_TRUE(fluid.FluidEntered);
  EXPECT_NEAR(static_cast<double>(fluid.LiquidVolume), 200.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.MixtureDensity), 56.16, 1e-9);   // (6240 + 4992) / 200
  EXPECT_NEAR(static_cast<double>(fluid.MixtureViscosity), 10.0, 1e-9);  // exp(ln 100 / 2)
  // masses 6240 and 4992 lb: (6240 x 1 + 4992 x 0.5) / 11232 and (6240 x 0.35 + 4992 x 0.09)
  EXPECT_NEAR(static_cast<double>(fluid.MixtureHeatCapacity), 0.7777777778, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.MixtureConductivity), 0.2344444444, 1e-9);
}

TEST(ComputeMixtureTest, NoDispersePhaseIsTheBulkWhateverTheDisperseFieldsHold) {
  FluidData fluid = TwoPhases();
  // With any other volume the viscosity of -5 would be refused, so success here shows that the
  // disperse fields are not looked at.
  fluid.DisperseVolume = 0.0;
  fluid.DisperseViscosity = -5.0;
  ASSERT_TRUE(ComputeMixture(fluid));
  EXPECT_EQ(static_cast<Real>(fluid.LiquidVolume), 100.0);
  // 62.4 has no exact binary form. Passing the expected value through Real48 rounds it the same
  // way as the stored one, which allows an exact comparison.
  EXPECT_EQ(static_cast<Real>(fluid.MixtureDensity), static_cast<Real>(Real48(62.4)));
  EXPECT_EQ(static_cast<Real>(fluid.MixtureViscosity), 1.0);
  EXPECT_EQ(static_cast<Real>(fluid.MixtureConductivity), static_cast<Real>(Real48(0.35)));
}

TEST(ComputeMixtureTest, PhasesWithoutAMixtureKeepTheLastOne) {
  struct Case {
    const char* what;
    double bulkVolume, disperseViscosity, bulkViscosity;
  };
  const Case kCases[] = {
      {"disperse viscosity 0", 100.0, 0.0, 1.0},
      {"disperse viscosity negative", 100.0, -1.0, 1.0},
      {"bulk viscosity 0 beside a disperse phase", 100.0, 100.0, 0.0},
      {"volumes add up to 0", -100.0, 100.0, 1.0},
      {"150 gal below zero and 100 gal: a batch of -50 gal", -150.0, 100.0, 1.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    FluidData fluid = TwoPhases();
    // The valid phases first leave a mixture of 200 gal at 10 cP, the values that must survive the
    // refusal below.
    ASSERT_TRUE(ComputeMixture(fluid));
    fluid.FluidEntered = false;  // as after N)ew, with the earlier mixture still held
    fluid.BulkVolume = c.bulkVolume;
    fluid.DisperseViscosity = c.disperseViscosity;
    fluid.BulkViscosity = c.bulkViscosity;
    // Both functions are asked, so that the reason given and the refusal stay in step.
    EXPECT_FALSE(MixtureProblem(fluid).empty());
    EXPECT_FALSE(ComputeMixture(fluid));
    EXPECT_FALSE(fluid.FluidEntered);
    EXPECT_NEAR(static_cast<double>(fluid.MixtureViscosity), 10.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(fluid.LiquidVolume), 200.0, 1e-9);
  }
}

}  // namespace
