#include "mixer/agitator_menu.h"

#include <gtest/gtest.h>

#include "mixer/agitator_correlations.h"
#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"

namespace {

class AgitatorMenuTest : public MixerDialogueTest {
 protected:
  bool Run(std::string_view keys) {
    return MixerDialogueTest::Run(keys, [this] { AgitatorMenu(forms, agitator, fluid, vessel); });
  }
  std::string Shown(int field) { return FieldText(kAgitatorPage, field); }
  // An axial turbine chosen before: D 20 in at 200 rpm, two impellers placed.
  void AxialTurbine() {
    ASSERT_TRUE(Run("1\r\r\r\r\r\r\r200\rA"));
    console.Beeps = 0;
    console.Messages.clear();
  }
  // What P)rint sends goes to printed.
  void CapturePrinting() {
    forms.Printer = [this](const std::string& bytes, const std::string&) {
      printed += bytes;
      return PrintOutcome{true, "the test"};
    };
  }
  std::string printed;
};

// First entry in the 60 in vessel with a straight side of 90 in: D = T/3 = 20 in and, at
// H/T = 1.5, two impellers; type 1 with its 4 blades at 0.2, the count and diameter kept, the
// two proposed elevations kept, 200 rpm.
TEST_F(AgitatorMenuTest, FirstEntryProposesDiameterAndCountThenTheTypeDialogue) {
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(EditingField(kTypePage, 1));
  agitator = AgitatorData{};
  EXPECT_TRUE(Run("1\r\r\r\r\r\r\r200\rA"));
  EXPECT_EQ(agitator.ImpellerType, '1');
  EXPECT_EQ(agitator.ImpellerDescription.Get(), "Axial Turbine 45 degree 4 Blades at W/D = 0.200");
  EXPECT_TRUE(agitator.TypeEntered);
  EXPECT_TRUE(agitator.AgitatorDone);
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerCount), 2);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerDiameter), 20.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerSpeed), 200.0, 1e-9);
  // E[1] = T/3; E[2] = 0.6666 x (71.7045 + 15); overhangs from the top at 90 + 30 in
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerElevation[0]), 20.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerElevation[1]), 57.7972154, 1e-6);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerOverhang[0]), 100.0, 1e-9);
  EXPECT_TRUE(agitator.ElevationsValid);
  // The summary: Re = 62.4/63.3 x 10.7 x 200 x 400 = 843829.4; P = 2 x 1.3 x 20^5 x 62.4/63.3
  // x 200^3 / 1.523e13 = 4.308 HP, a 5 HP motor (4.952); Q = (20/12)^3 x 200 x 0.76493 =
  // 708.27 ft3/min, a turnover of 1000 x 60 / 7.48 / (2 Q) = 5.7 s; tip speed 1047.2 ft/min.
  EXPECT_EQ(Shown(1).substr(0, 48), "Axial Turbine 45 degree 4 Blades at W/D = 0.200 ");
  EXPECT_EQ(Shown(2), "  2");
  EXPECT_EQ(Shown(6), "   843829.4");
  EXPECT_EQ(Shown(11), " 1047.2");
  EXPECT_EQ(Shown(18), "      5.7");
  EXPECT_EQ(Shown(19), "    4.308");
  EXPECT_EQ(Shown(20), "    113.13");  // 63025 x P / 200 / 12 ft lbf
  EXPECT_EQ(Shown(23), "   5.0");
}

TEST_F(AgitatorMenuTest, ProposedCountFollowsTheStraightSide) {
  struct Case {
    double straightSide;
    double countBefore;
    const char* countShown;
  };
  const Case kCases[] = {
      {90.0, 0.0, "  2"},   // H/T 1.5
      {60.0, 0.0, "  1"},   // 1.0
      {72.0, 0.0, "  2"},   // 1.2 exactly: the upper band
      {330.0, 0.0, "  6"},  // 5.5
      {720.0, 3.0, "  3"},  // 12: the count is left as it was
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "straight side " << c.straightSide);
    vessel.StraightSide = c.straightSide;
    agitator = AgitatorData{};
    agitator.ImpellerCount = c.countBefore;
    EXPECT_FALSE(Run("1\r\r\r"));  // type 1, its blades, then the count on the agitator page
    EXPECT_TRUE(EditingField(kAgitatorPage, 2));
    EXPECT_EQ(FieldText(kAgitatorPage, 2), c.countShown);
    EXPECT_EQ(FieldText(kAgitatorPage, 3), "  20.00");  // T/3
  }
}

TEST_F(AgitatorMenuTest, DescriptionsAndDefaultsOfEachType) {
  struct Case {
    const char* keys;  // from the type code to the last step before the speed
    const char* description;
    double diameter;
  };
  const Case kCases[] = {
      {"2\r1.25\r\r\r\r\r", "Propeller or Hydrofoil Three Blades at Pitch = 1.25", 20.0},
      {"3\r\r\r\r\r\r\r", "Flat Blade Turbine  6 Blades at W/D = 0.200", 20.0},
      {"4\r8\r.25\r\r\r\r\r", "Disk Blade Turbine  8 Blades at W/D = 0.250", 20.0},
      {"5\r\r\r\r\r", "Retreat 3 Blade Agitator", 20.0},
      {"6\r\r", "Anchor Agitator B.W. = 0.1D  H/D =  1.50", 57.0},  // the vessel's H/T offered
      {"7\r\r", "Double Helical Ribbon  B.W. = 0.1D  S/d = 1.000", 57.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    agitator = AgitatorData{};
    agitator.BladeCount = 12;  // stored before: the turbines still offer 6 blades at 0.2
    agitator.BladeRatio = 0.4;
    agitator.TypeEntered = false;
    EXPECT_TRUE(Run(std::string(c.keys) + "\rA"));  // Enter on the speed: 50 rpm
    EXPECT_EQ(agitator.ImpellerDescription.Get(), c.description);
    EXPECT_NEAR(static_cast<double>(agitator.ImpellerDiameter), c.diameter, 1e-9);
    EXPECT_NEAR(static_cast<double>(agitator.ImpellerSpeed), 50.0, 1e-9);
  }
  EXPECT_NEAR(static_cast<double>(agitator.RibbonPitchRatio), 1.0, 1e-9);
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerCount), 1);
}

TEST_F(AgitatorMenuTest, AnchorHeightRatioOfferedIsTheVesselsAndGivesPower) {
  EXPECT_FALSE(Run("6\r"));
  EXPECT_TRUE(EditingField(kAnchorPage, 2));
  EXPECT_EQ(FieldText(kAnchorPage, 1), "  1.500");
  EXPECT_EQ(FieldText(kAnchorPage, 2), "  1.500");
  agitator = AgitatorData{};
  EXPECT_TRUE(Run("6\r\r30\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.AnchorHeightRatio), 1.5, 1e-9);
  EXPECT_GT(static_cast<Real>(agitator.AgitatorPower), 0);
}

TEST_F(AgitatorMenuTest, UnknownTypeCodeBeepsAndTypeZeroComputesNothing) {
  // '9' beeps and the type is asked again; '0' goes on to the count, the positions and the
  // speed. Nothing is computed: no flow, so the turnover time has no value.
  EXPECT_TRUE(Run("9\r0\r\r\r\r\r\rA"));
  EXPECT_EQ(console.Beeps, 1);
  EXPECT_EQ(agitator.ImpellerType, '0');
  EXPECT_EQ(agitator.ImpellerDescription.Get(), " 0 Blades at W/D = 0.000");
  EXPECT_EQ(Shown(18), "*********");
  EXPECT_EQ(static_cast<Real>(agitator.PumpingCapacity), 0);
}

TEST_F(AgitatorMenuTest, RpmWithAnEmptyFieldGivesFiftyAndRecomputes) {
  AxialTurbine();
  EXPECT_FALSE(Run("R"));
  EXPECT_TRUE(EditingField(kSpeedPage, 1));
  EXPECT_EQ(FieldText(kSpeedPage, 1), "    0.0");  // not the 200 rpm set before
  EXPECT_TRUE(Run("R\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerSpeed), 50.0, 1e-9);
  // Re at 50 rpm is a quarter of the one at 200
  EXPECT_NEAR(static_cast<double>(agitator.ReynoldsNumber), 843829.383886 / 4, 1e-3);
}

TEST_F(AgitatorMenuTest, OverrideThenCorrelationsAgain) {
  AxialTurbine();
  const Real power = agitator.AgitatorPower;
  const Real flow = agitator.PumpingCapacity;
  // Esc at the first step: the numbers as shown, and power, flow, velocity and blend time
  // computed from them again, which gives the same values.
  EXPECT_TRUE(Run("O{Esc}A"));
  EXPECT_NEAR(static_cast<double>(agitator.PowerNumber), 1.3, 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.AgitatorPower), static_cast<double>(power), 1e-9);
  // Np 2.6 doubles the power; Nq 0.5 gives Q = (20/12)^3 x 200 x 0.5 = 462.96 ft3/min; the
  // third step shows Np again.
  EXPECT_TRUE(Run("O2.6\r0.5\r\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.AgitatorPower), 2 * static_cast<double>(power), 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.PumpingCapacity), 462.962963, 1e-5);
  EXPECT_NEAR(static_cast<double>(agitator.BulkVelocity), 462.962963 / 19.634954, 1e-5);
  // D)iameter with the same value returns to the correlations.
  EXPECT_TRUE(Run("D\r\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.PowerNumber), 1.3, 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.PumpingCapacity), static_cast<double>(flow), 1e-9);
}

TEST_F(AgitatorMenuTest, OverrideOfTheAnchorKeepsItsOwnFlowAndBlendTime) {
  ASSERT_TRUE(Run("6\r\r30\rA"));
  const Real blend = agitator.BlendTime;
  const Real flow = agitator.PumpingCapacity;
  const Real power = agitator.AgitatorPower;
  const Real Np = agitator.PowerNumber;
  // Turbulent (Re about 1e6): Np = 0.4 x H/D = 0.6; overridden by 1.2, the power doubles.
  EXPECT_NEAR(static_cast<double>(Np), 0.6, 1e-9);
  EXPECT_TRUE(Run("O1.2\r\r\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.AgitatorPower), 2 * static_cast<double>(power), 1e-9);
  EXPECT_EQ(static_cast<Real>(agitator.BlendTime), blend);
  EXPECT_EQ(static_cast<Real>(agitator.PumpingCapacity), flow);
}

TEST_F(AgitatorMenuTest, NumberRefusesCountsThePositionsPageCannotHold) {
  AxialTurbine();
  const Real48 upper = agitator.ImpellerElevation[1];
  // A new diameter, the same count: the positions entered stay.
  EXPECT_TRUE(Run("N\r24\r\r\rA"));
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerDiameter), 24.0, 1e-9);
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerElevation[1]), static_cast<Real>(upper));
  // Seven: refused with the count kept.
  EXPECT_TRUE(Run("N7\r\r\r\rA"));
  EXPECT_EQ(console.Beeps, 1);
  EXPECT_TRUE(console.ShowedMessage("The positions page holds 1 to 6 impellers"));
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerCount), 2);
  // Four: new positions, T/3 up by the liquid depth over 5 (86.7045 / 5 = 17.3409 in).
  EXPECT_TRUE(Run("N4\r\r\r\r\r\rA"));
  EXPECT_EQ(static_cast<Real>(agitator.ImpellerCount), 4);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerElevation[3]), 20.0 + 3 * 17.3408987, 1e-6);
}

TEST_F(AgitatorMenuTest, TypeFromTheMenuProposesThePositionsAnew) {
  AxialTurbine();
  EXPECT_TRUE(Run("N\r\r30\r\rA"));  // the same count: the lowest impeller moved to 30 in
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerElevation[0]), 30.0, 1e-9);
  EXPECT_TRUE(Run("T3\r\r\r\r\r\r\r\rA"));
  EXPECT_EQ(agitator.ImpellerType, '3');
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerElevation[0]), 20.0, 1e-9);  // T/3 again
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerSpeed), 50.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(agitator.PowerNumber), 4.0, 1e-9);  // turbulent, 6 blades
}

TEST_F(AgitatorMenuTest, HelpCyclesUntilF10) {
  AxialTurbine();
  EXPECT_FALSE(Run("H\r\r\r"));
  EXPECT_NE(Row(1).find("help 1 of 3"), std::string::npos);  // 24, 25, 26, then 24 again
  EXPECT_NE(Row(25).find("Press F10 Key to Return to Agitator Menu"), std::string::npos);
  EXPECT_FALSE(Run("H\r"));
  EXPECT_NE(Row(1).find("help 2 of 3"), std::string::npos);
  EXPECT_TRUE(Run("H\r{F10}A"));
  EXPECT_NE(Row(1).find("AGITATOR DESIGN"), std::string::npos);
  // Esc leaves as F10 does, for a terminal that keeps F10 for itself; an arrow turns the page.
  EXPECT_TRUE(Run("H{Down}{Esc}A"));
  EXPECT_NE(Row(1).find("AGITATOR DESIGN"), std::string::npos);
}

// The scan codes of these keys are the letters of the menu's commands (Down 'P', Up 'H', End
// 'O', F10 'D', F7 'A', Right 'M'...): each only beeps, and the menu waits on.
TEST_F(AgitatorMenuTest, NoCursorOrFunctionKeyRunsACommand) {
  AxialTurbine();
  CapturePrinting();
  const std::string keys =
      "{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}"
      "{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}";
  EXPECT_FALSE(Run(keys));
  EXPECT_EQ(console.Beeps, 20);
  EXPECT_EQ(printed, "");
  EXPECT_NE(Row(1).find("AGITATOR DESIGN"), std::string::npos);
  EXPECT_NE(Row(25).find("A)ccept  T)ype  N)umber"), std::string::npos);
  EXPECT_NEAR(static_cast<double>(agitator.ImpellerSpeed), 200.0, 1e-9);
  EXPECT_TRUE(Run("A"));
}

TEST_F(AgitatorMenuTest, PrintSendsTheSummaryWithItsValues) {
  AxialTurbine();
  CapturePrinting();
  EXPECT_TRUE(Run("PA"));
  EXPECT_NE(printed.find("AGITATOR DESIGN"), std::string::npos);
  EXPECT_NE(printed.find("   843829.4"), std::string::npos);
}

}  // namespace
