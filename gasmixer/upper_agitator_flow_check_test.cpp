// The keyboard flow of the upper agitators: the first use waits for a type, T)ype designs
// anew over a typed diameter, Esc on the count keeps it.
#include <gtest/gtest.h>

#include <string>

#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/upper_agitator.h"

namespace {

#if defined(TESSALY_GAS_PIC)

// The worked example with a straight side of 150 in (H/T 2.08: two upper impellers), its
// gassing impeller designed as offered.
class UpperAgitatorFlowTest : public GasProgramTest {
 protected:
  UpperAgitatorFlowTest() {
    FillExampleCase(state.Vessel, state.Liquid, state.Gas);
    state.Vessel.StraightSide = 150;
    state.Gas.GasEntered = true;
  }
  // The command on the keys, after the first design as offered when it has not run yet.
  bool Agitator(const std::string& keys) {
    std::string first = state.Agitator.AgitatorEntered ? "" : "\r\r\r";
    return Run(first + keys, [this] { GassedAgitatorMenu(state); });
  }
};

TEST_F(UpperAgitatorFlowTest, TheFirstUseWaitsForATypeAndNothingElseLeaves) {
  ASSERT_FALSE(Agitator(""));
  int beeps = console.Beeps;
  // F10, Esc and a type outside 0 to 4 each beep and ask again.
  EXPECT_FALSE(Agitator("U{F10}{Esc}9\r"));
  EXPECT_EQ(console.Beeps - beeps, 3);
  EXPECT_TRUE(EditingField(16, 1));
  EXPECT_FALSE(state.Upper.UpperEntered);
  EXPECT_TRUE(Agitator("U{F10}3\r\r\rAA"));
  EXPECT_EQ(state.Upper.UpperType, '3');
  EXPECT_EQ(state.Upper.UpperCount.Get(), 2);
  EXPECT_TRUE(state.Upper.UpperEntered);
}

TEST_F(UpperAgitatorFlowTest, TypeDesignsAnewOverATypedDiameterAndEscKeepsTheCount) {
  ASSERT_TRUE(Agitator("U4\r\r\rAA"));
  const Real designed = state.Upper.UpperDiameter;
  ASSERT_TRUE(Agitator("UD18\r\rAA"));
  EXPECT_EQ(Real{state.Upper.UpperDiameter}, 18.0L);
  EXPECT_FALSE(state.Upper.UpperSized);
  // The same type and blades again: the equal-power diameter of the first design.
  ASSERT_TRUE(Agitator("UT4\r\r\rAA"));
  EXPECT_EQ(Real{state.Upper.UpperDiameter}, designed);
  ASSERT_TRUE(Agitator("UN{Esc}AA"));
  EXPECT_EQ(state.Upper.UpperCount.Get(), 2);
}

#endif

}  // namespace
