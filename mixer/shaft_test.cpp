#include "mixer/shaft.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/agitator_data.h"

namespace {

void ExpectRelative(Real actual, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance * std::fabs(expected));
}

// The worked shaft: 3 HP at 125 rpm, D 30 in, one impeller 25 in above the bottom of a
// vessel 160 in high (overhang 135 in, bearing span 16 in), 4 blades at W/D 0.2.
AgitatorData WorkedAgitator() {
  AgitatorData a{};
  a.ImpellerType = '1';
  a.AgitatorPower = 3.0;
  a.ImpellerSpeed = 125.0;
  a.ImpellerDiameter = 30.0;
  a.ImpellerCount = 1.0;
  a.BladeCount = 4;
  a.BladeRatio = 0.2;
  a.VesselOverallHeight = 160.0;
  a.ImpellerElevation[0] = 25.0;
  a.ImpellerOverhang[0] = 135.0;
  return a;
}

TEST(ShaftTest, WorkedExample) {
  AgitatorData a = WorkedAgitator();
  ShaftDesign shaft = ComputeShaft(a);
  ExpectRelative(shaft.Torque, 1512.6);         // 3 x 63025 / 125
  ExpectRelative(shaft.BendingMoment, 2052.0);  // 15.2 lbf x 135 in
  ExpectRelative(shaft.ShearDiameter, 1.2933988, 1e-7);
  ExpectRelative(shaft.TensionDiameter, 1.3282186, 1e-7);
  EXPECT_EQ(FirstStockSize(shaft.ShearDiameter, shaft.TensionDiameter), 1);  // 1.5 in
  // Blades: sqrt(0.35 x 27000 x 3 / 125) = 15.0599 lb on every hub.
  struct Case {
    int i;
    double criticalSpeed;
  };
  const Case kTop[] = {{1, 81.2617971}, {2, 115.9824725}, {3, 156.7720078}, {4, 190.1311897}};
  for (const Case& c : kTop) {
    SCOPED_TRACE(testing::Message() << "size " << c.i);
    ExpectRelative(TopSupportedCriticalSpeed(a, c.i), c.criticalSpeed, 1e-8);
  }
  EXPECT_EQ(shaft.TopIndex, 4);  // 125 <= 0.7 x 190.13 = 133.09; 0.7 x 156.77 = 109.74 is not
  ExpectRelative(shaft.TopDiameter, 3.0);
  ExpectRelative(shaft.TopImpellerWeight, 55.0598804776);     // 40 + 15.0599
  ExpectRelative(shaft.TopEquivalentWeight, 122.5736882776);  // + 0.22226768 x 1.5^2 x 135
  ExpectRelative(shaft.TopCriticalSpeed, 190.1311897, 1e-8);
  EXPECT_EQ(shaft.SteadyIndex, 1);
  ExpectRelative(shaft.SteadyDiameter, 1.5);
  ExpectRelative(shaft.SteadyImpellerWeight, 25.0598804776);
  // 8.895 x 25.06 x r^2 (1 - r)^2 (r + 3), r = 25/160
  ExpectRelative(shaft.SteadyEquivalentWeight, 12.2282403659);
  ExpectRelative(shaft.SteadyCriticalSpeed, 653.3806582, 1e-8);
}

TEST(ShaftTest, StrengthPickIsStrict) {
  EXPECT_EQ(FirstStockSize(2.0, 1.9), 3);  // 2.0 in exactly: 2.5 in
  EXPECT_EQ(FirstStockSize(1.9, 2.0), 3);
  EXPECT_EQ(FirstStockSize(1.99, 1.0), 2);
  EXPECT_EQ(FirstStockSize(8.5, 9.0), kNoStockSize);  // nothing above 9 in
}

TEST(ShaftTest, ExactlySeventyPercentOfTheCriticalSpeedIsAccepted) {
  // Without power the impeller is its hub alone, and the critical speed does not depend on the
  // operating speed: 1.5 in, We = 10 + 0.22226768 x 0.75^2 x 135 = 26.8797 lb.
  AgitatorData a = WorkedAgitator();
  a.AgitatorPower = 0.0;
  Real critical = TopSupportedCriticalSpeed(a, 1);
  ExpectRelative(critical, 388000.0 * 2.25 / (135.0 * std::sqrt(26.87845195) * std::sqrt(151.0)),
                 1e-7);
  Real48 limit = Real48(Stored(0.7) * critical);
  a.ImpellerSpeed = limit;
  EXPECT_EQ(TopSupportedSize(a, 1), 1);
  Real48 above = limit;
  ++above.Bytes[1];  // the next stored real up
  a.ImpellerSpeed = above;
  EXPECT_EQ(TopSupportedSize(a, 1), 2);
}

TEST(ShaftTest, UpperImpellersCountByTheCubeOfTheirLeverArm) {
  AgitatorData a = WorkedAgitator();
  a.ImpellerCount = 2.0;
  a.ImpellerOverhang[1] = 67.5;  // half the lever arm: an eighth of the weight
  // hub 10 + sqrt(0.35 x 27000 x 1.5 / 125) = 10.6489 lb; 10.6489 x 1.125 + 0.22226768 x
  // 0.5625 x 135
  ExpectRelative(ImpellerWeight(a, 1), 20.6489436096);
  ExpectRelative(TopSupportedEquivalentWeight(a, 1), 20.6489436096 * 1.125 + 16.87845195);
}

TEST(ShaftTest, MissingBladeDataTakenAsFourBladesAtTwoTenthsAndStored) {
  AgitatorData a = WorkedAgitator();
  a.BladeCount = 0;
  a.BladeRatio = 0.0;
  ExpectRelative(ImpellerWeight(a, 1), 25.0598804776);
  EXPECT_EQ(a.BladeCount, 4);
  ExpectRelative(a.BladeRatio, 0.2);
}

TEST(ShaftTest, NoStockSizeLargeEnoughLeavesTheShaftWithoutValues) {
  // 800 HP at 30 rpm: the strength diameters alone pass 9 in.
  AgitatorData a = WorkedAgitator();
  a.AgitatorPower = 800.0;
  a.ImpellerSpeed = 30.0;
  ShaftDesign shaft = ComputeShaft(a);
  EXPECT_GT(static_cast<Real>(shaft.TensionDiameter), 9.0);
  EXPECT_EQ(shaft.TopIndex, kNoStockSize);
  EXPECT_EQ(shaft.SteadyIndex, kNoStockSize);
  EXPECT_FALSE(shaft.TopDiameter.IsValid());
  EXPECT_FALSE(shaft.SteadyCriticalSpeed.IsValid());

  // Strong enough, but too fast for any overhung size: the steady bearing still has one.
  a = WorkedAgitator();
  a.ImpellerSpeed = 900.0;
  a.AgitatorPower = 1.0;
  shaft = ComputeShaft(a);
  EXPECT_EQ(shaft.TopIndex, kNoStockSize);
  EXPECT_FALSE(shaft.TopCriticalSpeed.IsValid());
  EXPECT_FALSE(shaft.TopEquivalentWeight.IsValid());
  EXPECT_NE(shaft.SteadyIndex, kNoStockSize);
  EXPECT_TRUE(shaft.SteadyCriticalSpeed.IsValid());
}

}  // namespace
