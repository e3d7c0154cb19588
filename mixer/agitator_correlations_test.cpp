#include "mixer/agitator_correlations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

namespace {

void ExpectRelative(Real actual, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance * std::fabs(expected));
}

// A 60 in vessel (cross-section pi/4 x 5^2 = 19.635 ft2), 100 ft3 of shell, 50 gal heads 15 in
// deep, holding 1000 gal of a liquid of 62.4 lb/ft3.
VesselData Vessel() {
  VesselData vessel{};
  vessel.VesselDiameter = 60.0;
  vessel.StraightSide = 60.0;
  vessel.CrossSectionArea = 3.14159265358979 / 4 * 25.0;
  vessel.ShellVolume = 100.0;
  vessel.HeadVolume = 50.0;
  vessel.HeadDepth = 15.0;
  return vessel;
}

FluidData Fluid(Real viscosity) {
  FluidData fluid{};
  fluid.LiquidVolume = 1000.0;
  fluid.MixtureDensity = 62.4;
  fluid.MixtureViscosity = viscosity;
  return fluid;
}

AgitatorData Agitator(char type, Real D, Real N) {
  AgitatorData agitator{};
  agitator.ImpellerType = type;
  agitator.ImpellerDiameter = D;
  agitator.ImpellerSpeed = N;
  agitator.ImpellerCount = 1.0;
  agitator.BladeCount = 4;
  agitator.BladeRatio = 0.2;
  return agitator;
}

struct NpCase {
  double Re, Np;
  const char* branch;
};

template <std::size_t Count>
void ExpectPowerNumbers(const NpCase (&cases)[Count], Real (*np)(Real, CorrelationTrace*)) {
  for (const NpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Re = " << c.Re);
    CorrelationTrace trace;
    ExpectRelative(np(c.Re, &trace), c.Np);
    EXPECT_TRUE(trace.Took(c.branch)) << trace;
  }
}

TEST(PowerNumberTest, AxialTurbineWithBreakpointsInTheLowerInterval) {
  // w = 0.25, x = w/0.125 = 2
  const NpCase kCases[] = {
      {10.0, 7.0710678119, "type 1 Np: Re <= 10"},          // 50/10 x sqrt(2)
      {10.5, 8.7287152245, "type 1 Np: 10 < Re <= 100"},    // 56.56854 x 0.5 / sqrt(10.5)
      {100.0, 2.828427, "type 1 Np: 10 < Re <= 100"},       // 56.56854 x 0.5 / 10
      {600.0, 2.4684559637, "type 1 Np: 100 < Re <= 600"},  // 4.81135859 x 2^0.8 x 600^-0.191
      {600.5, 1.5029165288, "type 1 Np: Re > 600"},         // 1.3 x 1.25^0.65
  };
  ExpectPowerNumbers(
      kCases, [](Real Re, CorrelationTrace* t) { return AxialTurbinePowerNumber(Re, 0.25, t); });
}

TEST(PowerNumberTest, Propeller) {
  // pitch 1.0
  const NpCase kCases[] = {
      {10.0, 4.5, "type 2 Np: Re <= 10"},                     // 45/10
      {200.0, 0.9192388155, "type 2 Np: 10 < Re <= 200"},     // 13/sqrt(200)
      {1000.0, 0.3670966521, "type 2 Np: 200 < Re <= 1000"},  // (1/1.5)^1.5 x (5.515/31.62 + 0.5)
      {1000.5, 0.3102687008, "type 2 Np: Re > 1000"},         // 0.57 x (1/1.5)^1.5
  };
  ExpectPowerNumbers(kCases,
                     [](Real Re, CorrelationTrace* t) { return PropellerPowerNumber(Re, 1.0, t); });
}

TEST(PowerNumberTest, FlatAndDiskBladeTurbinesPartAbove2000) {
  // w = 0.25, x = w/0.2 = 1.25
  const NpCase kFlat[] = {
      {10.0, 7.9380413201, "type 3/4 Np: Re <= 10"},            // 71 x sqrt(1.25) / 10
      {100.0, 4.5200460743, "type 3/4 Np: 10 < Re <= 100"},     // 11.4 x 1.25^0.8 x 100^-0.2396
      {400.0, 4.375, "type 3/4 Np: 100 < Re <= 400"},           // 3.5 x 1.25
      {2000.0, 5.0739887452, "type 3/4 Np: 400 < Re <= 2000"},  // 2.2179 x 2000^0.0795 x 1.25
      {5000.0, 5.0, "type 3/4 Np: 2000 < Re <= 5000"},          // 4 x 1.25
      {5000.5, 5.0, "type 3/4 Np: Re > 5000"},
  };
  ExpectPowerNumbers(
      kFlat, [](Real Re, CorrelationTrace* t) { return TurbinePowerNumber('3', Re, 0.25, t); });
  const NpCase kDisk[] = {
      {2000.0, 5.0739887452, "type 3/4 Np: 400 < Re <= 2000"},   // the same as the flat blade
      {5000.0, 5.9427227422, "type 3/4 Np: 2000 < Re <= 5000"},  // 1.3661202 x 1.25 x 5000^0.146
      {5000.5, 6.25, "type 3/4 Np: Re > 5000"},                  // 5 x 1.25
  };
  ExpectPowerNumbers(
      kDisk, [](Real Re, CorrelationTrace* t) { return TurbinePowerNumber('4', Re, 0.25, t); });
}

TEST(PowerNumberTest, RetreatBladeAndAnchor) {
  const NpCase kRetreat[] = {
      {10.0, 5.0, "type 5 Np: Re <= 10"},                       // 50/10
      {100.0, 1.0122380413, "type 5 Np: 10 < Re <= 100"},       // 21.832446 x 100^-0.6669
      {400.0, 0.8337185742, "type 5 Np: 100 < Re <= 400"},      // 2.818063 x 400^-0.2033
      {10000.0, 0.6213154705, "type 5 Np: 400 < Re <= 10000"},  // 1.0399062 x 1e4^-0.0559
      {10000.5, 0.55, "type 5 Np: Re > 10000"},
  };
  ExpectPowerNumbers(kRetreat, RetreatBladePowerNumber);
  const NpCase kAnchor[] = {
      {10.0, 28.0, "type 6 Np: Re <= 10"},                      // 280/10
      {400.0, 1.7243324989, "type 6 Np: 10 < Re <= 400"},       // 204 x 400^-0.79668
      {30000.0, 0.4012630267, "type 6 Np: 400 < Re <= 30000"},  // 16.376 x 30000^-0.35978
      {30000.5, 0.4, "type 6 Np: Re > 30000"},
  };
  ExpectPowerNumbers(kAnchor, AnchorPowerNumber);
}

TEST(PumpingNumberTest, PitchedBladeAtQuarterDiameter) {
  // D/T = 0.25 makes b - c zero: Nq = 0.113177 ln 2000 - 0.0703 at the breakpoint, 0.88 above
  // 10000; then x w/0.2 x (B/4)^0.7.
  ExpectRelative(PitchedBladePumpingNumber(2000.0, 0.25, 0.2, 4), 0.7899473377);
  ExpectRelative(PitchedBladePumpingNumber(10000.5, 0.25, 0.2, 4), 0.88);
  ExpectRelative(PitchedBladePumpingNumber(10000.5, 0.25, 0.3, 6), 0.88 * 1.5 * 1.3282012399,
                 1e-7);  // 1.5^0.7 = 1.3282012
  CorrelationTrace trace;
  PitchedBladePumpingNumber(10000.0, 0.25, 0.2, 4, &trace);
  EXPECT_TRUE(trace.Took("type 1 Nq: 2000 < Re <= 10000"));
}

TEST(MixingFactorTest, EachIntervalAndTheFloorOfSix) {
  struct Case {
    double Re, f;
  };
  const Case kCases[] = {
      {300.0, 133.3333333333},  // 40000/300: the lower interval
      {300.5, 83.1946755408},   // 25000/300.5
      {10000.0, 7.3293},        // 732.93/100
      {90000.0, 6.0},           // 54.95/90000^0.2 = 5.612, raised to 6
      {200000.0, 6.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Re = " << c.Re);
    ExpectRelative(MixingFactor(c.Re), c.f);
  }
}

TEST(RecomputeAgitatorTest, AxialTurbineWholeCalculation) {
  // D 20 in at 100 rpm in water-like liquid of 1 cP, one impeller at E[1] = D/3.
  VesselData vessel = Vessel();
  FluidData fluid = Fluid(1.0);
  AgitatorData a = Agitator('1', 20.0, 100.0);
  a.ImpellerElevation[0] = 20.0 / 3;
  RecomputeAgitator(a, fluid, vessel);
  ExpectRelative(a.ReynoldsNumber, 421914.6919431);  // 62.4/63.3 x 10.7 x 100 x 400 / 1
  ExpectRelative(a.DiameterRatio, 0.3333333333);
  ExpectRelative(a.PumpingNumber, 0.7649271710);      // 0.4 (c - b) + 0.88 with b = ln(1/3)
  ExpectRelative(a.PumpingCapacity, 354.1329495460);  // (20/12)^3 x 100 x Nq, ft3/min
  ExpectRelative(a.BulkVelocity, 18.0358430182);      // Q / 19.635
  ExpectRelative(a.PowerNumber, 1.3);                 // 1.3 x (0.2/0.2)^0.65 x (4/4)^0.53
  ExpectRelative(a.AgitatorPower, 0.2692615286);      // 1.3 x 20^5 x 62.4/63.3 x 1e6 / 1.523e13
  // theta1 = 60 x 6 / (100 x (1/3)^2.3) = 45.05 s; five turnovers take longer:
  // 5 x 60 x (1000/7.48) / (18.03584 x 19.635) = 113.25 s.
  ExpectRelative(a.BlendTime, 113.2539401461);
  ExpectRelative(a.BottomPositionFactor, 1.1754975648);  // 1 / (0.77486 + 0.22753/3)
  ExpectRelative(a.PositionFactor, 1.1754975648);
  EXPECT_EQ(static_cast<Real>(a.ShearRate), 0);
  ExpectRelative(ShaftTorque(a), 169.7020783998);  // P x 63025 / 100
}

TEST(RecomputeAgitatorTest, BladeCountTermsOfTheAxialTurbine) {
  // Six blades, W/D 0.2, Re above 600: Np = 1.3 x (6/4)^0.53 = 1.6117
  VesselData vessel = Vessel();
  FluidData fluid = Fluid(1.0);
  AgitatorData a = Agitator('1', 20.0, 100.0);
  a.BladeCount = 6;
  a.ImpellerElevation[0] = 20.0;
  RecomputeAgitator(a, fluid, vessel);
  ExpectRelative(a.PowerNumber, 1.6116536630);
  ExpectRelative(a.BottomPositionFactor, 1.0);  // E[1] = D: no clearance correction
}

TEST(PositionFactorsTest, TurbineClearanceSpacingAndSubmergence) {
  // A 1 ft2 vessel without heads holding 37.4 gal: liquid depth 37.4/7.48 x 12 = 60 in.
  VesselData vessel{};
  vessel.CrossSectionArea = 1.0;
  FluidData fluid{};
  fluid.LiquidVolume = 37.4;
  AgitatorData a = Agitator('3', 20.0, 100.0);
  a.ImpellerCount = 2.0;
  a.ImpellerElevation[0] = 10.0;
  a.ImpellerElevation[1] = 30.0;
  PositionFactors(a, fluid, vessel);
  // lowest: c = 0.5, f1 = 0.5 / (0.139166 + 0.480188) = 0.807292; s = 2.5 held at 2, f2 = 1
  ExpectRelative(a.BottomPositionFactor, 0.8072924100);
  // upper: spacing 1 D, f1 = 0.6775653892; s = 1.5, f2 = 1.5 / (0.2843 + 1.26675) = 0.967083
  ExpectRelative(a.PositionFactor, (0.8072924100 + 0.6446490306) / 2);
  a.ImpellerType = '5';  // no position correction
  PositionFactors(a, fluid, vessel);
  EXPECT_EQ(static_cast<Real>(a.PositionFactor), 1);
}

TEST(RecomputeAgitatorTest, AnchorIsOneImpellerWithItsOwnFlow) {
  // D 57 in at 30 rpm, 5000 cP, H/D 1.2, three impellers asked for.
  VesselData vessel = Vessel();
  FluidData fluid = Fluid(5000.0);
  AgitatorData a = Agitator('6', 57.0, 30.0);
  a.ImpellerCount = 3.0;
  a.AnchorHeightRatio = 1.2;
  CorrelationTrace trace;
  RecomputeAgitator(a, fluid, vessel, &trace);
  EXPECT_EQ(static_cast<Real>(a.ImpellerCount), 1);
  ExpectRelative(a.ReynoldsNumber, 205.6201251185);  // 62.4/63.3 x 10.7 x 30 x 57^2 / 5000
  EXPECT_TRUE(trace.Took("type 6 Np: 10 < Re <= 400"));
  ExpectRelative(a.PowerNumber, 3.5159144248);  // 204 x Re^-0.79668 x 1.2
  ExpectRelative(a.AgitatorPower, 3.6970669471);
  // theta0 = 1000 / (30/60) = 2000 s; Vv = 100 + 100/7.48 ft3; Q = 3 Vv / 2000 x 60
  ExpectRelative(a.PumpingCapacity, 10.2032085561);
  ExpectRelative(a.BulkVelocity, 0.5196451447);
  ExpectRelative(a.BlendTime, 3333.3333333333);  // 2000 x 5/3
  ExpectRelative(a.ShearRate, 29.8451302091);    // 30 pi 57 / (3 x 60)
}

TEST(RecomputeAgitatorTest, RibbonHeldBelowTheWallUsesTheReynoldsNumberAsEntered) {
  VesselData vessel = Vessel();
  FluidData fluid = Fluid(5000.0);
  AgitatorData a = Agitator('7', 60.0, 30.0);  // D = T
  a.RibbonPitchRatio = 1.0;
  RecomputeAgitator(a, fluid, vessel);
  ExpectRelative(a.ImpellerDiameter, 57.0);          // 0.95 T
  ExpectRelative(a.ReynoldsNumber, 227.8339336493);  // with D = 60
  ExpectRelative(a.PowerNumber, 1.4922891957);       // 78 / (227.83 x 1 x sqrt(3/57))
  ExpectRelative(a.AgitatorPower, 1.5691772877);     // with D = 57
  ExpectRelative(a.BlendTime, 166.6666666667);       // theta0 = 0.1 x 500 / 0.5 = 100 s
  ExpectRelative(a.PumpingCapacity, 204.0641711230);
  ExpectRelative(a.ShearRate, 29.8451302091);
}

TEST(RecomputeAgitatorTest, TypeZeroComputesNothing) {
  VesselData vessel = Vessel();
  FluidData fluid = Fluid(1.0);
  AgitatorData a = Agitator('0', 20.0, 100.0);
  RecomputeAgitator(a, fluid, vessel);
  EXPECT_EQ(static_cast<Real>(a.ReynoldsNumber), 0);
  EXPECT_EQ(static_cast<Real>(a.AgitatorPower), 0);
}

TEST(ShaftLoadsTest, TorqueAndHydraulicMomentOfTheWorkedShaft) {
  // 3 HP at 125 rpm, D 30 in, one impeller 135 in below the top.
  AgitatorData a = Agitator('1', 30.0, 125.0);
  a.AgitatorPower = 3.0;
  a.ImpellerOverhang[0] = 135.0;
  ExpectRelative(ShaftTorque(a), 1512.6);             // 3 x 63025 / 125
  ExpectRelative(HydraulicBendingMoment(a), 2052.0);  // 3 x 19000 / (30 x 125) = 15.2 lbf
  // two impellers share the load: 7.6 lbf x (135 + 100)
  a.ImpellerCount = 2.0;
  a.ImpellerOverhang[1] = 100.0;
  ExpectRelative(HydraulicBendingMoment(a), 1786.0);
}

TEST(ImpellerLoopCountTest, NearestWholeNumberInsideTheArrays) {
  EXPECT_EQ(ImpellerLoopCount(2.4), 2);
  EXPECT_EQ(ImpellerLoopCount(2.5), 3);
  EXPECT_EQ(ImpellerLoopCount(0.001), 0);
  EXPECT_EQ(ImpellerLoopCount(-3.0), 0);
  EXPECT_EQ(ImpellerLoopCount(40.0), 10);
  EXPECT_EQ(ImpellerLoopCount(std::nanl("")), 0);
}

}  // namespace
