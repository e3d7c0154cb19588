// The headless design against the menus: the same keys' results through MixerDesign, byte for
// byte as the pages hold them, and the main menu's gates and refusals.

#include "design/mixer_design.h"

#include <cstring>

#include "mixer/agitator_menu.h"
#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"
#include "mixer/shaft_menu.h"

namespace {

class MixerDesignTest : public MixerDialogueTest {
 protected:
  MixerCase Blocks() const { return MixerCase{vessel, fluid, agitator}; }
  bool SameImage(Real48 a, Real48 b) { return std::memcmp(a.Bytes, b.Bytes, 6) == 0; }
};

TEST_F(MixerDesignTest, ResultsWaitBehindTheMenusGates) {
  MixerDesign design = MixerDesign::AtStart();
  design.Recompute();
  EXPECT_EQ(design.Get("AgitatorPower").Reason, "waits for the vessel and the fluid");
  EXPECT_EQ(design.Get("TopSupportedDiameter").Reason, "waits for the agitator");
  EXPECT_FALSE(design.Get("MixtureDensity").HasValue());
  EXPECT_EQ(design.Get("Nothing").Reason, "no result named Nothing");
}

// R)pm on the menu and ImpellerSpeed on the design: every value of the agitator page is the
// same 6-byte image; a refused count leaves the design as it was.
TEST_F(MixerDesignTest, SpeedChangeGivesThePageTheMenuShows) {
  ASSERT_TRUE(MixerDialogueTest::Run("1\r\r\r\r\r\r\r200\rA",
                                     [this] { AgitatorMenu(forms, agitator, fluid, vessel); }));
  const MixerCase before = Blocks();
  for (const char* speed : {"37.5", "150", "900", "0"}) {
    agitator = before.Agitator;
    ASSERT_TRUE(MixerDialogueTest::Run(std::string("R") + speed + "\rA",
                                       [this] { AgitatorMenu(forms, agitator, fluid, vessel); }));
    MixerDesign design = MixerDesign::FromCase(before);
    EXPECT_EQ(design.Set("ImpellerSpeed", std::stold(speed)), "");
    design.Recompute();
    for (int field = 2; field <= 39; ++field) {
      const DesignQuantity& q = MixerDesign::Results()[17 + field - 2];
      const DesignValue v = design.Get(q.Name);
      const Real48 shown =
          PageValues(forms, kAgitatorPage, forms.ScreenDataRecord).GetReal48(field);
      if (field == 2) {
        EXPECT_EQ(v.Value.Get(),
                  PageValues(forms, kAgitatorPage, forms.ScreenDataRecord).GetInteger(2));
        continue;
      }
      EXPECT_TRUE(SameImage(v.Value, shown)) << speed << " rpm, " << q.Name;
    }
    ShaftDesign shaft = DesignShaft(agitator, vessel);
    EXPECT_TRUE(SameImage(design.Get("TopSupportedDiameter").Value, shaft.TopDiameter)) << speed;
  }
  MixerDesign design = MixerDesign::FromCase(before);
  const std::vector<std::uint8_t> record = design.Record();
  EXPECT_EQ(design.Set("ImpellerCount", 7), std::string(kCountRefused));
  EXPECT_EQ(design.Set("ImpellerCount", 0), std::string(kCountRefused));
  EXPECT_EQ(design.Record(), record);
}

}  // namespace
