#include "vessel/head_geometry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vessel/vessel_data.h"

namespace {

VesselData VesselOf(Real D, Real H) {
  VesselData v{};
  v.VesselDiameter = D;
  v.StraightSide = H;
  v.AllowableStress = 17500;
  v.JointEfficiency = 0.85;
  v.CorrosionAllowance = 0.125;
  v.DesignPressure = 150;
  v.PlateDensity = 0.283;
  return v;
}

TEST(SetHeadTypeTest, EachHeadAtSixtyOneInches) {
  struct Case {
    char code;
    const char* name;
    double volume, area, depth, thickness;
  };
  const Case kCases[] = {
      // flat: area pi/4 (61/12)^2 = 20.294907; volume and depth tiny placeholders
      {'1', "Flat Bottom      ", 0.000000001, 20.294907, 0.0000001, 0.25},
      // (61/24)^3 x 0.69862046 x 7.48 = 85.802251; pi (61/24)^2 (1 + 0.3334^2 x 1.6666) =
      // 24.054576; 0.3334 x 30.5 = 10.1687; (0.434435 - 0.125) x 10.6/6 + 0.125 = 0.671669
      {'2', "ASME F & D", 85.802251, 24.054576, 10.1687, 0.671669},
      // 61^3 x 0.0005667 = 128.630133; pi (61/24)^2 x 1.375 = 27.905497; 61/4;
      // 150 x 61 / (2 (14875 - 15)) + 0.125 = 0.432873
      {'3', "2 to 1 Elliptical", 128.630133, 27.905497, 15.25, 0.432873},
      // 61^3 x 0.0011335 = 257.282964; (61/12)^2 x 1.5708 = 40.589908; 61/2; 4575/29720 + 0.125
      {'4', "Hemispherical", 257.282964, 40.589908, 30.5, 0.278937},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    VesselData v = VesselOf(61, 59);
    SetHeadType(v, c.code);
    EXPECT_EQ(v.HeadTypeName.Get(), c.name);
    EXPECT_NEAR(v.HeadVolume, c.volume, 1e-6 * c.volume);
    EXPECT_NEAR(v.HeadArea, c.area, 1e-6 * c.area);
    EXPECT_NEAR(v.HeadDepth, c.depth, 1e-6 * c.depth);
    EXPECT_NEAR(v.HeadThickness, c.thickness, 1e-6);
  }
}

TEST(SetHeadTypeTest, OtherCodesChangeNothing) {
  VesselData v = VesselOf(61, 59);
  SetHeadType(v, '3');
  VesselData before = v;
  for (char code : {'0', '5', 'A', '\0'}) {
    SetHeadType(v, code);
    EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0) << code;
  }
}

TEST(ShellGeometryTest, VolumeAndAreaOfTheStraightSide) {
  VesselData v = VesselOf(61, 59);
  ComputeShellGeometry(v);
  EXPECT_NEAR(v.ShellVolume, 99.783291, 1e-5);  // 20.294907 ft2 x 59/12 ft
  EXPECT_NEAR(v.ShellArea, 78.518000, 1e-5);    // pi x 61/12 x 59/12
  EXPECT_NEAR(CrossSection(61), 20.294907, 1e-6);
}

TEST(SizeVesselTest, ThousandGallonsWithEllipticalHeads) {
  // The five passes: the shell volume left after the heads of the previous diameter (ft3)
  // gives the next diameter. 1000/7.48 = 133.689840 -> 66.504 -> 67; less two heads of 67 in
  // (170.44 gal each) -> 88.117007 -> 57.877 -> 58; then 61, 60, 61.
  const struct {
    double shellVolume;
    int D;
  } kPasses[] = {
      {133.689840, 67}, {88.117007, 58}, {104.125676, 61}, {99.296756, 60}, {100.960642, 61}};
  for (const auto& pass : kPasses) EXPECT_EQ(SizingDiameter(pass.shellVolume, 1.0), pass.D);

  VesselData v = VesselOf(1, 1);
  Real ratio = SizeVessel(v, 1000, 1.0, '3');
  EXPECT_EQ(v.VesselDiameter, 61);
  EXPECT_EQ(v.StraightSide, 59);  // 100.960642 / 20.294907 x 12 = 58.71
  EXPECT_NEAR(ratio, 59.0 / 61.0, 1e-12);
  EXPECT_NEAR(v.CrossSectionArea, 20.294907, 1e-6);
  EXPECT_EQ(v.HeadTypeName.Get(), "2 to 1 Elliptical");
  ComputeShellGeometry(v);
  // 2 x 128.630133 + 7.48 x 99.783291 = 1003.639284 gal
  EXPECT_NEAR(2 * v.HeadVolume + 7.48 * v.ShellVolume, 1003.639284, 1e-5);
}

TEST(SizeVesselTest, FlatBottomKeepsTheVolumeInTheShell) {
  VesselData v = VesselOf(1, 1);
  SizeVessel(v, 500, 1.0, '1');
  EXPECT_EQ(v.VesselDiameter, 53);  // 12 (1.2732 x 66.84)^0.3333 = 52.8
  EXPECT_EQ(v.StraightSide, 52);    // 66.844920 / 15.320703 x 12 = 52.36
}

TEST(SizeVesselTest, HeadsLargerThanTheVolumeLeaveNoStraightSide) {
  VesselData v = VesselOf(1, 1);
  SizeVessel(v, 100, 0.1, '4');  // squat: two hemispheres hold more than 100 gal
  EXPECT_LT(v.ShellVolume, 0);
  EXPECT_LE(v.StraightSide, 0);
}

// A vessel of 1 ft2 cross-section with 10 gal heads: every 7.48/12 gal above the bottom head
// raises the level by one inch.
TEST(UpdateLiquidLevelTest, LevelAndText) {
  struct Case {
    double H, liquidVolume, level;
    const char* text;
  };
  const Case kCases[] = {
      {59, 10 + 45.3 * 7.48 / 12, 45.3, "  45.3"},
      {59, 10 + 59 * 7.48 / 12, 59.0, "Full"},   // exactly the straight side
      {59, 10 + 1.0 * 7.48 / 12, 1.0, "Empty"},  // 1.0 in is still empty
      {59, 10 + 1.1 * 7.48 / 12, 1.1, "   1.1"},
      {59, 5, -8.0, "Empty"},                  // less than one head: (5 - 10)/7.48 x 12
      {1, 10 + 1.1 * 7.48 / 12, 1.1, "Full"},  // the placeholder vessel: Full above 1 in
      {1, 10 + 0.5 * 7.48 / 12, 0.5, "Empty"},
      {5000, 10 + 0.04 * 7.48 / 12, 0.0, "Empty"},  // tenths round to nearest
      {5000, 1e6, 3276.7, "3276.7"},                // beyond the count of tenths: its limit
      {5000, -1e6, -3276.8, "Empty"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "H " << c.H << " level " << c.level);
    VesselData v = VesselOf(61, c.H);
    v.CrossSectionArea = 1;
    v.HeadVolume = 10;
    UpdateLiquidLevel(v, c.liquidVolume);
    EXPECT_NEAR(v.LiquidLevel, c.level, 1e-9);
    EXPECT_EQ(v.LiquidLevelText.Get(), c.text);
  }
}

TEST(UpdateLiquidLevelTest, NoCrossSectionGivesNoLevel) {
  VesselData v = VesselOf(61, 59);
  v.CrossSectionArea = 0;  // a damaged case
  v.HeadVolume = 10;
  UpdateLiquidLevel(v, 10);
  EXPECT_FALSE(v.LiquidLevel.IsValid());
  EXPECT_EQ(v.LiquidLevelText.Get(), "******");
  UpdateLiquidLevel(v, 500);  // infinite: held at the limit
  EXPECT_EQ(v.LiquidLevelText.Get(), "Full");
}

}  // namespace
