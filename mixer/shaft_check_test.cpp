// The shaft of two impellers checked against a hand calculation: the hydraulic load shared by
// the impellers, the upper one counted by the cube of its lever arm on the overhung shaft and
// by its elevation on the shaft with a steady bearing.

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/agitator_data.h"
#include "mixer/shaft.h"

namespace {

void ExpectRelative(Real actual, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance * std::fabs(expected));
}

// 3 HP at 125 rpm, D 30 in, 4 blades at 0.2, impellers 25 and 80 in above the bottom of a
// vessel 160 in high: overhangs 135 and 80 in, bearing span 16 in.
TEST(ShaftCheckTest, TwoImpellers) {
  AgitatorData a{};
  a.ImpellerType = '1';
  a.AgitatorPower = 3.0;
  a.ImpellerSpeed = 125.0;
  a.ImpellerDiameter = 30.0;
  a.ImpellerCount = 2.0;
  a.BladeCount = 4;
  a.BladeRatio = 0.2;
  a.VesselOverallHeight = 160.0;
  a.ImpellerElevation[0] = 25.0;
  a.ImpellerElevation[1] = 80.0;
  a.ImpellerOverhang[0] = 135.0;
  a.ImpellerOverhang[1] = 80.0;
  ShaftDesign shaft = ComputeShaft(a);
  ExpectRelative(shaft.Torque, 1512.6);
  ExpectRelative(shaft.BendingMoment, 1634.0);  // 3 x 19000 / (2 x 30 x 125) = 7.6 lbf x 215
  // (16 sqrt(1512.6^2 + 1634^2) / 18849.556)^0.3333 and (16 (1634 + sqrt(...)) / 31415.93)^0.3333
  ExpectRelative(shaft.ShearDiameter, 1.2363656016, 1e-7);
  ExpectRelative(shaft.TensionDiameter, 1.2527562910, 1e-7);
  // Each impeller carries half the power: blades sqrt(0.35 x 27000 x 1.5 / 125) = 10.64894 lb.
  // Overhung: We = W (1 + (80/135)^3) + 0.22226768 (d/2)^2 x 135; critical speeds 81.37,
  // 114.27, 154.13, 185.55 rpm; 125 <= 0.7 x 185.55 = 129.88 first at 3 in.
  EXPECT_EQ(shaft.TopIndex, 4);
  ExpectRelative(shaft.TopDiameter, 3.0);
  ExpectRelative(shaft.TopImpellerWeight, 50.6489436096);
  ExpectRelative(shaft.TopEquivalentWeight, 128.7027134593);
  ExpectRelative(shaft.TopCriticalSpeed, 185.5487962667, 1e-8);
  // Steady bearing at 1.5 in: sum of 8.895 W r^2 (1 - r)^2 (r + 3) over r = 25/160, 80/160;
  // 1580000 x 2.25 / (160 sqrt(160) (We + 0.5 x 0.22226768 x 2.25 x 160)^(1/4))
  EXPECT_EQ(shaft.SteadyIndex, 1);
  ExpectRelative(shaft.SteadyImpellerWeight, 20.6489436096);
  ExpectRelative(shaft.SteadyEquivalentWeight, 50.2542032078);
  ExpectRelative(shaft.SteadyCriticalSpeed, 569.8793616821, 1e-8);
}

}  // namespace
