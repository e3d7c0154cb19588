// casetool on a sparvane case made and saved by the program's own dialogues, headless: the
// report's pages against the pages the program printed, its basis against the design.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "casetool/case_tool_test_support.h"
#include "forms/screen_library.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"

namespace {

// A 3000 gal vessel at H/D 2 with 2:1 heads, 50 psi and the offered plate data; 2500 gal of
// water; air at 68 F under 14.7 psia with oxygen from 21 % to 19 %, 10 lb-mol/h in and 9.75
// out, Henry's constant from the offered solubility, diffusivity 2.1e-5 cm2/s; the gassing
// impeller sized for 2.0 HP per 1000 gal with 6 blades at 0.2; axial upper impellers with
// their 4 blades at 0.2. Saved as aerated.GAS, then every page shown once more and printed in
// the order of the main menu.
constexpr const char* kDesign =
    "\rAerated tank\r3000\r2\r3\r50\r\r\r\r\rA"
    "2\r2500\r1.0\r1.0\r{F10}A"
    "3\r{F2}\r\r{F10}68\r14.7\r\r21\r19\r1.0\r10\r9.75\r2.1\r28.97\r28.9\r{F10}A"
    "4\r2.0\r\r\rU1\r\r\rAA"
    "7\raerated\r"
    "1\rPA"
    "2\rPA"
    "3\rPA"
    "4\rPU"
    "PAA"
    "E\rY";

class GasReportTest : public CaseToolTest {
 protected:
  std::map<int, std::string> RunProgram(const std::string& keys) {
    GasMixerState state(console);
    StartGasMixer(state, FindDataFile("gas3.inp"), FindDataFile("GAS3.PIC"));
    return RunSession(state, keys, [&] { MainMenu(state, GasDesignModules()); });
  }
};

TEST_F(GasReportTest, ReportPrintsThePagesTheProgramPrinted) {
  std::map<int, std::string> printed = RunProgram(kDesign);
  ASSERT_EQ(printed.size(), 5u);
  ASSERT_EQ(std::filesystem::file_size(PathOf("aerated.GAS")), 1595u);
  ASSERT_EQ(Tool({"report", "--format=print", PathOf("aerated.GAS")}), kExitOk) << err;
  EXPECT_EQ(err, "");
  const std::string pages =
      printed[2] + "\f" + printed[5] + "\f" + printed[6] + "\f" + printed[8] + "\f" + printed[12];
  EXPECT_EQ(out, pages);
  ASSERT_EQ(Tool({"report", PathOf("aerated.GAS")}), kExitOk) << err;
  EXPECT_EQ(AsText(pages, out), out);
  EXPECT_NE(out.find("Temperature, °F "), std::string::npos);
  EXPECT_NE(out.find("Heat transfer at the wall, Btu/h ft² °F "), std::string::npos);
}

TEST_F(GasReportTest, JsonNamesEveryValueWithItsUnitAndValidatesWithJq) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ASSERT_EQ(Tool({"report", "--format=json", PathOf("aerated.GAS")}), kExitOk) << err;
  std::string json = PathOf("report.json");
  std::ofstream(json) << out;
  EXPECT_TRUE(
      Jq("(.pages | map(.page)) == [2, 5, 6, 8, 12] and ([.pages[].values[] | "
         "select(has(\"unit\") | not)] | length) == 0 and "
         ".pages[2].values.FlowRegime.value != null",
         json))
      << out;
  // 2500 gal of water: sp. gr. 1.0 taken as 63.3 lb/ft3.
  EXPECT_NE(out.find("\"MixtureDensity\": {\"value\": 63.3, \"unit\": \"lb/ft³\"}"),
            std::string::npos)
      << out;
}

TEST_F(GasReportTest, BasisExplainsTheGassingImpeller) {
  RunProgram(kDesign);
  ASSERT_EQ(Tool({"basis", PathOf("aerated.GAS")}), kExitOk) << err;
  // The air-water curve above 0.01 ft/s, the logarithmic means of inlet and outlet.
  EXPECT_NE(out.find("  [air-water curve]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("MeanMassFlow = "), std::string::npos);
  // Sized for the power chosen, the iterations settled and the speed is a standard one.
  EXPECT_NE(out.find("[speed iteration: settled]"), std::string::npos);
  EXPECT_NE(out.find("[diameter iteration: settled]"), std::string::npos);
  EXPECT_NE(out.find("ImpellerSpeed = 155 rpm  [a standard drive speed]"), std::string::npos);
  EXPECT_NE(out.find("sized for the power per volume chosen last (B)hp), as run again here"),
            std::string::npos);
  EXPECT_NE(out.find("[flooding limit: 0.25 <= D/T <= 0.50 at D/T = 0.32826"), std::string::npos);
}

// The design with inputs put on the limits and tables the calculations define.
TEST_F(GasReportTest, BasisNamesTheIntervalAtEachLimitAndFlagsWhatLiesOutside) {
  RunProgram(kDesign);
  const std::vector<std::uint8_t> design = FileBytes("aerated.GAS");
  const CaseProgram gas = CaseProgram::Gas;
  ExpectBasis(
      design, gas,
      {
          // The flooding table's rows run from D/T 0.25 to 0.50 (T = 72 in).
          {"D/T 0.50",
           {{"ImpellerDiameter", 36}},
           "[flooding limit: 0.25 <= D/T <= 0.50 at D/T = 0.5]",
           false},
          {"D/T 0.55",
           {{"ImpellerDiameter", 39.6}},
           "D/T outside the flooding table's 0.25-0.50: extrapolated",
           true},
          // 1350 rpm is 1000 rpm from 350, the fastest standard speed; 1500 is farther.
          {"1350 rpm",
           {{"ImpellerSpeed", 1350}},
           "[not a standard drive speed]\n      N\n      = 1350\n      the nearest standard drive "
           "speed is 350 rpm\n",
           false},
          {"1500 rpm",
           {{"ImpellerSpeed", 1500}},
           "the nearest standard drive speed is 350 rpm, more than 1000 rpm away",
           true},
          // Z of 2 is taken; above 2 it becomes 1.0.
          {"Z = 2",
           {{"CompressibilityFactor", 2}},
           "Z * Qs * (14.73 / p) * (TR / 492)\n      = 2 *",
           false},
          {"Z = 2.5",
           {{"CompressibilityFactor", 2.5}},
           "0 or above 2 as entered: taken as 1.0",
           true},
          // The same flow and molecular weight at both ends: the mean without a logarithm.
          {"equal ends",
           {{"OutletMolarFlow", 10}, {"InletMolarFlow", 10}, {"OutletMolWeight", 28.97}},
           "MeanMassFlow = 289.7 lb/h  [logarithmic mean: inlet = outlet, no logarithm]",
           false},
          // No solute at the outlet: no logarithmic mean of the partial pressures.
          {"no solute out",
           {{"OutletMoleFraction", 0}},
           "inlet and outlet of opposite sign or zero: no logarithmic mean",
           true},
          // Not sized since the last B)hp: the diameter is the case's own.
          {"not sized",
           {{"SizedByPower", 0}},
           "as entered (D)iameter, R)pm or O)veride since the last sizing)",
           false},
      });
}

// report, basis and dump share their names and units: the basis names every number the report
// shows, and every unit is a real one, written in UTF-8.
TEST_F(GasReportTest, BasisNamesEveryReportedNumberAndEveryUnitIsAListedOne) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ExpectOneSetOfNamesAndUnits(PathOf("aerated.GAS"));
}

// The text and the printer's bytes in SI units are the pages sparvane --units si prints for the
// case loaded by option 6.
TEST_F(GasReportTest, SiPagesAreThoseTheSiProgramPrints) {
  RunProgram(kDesign);
  GasMixerState state(console);
  state.Forms.Units = UnitSystem::Si;
  StartGasMixer(state, FindDataFile("gas3si.inp"), FindDataFile("GAS3SI.PIC"));
  std::map<int, std::string> printed = RunSession(state, "6\r\r1\rPA2\rPA3\rPA4\rPUPAAE\rY",
                                                  [&] { MainMenu(state, GasDesignModules()); });
  ASSERT_EQ(printed.size(), 5u);
  const std::string pages =
      printed[2] + "\f" + printed[5] + "\f" + printed[6] + "\f" + printed[8] + "\f" + printed[12];
  EXPECT_NE(pages.find("1828.8 mm"), std::string::npos) << pages;  // 72 in
  ASSERT_EQ(Tool({"report", "--format", "print", "--units", "si", PathOf("aerated.GAS")}), kExitOk)
      << err;
  EXPECT_EQ(out, pages);
  ASSERT_EQ(Tool({"report", "--units", "si", PathOf("aerated.GAS")}), kExitOk) << err;
  EXPECT_EQ(AsText(pages, out), out);
}

// --units si on the gas page: 68 °F = 20 °C, 14.7 psia = 1.01353 bara, 10 lb-mol/h = 4.5359237
// kmol/h, and its standard flow the same moles at 0 °C and 101.325 kPa: 4.5359237 kmol/h x
// 22.41396954 m³/kmol = 101.668 Nm³/h (where the US page has 10 x 379 / 60 = 63.17 ft³/min).
TEST_F(GasReportTest, SiUnitsShowTheGasPageInSi) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ExpectSiOutputsConvertTheUsOnes(PathOf("aerated.GAS"));
  const std::string json = PathOf("si.json");
  auto shown = [&](const std::string& name) {
    return JqText(".pages[2].values." + name + " | [.value, .unit] | @tsv", json);
  };
  EXPECT_EQ(shown("GasTemperature"), "20\t°C\n");
  EXPECT_EQ(shown("InletMolarFlow"), "4.5359237\tkmol/h\n");
  EXPECT_EQ(shown("InletStdFlow"), "101.66805567\tNm³/h\n");
  EXPECT_EQ(shown("TopPressure"), "1.0135293221\tbara\n");
  EXPECT_EQ(shown("InletActualFlow").substr(shown("InletActualFlow").find('\t')), "\tm³/h\n");
}

}  // namespace
