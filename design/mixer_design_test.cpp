// The headless design against the menus: the same keys' results through MixerDesign, byte for
// byte as the pages hold them, and the main menu's gates and refusals.

#include "design/mixer_design.h"

#include <cstring>

#include "mixer/agitator_menu.h"
#include "mixer/case_record.h"
#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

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

// A)gitator's first entry on the menu (a type, Enter on its pages, the count and the positions
// as proposed, a speed) and ImpellerType with ImpellerSpeed on the design: the same page and the
// same case record; a blade ratio typed on the blade page and set on the design agree too.
TEST_F(MixerDesignTest, FirstTypeGivesThePageAndRecordTheMenuGives) {
  struct Case {
    const char* keys;
    int type;
    Real speed;
    Real bladeRatio;  // 0: as offered
  } const cases[] = {
      {"1\r\r\r\r\r\r\r200\rA", 1, 200, 0},  // two impellers at H/T 1.5
      {"1\r\r0.25\r\r\r\r\r120\rA", 1, 120, 0.25},
      {"2\r\r\r\r\r\r300\rA", 2, 300, 0},
      {"4\r\r\r\r\r\r\r\rA", 4, 0, 0},  // Enter on the speed: 50 rpm
      {"6\r\r30\rA", 6, 30, 0},
      {"7\r\r20\rA", 7, 20, 0},
  };
  const MixerCase start = Blocks();
  for (const Case& c : cases) {
    agitator = start.Agitator;
    ASSERT_TRUE(MixerDialogueTest::Run(c.keys, [this] {
      AgitatorMenu(forms, agitator, fluid, vessel);
    })) << c.keys;
    MixerDesign design = MixerDesign::FromCase(start);
    EXPECT_EQ(design.Set("ImpellerType", c.type), "");
    if (c.bladeRatio != 0) EXPECT_EQ(design.Set("BladeRatio", c.bladeRatio), "");
    EXPECT_EQ(design.Set("ImpellerSpeed", c.speed), "");
    design.Recompute();
    ASSERT_NE(design.Summary(), nullptr);
    for (int field = 3; field <= 39; ++field)
      EXPECT_TRUE(
          SameImage(design.Summary()->Field[field],
                    PageValues(forms, kAgitatorPage, forms.ScreenDataRecord).GetReal48(field)))
          << c.keys << " field " << field;
    EXPECT_EQ(design.Record(), BuildCaseRecord(vessel, fluid, agitator)) << c.keys;
  }
  MixerDesign design = MixerDesign::FromCase(start);
  EXPECT_EQ(design.Set("BladeRatio", 0.3),
            "the blades are entered with the type: set ImpellerType first");
  EXPECT_EQ(design.Set("ImpellerType", 8), "the impeller type is a code of 0 to 7");
}

// The inputs that no page result shows are read back as the case holds them once their pages
// have them, and wait until then.
TEST_F(MixerDesignTest, InputsReadBackAsTheCaseHoldsThem) {
  MixerDesign start = MixerDesign::AtStart();
  EXPECT_EQ(start.Get("HeadTypeCode").Reason, "waits for the head type");
  EXPECT_EQ(start.Get("ImpellerType").Reason, "waits for the impeller type");
  EXPECT_EQ(start.Get("ImpellerElevation[1]").Reason, "waits for the impeller positions");

  MixerDesign design = MixerDesign::FromCase(Blocks());
  ASSERT_EQ(design.Set("ImpellerType", 1), "");
  ASSERT_EQ(design.Set("BladeRatio", 0.25), "");
  ASSERT_EQ(design.Set("ImpellerSpeed", 120), "");
  ASSERT_EQ(design.Set("JointEfficiency", 0.9), "");
  ASSERT_EQ(design.Set("HeadTypeCode", 4), "");
  design.Recompute();
  const AgitatorData& a = design.Case().Agitator;
  const struct {
    const char* name;
    Real value;
  } expected[] = {{"ImpellerType", 1},
                  {"BladeRatio", 0.25},
                  {"BladeCount", static_cast<Real>(a.BladeCount)},
                  {"JointEfficiency", 0.9},
                  {"HeadTypeCode", 4},
                  {"AllowableStress", vessel.AllowableStress},
                  {"ImpellerElevation[1]", a.ImpellerElevation[0]}};
  for (const auto& e : expected) {
    const DesignValue got = design.Get(e.name);
    ASSERT_TRUE(got.HasValue()) << e.name << ": " << got.Reason;
    EXPECT_EQ(got.Value, Real48(e.value)) << e.name;
  }
  const int beyond = static_cast<int>(static_cast<Real>(a.ImpellerCount)) + 1;
  EXPECT_EQ(design.Get("ImpellerElevation[" + std::to_string(beyond) + "]").Reason,
            "no such impeller");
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

// The vessel's first entry and then one command of the vessel menu, on the keys and through
// the design: the same vessel block and case record. The worked example: 1000 gal at H/D 1, 2:1
// heads, 150 psi, S 17,500 psi, E 0.85, CA 0.125 in, 0.283 lb/in3 gives D 61 in, H 59 in,
// shell 0.4344 in, head 0.4329 in.
TEST_F(MixerDesignTest, VesselCommandsGiveTheVesselTheMenuGives) {
  using Entries = std::vector<std::pair<const char*, Real>>;
  const Entries first = {{"TotalVolume", 1000},         {"StraightSideOverDiameter", 1.0},
                         {"HeadTypeCode", 3},           {"DesignPressure", 150},
                         {"AllowableStress", 17500},    {"JointEfficiency", 0.85},
                         {"CorrosionAllowance", 0.125}, {"PlateDensity", 0.283}};
  struct Case {
    const char* keys;  // at the vessel menu's prompt after the first entry
    Entries entries;
  } const cases[] = {
      {"", {}},
      {"D\r\r1\r", {{"HeadTypeCode", 1}}},  // flat: unpressurised
      {"D2000\r2\r4\r",
       {{"TotalVolume", 2000}, {"StraightSideOverDiameter", 2}, {"HeadTypeCode", 4}}},
      {"W75\r\r\r\r\r", {{"DesignPressure", 75}}},
      {"W\r20000\r\r0.25\r\r", {{"AllowableStress", 20000}, {"CorrosionAllowance", 0.25}}},
      {"R60\r70\r3\r", {{"VesselDiameter", 60}, {"StraightSide", 70}}},
      {"R\r48.5\r1\r", {{"StraightSide", 48.5}, {"HeadTypeCode", 1}}},  // flat: unpressurised
      {"D2000\r2\r4\rR66\r\r4\r",
       {{"TotalVolume", 2000},
        {"StraightSideOverDiameter", 2},
        {"HeadTypeCode", 4},
        {"VesselDiameter", 66}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MixerCase blocks = MixerDesign::AtStart().Case();
    ASSERT_TRUE(Run(
        std::string("Worked example\r1000\r1.0\r3\r150\r17500\r.85\r.125\r.283\r") + c.keys + "A",
        [&] { VesselMenu(forms, blocks.Vessel, kMixerVesselMenu, false, 0); }));

    MixerDesign design = MixerDesign::AtStart();
    ASSERT_EQ(design.SetText("CaseTitle", "Worked example"), "");
    for (auto [name, value] : first) ASSERT_EQ(design.Set(name, value), "") << name;
    design.Recompute();
    const VesselData& v = design.Case().Vessel;
    EXPECT_EQ(v.VesselDiameter, 61.0);
    EXPECT_EQ(v.StraightSide, 59.0);
    EXPECT_NEAR(v.HeadThickness, 0.4329, 0.00005);
    EXPECT_NEAR(design.Get("ShellThickness").Value, 0.4344, 0.00005);
    EXPECT_NEAR(design.Get("VesselWeight").Value, 2384.5, 0.05);
    EXPECT_NEAR(design.Get("TotalVolumeGallons").Value, 1003.6, 0.05);
    for (auto [name, value] : c.entries) ASSERT_EQ(design.Set(name, value), "") << name;
    design.Recompute();
    EXPECT_EQ(design.Record(), BuildCaseRecord(blocks.Vessel, blocks.Fluid, blocks.Agitator));
  }
  EXPECT_EQ(MixerDesign::AtStart().Case().Vessel.HeadTypeCode, 0);
}

// A flat-bottomed vessel loaded with a pressure of its own is unpressurised by the menu's entry
// and by the design's next vessel command alike.
TEST_F(MixerDesignTest, LoadedFlatBottomIsUnpressurised) {
  MixerCase loaded = MixerDesign::AtStart().Case();
  ASSERT_TRUE(Run("Flat\r1000\r1.0\r1\r\r17500\r.85\r.125\r.283\rA",
                  [&] { VesselMenu(forms, loaded.Vessel, kMixerVesselMenu, false, 0); }));
  loaded.Vessel.DesignPressure = 150;  // as a record written elsewhere may hold it
  MixerCase menu = loaded;
  ASSERT_TRUE(Run("A", [&] { VesselMenu(forms, menu.Vessel, kMixerVesselMenu, false, 0); }));
  EXPECT_EQ(menu.Vessel.DesignPressure, Real48(kFlatBottomPressure));

  MixerDesign design = MixerDesign::FromCase(loaded);
  ASSERT_EQ(design.SetText("CaseTitle", "Flat"), "");  // C)ase leaves the pressure be
  design.Recompute();
  EXPECT_EQ(design.Record(), BuildCaseRecord(menu.Vessel, menu.Fluid, menu.Agitator));
}

TEST_F(MixerDesignTest, VesselInputsRefusedOrWaitingAndAChangeClearsTheAgitator) {
  MixerDesign design = MixerDesign::AtStart();
  EXPECT_EQ(design.Set("HeadTypeCode", 5), "the head type is a code of 1 to 4");
  EXPECT_EQ(design.Set("TotalVolume", 0), "TotalVolume must be above zero");
  EXPECT_EQ(design.Set("VesselDiameter", 0), "VesselDiameter must be above zero");
  EXPECT_EQ(design.Set("StraightSide", -1), "StraightSide must be above zero");
  EXPECT_EQ(design.SetText("CaseTitle", std::string(60, 'x')),
            "the case title takes at most 59 characters");
  EXPECT_EQ(design.SetText("Nothing", "x"), "no text input named Nothing");
  ASSERT_EQ(design.Set("TotalVolume", 500), "");
  design.Recompute();  // the first entry waits for the ratio and the head
  EXPECT_FALSE(design.Case().Vessel.VesselEntered);
  EXPECT_EQ(design.Get("VesselWeight").Reason, "waits for the vessel");

  agitator.AgitatorDone = true;
  MixerDesign entered = MixerDesign::FromCase(Blocks());
  ASSERT_EQ(entered.Set("DesignPressure", 100), "");
  entered.Recompute();
  EXPECT_EQ(entered.Case().Vessel.DesignPressure, 100.0);
  EXPECT_FALSE(entered.Case().Agitator.AgitatorDone);  // as after V)essel on the main menu
}

}  // namespace
