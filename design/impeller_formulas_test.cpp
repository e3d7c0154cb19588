#include "design/impeller_formulas.h"

#include <gtest/gtest.h>

#include "design/mixture.h"

namespace {

TEST(ImpellerFormulasTest, SharedFormulasGiveTheHandFigures) {
  // Water at 63.3 lb/ft3 and 1 cP, 100 rpm, 30 in: 10.7 x 100 x 900 = 963000.
  EXPECT_NEAR(ReynoldsOf(100, 30, 63.3, 1.0), 963000.0, 1e-6);
  // Np 1 at 100 rpm and 30 in: 1e6 x 24.3e6 / 1.523e13 = 1.595535 HP, in either product order.
  EXPECT_NEAR(ImpellerPowerOf(1.0, 100, 30, 63.3), 1.5955351, 1e-6);
  EXPECT_NEAR(ImpellersPowerOf(1.0, 30, 2.0, 63.3, 100), 2 * 1.5955351, 2e-6);
  // 3 HP at 125 rpm: 1512.60 in lbf, 126.05 ft lbf.
  EXPECT_NEAR(TorqueInLbfOf(3.0, 125), 1512.6, 1e-9);
  EXPECT_NEAR(TorqueOf(3.0, 125), 126.05, 1e-9);
  // 30 in at 100 rpm: 2.5 ft x 100 x pi.
  EXPECT_NEAR(TipSpeedOf(kMixerConstants, 30, 100), 785.398163, 1e-6);
  EXPECT_NEAR(TipSpeedOf(kGasConstants, 30, 100), 785.398163, 1e-6);
  // A 12 in impeller turns over 1 ft3 a revolution times Nq.
  EXPECT_NEAR(PumpingCapacityOf(0.79, 12, 100), 79.0, 1e-9);
  EXPECT_NEAR(PumpingCapacityByPowerOf(0.79, 12, 100), 79.0, 1e-6);
  // (100/60) x 9.7 x 0.5^0.3 / 0.2 = 65.65 1/s; the wall gap of 30 in in 36 in at 60 rpm:
  // 60 pi 30 / (6 x 60) = 15.708 1/s.
  EXPECT_NEAR(TurbineShearRateOf(100, 18, 36, 0.2), 100.0 / 60 * 9.7 * 0.812252396 / 0.2, 1e-5);
  EXPECT_NEAR(WallGapShearRateOf(kMixerConstants, 60, 30, 36), 15.7079633, 1e-6);
}

TEST(ImpellerFormulasTest, BulkVelocityByFlowPattern) {
  struct Case {
    char type;
    Real expected;
  };
  const Case kCases[] = {{'1', 5.0}, {'2', 5.0}, {'3', 2.5}, {'4', 2.5},
                         {'5', 2.5}, {'6', 7.0}, {'7', 7.0}, {'0', 7.0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    Real48 v = 7.0;  // a type without a flow pattern keeps its velocity
    BulkVelocityOf(v, c.type, 100.0, 20.0);
    EXPECT_EQ(Real(v), c.expected);
  }
}

// Each program's constants, pinned with its own figures.
TEST(ImpellerFormulasTest, EachProgramKeepsItsConstants) {
  struct Case {
    const char* program;
    const ImpellerConstants& k;
    Real entryWater, axialTurbulent, propellerTurbulent, propellerNq;
  };
  const Case kCases[] = {{"mixer", kMixerConstants, 62.4, 1.3, 0.57, 0.56},
                         {"gas mixer", kGasConstants, 63.3, 1.29, 0.5, 0.55}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    EXPECT_NEAR(EnteredDensity(c.k, 1.0), c.entryWater, 1e-12);
    EXPECT_NEAR(EnteredDensity(c.k, 3.0), 3 * c.entryWater, 1e-9);  // 3.0 is still a gravity
    EXPECT_EQ(EnteredDensity(c.k, 3.01), Real(3.01));               // above it lb/ft3
    // Above Re 600, w = 0.2: the factor itself; above Re 1000 at pitch 1.5 likewise.
    PiecewiseValue axial = AxialTurbinePowerNumber(c.k, 5000, 0.2);
    EXPECT_EQ(axial.Interval, 3);
    EXPECT_NEAR(axial.Value, c.axialTurbulent, 1e-12);
    PiecewiseValue propeller = PropellerPowerNumber(c.k, 5000, 1.5);
    EXPECT_EQ(propeller.Interval, 3);
    EXPECT_NEAR(propeller.Value, c.propellerTurbulent, 1e-12);
    EXPECT_NEAR(PropellerPumpingNumber(c.k, 1.0), c.propellerNq, 1e-15);
  }
  EXPECT_NE(kMixerConstants.Pi, kGasConstants.Pi);  // the same pi at two precisions
}

TEST(ImpellerFormulasTest, AxialTurbinePumpingNumberAtTheQuarterRatio) {
  // At D/T = 0.25, w = 0.2 and four blades: 0.113177 ln 2000 - 0.0703 = 0.7899473 at Re 2000,
  // 0.88 above Re 10000; both forms of the ratio term agree to rounding.
  for (const ImpellerConstants* k : {&kMixerConstants, &kGasConstants}) {
    PiecewiseValue laminar = AxialTurbinePumpingBase(*k, 2000, 0.25);
    EXPECT_EQ(laminar.Interval, 0);
    EXPECT_NEAR(AxialTurbinePumpingNumber(laminar.Value, 0.2, 4), 0.7899473, 1e-6);
    PiecewiseValue turbulent = AxialTurbinePumpingBase(*k, 20000, 0.25);
    EXPECT_EQ(turbulent.Interval, 2);
    EXPECT_NEAR(AxialTurbinePumpingNumber(turbulent.Value, 0.2, 4), 0.88, 1e-12);
    EXPECT_EQ(AxialTurbinePumpingBase(*k, 2000.5, 0.25).Interval, 1);
  }
  // Six blades: (6/4)^0.7 = exp(0.7 x 0.4054651) = 1.3282012.
  EXPECT_NEAR(AxialTurbinePumpingNumber(1.0, 0.2, 6), 1.3282012, 1e-6);
}

TEST(MixtureTest, WeightsEachPropertyByItsRule) {
  // 100 gal of water and 100 gal of an oil: by volume 56.2 lb/ft3, viscosity sqrt(1 x 100),
  // by mass (6240 x 1 + 5000 x 0.5) / 11240 and (6240 x 0.35 + 5000 x 0.1) / 11240.
  MixtureMember m = MixtureOf({100, 62.4, 1.0, 1.0, 0.35}, {100, 50.0, 100.0, 0.5, 0.1});
  EXPECT_EQ(m.Volume, 200.0);
  EXPECT_NEAR(m.Density, 56.2, 1e-12);
  EXPECT_NEAR(m.Viscosity, 10.0, 1e-12);
  EXPECT_NEAR(m.HeatCapacity, 0.7775801, 1e-7);
  EXPECT_NEAR(m.Conductivity, 0.2387900, 1e-7);
  EXPECT_NEAR(VolumeWeighted(72, 100, 30, 100, 200), 51.0, 1e-12);
}

TEST(MixtureTest, RefusesABatchWithoutPositiveVolumeOrMass) {
  struct Case {
    const char* what;
    MixtureMember first, second;
    MixtureFaults expected;
  };
  const Case kCases[] = {
      {"150 gal below zero plus 100 gal",
       {-150, 62.4, 1, 1, 0.35},
       {100, 87.2, 1, 1, 0.35},
       {.Volume = true, .Mass = true}},
      {"volumes adding up to 0",
       {-100, 62.4, 1, 1, 0.35},
       {100, 62.4, 1, 1, 0.35},
       {.Volume = true, .Mass = true}},
      {"a negative mass in a positive volume",
       {100, -62.4, 1, 1, 0.35},
       {50, 62.4, 1, 1, 0.35},
       {.Mass = true}},
      {"no viscosity",
       {100, 62.4, 0, 1, 0.35},
       {100, 62.4, -1, 1, 0.35},
       {.FirstViscosity = true, .SecondViscosity = true}},
      {"a sound batch", {100, 62.4, 1, 1, 0.35}, {1, 87.2, 5, 1, 0.35}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    MixtureFaults f = MixtureFaultsOf(c.first, c.second);
    EXPECT_EQ(f.FirstViscosity, c.expected.FirstViscosity);
    EXPECT_EQ(f.SecondViscosity, c.expected.SecondViscosity);
    EXPECT_EQ(f.Volume, c.expected.Volume);
    EXPECT_EQ(f.Mass, c.expected.Mass);
    EXPECT_EQ(f.Any(), c.expected.Any());
  }
}

}  // namespace
