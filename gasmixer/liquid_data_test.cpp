#include "gasmixer/liquid_data.h"

#include <gtest/gtest.h>

#include "gasmixer/gas_test_fixture.h"

namespace {

#if defined(TESSALY_GAS_PIC)

class LiquidMenuTest : public GasProgramTest {
 protected:
  LiquidMenuTest() { DefineVessel(); }
  bool Liquid(std::string_view keys) {
    return Run(keys, [this] { LiquidMenu(state.Forms, state.Liquid, state.Vessel); });
  }
};

// 500 gal of water entered as specific gravity 1; the other properties as offered.
constexpr const char* kWater = "500\r1\r1\r\r\r\r{F10}";

TEST_F(LiquidMenuTest, FirstEntryShowsTheMixtureVolumeAndLevel) {
  EXPECT_FALSE(Liquid(""));
  EXPECT_TRUE(EditingField(kLiquidPage, 1));
  EXPECT_TRUE(Has(Row(25), "Press F10 Key when Done"));
  // The cleared page offers the first liquid's heat capacity, conductivity and tension.
  EXPECT_TRUE(Has(Row(7), "1.0000"));
  EXPECT_TRUE(Has(Row(8), "0.3200"));
  EXPECT_TRUE(Has(Row(9), "73.000"));
  EXPECT_TRUE(Has(Row(11), "1003.6"));  // 2 x 128.630 + 7.48 x 99.783

  EXPECT_TRUE(Liquid(std::string(kWater) + "A"));
  const LiquidBlock& l = state.Liquid;
  EXPECT_TRUE(l.FluidEntered);
  EXPECT_EQ(Real{l.FirstLiquid.Density}, Stored(63.3));  // 1 x 63.3
  EXPECT_EQ(Real{l.LiquidVolume}, 500.0L);               // second volume 0: the first liquid alone
  EXPECT_NEAR(l.MixturePrandtl, 7.5625, 1e-9);           // 1 x 1 x 2.42 / 0.32
  // (500 - 128.630) / 7.48 x 12 / 20.295 = 29.36 in
  EXPECT_EQ(state.Vessel.LiquidLevelText.Get(), "  29.4");
  EXPECT_EQ(console.Cursor, CursorShape::Line);
}

TEST_F(LiquidMenuTest, PageShowsEveryColumnAfterTheInput) {
  EXPECT_FALSE(Liquid(kWater));
  EXPECT_TRUE(Has(Row(4), "500.000            0.000         500.000"));
  EXPECT_TRUE(Has(Row(5), "63.300            0.000          63.300"));
  EXPECT_TRUE(Has(Row(11), "29.4"));
  EXPECT_TRUE(Has(Row(25), "A)ccept    R)epeat input     H)elp    P)rint"));
}

TEST_F(LiquidMenuTest, StepsMoveAlongAColumnAndAcrossByLeftAndRight) {
  struct Case {
    const char* keys;
    int field;  // being edited when the keys have run out
  };
  const Case kCases[] = {
      {"\r", 4},  // down the first liquid: density
      {"{Down}", 4},
      {"{Right}", 2},         // step 7: the second liquid's volume
      {"\r{Right}", 5},       // step 8: its density
      {"{Right}{Right}", 1},  // past the last step: back to the first
      {"{Right}{Left}", 1},
      {"{Up}", 17},  // before the first step: the last (second tension)
      {"{Left}", 17},
      {"{F1}", 1},          // F1 stays
      {"\r\r\r\r\r\r", 2},  // after the first liquid's six values, the second's
      {"{Esc}", 4},         // an abandoned value moves on
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    state.Liquid.FluidEntered = false;
    EXPECT_FALSE(Liquid(c.keys));
    EXPECT_TRUE(EditingField(kLiquidPage, c.field));
  }
}

TEST_F(LiquidMenuTest, NoMixtureRefusesF10AndKeepsWhatWasTyped) {
  // 100 gal of a second liquid with a viscosity of 0: no logarithmic mixing.
  const std::string keys = "500\r1\r1\r\r\r\r100\r1\r0\r{F10}";
  int beeps = console.Beeps;
  EXPECT_FALSE(Liquid(keys));
  EXPECT_EQ(console.Beeps, beeps + 1);
  EXPECT_TRUE(Has(Row(25), "No mixture: the second liquid's viscosity must be above 0 cP"));
  EXPECT_TRUE(EditingField(kLiquidPage, 11));  // the edit goes on where it was
  EXPECT_TRUE(Has(Row(4), "500.000          100.000"));
  EXPECT_FALSE(state.Liquid.FluidEntered);
  EXPECT_EQ(Real{state.Liquid.LiquidVolume}, 0.0L);  // the last mixture (none yet) stays

  // Corrected: 2 cP. ln mu = 5/6 ln 1 + 1/6 ln 2, mu = 2^(1/6) = 1.122462 cP.
  EXPECT_FALSE(Liquid(keys + "{Up}2\r{F10}"));
  EXPECT_TRUE(state.Liquid.FluidEntered);
  EXPECT_EQ(Real{state.Liquid.LiquidVolume}, 600.0L);
  EXPECT_NEAR(state.Liquid.MixtureViscosity, 1.122462, 1e-6);
  EXPECT_TRUE(Has(Row(6), "1.1225"));
}

// A batch whose volume is not positive is refused as the mixer refuses it: 150 gal below zero
// and 100 gal at 87.2 lb/ft3 would make -50 gal.
TEST_F(LiquidMenuTest, ABatchOfNoPositiveVolumeRefusesF10) {
  const std::string keys = "-150\r1\r1\r\r\r\r100\r87.2\r1\r{F10}";
  int beeps = console.Beeps;
  EXPECT_FALSE(Liquid(keys));
  EXPECT_EQ(console.Beeps, beeps + 1);
  EXPECT_TRUE(Has(Row(25), "No mixture: the two volumes add up to less than 0 gal"));
  EXPECT_FALSE(state.Liquid.FluidEntered);
  EXPECT_EQ(Real{state.Liquid.LiquidVolume}, 0.0L);

  // 250 gal of the second liquid instead: 100 gal of the mixture.
  EXPECT_FALSE(Liquid(keys + "{Up}{Up}{Up}250\r{F10}"));
  EXPECT_TRUE(state.Liquid.FluidEntered);
  EXPECT_EQ(Real{state.Liquid.LiquidVolume}, 100.0L);
}

TEST_F(LiquidMenuTest, RepeatHelpAndPrint) {
  // R)epeat offers the values as they are and computes again: 800 gal, level 53.07 in.
  const std::string repeat = std::string(kWater) + "R";
  EXPECT_FALSE(Liquid(repeat));
  EXPECT_TRUE(Has(Row(25), "Press F10 Key when done"));
  EXPECT_TRUE(EditingField(kLiquidPage, 1));
  EXPECT_TRUE(Has(Row(4), "500.000"));
  EXPECT_FALSE(Liquid(repeat + "800\r{F10}"));
  EXPECT_EQ(Real{state.Liquid.LiquidVolume}, 800.0L);
  EXPECT_TRUE(Has(Row(11), "53.1"));

  EXPECT_FALSE(Liquid("H"));  // entered already: straight to the menu
  EXPECT_TRUE(Has(Row(2), "LIQUID DATA  --  HELP"));
  EXPECT_TRUE(Has(Row(25), "Press Enter to Return to Fluid Input Menu"));
  EXPECT_FALSE(Liquid("Hx"));  // any key returns to the page
  EXPECT_TRUE(Has(Row(1), "LIQUID DATA"));
  EXPECT_FALSE(Has(Row(2), "HELP"));

  std::string printed;
  state.Forms.Printer = [&printed](const std::string& bytes, const std::string&) {
    printed = bytes;
    return PrintOutcome{true, "a test"};
  };
  EXPECT_FALSE(Liquid("P"));
  EXPECT_TRUE(Has(printed, "LIQUID DATA"));
  EXPECT_TRUE(Has(printed, "800.000"));
  EXPECT_TRUE(Liquid("A"));
}

#endif

}  // namespace
