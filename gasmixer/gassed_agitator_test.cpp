#include "gasmixer/gassed_agitator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/gassed_correlations.h"
#include "gasmixer/upper_agitator.h"
#include "gasmixer/upper_design.h"
#include "numcore/power.h"

namespace {

// Page 10 Enter takes the offered power per volume, page 13 Enter twice the 6 blades at 0.2.
constexpr std::string_view kFirstDesign = "\r\r\r";

// The worked example after N)ew and the gas data, on the compiled screen library.
class GassedAgitatorTest : public GasProgramTest {
 protected:
  GassedAgitatorTest() {
    FillExampleCase(s.Vessel, s.Liquid, s.Gas);
    s.Gas.GasEntered = true;
    s.Forms.Printer = [this](const std::string& bytes, const std::string&) {
      printed += bytes;
      return PrintOutcome{true, "the test"};
    };
  }

  // Runs the command on the keys; true when it returned with A)ccept.
  bool Run(std::string_view keys) {
    return GasProgramTest::Run(keys, [this] { GassedAgitatorMenu(s); });
  }
  // The first design, then the keys given, then A)ccept.
  bool Designed(std::string_view keys) {
    return Run(std::string(kFirstDesign) + std::string(keys) + "A");
  }

  GasMixerState& s = state;
  std::string printed;
};

TEST_F(GassedAgitatorTest, FirstDesignOffersTwiceTheLimitAtFortyFiveHundredthsAndSixBlades) {
  ASSERT_TRUE(Run(std::string(kFirstDesign) + "A"));
  const AgitatorBlock& a = s.Agitator;
  EXPECT_TRUE(a.AgitatorEntered);
  EXPECT_TRUE(a.SizedByPower);
  EXPECT_EQ(a.ImpellerType, '4');
  EXPECT_EQ(a.BladeCount.Get(), 6);
  EXPECT_NEAR(a.BladeRatio, 0.2, 1e-12);
  EXPECT_EQ(a.ImpellerDescription.Get(), "Disk Type with  6 Blades at W/D = 0.200");
  EXPECT_EQ(a.ImpellerDescriptionShort.Get(), "Disk Type with  6 Blades at W/D = 0.200");
  // Offered: 2 x FloodingMinimumPower(0.45, 0.05) = 2 x 1.0076725 HP/1000 gal.
  EXPECT_NEAR(a.PowerPerVolumeCopy, 2.015345, 1e-6);
  EXPECT_NEAR(a.PowerPerVolume / a.PowerPerVolumeCopy, 0.986, 0.001);
  EXPECT_EQ(static_cast<Real>(a.ImpellerSpeed), 125.0L);  // 136.98 rpm computed
  EXPECT_NEAR(a.ImpellerDiameter, 25.26667, 2e-5);
  EXPECT_EQ(a.GassingImpellerCount.Get(), 1);
  EXPECT_NEAR(a.FirstGassedVolume, 1500.0, 1e-9);  // no agitated holdup stored yet
  EXPECT_NEAR(a.ResetOne, 1.0, 1e-12);
  EXPECT_EQ(s.Forms.CachedPage, kGassedAgitatorPage);
  EXPECT_EQ(console.Cursor, CursorShape::Line);
}

TEST_F(GassedAgitatorTest, TypedPowerAndBladesWithStepsBack) {
  // 3 HP/1000 gal; blades 6, Ctrl+B back to the count, 8, then W/D 0.3.
  ASSERT_TRUE(Run("3\r6\r{CtrlB}8\r.3\rA"));
  const AgitatorBlock& a = s.Agitator;
  EXPECT_NEAR(a.PowerPerVolumeCopy, 3.0, 1e-12);
  EXPECT_EQ(a.BladeCount.Get(), 8);
  EXPECT_NEAR(a.BladeRatio, 0.3, 1e-12);
  EXPECT_EQ(a.ImpellerDescription.Get(), "Disk Type with  8 Blades at W/D = 0.300");
  // The sizing of the worked example: 155 rpm, D 23.9723 in, 0.986 of 3 shown.
  EXPECT_EQ(static_cast<Real>(a.ImpellerSpeed), 155.0L);
  EXPECT_NEAR(a.ImpellerDiameter, 23.97233, 2e-5);
  EXPECT_NEAR(a.PowerPerVolume, 2.956936, 1e-5);
}

TEST_F(GassedAgitatorTest, APowerOfZeroIsRefusedAndOfferedAgain) {
  ASSERT_TRUE(Run("0\r\r\r\rA"));
  EXPECT_TRUE(MessageSeen("The power per volume must be above zero"));
  EXPECT_NEAR(s.Agitator.PowerPerVolumeCopy, 2.015345, 1e-6);
}

TEST_F(GassedAgitatorTest, DiameterAndSpeedRecomputeEverything) {
  ASSERT_TRUE(Designed("D30\r\r"));
  const AgitatorBlock& a = s.Agitator;
  EXPECT_NEAR(a.ImpellerDiameter, 30.0, 1e-12);
  EXPECT_FALSE(a.SizedByPower);
  const Real N = a.ImpellerSpeed;
  EXPECT_NEAR(a.PumpingCapacity, 0.8 * N * 15.625, 1e-6);  // (30/12)^3 = 15.625
  // Na = 84.823 / (N x 15.625) and Pg/P from it.
  Real48 ratio = 1.0;
  PowerRatioFromAeration(ratio, Real48(84.823001647 / (N * 15.625)));
  EXPECT_NEAR(a.GassedPowerRatio, ratio, 1e-12);

  ASSERT_TRUE(Run("R100\rA"));
  EXPECT_EQ(static_cast<Real>(a.ImpellerSpeed), 100.0L);
  EXPECT_NEAR(a.PumpingCapacity, 1250.0, 1e-6);  // 0.8 x 100 x 15.625
  EXPECT_NEAR(a.BulkVelocity, 1250.0 / (2 * 28.274333882), 1e-6);
  EXPECT_NEAR(a.TipSpeed, 785.398163, 1e-5);  // 30/12 x 100 x pi

  ASSERT_TRUE(Run("R0\rA"));  // no speed: 50 rpm
  EXPECT_EQ(static_cast<Real>(a.ImpellerSpeed), 50.0L);
}

TEST_F(GassedAgitatorTest, DiameterOfZeroIsRefused) {
  ASSERT_TRUE(Designed("D0\r\r20\r\r"));
  EXPECT_TRUE(MessageSeen("The diameter must be above zero"));
  EXPECT_NEAR(s.Agitator.ImpellerDiameter, 20.0, 1e-12);
}

TEST_F(GassedAgitatorTest, OverrideTakesNumbersUntilEscape) {
  ASSERT_TRUE(Designed("O4.5\r0.7\r\r"));
  AgitatorBlock& a = s.Agitator;
  EXPECT_NEAR(a.PowerNumber, 4.5, 1e-12);
  EXPECT_NEAR(a.PumpingNumber, 0.7, 1e-12);
  EXPECT_FALSE(a.SizedByPower);
  const Real N = a.ImpellerSpeed, D = a.ImpellerDiameter;
  EXPECT_NEAR(a.UngassedPower, 4.5 * (62.4 / 63.3) * N * N * N * Power(D, 5) / 1.523e13, 1e-6);
  EXPECT_NEAR(a.PumpingCapacity, 0.7 * N * Power(D / 12, 3), 1e-6);

  ASSERT_TRUE(Run("O6\r{Esc}A"));  // Esc on the pumping number: the power number is taken
  EXPECT_NEAR(a.PowerNumber, 6.0, 1e-12);
  EXPECT_NEAR(a.PumpingNumber, 0.7, 1e-12);
}

TEST_F(GassedAgitatorTest, BhpSizesAnewFromTheChosenPower) {
  ASSERT_TRUE(Designed("O4.5\r0.7\r\rB3\r\r\r"));
  const AgitatorBlock& a = s.Agitator;
  EXPECT_TRUE(a.SizedByPower);
  EXPECT_NEAR(a.PowerNumber, 5.0, 1e-12);  // the sizing's own numbers again
  EXPECT_NEAR(a.PumpingNumber, 0.8, 1e-12);
  EXPECT_EQ(static_cast<Real>(a.ImpellerSpeed), 155.0L);
  EXPECT_NEAR(a.PowerPerVolumeCopy, 3.0, 1e-12);
}

TEST_F(GassedAgitatorTest, CaseNameKeepsATitleLongerThanItsField) {
  ASSERT_TRUE(Designed("CReactor R-7\r"));
  EXPECT_EQ(s.Vessel.CaseTitle.Get(), "Reactor R-7");
  std::string longTitle(75, 'x');
  s.Vessel.CaseTitle = longTitle;
  ASSERT_TRUE(Run("C\rA"));
  EXPECT_EQ(s.Vessel.CaseTitle.Get(), longTitle);
}

TEST_F(GassedAgitatorTest, PrintSendsPageEight) {
  s.Vessel.CaseTitle = "Print check";
  ASSERT_TRUE(Designed("P"));
  EXPECT_NE(printed.find("Print check"), std::string::npos);
  EXPECT_NE(printed.find("Disk Type with  6 Blades"), std::string::npos);
}

TEST_F(GassedAgitatorTest, HelpPagesTurnUntilF10) {
  ASSERT_TRUE(Designed(""));
  const std::pair<std::string_view, int> kCases[] = {
      {"H", 25},
      {"H\r", 26},
      {"H\r\r", 27},
      {"H\r\r\r", 25},
      {"H{Down}", 26},
      {"H{F10}", kGassedAgitatorPage},
      {"H\r{Esc}", kGassedAgitatorPage},  // for a terminal that keeps F10 for itself
  };
  for (const auto& [keys, page] : kCases) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(Run(keys));
    EXPECT_EQ(s.Forms.CachedPage, page);
    if (page != kGassedAgitatorPage)
      EXPECT_TRUE(MessageSeen("Press F10 Key to Return to Agitator Menu -- Enter for More Help"));
  }
}

TEST_F(GassedAgitatorTest, ZeroBladeRatioShowsStarsInsteadOfEnding) {
  ASSERT_TRUE(Run("\r6\r0\rA"));
  EXPECT_FALSE(s.Agitator.ShearRate.IsValid());
  EXPECT_TRUE(Has(console.RowText(6), "*********"));  // shear rate and its / 2.3
}

// 2,367 gal of water sparged at 0.2 ft/s in the 72 in vessel: Q = 0.2 x 60 x 28.274334 =
// 339.292 ft3/min. At D 22.8 in and 16.5 rpm, Na = 339.292 / (16.5 x 1.9^3) = 2.99798, beyond
// the 1.5 where the line 0.42 - 0.06 (Na - 0.1) / 0.2 reaches 0 (it would give -0.4494).
TEST_F(GassedAgitatorTest, AerationNumberBeyondTheRatioShowsStarsAndNamesIt) {
  s.Liquid.LiquidVolume = 2367;
  s.Vessel.StraightSide = 144;
  s.Gas.MeanGasVelocity = 0.2;
  s.Gas.InletActualFlow = 339.292006584;
  s.Gas.MeanGasPower = 3.033888;  // 62.4 x 0.2 x 0.2431
  ASSERT_TRUE(Designed("D22.8\r\rR16.5\r"));
  const AgitatorBlock& a = s.Agitator;
  EXPECT_NEAR(a.AerationNumber, 2.99798, 1e-5);
  // The ratio and every result computed from it have no value; the ungassed power has one:
  // 5 x (62.4/63.3) x 16.5^3 x 22.8^5 / 1.523e13 = 0.0089573 HP.
  for (Real48 none : {a.GassedPowerRatio, a.GassedPower, a.PowerPerVolume, a.DispersionIndex,
                      a.AgitatedRefKla, a.AgitatedSysRate, a.HoldupVolume})
    EXPECT_FALSE(none.IsValid());
  EXPECT_NEAR(a.UngassedPower, 0.0089573, 1e-7);
  EXPECT_TRUE(
      Has(Row(8), " Ungassed      0.009 HP   Gassed ********** HP   Pg/P ******   Na  2.99798"));
  EXPECT_TRUE(Has(Row(9), "gassed ********** ft lbf"));
  EXPECT_TRUE(Has(Row(11), " Design  ********   Flooding limit"));
  EXPECT_TRUE(Has(Row(11), "Index *********"));
  EXPECT_TRUE(Has(Row(12), " Gassed  ********   Ungassed    0.004   Gas holdup ******"));
  EXPECT_TRUE(Has(Row(13), "Gassed level ******"));
  const std::string note = " Aeration number 2.998 is above 1.5: no gassed power (*); raise N or D";
  EXPECT_EQ(Row(24).substr(0, note.size()), note);
  EXPECT_TRUE(MessageSeen(note));
  // A case file holds zero for each of them.
  std::vector<std::uint8_t> record = GasCaseRecord(GasCaseOf(s));
  constexpr int kAgitatorAt = 764;
  for (int offset : {104, 211, 223, 241})  // ratio, power per volume, gassed power, index
    for (int i = 0; i < 6; ++i) EXPECT_EQ(record[kAgitatorAt + offset + i], 0) << offset;

  // 100 rpm: Na = 339.292 / (100 x 6.859) = 0.494667, Pg/P = 0.42 - 0.06 x 0.394667 / 0.2.
  ASSERT_TRUE(Run("R100\rA"));
  EXPECT_NEAR(a.GassedPowerRatio, 0.3016, 1e-6);
  EXPECT_TRUE(Has(Row(8), "Pg/P 0.3016"));
  EXPECT_EQ(Row(24), std::string(80, ' '));
}

TEST_F(GassedAgitatorTest, SizingIntoAnAerationNumberBeyondTheRatioNamesIt) {
  s.Gas.InletActualFlow = 1600;  // Na 1.7410 at 230 rpm and 19.04 in (GassedResultsTest)
  ASSERT_TRUE(Run("3\r\r\rA"));
  EXPECT_TRUE(MessageSeen(" Aeration number 1.741 is above 1.5"));
  EXPECT_FALSE(MessageSeen("The sizing did not converge"));
  EXPECT_NEAR(s.Agitator.ImpellerDiameter, 19.042, 1e-3);
}

TEST_F(GassedAgitatorTest, UpperAgitatorsFirstDesignAndCommands) {
  s.Vessel.StraightSide = 150;  // H/T 2.08: two upper impellers proposed
  // U, type 4 with 6 blades at 0.2, A)ccept the upper design, A)ccept the agitator.
  ASSERT_TRUE(Designed("U4\r\r\rA"));
  UpperBlock& u = s.Upper;
  EXPECT_TRUE(u.UpperEntered);
  EXPECT_TRUE(u.UpperSized);
  EXPECT_EQ(u.UpperType, '4');
  EXPECT_EQ(u.UpperCount.Get(), 2);
  EXPECT_NEAR(u.UpperLevelRatio, 150.0 / 72.0, 1e-9);
  EXPECT_EQ(u.UpperDescription.Get(), "Disk Blade Turbine  6 Blades at W/D = 0.200");
  EXPECT_EQ(static_cast<Real>(u.UpperSpeed), static_cast<Real>(s.Agitator.ImpellerSpeed));
  // The holdup factor 1 / (1 + 4.25 (PV/1000)^0.47 v^0.53) at the design's power.
  EXPECT_NEAR(u.HoldupFactor, 1.0 / (1.0 + AgitatedHoldupOf(s.Agitator.PowerPerVolume, 0.05)),
              1e-9);

  ASSERT_TRUE(Run("UN3\rD18\r\rO4\r0.75\r\rAA"));
  EXPECT_EQ(u.UpperCount.Get(), 3);
  EXPECT_NEAR(u.UpperDiameter, 18.0, 1e-12);
  EXPECT_FALSE(u.UpperSized);
  EXPECT_NEAR(u.UpperPowerNumber, 4.0, 1e-12);
  EXPECT_NEAR(u.UpperPumpingNumber, 0.75, 1e-12);
  const Real N = s.Agitator.ImpellerSpeed;
  EXPECT_NEAR(u.UpperPumpingCapacity, 0.75 * N * 3.375, 1e-6);  // (18/12)^3
  EXPECT_NEAR(u.UpperUngassedPower, 4.0 * (62.4 / 63.3) * N * N * N * Power(18, 5) / 1.523e13,
              1e-6);

  // Once accepted, the command only recomputes: a new speed reaches the upper impellers.
  ASSERT_TRUE(Run("R100\rUPAA"));
  EXPECT_EQ(static_cast<Real>(u.UpperSpeed), 100.0L);
  EXPECT_NEAR(u.UpperPumpingCapacity, 0.75 * 100 * 3.375, 1e-6);
  EXPECT_NE(printed.find("Disk Blade Turbine"), std::string::npos);
}

// No cursor or function key runs a command of the agitator menu or of the upper menu (Down
// reads as 'P', End as 'O', Up as 'H', F9 as 'C', F4 as '>'): each only beeps. The upper menu
// says "F10 to return": there F10 accepts as A does.
TEST_F(GassedAgitatorTest, NoCursorOrFunctionKeyRunsACommandButF10ReturnsFromTheUpperMenu) {
  ASSERT_TRUE(Run(std::string(kFirstDesign) +
                  "{Down}{End}{Up}{F9}{F10}U4\r\r\r{Down}{F4}{End}{Up}{F9}{F10}A"));
  EXPECT_EQ(console.Beeps, 10);
  EXPECT_EQ(printed, "");
  EXPECT_TRUE(s.Upper.UpperEntered);
}

TEST_F(GassedAgitatorTest, UpperTypeRefusalPitchAndTypeZero) {
  ASSERT_TRUE(Designed("U9\r2\r1.5\rA"));  // 9 beeps and asks again
  EXPECT_GE(console.Beeps, 1);
  EXPECT_EQ(s.Upper.UpperType, '2');
  EXPECT_EQ(s.Upper.UpperDescription.Get(), "Propeller or HydroFoil  at Pitch = 1.50");
  EXPECT_NEAR(s.Upper.UpperBladeRatio, 1.5, 1e-12);
  EXPECT_NEAR(s.Upper.UpperPumpingNumber, 0.55, 1e-12);  // at pitch 1.0

  ASSERT_TRUE(Run("UT1\r\r\rT0\rAA"));
  EXPECT_EQ(s.Upper.UpperDescription.Get(),
            "Axial Turbine 45 deg 4 Blades at W/D = 0.200 4 Blades at W/D = 0.200");
}

}  // namespace
