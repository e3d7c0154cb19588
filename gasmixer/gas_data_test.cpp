#include "gasmixer/gas_data.h"

#include <gtest/gtest.h>

#include "forms/page_values.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/liquid_mixture.h"

namespace {

#if defined(TESSALY_GAS_PIC)

// 800 gal of water in the 61 in vessel (level 53.07 in above the bottom tangent line).
class GasMenuTest : public GasProgramTest {
 protected:
  GasMenuTest() {
    DefineVessel();
    LiquidRecord& water = state.Liquid.FirstLiquid;
    water.Volume = 800.0;
    water.Density = 63.3;
    water.Viscosity = 1.0;
    water.SurfaceTension = 72.0;
    state.Liquid.SecondLiquid.Volume = 0.0;
    ComputeLiquidMixture(state.Liquid);
    UpdateLiquidLevel(state.Vessel, state.Liquid.LiquidVolume);
  }
  bool Gas(std::string_view keys) {
    return Run(keys, [this] {
      GasMenu(state.Forms, state.Gas, state.GasAux, state.Liquid, state.Vessel);
    });
  }
  Real Field(int page, int field) {
    return PageValues(state.Forms, page, state.Forms.ScreenDataRecord).GetReal(field);
  }
};

// Page 6 in its steps: 100 F, 14.7 psia at the top, Henry's constant from F2 (solubility 0.2
// at 100 F), 21 and 19 mol % of solute, Z left at 0 (taken as 1), 10 and 9 lb-mol/h,
// diffusivity 2.5E-5 cm2/s, molecular weights 29 and 28.5.
constexpr const char* kAirStream =
    "100\r14.7\r{F2}\r\r{F10}\r21\r19\r\r10\r9\r2.5\r29\r28.5\r{F10}";

TEST_F(GasMenuTest, HenryPageGivesTheConstantShownDividedBy10000) {
  EXPECT_FALSE(Gas("100\r14.7\r{F2}"));
  EXPECT_TRUE(Has(Row(25), "Press F10 Key to Return"));
  EXPECT_TRUE(EditingField(kHenryPage, 1));
  EXPECT_EQ(Field(kHenryPage, 1), Stored(0.2));  // the stored solubility and temperature
  EXPECT_EQ(Field(kHenryPage, 2), 100.0L);
  EXPECT_FALSE(Gas("100\r14.7\r{F2}\r\r"));
  // 560 x 359 / 492 / 0.2 = 2043.0894 atm ft3 per lb-mol
  EXPECT_NEAR(Field(kHenryPage, 3), 2043.0894309, 1e-6);
  EXPECT_NEAR(state.Gas.HenryConstant, 2043.0894309, 1e-6);
  EXPECT_TRUE(EditingField(kHenryPage, 1));  // the edit starts again at the first step

  EXPECT_FALSE(Gas("100\r14.7\r{F2}\r\r{F10}"));
  EXPECT_TRUE(EditingField(kGasPage, 4));  // back at the step F2 was pressed on
  EXPECT_TRUE(Has(Row(4), "0.2043"));
  EXPECT_TRUE(Has(Row(25), "Press F10 Key when done, F1 = Diffusion F2 = Henry Law"));
  // What was typed on page 6 before F2 is still there.
  EXPECT_TRUE(Has(Row(3), "100.00"));
  EXPECT_TRUE(Has(Row(3), "14.700"));
}

TEST_F(GasMenuTest, DiffusivityPageWithWilkeChang) {
  // Water as solvent (phi 2.6, M 18, 1 cP offered from the mixture) and oxygen (25.6):
  // 7.4E-8 x sqrt(46.8) x 311.11 K / (1 x 25.6^0.6) = 2.25074E-5 cm2/s
  const std::string keys = "100\r{F1}\r\r2.6\r\r25.6\r";
  EXPECT_FALSE(Gas(keys));
  EXPECT_NEAR(Field(kDiffusivityPage, 6), 2.2507445, 1e-6);
  EXPECT_NEAR(state.Gas.GasDiffusivity, 2.2507445e-5, 1e-11);
  EXPECT_TRUE(Has(Row(9), "2.2507"));
  EXPECT_FALSE(Gas(keys + "{F10}"));
  EXPECT_TRUE(EditingField(kGasPage, 3));
  EXPECT_TRUE(Has(Row(7), "2.2507"));
  EXPECT_TRUE(Has(Row(3), "100.00"));
}

TEST_F(GasMenuTest, AuxiliaryPagesWithoutAResultShowStarsAndNameTheInput) {
  state.Gas.GasDiffusivity = 0.00003;
  EXPECT_FALSE(Gas("{F1}\r\r\r\r0\r"));
  EXPECT_TRUE(Has(Row(9), "**********"));
  EXPECT_TRUE(Has(Row(25), "Check the solute molar volume"));
  EXPECT_EQ(Real{state.Gas.GasDiffusivity}, Stored(0.00003));  // the gas keeps its value

  state.GasAux.SoluteMolarVolume = 20.0;
  EXPECT_FALSE(Gas("{F1}\r0\r\r\r\r"));
  EXPECT_TRUE(Has(Row(9), "**********"));
  EXPECT_TRUE(Has(Row(25), "Check the solvent viscosity"));

  state.Gas.HenryConstant = 1000.0;
  EXPECT_FALSE(Gas("{F2}0\r\r"));
  EXPECT_TRUE(Has(Row(25), "Check the solubility"));
  EXPECT_FALSE(state.GasAux.HenryResult.IsValid());
  EXPECT_EQ(Real{state.Gas.HenryConstant}, 1000.0L);
}

TEST_F(GasMenuTest, AirStreamReachesEveryResult) {
  EXPECT_FALSE(Gas(kAirStream));
  const GasBlock& g = state.Gas;
  EXPECT_TRUE(g.GasEntered);
  EXPECT_EQ(Real{g.CompressibilityFactor}, 1.0L);  // 0 is taken as 1
  EXPECT_EQ(Real{g.BubbleDiameter}, 0.125L);
  // The hand calculation of the dispersion tests: the same vessel, water and stream.
  EXPECT_NEAR(g.BottomPressure, 16.644081224, 1e-8);
  EXPECT_NEAR(g.MeanPartialPressure, 3.131013714, 1e-8);
  EXPECT_NEAR(g.GasHoldup, 0.045413492, 1e-8);
  EXPECT_NEAR(g.SysKlaPerHenry, 162.559769691, 1e-5);
  EXPECT_TRUE(Has(Row(3), "16.644"));
  EXPECT_TRUE(Has(Row(10), "290.000"));
  EXPECT_TRUE(Has(Row(10), "256.500"));
  EXPECT_TRUE(Has(Row(10), "272.907"));
  EXPECT_TRUE(Has(Row(14), "0.052749"));
  EXPECT_TRUE(Has(Row(16), "0.045413"));
  EXPECT_TRUE(Has(Row(17), "53.1"));  // liquid level
  EXPECT_TRUE(Has(Row(17), "55.6"));  // gassed: 53.07 / (1 - 0.04541) = 55.60
  EXPECT_TRUE(Has(Row(17), "Quiescent"));
  EXPECT_TRUE(Has(Row(18), "26.158"));
  EXPECT_TRUE(Has(Row(20), "29.787"));
  EXPECT_TRUE(Has(Row(20), "33.212"));
  EXPECT_TRUE(Has(Row(21), "162.560"));
  EXPECT_TRUE(Has(Row(21), "0.34553759"));  // 0.0034553759 x 100
  EXPECT_FALSE(Has(console.ScreenText(), "*"));
  EXPECT_TRUE(Has(Row(25), "S)ystem {Air-Water}"));
}

TEST_F(GasMenuTest, CompressibilityOfZeroOrAboveTwoIsOne) {
  struct Case {
    double entered, taken;
  };
  const Case kCases[] = {{0.0, 1.0}, {2.5, 1.0}, {2.0, 2.0}, {0.95, 0.95}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entered);
    PageValues(state.Forms, kGasPage, state.Forms.WorkRecord).SetReal(7, c.entered);
    TakeGasInputs(state.Forms, state.Gas, state.Liquid, state.Vessel);
    EXPECT_EQ(Real{state.Gas.CompressibilityFactor}, Stored(c.taken));
  }
}

TEST_F(GasMenuTest, SystemBubbleSizeAndRepeat) {
  ASSERT_FALSE(Gas(kAirStream));
  // Entered again: everything recomputed from the stored inputs, with the air-water curve.
  state.Gas.HoldupMethod = 1;
  EXPECT_FALSE(Gas(""));
  EXPECT_EQ(state.Gas.HoldupMethod, 0);
  EXPECT_NEAR(state.Gas.GasHoldup, 0.045413492, 1e-8);

  // S)ystem: 1 / (0.35 / (0.052749 / 3.2808) + 2) = 1 / (21.7688 + 2) = 0.042072 for water.
  EXPECT_FALSE(Gas("S"));
  EXPECT_EQ(state.Gas.HoldupMethod, 1);
  EXPECT_NEAR(state.Gas.GasHoldup, 0.0420721, 1e-7);
  EXPECT_TRUE(Has(Row(25), "S)ystem {Holdup} R)epeat"));
  EXPECT_FALSE(Gas("SS"));
  EXPECT_TRUE(Has(Row(25), "S)ystem {Air-Water}"));

  // B)ubble size: 0.25 in halves the interfacial area; 0 takes 0.125 in.
  EXPECT_FALSE(Gas("B"));
  EXPECT_TRUE(EditingField(kBubblePage, 1));
  EXPECT_FALSE(Gas("B0.25\r"));
  EXPECT_EQ(Real{state.Gas.BubbleDiameter}, 0.25L);
  EXPECT_NEAR(state.Gas.InterfacialArea, 13.079085659, 1e-8);  // 0.045413 x 72 / 0.25
  EXPECT_FALSE(Gas("B0\r"));
  EXPECT_EQ(Real{state.Gas.BubbleDiameter}, 0.125L);

  // R)epeat edits the stored inputs from the first step; F10 takes the correlation bubble.
  EXPECT_FALSE(Gas("B0.25\rR"));
  EXPECT_TRUE(EditingField(kGasPage, 1));
  EXPECT_FALSE(Gas("B0.25\rR{F10}"));
  EXPECT_EQ(Real{state.Gas.BubbleDiameter}, 0.125L);
  EXPECT_TRUE(Gas("A"));
}

TEST_F(GasMenuTest, NoSoluteAtTheOutletShowsStarsAndSaysWhy) {
  ASSERT_FALSE(Gas(kAirStream));
  state.Gas.OutletMoleFraction = 0.0;
  EXPECT_FALSE(Gas(""));
  EXPECT_FALSE(state.Gas.MeanPartialPressure.IsValid());
  EXPECT_TRUE(Has(Row(13), "***********"));  // the mean partial pressure
  EXPECT_TRUE(Has(Row(21), "*"));            // the system's transfer
  EXPECT_TRUE(MessageSeen("Check the outlet mole %"));
  EXPECT_TRUE(Has(Row(24), "Check the outlet mole %"));  // kept below the page
}

TEST_F(GasMenuTest, PropertyHoldupWithoutDensityShowsItsDiagnosticLine) {
  ASSERT_FALSE(Gas(kAirStream));
  state.Liquid.MixtureDensity = 0.0;
  EXPECT_FALSE(Gas("S"));  // the line waits for a key, which is left for the menu
  EXPECT_TRUE(Has(Row(24), "MfDen =     0.0000MfSt =    72.0000"));
  EXPECT_TRUE(state.Gas.GasHoldup.IsValid());  // taken with the factor 1
  EXPECT_TRUE(Gas("SA"));                      // the key after the line is the menu's: A)ccept
}

TEST_F(GasMenuTest, HelpAndPrint) {
  ASSERT_FALSE(Gas(kAirStream));
  EXPECT_FALSE(Gas("H"));
  EXPECT_TRUE(Has(Row(2), "GAS DATA  --  HELP"));
  EXPECT_TRUE(Has(Row(25), "Press ENTER to Return to Gas Menu"));
  EXPECT_FALSE(Gas("H\r"));
  EXPECT_FALSE(Has(Row(2), "HELP"));

  std::string printed;
  state.Forms.Printer = [&printed](const std::string& bytes, const std::string&) {
    printed = bytes;
    return PrintOutcome{true, "a test"};
  };
  EXPECT_FALSE(Gas("P"));
  EXPECT_TRUE(Has(printed, "GAS DATA"));
  EXPECT_TRUE(Has(printed, "Quiescent"));
  EXPECT_TRUE(Has(printed, "272.907"));
}

#endif

}  // namespace
