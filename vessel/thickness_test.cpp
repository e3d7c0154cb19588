#include "vessel/thickness.h"

#include <gtest/gtest.h>

#include "vessel/head_geometry.h"
#include "vessel/vessel_data.h"

namespace {

// The worked example: S 17500 psi, E 0.85, CA 0.125 in, P 150 psi, D 61 in, H 59 in.
VesselData Example(char head = '3') {
  VesselData v{};
  v.VesselDiameter = 61;
  v.StraightSide = 59;
  v.AllowableStress = 17500;
  v.JointEfficiency = 0.85;
  v.CorrosionAllowance = 0.125;
  v.DesignPressure = 150;
  v.PlateDensity = 0.283;
  SetHeadType(v, head);
  return v;
}

Real Shell(const VesselData& v, Real P) {
  return ShellThickness(v, v.AllowableStress, v.JointEfficiency, v.CorrosionAllowance, P);
}

TEST(ThicknessTest, WorkedExample) {
  VesselData v = Example();
  Real S = v.AllowableStress, E = v.JointEfficiency, CA = v.CorrosionAllowance;
  // 150 x 30.5 / (14875 - 90) + 0.125
  EXPECT_NEAR(ShellThickness(v, S, E, CA, 150), 0.434435, 1e-6);
  struct Case {
    char code;
    double t;
  };
  const Case kHeads[] = {
      {'1', 0.25},      // flat: the minimum, whatever the pressure
      {'2', 0.671669},  // (0.434435 - 0.125) x 10.6 / 6 + 0.125
      {'3', 0.432873},  // 150 x 61 / (2 (14875 - 15)) + 0.125
      {'4', 0.278937},  // 150 x 30.5 / (2 (14875 - 15)) + 0.125
  };
  for (const Case& c : kHeads)
    EXPECT_NEAR(RequiredHeadThickness(v, c.code, S, E, CA, 150), c.t, 1e-6) << c.code;
}

TEST(ThicknessTest, ThickWallTakesOverAbove0385SE) {
  VesselData v = Example();
  // 0.385 x 14875 = 5726.875 psi is still thin wall:
  // 5726.875 x 30.5 / (14875 - 3436.125) + 0.125 = 15.394831 (thick would give 15.395659)
  EXPECT_NEAR(Shell(v, 5726.875), 15.394831, 1e-5);
  // 5727: thick, R (sqrt(20602 / 9148) - 1) + CA = 15.396111 (thin would give 15.395264)
  EXPECT_NEAR(Shell(v, 5727), 15.396111, 1e-5);
}

TEST(ThicknessTest, MinimumOfAQuarterInch) {
  VesselData v = Example('2');
  EXPECT_EQ(Shell(v, 0), 0.25);  // CA 0.125 alone is raised to 0.25
  v.CorrosionAllowance = 0.3;
  EXPECT_NEAR(Shell(v, 0), 0.3, 1e-12);
  // The mixer's N)ew plate data (13750, 0.70, CA 0) at zero pressure.
  v.AllowableStress = 13750;
  v.JointEfficiency = 0.70;
  v.CorrosionAllowance = 0;
  EXPECT_EQ(Shell(v, 0), 0.25);
  EXPECT_EQ(RequiredHeadThickness(v, '3', 13750, 0.70, 0, 0), 0.25);
  EXPECT_EQ(RequiredHeadThickness(v, '4', 13750, 0.70, 0, 0), 0.25);
  // The F & D head starts from the shell after its minimum: (0.25 - 0) x 10.6 / 6.
  EXPECT_NEAR(RequiredHeadThickness(v, '2', 13750, 0.70, 0, 0), 0.441667, 1e-6);
  // and with CA: (0.25 - 0.125) x 10.6 / 6 + 0.125 = 0.345833
  EXPECT_NEAR(RequiredHeadThickness(v, '2', 13750, 0.70, 0.125, 0), 0.345833, 1e-6);
}

TEST(ThicknessTest, PressureAtOrBeyondThePlateStrength) {
  VesselData v = Example();
  EXPECT_FALSE(PressureBeyondPlate(17500, 0.85, 14874));
  EXPECT_TRUE(PressureBeyondPlate(17500, 0.85, 14875.0001));
  EXPECT_TRUE(PressureBeyondPlate(17500, 0, 0));  // no joint efficiency entered
  // Beyond S x E the thick-wall root has no real value: the clamped shell is CA, at least 0.25.
  EXPECT_EQ(Shell(v, 20000), 0.25);
}

TEST(VesselWeightTest, ShellRingAndTwoHeads) {
  VesselData v = Example('3');
  Real S = v.AllowableStress, E = v.JointEfficiency, CA = v.CorrosionAllowance;
  // Shell: 0.785398 ((61 + 2 x 0.434435)^2 - 61^2) x 59 x 0.283 = 1399.99;
  // heads: 27.905497 x 2 x 144 x 0.432873 x 0.283 = 984.53.
  EXPECT_NEAR(VesselWeight(v, S, E, CA, 150), 2384.5226, 1e-3);
  // A flat bottom weighs a flat top too: the 0.25 in ring 0.785398 (61.5^2 - 61^2) x 59 x
  // 0.283 = 796.60, two flats 20.294907 x 288 x 0.25 x 0.283 = 413.53.
  VesselData flat = Example('1');
  EXPECT_NEAR(VesselWeight(flat, S, E, CA, 0.00001), 1216.7488, 1e-3);
}

}  // namespace
