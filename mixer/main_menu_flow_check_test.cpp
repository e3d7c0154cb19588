// Checks of the whole mixer program's flow on the compiled MIX.PIC and mix.inp, with its own
// modules behind the main menu: what the shaft design is sized from after earlier data change.

#include <gtest/gtest.h>

#include <string>

#include "forms/fake_console.h"
#include "mixer/agitator_data.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_dialogue_test.h"
#include "mixer/mixer_state.h"

namespace {

constexpr int kShaftPage = 14;
constexpr const char* kShaftPrompt = "A)ccept   R)evise   H)elp   P)rint";
constexpr const char* kShaftRefused = " You must Run Agitator Routine First";

// The vessel of 1000 gal at H/D 1 with 2:1 heads (D 61 in, H 59 in, heads 15.25 in deep and
// 128.630 gal each), 900 gal of water (specific gravity 1, 1 cP), one axial turbine of the
// proposed D = T/3 = 20.333 in at the proposed elevation, 100 rpm.
const std::string kDesign =
    "V\rCheck\r1000\r1\r3\r150\r\r\r\r\rA"
    "F\r900\r1\r1\r\r\r0\r\r\r\r\rA"
    "A\r1\r\r\r\r\r\r100\rA";

class ProgramFlowCheckTest : public testing::Test {
 protected:
  ProgramFlowCheckTest() : state(console) { StartProgram(state, TESSALY_MIX_INP, TESSALY_MIX_PIC); }
  // The main menu on the keys until they run out; the menu is entered again by the next call,
  // as after a command.
  void Run(const std::string& keys) {
    console.Type(keys);
    EXPECT_THROW(MainMenu(state, DesignModules()), KeyScriptEnded);
  }
  bool ShaftPageShown() {
    state.Forms.Screen.Flush();
    return console.RowText(25).find(kShaftPrompt) != std::string::npos;
  }
  std::string ShaftField(int field) {
    const FieldDescriptor& d = state.Forms.Library.PageFields[kShaftPage].Fields[field - 1];
    state.Forms.Screen.Flush();
    std::string text;
    for (int c = d.Column; c < d.Column + d.Width; ++c) text += console.CharAt(d.Row, c);
    return text;
  }

  FakeConsole console;
  MixerState state;
};

// The batch made viscous after the agitator was designed: D either waits for A)gitator again
// or sizes the shaft from the power the new batch takes, never from the old one.
TEST_F(ProgramFlowCheckTest, TheShaftIsNeverSizedFromAnEarlierBatch) {
  Run(kDesign + "D\r");
  ASSERT_TRUE(ShaftPageShown());
  // Re = 62.4/63.3 x 10.7 x 100 x 20.333^2 / 1 = 436094, turbulent: Np 1.3,
  // P = 1.3 x 20.333^5 x 62.4/63.3 x 100^3 / 1.523e13 = 0.29246 HP; T = 63025 P / 100 / 12.
  EXPECT_EQ(ShaftField(7), "       15.36");
  // B)ulk at 5000 cP: Re = 87.22, so Np = 56.56854 x 0.2^0.5 / 87.22^0.5 = 2.7088 and
  // P = 0.60938 HP, a torque of 63025 x 0.60938 / 100 / 12 = 32.01 ft lb.
  console.Messages.clear();
  Run("F\rB\r\r5000\r\r\rAD\r");
  if (!console.ShowedMessage(kShaftRefused)) {
    ASSERT_TRUE(ShaftPageShown());
    EXPECT_EQ(ShaftField(7), "       32.01");
  }
}

// The straight side raised from 59 to 80 in by R)ating after the agitator: the overall height
// becomes 80 + 2 x 15.25 = 110.5 in, and a shaft page that is shown must measure the lever arm
// of the impeller from that height, down to the elevation it shows.
TEST_F(ProgramFlowCheckTest, TheLeverArmsFollowTheVesselTheShaftIsSizedIn) {
  Run(kDesign + "D\r");
  ASSERT_TRUE(ShaftPageShown());
  // E[1] = Z/3 with Z = (900 - 128.630) / 7.48 x 12 / 20.2949 + 15.25 = 76.225 in: 25.408 in,
  // 89.5 - 25.408 = 64.09 in from the top.
  EXPECT_EQ(ShaftField(1), "   64.09");
  const AgitatorData& agitator = state.Agitator;
  // The vessel rated at 61 x 80 in, 2:1 heads; the agitator shown again, then D.
  Run("V\rR61\r80\r3\rAA\rAD\r");
  if (ShaftPageShown()) {
    Real top = agitator.VesselOverallHeight;
    EXPECT_NEAR(static_cast<double>(top), 110.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(agitator.ImpellerOverhang[0]),
                static_cast<double>(top - agitator.ImpellerElevation[0]), 1e-6);
  }
}

}  // namespace
