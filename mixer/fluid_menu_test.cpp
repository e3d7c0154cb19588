#include "mixer/fluid_menu.h"

#include <gtest/gtest.h>

#include "mixer/fluid_properties.h"
#include "mixer/mixer_dialogue_test.h"

namespace {

constexpr int kFluidPage = 5;

class FluidMenuTest : public MixerDialogueTest {
 protected:
  FluidMenuTest() {
    fluid = FluidData{};
    forms.Printer = [this](const std::string& bytes, const std::string&) {
      Printed += bytes;
      return PrintOutcome{true, "the test"};
    };
  }
  bool Run(std::string_view keys) {
    return MixerDialogueTest::Run(keys, [this] { FluidMenu(forms, fluid, vessel); });
  }
  // A batch entered before: 1000 gal of water-like bulk, no disperse phase.
  void Entered() {
    fluid.BulkVolume = 1000.0;
    fluid.BulkDensity = 62.4;
    fluid.BulkViscosity = 1.0;
    fluid.BulkHeatCapacity = 1.0;
    fluid.BulkConductivity = 0.35;
    ASSERT_TRUE(ComputeMixture(fluid));
  }

  std::string Printed;
};

TEST_F(FluidMenuTest, FirstEntryRunsBothPhasesAndCtrlBStepsBackIntoTheBulk) {
  // Bulk: 1000 gal, specific gravity 1, 1 cP, Enter on the offered 0.5 and 0.09. At the first
  // disperse step Ctrl+B goes back to the bulk conductivity. Disperse: 1000 gal at specific
  // gravity 0.8 and 100 cP; heat capacity and conductivity left at 0.
  EXPECT_TRUE(Run("1000\r1\r1\r\r\r{CtrlB}0.35\r1000\r0.8\r100\r\r\rA"));
  EXPECT_TRUE(fluid.FluidEntered);
  EXPECT_NEAR(static_cast<double>(fluid.BulkDensity), 62.4, 1e-9);       // 1 x 62.4
  EXPECT_NEAR(static_cast<double>(fluid.DisperseDensity), 49.92, 1e-9);  // 0.8 x 62.4
  EXPECT_NEAR(static_cast<double>(fluid.BulkHeatCapacity), 0.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.BulkConductivity), 0.35, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.LiquidVolume), 2000.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.MixtureViscosity), 10.0, 1e-9);  // exp(ln 100 / 2)
  // masses 62400 and 49920 lb: 62400 x 0.5 / 112320
  EXPECT_NEAR(static_cast<double>(fluid.MixtureHeatCapacity), 0.2777777778, 1e-9);
  // The page shows the mixture and the vessel: 2 x 122.4 + 7.48 x 147.262 = 1346.32 gal.
  EXPECT_EQ(FieldText(kFluidPage, 9), "    10.0000");
  EXPECT_EQ(FieldText(kFluidPage, 16), "     1346.3");
  EXPECT_EQ(FieldText(kFluidPage, 17), "     1223.9");  // 122.4 + 1101.52
}

TEST_F(FluidMenuTest, BulkOffersHeatCapacityAndConductivityAgainEveryTime) {
  Entered();
  EXPECT_TRUE(Run("B\r\r\r\r\rA"));
  EXPECT_NEAR(static_cast<double>(fluid.BulkHeatCapacity), 0.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.BulkConductivity), 0.09, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.MixtureConductivity), 0.09, 1e-9);
  EXPECT_NEAR(static_cast<double>(fluid.BulkDensity), 62.4, 1e-9);  // shown in lb/ft3, kept
}

TEST_F(FluidMenuTest, PhasesWithoutAMixtureAreRefusedAndKept) {
  Entered();
  // D)isperse: 10 gal at 0 cP.
  EXPECT_TRUE(Run("D10\r\r0\r\r\rA"));
  EXPECT_EQ(console.Beeps, 1);
  EXPECT_TRUE(console.ShowedMessage("Both phase viscosities must be above 0 cP"));
  EXPECT_TRUE(fluid.FluidEntered);
  EXPECT_NEAR(static_cast<double>(fluid.DisperseVolume), 10.0, 1e-9);  // as typed
  EXPECT_NEAR(static_cast<double>(fluid.LiquidVolume), 1000.0, 1e-9);  // the last mixture
  EXPECT_NEAR(static_cast<double>(fluid.MixtureConductivity), 0.35, 1e-9);

  // Not entered yet: the next F)luid starts again from the phases as they were typed.
  fluid.FluidEntered = false;
  console.Messages.clear();
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(FieldText(kFluidPage, 1), "     1000.0");
  EXPECT_EQ(FieldText(kFluidPage, 2), "       10.0");
  EXPECT_TRUE(EditingField(kFluidPage, 1));
}

TEST_F(FluidMenuTest, HelpAndPrint) {
  Entered();
  EXPECT_FALSE(Run("H"));
  EXPECT_NE(Row(1).find("BATCH LIQUID -- HELP"), std::string::npos);
  EXPECT_NE(Row(25).find("Press Enter to Return to Fluid Input Menu"), std::string::npos);
  EXPECT_TRUE(Run("HxPA"));  // any key returns from the help page
  EXPECT_NE(Printed.find("BATCH LIQUID PROPERTIES"), std::string::npos);
  EXPECT_NE(Printed.find("     1000.0"), std::string::npos);
}

}  // namespace
