#include "vessel/vessel_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/page_requirements.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "forms/test_library.h"
#include "vessel/vessel_data.h"

namespace {

#if defined(TESSALY_MIX_PIC) && defined(TESSALY_GAS_PIC)

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The first definition of the worked example: no title, 1000 gal at H/D 1.0, 2:1 heads,
// 150 psi, plate 17500 psi / 0.85 / 0.125 in / 0.283 lb/in3.
constexpr const char* kWorkedExample = "\r1000\r1.0\r3\r150\r17500\r.85\r.125\r.283\r";

struct Program {
  const char* Pic;
  const char* Inp;
  int Pages;
  int RecordSize;
  VesselMenuSetup Setup;
};
const Program kMixer{TESSALY_MIX_PIC, TESSALY_MIX_INP, 28, 293, kMixerVesselMenu};
const Program kGas{TESSALY_GAS_PIC, TESSALY_GAS_INP, 29, 345, kGasVesselMenu};
const Program kMixerSi{TESSALY_MIX_SI_PIC, TESSALY_MIX_SI_INP, 28, 293, kMixerVesselMenu};
const Program kGasSi{TESSALY_GAS_SI_PIC, TESSALY_GAS_SI_INP, 29, 345, kGasVesselMenu};

class VesselMenuTest : public testing::Test {
 protected:
  explicit VesselMenuTest(const Program& program = kMixer)
      : program(program), forms(console, program.RecordSize) {
    EXPECT_EQ(ReadScreenFile(forms.Library, program.Pic, program.Pages), "");
    EXPECT_EQ(ReadSequenceFile(forms.Library, program.Inp), "");
    if (&program == &kMixerSi || &program == &kGasSi) forms.Units = UnitSystem::Si;
    vessel = VesselData{};  // the mixer's start values
    vessel.AllowableStress = 17500;
    vessel.JointEfficiency = 0.85;
    vessel.CorrosionAllowance = 0.06;
    vessel.PlateDensity = 0.283;
    vessel.LiquidLevelText = "Empty";
  }

  // Runs the menu from its start on the keys; true when it returned (A)ccept), false when the
  // keys ran out (the screen then shows where the dialogue stands).
  bool Run(std::string_view keys, bool fluidEntered = false, Real liquidVolume = 0) {
    console.Type(keys);
    try {
      VesselMenu(forms, vessel, program.Setup, fluidEntered, liquidVolume);
      return true;
    } catch (const KeyScriptEnded&) {
      return false;
    }
  }
  std::string Row(int row) const { return console.RowText(row); }
  // The cursor stands right of the field being edited.
  bool EditingField(int page, int field) const {
    const FieldDescriptor& d = forms.Library.PageFields[page].Fields[field - 1];
    return console.CursorRow == d.Row && console.CursorColumn == d.Column + d.Width;
  }

  const Program& program;
  FakeConsole console;
  FormsState forms;
  VesselData vessel;
};

class GasVesselMenuTest : public VesselMenuTest {
 protected:
  GasVesselMenuTest() : VesselMenuTest(kGas) {}
};

TEST(VesselPagesTest, BothLibrariesHaveThePagesTheMenuNeeds) {
  for (const Program* p : {&kMixer, &kGas}) {
    ScreenLibrary library;
    ASSERT_EQ(ReadScreenFile(library, p->Pic, p->Pages), "");
    ASSERT_EQ(ReadSequenceFile(library, p->Inp), "");
    for (const PageRequirement& r : VesselPages(p->Setup.HelpPage))
      EXPECT_EQ(CheckPage(library, r), "") << p->Pic << " page " << r.Page;
  }
}

TEST_F(VesselMenuTest, FirstDefinitionOfTheWorkedExample) {
  EXPECT_FALSE(Run(kWorkedExample));
  EXPECT_TRUE(vessel.VesselEntered);
  EXPECT_EQ(vessel.HeadTypeCode, '3');
  EXPECT_EQ(vessel.DesignVolume, 1000);
  EXPECT_EQ(vessel.CorrosionAllowance, Stored(0.125));
  EXPECT_TRUE(Has(Row(1), "VESSEL DESIGN"));
  EXPECT_TRUE(Has(Row(4), "150.00 psi"));
  EXPECT_TRUE(Has(Row(5), "61.00 in"));
  EXPECT_TRUE(Has(Row(5), "1003.6 gal"));  // 2 x 128.630 + 7.48 x 99.783
  EXPECT_TRUE(Has(Row(6), "59.00 in"));
  EXPECT_TRUE(Has(Row(6), "0.9672"));  // 59 / 61
  EXPECT_TRUE(Has(Row(7), "2 to 1 Elliptical"));
  EXPECT_TRUE(Has(Row(7), "20.295 ft2"));
  EXPECT_TRUE(Has(Row(10), "34.39"));  // heads: 257.260 gal / 7.48
  EXPECT_TRUE(Has(Row(10), "257.3"));
  EXPECT_TRUE(Has(Row(10), "55.81"));  // 2 x 27.9055 ft2
  EXPECT_TRUE(Has(Row(11), "746.4"));  // shell 7.48 x 99.783
  EXPECT_TRUE(Has(Row(13), "15.25 in"));
  EXPECT_TRUE(Has(Row(13), "Empty"));  // no liquid yet: the start text stays
  EXPECT_TRUE(Has(Row(15), "0.4344 in"));
  EXPECT_TRUE(Has(Row(15), "2384.5 lb"));
  EXPECT_TRUE(Has(Row(16), "0.4329 in"));
  EXPECT_TRUE(Has(Row(18), "5.08 in"));   // 61 / 12
  EXPECT_TRUE(Has(Row(18), "0.847 in"));  // 61 / 72
  EXPECT_TRUE(Has(Row(25), "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"));
  EXPECT_EQ(console.Cursor, CursorShape::Hidden);
}

TEST_F(GasVesselMenuTest, TheSameVesselInTheGasRecord) {
  EXPECT_FALSE(Run(kWorkedExample));
  EXPECT_TRUE(Has(Row(5), "61.00 in"));
  EXPECT_TRUE(Has(Row(15), "0.4344 in"));
  EXPECT_TRUE(Has(Row(15), "2384.5 lb"));
  EXPECT_TRUE(Has(Row(16), "0.4329 in"));
}

TEST_F(VesselMenuTest, LiquidEnteredBeforeTheVesselShowsItsVolumeAndLevel) {
  EXPECT_FALSE(Run("", true, 500));
  EXPECT_TRUE(Has(Row(4), "500.0 gal"));  // already during the title
  EXPECT_TRUE(EditingField(2, 1));
  // (500 - 128.630) / 7.48 x 12 / 20.295 = 29.36 in above the bottom tangent line
  EXPECT_FALSE(Run(kWorkedExample, true, 500));
  EXPECT_TRUE(Has(Row(13), "    29.4"));
  EXPECT_EQ(vessel.LiquidLevelText.Get(), "  29.4");
}

TEST_F(VesselMenuTest, CtrlBStepsBackInDesignAndRating) {
  ASSERT_FALSE(Run(kWorkedExample));
  struct Case {
    const char* keys;
    int field;  // of the vessel page, edited when the keys have run out
  };
  const Case kCases[] = {
      {"D", 5},                       // the total volume first
      {"D{CtrlB}", 3},                // back to the pressure
      {"D{CtrlB}{CtrlB}", 1},         // and to the title
      {"D{CtrlB}{CtrlB}{CtrlB}", 3},  // from the first step it moves on
      {"D\r", 7},                     // the ratio
      {"D\r{CtrlB}", 5},
      {"R", 4},         // the diameter
      {"R{CtrlB}", 6},  // no step before the diameter: on to the straight side
      {"R\r{CtrlB}", 4},
      {"D{Esc}", 5},  // Escape does not leave these edits
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(Run(c.keys));
    EXPECT_TRUE(EditingField(2, c.field));
  }
}

TEST_F(VesselMenuTest, WhatIsTypedAtThePressureDuringDesignIsNotTaken) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("D{CtrlB}300\r\r\r3\r"));
  EXPECT_EQ(vessel.DesignPressure, 150);
  EXPECT_TRUE(Has(Row(4), "150.00 psi"));
}

TEST_F(VesselMenuTest, RatingTakesTheDimensionsAndAsksTheHeadAgain) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("R60\r62\r"));
  EXPECT_TRUE(Has(Row(22), "Head type, 1 to 4"));
  EXPECT_TRUE(EditingField(3, 1));
  EXPECT_TRUE(Has(Row(5), "60.00"));  // the page under the window, as typed
  int beeps = console.Beeps;
  EXPECT_FALSE(Run("R60\r62\r7\r"));  // not a head type: a beep, and the question again
  EXPECT_EQ(console.Beeps, beeps + 1);
  EXPECT_TRUE(EditingField(3, 1));
  EXPECT_FALSE(Run("R60\r62\r7\r4\r"));
  EXPECT_EQ(vessel.HeadTypeCode, '4');
  EXPECT_EQ(vessel.VesselDiameter, 60);
  EXPECT_EQ(vessel.StraightSide, 62);
  EXPECT_TRUE(Has(Row(5), "60.00 in"));
  EXPECT_TRUE(Has(Row(6), "62.00 in"));
  EXPECT_TRUE(Has(Row(6), "1.0333"));  // 62 / 60
  EXPECT_TRUE(Has(Row(7), "Hemispherical"));
  EXPECT_TRUE(Has(Row(13), "30.00 in"));  // hemisphere depth D/2
  // hemisphere 150 x 30 / (2 x 14860) + 0.125 = 0.2764
  EXPECT_TRUE(Has(Row(16), "0.2764 in"));
  // total: 2 x 60^3 x 0.0011335 + 7.48 x (5^2 x 0.785398 x 62/12) = 489.67 + 758.82
  EXPECT_TRUE(Has(Row(5), "1248.5 gal"));
}

TEST_F(VesselMenuTest, FlatBottomIsUnpressurised) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("R\r\r1\r"));
  EXPECT_EQ(vessel.DesignPressure, Stored(0.00001));
  EXPECT_TRUE(Has(Row(4), "    0.00 psi"));
  EXPECT_TRUE(Has(Row(7), "Flat Bottom"));
  EXPECT_TRUE(Has(Row(15), "0.2500 in"));  // CA 0.125 raised to the minimum
  EXPECT_TRUE(Has(Row(16), "0.2500 in"));
  EXPECT_TRUE(Has(Row(13), "0.00 in"));  // no head depth
  // The weight counts a flat top: 796.60 lb of 0.25 in ring, 2 x 20.295 ft2 x 144 x 0.25 x
  // 0.283 = 413.53 lb of flats.
  EXPECT_TRUE(Has(Row(15), "1216.7 lb"));
}

TEST_F(VesselMenuTest, WeightEditsThePressureThenEveryPlateValue) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("W"));
  EXPECT_TRUE(EditingField(2, 3));
  // Escape on a plate value keeps it and goes on: all four are asked, in order.
  EXPECT_FALSE(Run("W300\r{Esc}"));
  EXPECT_TRUE(EditingField(4, 2));
  EXPECT_TRUE(Has(Row(17), "Plate data"));
  EXPECT_FALSE(Run("W300\r{Esc}\r{Esc}.0625\r"));
  EXPECT_EQ(vessel.DesignPressure, 300);
  EXPECT_EQ(vessel.AllowableStress, 17500);
  EXPECT_EQ(vessel.CorrosionAllowance, Stored(0.125));
  EXPECT_EQ(vessel.PlateDensity, Stored(0.0625));
  // 300 x 30.5 / (14875 - 180) + 0.125 = 0.7477; head 300 x 61 / (2 (14875 - 30)) + 0.125
  EXPECT_TRUE(Has(Row(15), "0.7477 in"));
  EXPECT_TRUE(Has(Row(16), "0.7414 in"));
}

TEST_F(VesselMenuTest, PressureBeyondThePlateIsReported) {
  ASSERT_FALSE(Run(kWorkedExample));
  console.Messages.clear();
  EXPECT_FALSE(Run("W20000\r\r\r\r\r"));
  ASSERT_FALSE(console.Messages.empty());
  EXPECT_TRUE(Has(console.Messages[0], "Design pressure beyond the plate's strength (S x E)"));
  EXPECT_TRUE(Has(Row(15), "0.2500 in"));  // the clamped thick-wall value
  console.Messages.clear();
  EXPECT_FALSE(Run("W150\r\r\r\r\r"));
  EXPECT_EQ(console.Messages.size(), 1u);  // on entering with 20000 psi, not after 150
}

TEST_F(VesselMenuTest, CaseTitleAndAccept) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_TRUE(Run("CReactor R-101\rA"));
  EXPECT_EQ(vessel.CaseTitle.Get(), "Reactor R-101");
  EXPECT_EQ(console.Cursor, CursorShape::Block);
  // A vessel already defined starts in the menu, with its title shown.
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(Has(Row(1), "VESSEL DESIGN"));  // the cleared screen gets the page image again
  EXPECT_TRUE(Has(Row(2), "Reactor R-101"));
  EXPECT_TRUE(Has(Row(25), "A)ccept"));
}

TEST_F(VesselMenuTest, PrintSendsTheVesselPageWithItsValues) {
  ASSERT_FALSE(Run(kWorkedExample));
  std::string printed;
  forms.Printer = [&printed](const std::string& bytes, const std::string&) {
    printed = bytes;
    return PrintOutcome{true, "the test"};
  };
  EXPECT_FALSE(Run("P"));
  ASSERT_FALSE(printed.empty());
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = printed.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(printed.substr(at, end - at));
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_TRUE(Has(lines[4], "61.00 in"));
  EXPECT_TRUE(Has(lines[4], "1003.6 gal"));
  EXPECT_TRUE(Has(lines[14], "0.4344 in"));
  EXPECT_TRUE(Has(lines[14], "2384.5 lb"));
  EXPECT_TRUE(Has(Row(25), "A)ccept"));  // back at the menu
}

TEST_F(VesselMenuTest, HelpOverTheVesselPageUntilAnyKey) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("H"));
  EXPECT_TRUE(Has(Row(1), "VESSEL MENU HELP"));
  EXPECT_TRUE(Has(Row(25), " Press ESC to Return to Vessel Menu"));
  int beeps = console.Beeps;
  EXPECT_FALSE(Run("H{F1}"));  // a key without a character returns too, whole
  EXPECT_EQ(console.Beeps, beeps);
  EXPECT_TRUE(Has(Row(1), "VESSEL DESIGN"));
  EXPECT_TRUE(Has(Row(25), "A)ccept"));
}

// The worked example typed in SI: 1000 gal as 3.7854118 m3 (the field's nine characters),
// 150 psi as 10.34214 bar, S 17500 psi as 120.658 MPa, CA 1/8 in as 3.175 mm and 0.283 lb/in3
// as 7833.41 kg/m3.
constexpr const char* kWorkedExampleSi =
    "\r3.7854118\r1.0\r3\r10.34214\r120.658\r.85\r3.175\r7833.41\r";

class SiVesselMenuTest : public VesselMenuTest, public testing::WithParamInterface<const Program*> {
 protected:
  SiVesselMenuTest() : VesselMenuTest(*GetParam()) {}
};

TEST_P(SiVesselMenuTest, TheWorkedExampleTypedInSiIsTheSameDesign) {
  EXPECT_FALSE(Run(kWorkedExampleSi));
  EXPECT_TRUE(Has(Row(4), "10.342 bar"));
  EXPECT_TRUE(Has(Row(5), "1549.4 mm"));  // 61 in
  EXPECT_TRUE(Has(Row(5), "3.7992 m3"));  // 1003.64 gal
  EXPECT_TRUE(Has(Row(6), "1498.6 mm"));  // 59 in
  EXPECT_TRUE(Has(Row(6), "0.9672"));
  EXPECT_TRUE(Has(Row(7), "1.885 m2"));    // 20.295 ft2
  EXPECT_TRUE(Has(Row(13), "387.4 mm"));   // 15.25 in
  EXPECT_TRUE(Has(Row(15), "11.03 mm"));   // 0.4344 in
  EXPECT_TRUE(Has(Row(15), "1081.6 kg"));  // 2384.5 lb
  EXPECT_TRUE(Has(Row(16), "11.00 mm"));   // 0.4329 in
  EXPECT_TRUE(Has(Row(18), "129.1 mm"));   // 5.08 in
  EXPECT_TRUE(Has(Row(18), "21.52 mm"));   // 0.847 in
  // The vessel the US entries give, as the case records it.
  FakeConsole usConsole;
  FormsState us(usConsole, program.RecordSize);
  ASSERT_EQ(
      ReadScreenFile(us.Library, GetParam() == &kMixerSi ? kMixer.Pic : kGas.Pic, program.Pages),
      "");
  ASSERT_EQ(ReadSequenceFile(us.Library, GetParam() == &kMixerSi ? kMixer.Inp : kGas.Inp), "");
  VesselData usVessel = VesselData{};
  usVessel.LiquidLevelText = "Empty";
  usConsole.Type(kWorkedExample);
  EXPECT_THROW(VesselMenu(us, usVessel, program.Setup, false, 0), KeyScriptEnded);
  EXPECT_EQ(vessel.VesselDiameter, usVessel.VesselDiameter);
  EXPECT_EQ(vessel.StraightSide, usVessel.StraightSide);
  EXPECT_EQ(vessel.HeadTypeCode, usVessel.HeadTypeCode);
  // Every value of the page, as the page record holds it: the US value, within the digits
  // the SI entries carried.
  PageValues siPage(forms, 2, forms.ScreenDataRecord), usPage(us, 2, us.ScreenDataRecord);
  for (int field = 2; field <= 25; ++field) {
    if (field == 8 || field == 20) continue;  // the head type's name, the level's text
    double usValue = static_cast<double>(usPage.GetReal(field));
    EXPECT_NEAR(static_cast<double>(siPage.GetReal(field)), usValue, 1e-5 * (1 + usValue))
        << "field " << field;
  }
}

TEST_P(SiVesselMenuTest, TheHelpPageNamesTheSiUnits) {
  ASSERT_FALSE(Run(kWorkedExampleSi));
  EXPECT_FALSE(Run("H"));
  EXPECT_TRUE(Has(Row(1), "VESSEL MENU HELP"));
  EXPECT_TRUE(Has(console.ScreenText(), "total volume (m3)"));
  EXPECT_FALSE(Has(console.ScreenText(), "(gal)"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SiVesselMenuTest, testing::Values(&kMixerSi, &kGasSi));

TEST_F(GasVesselMenuTest, HelpOfTheGasProgram) {
  ASSERT_FALSE(Run(kWorkedExample));
  EXPECT_FALSE(Run("H"));
  EXPECT_TRUE(Has(Row(1), "VESSEL MENU HELP"));
  EXPECT_TRUE(Has(Row(25), " Press ENTER to Return to Vessel Menu"));
  EXPECT_FALSE(Run("H\r"));
  EXPECT_TRUE(Has(Row(1), "VESSEL DESIGN"));
}

#endif

// A screen file whose head-type page has lost its edit order: the question still waits for
// keys instead of beeping for ever.
TEST(DamagedLibraryTest, TheHeadTypeQuestionStillTakesKeys) {
  FakeConsole console;
  FormsState forms(console, 293);
  for (int page = 1; page <= 4; ++page) AddTestPage(forms.Library, page, {});
  AddTestPage(forms.Library, 3, {{kCharField, 22, 66, 1, 0}});  // no steps
  AddTestPage(forms.Library, 23, {});
  VesselData vessel{};
  console.Type("7\r3\r");
  EXPECT_THROW(VesselMenu(forms, vessel, kMixerVesselMenu, false, 0), KeyScriptEnded);
  EXPECT_EQ(vessel.HeadTypeCode, '3');  // after one refusal of the 7
}

}  // namespace
