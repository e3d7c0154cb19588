/*
 * Checks the density entry rule, the weighted and copied mixtures and the refusals, using numbers
 * worked out by hand. Each mixture test fills a zeroed LiquidBlock through the Liquid helper,
 * calls ComputeLiquidMixture and reads the result from the same block. No console or page is
 * involved, so a failure here points at the arithmetic or the checks and not at the menu.
 */
#include "gasmixer/liquid_mixture.h"

#include <gtest/gtest.h>

namespace {

// All six parameters have the same type, so swapped arguments would compile without a word; keep
// to the order volume, density, viscosity, heat capacity, conductivity, surface tension.
LiquidRecord Liquid(Real V, Real rho, Real mu, Real c, Real k, Real sigma) {
  LiquidRecord r;
  r.Volume = V;
  r.Density = rho;
  r.Viscosity = mu;
  r.HeatCapacity = c;
  r.Conductivity = k;
  r.SurfaceTension = sigma;
  return r;
}

TEST(DensityEntryTest, ThreeAndBelowIsASpecificGravity) {
  struct Case {
    double entry, density;
  };
  const Case kCases[] = {
      {1.0, 63.3},       // x 63.3
      {3.0, 189.9},      // the breakpoint is a specific gravity too
      {3.0001, 3.0001},  // taken as lb/ft3
      {0.0, 0.0},        // a specific gravity of 0 gives a density of 0
      {62.4, 62.4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entry);
    // Stored brings the entry to its stored form first, because the breakpoint is compared as
    // stored.
    EXPECT_NEAR(DensityFromEntry(Stored(c.entry)), c.density, 1e-9);
  }
}

TEST(LiquidMixtureTest, WeightedByVolumeAndMass) {
  LiquidBlock liquid{};
  // 100 gal of water and 100 gal of an oil of 50 lb/ft3, 100 cP, 0.5 Btu/lb F, 0.08, 30 dyn/cm.
  liquid.FirstLiquid = Liquid(100, 62.4, 1.0, 1.0, 0.36, 72.0);
  liquid.SecondLiquid = Liquid(100, 50.0, 100.0, 0.5, 0.08, 30.0);
  // An ASSERT, since the values below mean nothing when no mixture was made.
  ASSERT_TRUE(ComputeLiquidMixture(liquid));
  EXPECT_NEAR(liquid.LiquidVolume, 200.0, 1e-9);
  EXPECT_NEAR(liquid.MixtureDensity, 56.2, 1e-9);    // (6240 + 5000) / 200
  EXPECT_NEAR(liquid.MixtureViscosity, 10.0, 1e-9);  // exp(0.5 ln 1 + 0.5 ln 100)
  // (6240 x 1 + 5000 x 0.5) / 11240 = 0.7775801
  EXPECT_NEAR(liquid.MixtureHeatCapacity, 0.77758007, 1e-8);
  // (6240 x 0.36 + 5000 x 0.08) / 11240 = 0.2354448
  EXPECT_NEAR(liquid.MixtureConductivity, 0.23544484, 1e-8);
  EXPECT_NEAR(liquid.MixtureSurfaceTension, 51.0, 1e-9);  // (72 + 30) / 2
  // 0.77758007 x 10 x 2.42 / 0.23544484 = 79.92291
  EXPECT_NEAR(liquid.MixturePrandtl, 79.92291, 1e-4);
  EXPECT_TRUE(liquid.FluidEntered);
}

TEST(LiquidMixtureTest, SecondVolumeZeroCopiesTheFirstLiquid) {
  LiquidBlock liquid{};
  liquid.FirstLiquid = Liquid(500, 63.3, 2.0, 0.9, 0.3, 60.0);
  liquid.SecondLiquid = Liquid(0, 0, 0, 0, 0, 0);  // nothing of it is used, not even its 0 cP
  ASSERT_TRUE(ComputeLiquidMixture(liquid));
  // Copying does no arithmetic, so exact equality is expected here; only the Prandtl number below
  // needs a tolerance.
  EXPECT_EQ(Real{liquid.LiquidVolume}, Real{liquid.FirstLiquid.Volume});
  EXPECT_EQ(Real{liquid.MixtureViscosity}, Real{liquid.FirstLiquid.Viscosity});
  EXPECT_EQ(Real{liquid.MixtureSurfaceTension}, Real{liquid.FirstLiquid.SurfaceTension});
  EXPECT_NEAR(liquid.MixturePrandtl, 14.52, 1e-9);  // 0.9 x 2 x 2.42 / 0.3
}

TEST(LiquidMixtureTest, StartValuesRunTheWeightedFormulas) {
  LiquidBlock liquid{};
  liquid.FirstLiquid = Liquid(0.001, 63.3, 1.0, 1.0, 0.32, 73.0);
  // A second volume of 0.001 is not exactly 0, so the weighted branch runs and not the copy.
  liquid.SecondLiquid = Liquid(0.001, 0.001, 0.001, 0.001, 0.001, 0.001);
  ASSERT_TRUE(ComputeLiquidMixture(liquid));
  EXPECT_NEAR(liquid.LiquidVolume, 0.002, 1e-12);
  EXPECT_NEAR(liquid.MixtureViscosity, 0.0316228, 1e-7);     // sqrt(1 x 0.001)
  EXPECT_NEAR(liquid.MixtureSurfaceTension, 36.5005, 1e-9);  // (73 + 0.001) / 2
}

TEST(LiquidMixtureTest, NoMixtureLeavesTheLastOneAndSaysWhy) {
  struct Case {
    LiquidRecord first, second;
    const char* message;
  };
  // Some rows have two faults and so fix the order of the checks. With -150 and 100 gal the mass
  // is -9360 + 8720 = -640, also negative, yet the volume text is expected. The row with a density
  // of -62.4 has a good volume of 150 gal, and only its mass of -6240 + 3120 = -3120 is refused.
  const Case kCases[] = {
      {Liquid(100, 62.4, 0.0, 1, 0.3, 72), Liquid(100, 50, 10, 1, 0.3, 30),
       " No mixture: the first liquid's viscosity must be above 0 cP"},
      {Liquid(100, 62.4, 1.0, 1, 0.3, 72), Liquid(100, 50, -1, 1, 0.3, 30),
       " No mixture: the second liquid's viscosity must be above 0 cP"},
      {Liquid(-100, 62.4, 1.0, 1, 0.3, 72), Liquid(100, 50, 10, 1, 0.3, 30),
       " No mixture: the two volumes add up to 0 gal"},
      // 150 gal below zero and 100 gal at 87.2 lb/ft3 would be a batch of -50 gal.
      {Liquid(-150, 62.4, 1.0, 1, 0.3, 72), Liquid(100, 87.2, 1, 1, 0.3, 30),
       " No mixture: the two volumes add up to less than 0 gal"},
      {Liquid(100, -62.4, 1.0, 1, 0.3, 72), Liquid(50, 62.4, 1, 1, 0.3, 30),
       " No mixture: volume x density of the two liquids adds up to less than 0"},
      {Liquid(100, 0.0, 1.0, 1, 0.3, 72), Liquid(100, 0.0, 10, 1, 0.3, 30),
       " No mixture: volume x density of the two liquids adds up to 0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    LiquidBlock liquid{};
    // A good mixture comes first, so that "unchanged" is compared with real values and not with
    // zeros.
    liquid.FirstLiquid = Liquid(10, 63.3, 1.0, 1.0, 0.32, 73.0);
    liquid.SecondLiquid = Liquid(0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(ComputeLiquidMixture(liquid));
    LiquidBlock before = liquid;
    // The good mixture has just raised this flag; lowering it lets the last check show that a
    // refusal does not raise it.
    liquid.FluidEntered = false;
    liquid.FirstLiquid = c.first;
    liquid.SecondLiquid = c.second;
    EXPECT_EQ(LiquidMixtureProblem(liquid), c.message);
    EXPECT_FALSE(ComputeLiquidMixture(liquid));
    EXPECT_EQ(Real{liquid.LiquidVolume}, Real{before.LiquidVolume});
    EXPECT_EQ(Real{liquid.MixtureViscosity}, Real{before.MixtureViscosity});
    EXPECT_EQ(Real{liquid.MixturePrandtl}, Real{before.MixturePrandtl});
    EXPECT_FALSE(liquid.FluidEntered);
  }
}

}  // namespace
