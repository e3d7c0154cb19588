#include "explore/scaleup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "explore/scaleup_pilots.h"
#include "forms/fake_console.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

using namespace scaleup_test;

// A quantity the rules keep; a torque over the batch.
template <typename Design>
Real Kept(const Design& d, std::string_view quantity) {
  const Real value = Value(d, quantity);
  return quantity.ends_with("Torque") ? value / Value(d, "LiquidVolume") : value;
}

// The rules in turbulent flow at geometric similarity: N2 = N1 (D1/D2)^e, and the quantity each
// holds (how strongly it follows the speed, for the tolerance of the 0.1 rpm step).
struct RuleCase {
  ScaleRule Rule;
  Real Exponent;
  std::string_view Quantity;
  Real SpeedPower;  // quantity ~ N^SpeedPower
};
constexpr RuleCase kRules[] = {
    {ScaleRule::PowerPerVolume, 2.0L / 3.0L, "PowerPer1000Gallons", 3},
    {ScaleRule::TipSpeed, 1, "TipSpeed", 1},
    {ScaleRule::BlendTime, 0, "BlendTime", 1},
    {ScaleRule::Reynolds, 2, "ReynoldsNumber", 1},
    {ScaleRule::TorquePerVolume, 1, "ShaftTorque", 2},
};

// Eight times the pilot's batch. Pilot: 100 gal at H/D 1 with 2:1 heads sizes T = 28 in (two
// heads of pi/24 x (28/12)^3 ft3 = 12.4 gal each, the shell 75.1 gal: D = (4 x 10.04 ft3 /
// pi)^(1/3) = 28.06 in, H 28 in); D = T/3 = 9.333 in, N = 200 rpm. Plant: 800 gal sizes T = 56 in
// (heads 99.5 gal each, shell 80.33 ft3: 56.1 in, H 56 in), D = 18.67 in. The turbulent rules:
// equal P/V 200 x (9.333/18.67)^(2/3) = 126.0 rpm; equal tip speed 200 x 9.333/18.67 =
// 99.98 rpm, 100.0 on the page; equal blend time 200 rpm (N theta constant); equal Reynolds
// number 200 x (9.333/18.67)^2 = 49.98 rpm; equal torque per volume (N^2 D^2) 100.0 rpm.
TEST(ScaleupTest, EachRuleGivesTheMixerTheSpeedOfItsTurbulentFormula) {
  const std::vector<std::uint8_t> pilot = PilotMixer();
  const MixerDesign old = Loaded(pilot);
  EXPECT_EQ(Value(old, "VesselDiameter"), 28);
  EXPECT_NEAR(Value(old, "ImpellerDiameter"), 28.0 / 3, 1e-9);
  EXPECT_GT(Value(old, "ReynoldsNumber"), 1e5);
  const Real turbulent[] = {126.0, 100.0, 200.0, 50.0, 100.0};  // to 0.1 rpm
  int i = 0;
  for (const RuleCase& r : kRules) {
    SCOPED_TRACE(std::string(ScaleRuleName(r.Rule)));
    const ScaleOutcome o = ScaleMixerCase(pilot, 640, r.Rule);
    ASSERT_EQ(o.Refusal, "");
    const MixerDesign d = Loaded(o.Record);
    EXPECT_NEAR(Value(d, "LiquidVolume"), 640, 1e-9);
    EXPECT_EQ(Value(d, "VesselDiameter"), 56);
    EXPECT_NEAR(Value(d, "StraightSideOverDiameter"), Value(old, "StraightSideOverDiameter"),
                1.0 / 28);  // the straight side to the whole inch
    EXPECT_NEAR(Value(d, "ImpellerDiameter"), 18.67, 1e-9);
    const Real N1 = Value(old, "ImpellerSpeed"), N2 = Value(d, "ImpellerSpeed");
    EXPECT_NEAR(N2, N1 * std::pow((28.0L / 3) / 18.67L, r.Exponent), 0.02 * N2);
    EXPECT_NEAR(N2, turbulent[i++], 0.02 * N2);
    EXPECT_NEAR(std::round(N2 * 10), N2 * 10, 1e-6);  // to the page's 0.1 rpm
    // The quantity kept, within what a step of 0.05 rpm moves it.
    EXPECT_NEAR(Kept(d, r.Quantity) / Kept(old, r.Quantity), 1, r.SpeedPower * 0.05 / N2 * 1.01);
  }
  // Equal tip speed: pi x 9.333/12 x 200 = 488.692 ft/min; pi x 18.67/12 x 100.0 = 488.779.
  const MixerDesign tip = Loaded(ScaleMixerCase(pilot, 640, ScaleRule::TipSpeed).Record);
  EXPECT_NEAR(Value(tip, "ImpellerSpeed"), 100, 1e-9);
  EXPECT_NEAR(Value(old, "TipSpeed"), 488.692, 0.001);
  EXPECT_NEAR(Value(tip, "TipSpeed"), 488.779, 0.001);
}

TEST(ScaleupTest, TheElevationsAndTheShaftFollowTheVessel) {
  const std::vector<std::uint8_t> pilot = PilotMixer();
  const MixerDesign old = Loaded(pilot);
  const ScaleOutcome o = ScaleMixerCase(pilot, 640, ScaleRule::PowerPerVolume);
  ASSERT_EQ(o.Refusal, "");
  const MixerDesign d = Loaded(o.Record);
  const Real e1 = old.Case().Agitator.ImpellerElevation[0];
  EXPECT_NEAR(d.Case().Agitator.ImpellerElevation[0], std::round(e1 * 200) / 100, 1e-9);
  EXPECT_EQ(d.Case().Vessel.HeadTypeCode, '3');
  EXPECT_TRUE(d.Get("TopSupportedDiameter").HasValue());
  // The overhang is measured in the new vessel: its overall height less the elevation.
  EXPECT_NEAR(Value(d, "ImpellerOverhang[1]"),
              Value(d, "StraightSide") + 2 * static_cast<Real>(d.Case().Vessel.HeadDepth) -
                  static_cast<Real>(d.Case().Agitator.ImpellerElevation[0]),
              1e-9);
  // The table: the rows of both designs with the kept quantity among them.
  bool listed = false;
  for (const ScaleRow& row : o.Rows)
    if (row.Name == "PowerPer1000Gallons") {
      listed = true;
      EXPECT_NEAR(row.New.Value / row.Old.Value, 1, 0.005);
    }
  EXPECT_TRUE(listed);
}

// The gas program: 8 x 250 gal. The feed keeps its superficial velocity (about 4 x the flow in
// twice the diameter), the gassing turbine doubles with the vessel, and the rule sets its speed.
TEST(ScaleupTest, TheGasProgramKeepsTheSuperficialVelocityAndTheRulesQuantity) {
  const std::vector<std::uint8_t> pilot = PilotAerator();
  const GasDesign old = LoadedGas(pilot);
  struct {
    ScaleRule Rule;
    std::string_view Quantity;
    Real SpeedPower;
  } const rules[] = {{ScaleRule::PowerPerVolume, "GassedPowerPer1000Gallons", 3},
                     {ScaleRule::TipSpeed, "TipSpeed", 1},
                     {ScaleRule::Reynolds, "ReynoldsNumber", 1},
                     {ScaleRule::TorquePerVolume, "GassedTorque", 2}};
  for (const auto& r : rules) {
    SCOPED_TRACE(std::string(ScaleRuleName(r.Rule)));
    const ScaleOutcome o = ScaleGasCase(pilot, 2000, r.Rule);
    ASSERT_EQ(o.Refusal, "");
    const GasDesign d = LoadedGas(o.Record);
    EXPECT_NEAR(Value(d, "LiquidVolume"), 2000, 1e-9);
    const Real s = Value(d, "VesselDiameter") / Value(old, "VesselDiameter");
    EXPECT_NEAR(s, 2, 2.0 / Value(old, "VesselDiameter"));
    EXPECT_NEAR(Value(d, "MeanGasVelocity") / Value(old, "MeanGasVelocity"), 1, 1e-9);
    // The flow in s^2 the cross-section at the higher pressure of the deeper batch.
    const Real top = Value(old, "TopPressure");
    const Real pressures =
        (top + Value(d, "BottomPressure")) / (top + Value(old, "BottomPressure"));
    EXPECT_GT(pressures, 1.01);
    EXPECT_NEAR(Value(d, "InletMolarFlow") / Value(old, "InletMolarFlow"), s * s * pressures,
                0.01 * s * s);
    EXPECT_NEAR(Value(d, "ImpellerDiameter"),
                std::round(Value(old, "ImpellerDiameter") * s * 100) / 100, 1e-9);
    const Real N2 = Value(d, "ImpellerSpeed");
    EXPECT_NEAR(Kept(d, r.Quantity) / Kept(old, r.Quantity), 1, r.SpeedPower * 0.05 / N2 * 1.01);
    EXPECT_NE(o.Notes.size(), 0u);
  }
  const ScaleOutcome blend = ScaleGasCase(pilot, 2000, ScaleRule::BlendTime);
  EXPECT_EQ(blend.Refusal.rfind("--rule blend: ", 0), 0u) << blend.Refusal;
  EXPECT_TRUE(blend.Record.empty());
}

// The upper impellers of the gas program scale with the gassing turbine; an anchor of the mixer
// (no elevations, no shaft) keeps its 0.95 T.
TEST(ScaleupTest, TheUpperImpellersAndAnAnchorScaleWithTheVessel) {
  GasDesign aerator = LoadedGas(PilotAerator());
  ASSERT_EQ(aerator.SetUpperType('1'), "");
  ASSERT_EQ(aerator.Recompute(), "");
  ASSERT_EQ(aerator.UpperWait(), "");
  const ScaleOutcome gas = ScaleGasCase(aerator.Record(), 2000, ScaleRule::TipSpeed);
  ASSERT_EQ(gas.Refusal, "");
  const GasDesign plant = LoadedGas(gas.Record);
  EXPECT_EQ(plant.UpperWait(), "");
  EXPECT_NEAR(Value(plant, "UpperDiameter"),
              std::round(Value(aerator, "UpperDiameter") * gas.LengthRatio * 100) / 100, 1e-9);
  EXPECT_NEAR(Value(plant, "UpperTipSpeed") / Value(aerator, "UpperTipSpeed"), 1, 0.01);

  MixerDesign anchor = Loaded(PilotMixer());
  ASSERT_EQ(anchor.Set("ImpellerType", 6), "");
  anchor.Recompute();
  const ScaleOutcome mixer = ScaleMixerCase(anchor.Record(), 640, ScaleRule::BlendTime);
  ASSERT_EQ(mixer.Refusal, "");
  const MixerDesign scaled = Loaded(mixer.Record);
  EXPECT_NEAR(Value(scaled, "DiameterRatio"), 0.95, 0.0005);
  EXPECT_NEAR(Value(scaled, "BlendTime") / Value(anchor, "BlendTime"), 1,
              0.05 / Value(scaled, "ImpellerSpeed") * 1.01);
}

TEST(ScaleupTest, AVolumeTheVesselSizingCannotGiveIsRefusedNamingIt) {
  const std::vector<std::uint8_t> pilot = PilotMixer();
  for (Real volume : {0.001L, 1e9L}) {
    const ScaleOutcome o = ScaleMixerCase(pilot, volume, ScaleRule::TipSpeed);
    EXPECT_EQ(o.Refusal.rfind("--volume ", 0), 0u) << o.Refusal;
    EXPECT_TRUE(o.Record.empty());
  }
  const ScaleOutcome o = ScaleGasCase(PilotAerator(), 0.001L, ScaleRule::TipSpeed);
  EXPECT_EQ(o.Refusal.rfind("--volume ", 0), 0u) << o.Refusal;
}

// The mixer loads each case with L)oad and shows it with A)gitator: the power per 1000 gal on
// the page is the pilot's within the 0.1 rpm of the speed.
TEST_F(ProgramLoadTest, TheScaledMixerCaseShowsThePilotsPowerPerVolume) {
  const std::vector<std::uint8_t> pilot = PilotMixer();
  const ScaleOutcome o = ScaleMixerCase(pilot, 640, ScaleRule::PowerPerVolume);
  ASSERT_EQ(o.Refusal, "");
  Real shown[2];
  int i = 0;
  for (const auto& [name, record] : {std::pair{"PILOT.MIX", pilot}, {"PLANT.MIX", o.Record}}) {
    FakeConsole console;
    MixerState state(console);
    StartProgram(state, TESSALY_MIX_INP, TESSALY_MIX_PIC);
    state.Forms.DataDirectory = Place(name, record);
    console.Type("L\r\rA\r");
    EXPECT_THROW(MainMenu(state, DesignModules()), KeyScriptEnded);
    state.Forms.Screen.Flush();
    EXPECT_EQ(state.Forms.CaseFileName, name);
    const std::string text = FieldText(state.Forms, console, kAgitatorPage, 22);
    shown[i++] = std::stold(text);
    if (i == 2)
      EXPECT_NEAR(std::stold(FieldText(state.Forms, console, kAgitatorPage, 3)), 18.67, 0.005);
  }
  EXPECT_GT(shown[0], 0);
  EXPECT_NEAR(shown[1] / shown[0], 1, 3 * 0.05 / 126 + 0.01 / shown[0]);
}

}  // namespace
