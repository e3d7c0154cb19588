// Checks of the agitator menu's keyboard flow that the menu's own tests leave open.

#include <gtest/gtest.h>

#include "mixer/agitator_menu.h"
#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"

namespace {

class AgitatorFlowCheckTest : public MixerDialogueTest {
 protected:
  bool Run(std::string_view keys) {
    return MixerDialogueTest::Run(keys, [this] { AgitatorMenu(forms, agitator, fluid, vessel); });
  }
};

// At program start the count has no value yet (0), and a vessel of H/T 10 or more proposes
// none, so the count field of the first entry offers 0. Enter on it and on the diameter is a
// count the positions page cannot hold: whatever the menu does with it (ask again, or fall
// back to a count it can hold), it must not go on to the positions and the speed with no
// impeller at all, which leaves a "design" of 0 impellers with a motor and a shaft.
TEST_F(AgitatorFlowCheckTest, ARefusedCountNeverLeavesTheAgitatorWithoutImpellers) {
  vessel.StraightSide = 720.0;  // H/T 12
  agitator = AgitatorData{};    // the start values
  // Type 1, Enter on its 4 blades and W/D 0.2, then Enter on the count and the diameter shown.
  EXPECT_FALSE(Run("1\r\r\r\r\r"));
  if (!EditingField(kAgitatorPage, 2)) {  // not asked again: the design has gone on
    EXPECT_GE(static_cast<Real>(agitator.ImpellerCount), 1);
    EXPECT_LE(static_cast<Real>(agitator.ImpellerCount), 6);
  }
}

}  // namespace
