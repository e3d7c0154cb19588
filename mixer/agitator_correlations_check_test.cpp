// Whole calculations of the impeller types the other agitator tests leave out, checked against
// hand calculations: the turbines with their blade-count terms, the propeller with the blend
// time of its mixing factor, the retreat blade, and the pitched-blade pumping number away from
// D/T = 0.25, where the a (ln r - ln 0.25) term counts.

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

namespace {

void ExpectRelative(Real actual, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance * std::fabs(expected));
}

// T 60 in (A = pi/4 x 25 = 19.634954 ft2), heads of 50 gal and 15 in, 1000 gal of 62.4 lb/ft3:
// L = 950 / 7.48 x 12 / 19.634954 = 77.61995 in, liquid depth Z = 92.61995 in.
struct Batch {
  VesselData Vessel{};
  FluidData Fluid{};
  explicit Batch(Real viscosity) {
    Vessel.VesselDiameter = 60.0;
    Vessel.StraightSide = 60.0;
    Vessel.CrossSectionArea = 19.634954084936208;
    Vessel.ShellVolume = 100.0;
    Vessel.HeadVolume = 50.0;
    Vessel.HeadDepth = 15.0;
    Fluid.LiquidVolume = 1000.0;
    Fluid.MixtureDensity = 62.4;
    Fluid.MixtureViscosity = viscosity;
  }
};

// D 20 in at 100 rpm, one impeller at D/3 above the bottom.
AgitatorData Impeller(char type, int blades, Real ratio) {
  AgitatorData a{};
  a.ImpellerType = type;
  a.ImpellerDiameter = 20.0;
  a.ImpellerSpeed = 100.0;
  a.ImpellerCount = 1.0;
  a.BladeCount = static_cast<std::int16_t>(blades);
  a.BladeRatio = ratio;
  a.ImpellerElevation[0] = 20.0 / 3;
  return a;
}

TEST(TurbineCheckTest, FlatBladeWithFourBladesAboveRe5000) {
  Batch b(1.0);
  AgitatorData a = Impeller('3', 4, 0.25);
  RecomputeAgitator(a, b.Fluid, b.Vessel);
  ExpectRelative(a.ReynoldsNumber, 421914.691943128);  // 62.4/63.3 x 10.7 x 100 x 400 / 1
  // 6 x (4/6)^0.7 x 0.25 x (1/3)^0.3
  ExpectRelative(a.PumpingNumber, 0.8122523964);
  ExpectRelative(a.PumpingCapacity, 376.0427760908);  // (20/12)^3 x 100 x Nq
  ExpectRelative(a.BulkVelocity, 9.5758506606);       // Q / (2 A): a radial impeller
  ExpectRelative(a.ShearRate, 46.5097600350);         // (100/60) x 9.7 x (1/3)^0.3 / 0.25
  ExpectRelative(a.PowerNumber, 3.6149059040);        // 4 x 1.25 x (4/6)^0.8
  ExpectRelative(a.AgitatorPower, 0.7487346842);      // Np x 20^5 x 62.4/63.3 x 1e6 / 1.523e13
  // theta1 = 60 x 6 / (100 x (1/3)^2.5) = 56.12 s; five turnovers 300 x (1000/7.48) / (v A)
  ExpectRelative(a.BlendTime, 213.3105828469);
  // c = 1/3: f1 = (1/3) / (0.139166138 + 0.9603762609/3) = 0.725755; s = 73.95/20 held at 2,
  // f2 = 2 / (0.2843007073 + 1.6890058374) at or above 1 so 1
  ExpectRelative(a.BottomPositionFactor, 0.7257554103);
  ExpectRelative(a.PositionFactor, 0.7257554103);
}

TEST(TurbineCheckTest, DiskBladeBetweenRe2000And5000) {
  Batch b(100.0);  // Re = 4219.1469
  AgitatorData a = Impeller('4', 4, 0.25);
  RecomputeAgitator(a, b.Fluid, b.Vessel);
  ExpectRelative(a.ReynoldsNumber, 4219.1469194313);
  // 1.3661202 x 1.25 x 4219.15^0.1464155 x (4/6)^0.8
  ExpectRelative(a.PowerNumber, 4.1909743067);
  ExpectRelative(a.AgitatorPower, 0.8680524217);
  // theta1 = 60 x 732.93/sqrt(Re) / (100 x (1/3)^2.5) = 105.54 s, below the turnovers
  ExpectRelative(a.BlendTime, 213.3105828469);
}

TEST(PropellerCheckTest, PumpingFromThePitchAndBlendFromTheMixingFactor) {
  Batch b(1000.0);  // Re = 421.9147: 200 < Re <= 1000 for Np, 300 < Re <= 1000 for f
  AgitatorData a = Impeller('2', 0, 1.5);
  RecomputeAgitator(a, b.Fluid, b.Vessel);
  ExpectRelative(a.PowerNumber, 0.7684931391);  // (1.5/1.5)^1.5 x (5.515/sqrt(Re) + 0.5)
  ExpectRelative(a.AgitatorPower, 0.1591735672);
  ExpectRelative(a.PumpingNumber, 0.84);  // 0.56 x 1.5
  ExpectRelative(a.PumpingCapacity, 388.8888888889);
  ExpectRelative(a.BulkVelocity, 19.8059484737);  // Q / A: an axial impeller
  EXPECT_EQ(static_cast<Real>(a.ShearRate), 0);
  // f = 25000 / 421.9147 = 59.2537; theta1 = 60 f / (100 x (1/3)^2.05) = 338.04 s is longer
  // than the five turnovers (103.13 s)
  ExpectRelative(a.BlendTime, 338.0377345888);
}

TEST(RetreatBladeCheckTest, TwoImpellersAndTheShearRateLeftAlone) {
  Batch b(1.0);
  AgitatorData a = Impeller('5', 0, 0.0);
  a.ImpellerCount = 2.0;
  a.ShearRate = 7.0;  // not computed for this type
  RecomputeAgitator(a, b.Fluid, b.Vessel);
  ExpectRelative(a.PowerNumber, 0.55);
  ExpectRelative(a.AgitatorPower, 0.2278366780);  // two impellers: n = 2 in the power
  ExpectRelative(a.PumpingNumber, 0.29);
  ExpectRelative(a.PumpingCapacity, 134.2592592593);
  ExpectRelative(a.BulkVelocity, 3.4188839627);  // Q / (2 A)
  // theta1 = 60 x 6 / (100 x (1/3)^2.5 x 2) = 28.06 s; turnovers 300 x 133.69 / (2 v A)
  ExpectRelative(a.BlendTime, 298.7276415268);
  ExpectRelative(a.ShearRate, 7.0);
}

TEST(PumpingNumberCheckTest, PitchedBladeAwayFromAQuarterDiameter) {
  // r = D/T = 0.4: a = 0.09148 - 0.05208 ln Re, a (ln 0.4 - ln 0.25) adds to the fits.
  struct Case {
    double Re, w;
    int B;
    double Nq;
  };
  const Case kCases[] = {
      {1000.0, 0.2, 4, 0.5854083750},  // a (b - c) + 0.113177 ln 1000 - 0.0703
      {5000.0, 0.2, 4, 0.6653876461},  // 0.05053 ln 5000 + 0.4005 + a (b - c)
      {5000.0, 0.3, 3, 0.8160351701},  // the same x 0.3/0.2 x (3/4)^0.7
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Re " << c.Re << " w " << c.w << " B " << c.B);
    ExpectRelative(PitchedBladePumpingNumber(c.Re, 0.4, c.w, c.B), c.Nq);
  }
}

}  // namespace
