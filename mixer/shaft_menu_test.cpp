#include "mixer/shaft_menu.h"

#include <gtest/gtest.h>

#include "mixer/mixer_dialogue_test.h"

namespace {

constexpr int kShaftPage = 14;
constexpr int kPositionsPage = 13;

class ShaftMenuTest : public MixerDialogueTest {
 protected:
  // The worked shaft: 3 HP at 125 rpm, D 30 in, one impeller 25 in above the bottom of a
  // vessel of 130 in straight side and 15 in heads (160 in overall, overhang 135 in).
  ShaftMenuTest() {
    vessel.StraightSide = 130.0;
    agitator.ImpellerType = '1';
    agitator.TypeEntered = true;
    agitator.AgitatorPower = 3.0;
    agitator.ImpellerSpeed = 125.0;
    agitator.ImpellerDiameter = 30.0;
    agitator.ImpellerCount = 1.0;
    agitator.BladeCount = 4;
    agitator.BladeRatio = 0.2;
    agitator.ImpellerElevation[0] = 25.0;
    agitator.ImpellerOverhang[0] = 135.0;
    agitator.ElevationsValid = true;
  }
  bool Run(std::string_view keys) {
    return MixerDialogueTest::Run(keys, [this] { ShaftMenu(forms, agitator, fluid, vessel); });
  }
  std::string Shown(int field) { return FieldText(kShaftPage, field); }
};

TEST_F(ShaftMenuTest, WorkedExampleOnThePage) {
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Row(25).find("A)ccept   R)evise   H)elp   P)rint"), std::string::npos);
  EXPECT_EQ(Shown(1), "  135.00");
  EXPECT_EQ(Shown(7), "      126.05");  // 1512.60 in lb / 12
  EXPECT_EQ(Shown(8), "     2052.00");
  EXPECT_EQ(Shown(9), "  3.00");   // top supported: 125 <= 0.7 x 190.13
  EXPECT_EQ(Shown(10), "  1.50");  // steady bearing
  EXPECT_EQ(Shown(15), "    190.13");
  EXPECT_EQ(Shown(16), "    653.38");
  EXPECT_TRUE(console.Messages.empty());  // no notice
  EXPECT_TRUE(Run("A"));
}

TEST_F(ShaftMenuTest, ReviseMovesTheImpellerAndSizesAgain) {
  // The impeller raised to 40 in: overhang 120 in.
  EXPECT_TRUE(Run("R40\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerOverhang[0]), 120.0, 1e-9);
  EXPECT_EQ(Shown(1), "  120.00");
  EXPECT_EQ(Shown(8), "     1824.00");  // 15.2 lbf x 120 in
}

TEST_F(ShaftMenuTest, PositionsFirstWhenTheyAreNotValid) {
  agitator.ElevationsValid = false;
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(EditingField(kPositionsPage, 5));
  // one impeller: a third of the liquid depth, (71.7045 + 15) / 3 = 28.90 in
  EXPECT_EQ(FieldText(kPositionsPage, 5), "   28.90");
}

TEST_F(ShaftMenuTest, AnchorAndRibbonAreNotSized) {
  for (char type : {'6', '7'}) {
    agitator.ImpellerType = type;
    console.ClockMs = 0;
    EXPECT_TRUE(Run(""));  // no key: the notice stays 2.5 s and the menu returns
    EXPECT_EQ(console.ClockMs, 2500);
    EXPECT_NE(console.ScreenText().find("Anchor and double helical ribbon"), std::string::npos);
  }
}

TEST_F(ShaftMenuTest, NoStockSizeShowsStarsAndSaysWhichShaft) {
  // 900 rpm with 1 HP: strong enough at 1.5 in, but the overhung shaft passes 70 % of its
  // critical speed at every size (9 in: 627.7 rpm).
  agitator.ImpellerSpeed = 900.0;
  agitator.AgitatorPower = 1.0;
  EXPECT_FALSE(Run(" "));  // the key that ends the wait is left to the menu: it beeps
  EXPECT_EQ(Shown(9), "******");
  EXPECT_EQ(Shown(11), "**********");
  EXPECT_EQ(Shown(13), "**********");
  EXPECT_EQ(Shown(15), "**********");
  EXPECT_NE(Shown(10), "******");
  EXPECT_TRUE(console.ShowedMessage("The top-supported shaft needs more than 9 in"));
  EXPECT_EQ(console.Beeps, 2);  // the notice, then the space at the prompt

  // Strength alone beyond 9 in: both shafts.
  agitator.AgitatorPower = 800.0;
  agitator.ImpellerSpeed = 30.0;
  console.Messages.clear();
  EXPECT_TRUE(Run("A"));
  EXPECT_TRUE(console.ShowedMessage("Both shafts need more than 9 in"));
  EXPECT_EQ(Shown(10), "******");
  EXPECT_EQ(Shown(16), "**********");
}

TEST_F(ShaftMenuTest, OverhungTableExhaustedWritesTheThreeLinesAndWaitsForAKey) {
  agitator.ImpellerSpeed = 900.0;
  agitator.AgitatorPower = 1.0;
  EXPECT_FALSE(Run(""));  // waiting for the key
  std::string screen = console.ScreenText();
  EXPECT_NE(screen.find("Error in Top Supported Shaft Routine -- Diameter exceeded 9 inches"),
            std::string::npos);
  EXPECT_NE(screen.find(" A bottom Steady Bearing is required "), std::string::npos);
  EXPECT_NE(screen.find(" Press a Key to continue"), std::string::npos);
}

TEST_F(ShaftMenuTest, HelpAndPrint) {
  std::string printed;
  forms.Printer = [&printed](const std::string& bytes, const std::string&) {
    printed += bytes;
    return PrintOutcome{true, "the test"};
  };
  EXPECT_FALSE(Run("H"));
  EXPECT_NE(Row(1).find("AGITATOR SHAFT -- HELP"), std::string::npos);
  EXPECT_NE(Row(25).find("Press Enter to Return to Shaft Diameter Menu"), std::string::npos);
  EXPECT_TRUE(Run("HxPA"));
  EXPECT_NE(printed.find("AGITATOR SHAFT"), std::string::npos);
  EXPECT_NE(printed.find("  3.00"), std::string::npos);
}

}  // namespace
