// casetool on a vortane case made and saved by the program's own dialogues, headless: the
// report's pages against the pages the program printed, its basis against the worked example.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "casetool/case_tool_test_support.h"
#include "forms/screen_library.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

// The worked example's vessel (1000 gal at H/D 1.0, 2:1 heads, 150 psi, 17500 / 0.85 / 0.125 /
// 0.283), a two-phase batch (700 gal of sp. gr. 1.0 at 1 cP with the offered 0.5 and 0.09, 100
// gal of 50 lb/ft3 at 5 cP), one disk turbine at the offered D = T/3 and 125 rpm, the shaft;
// saved as tank1.MIX. Then every page is shown once more and printed, as the report shows them.
constexpr const char* kDesign =
    "\rWorked example\r1000\r1.0\r3\r150\r17500\r0.85\r0.125\r0.283\rA"
    "F\r700\r1.0\r1.0\r\r\r100\r50\r5\r0.6\r0.08\rA"
    "A\r4\r\r\r\r\r\r125\rA"
    "D\rA"
    "S\rtank1\r"
    "V\rPA"
    "F\rPA"
    "A\rPA"
    "D\rPA"
    "Q\rY";

class MixerReportTest : public CaseToolTest {
 protected:
  std::map<int, std::string> RunProgram(const std::string& keys) {
    MixerState state(console);
    StartProgram(state, FindDataFile("mix.inp"), FindDataFile("MIX.PIC"));
    return RunSession(state, keys, [&] { MainMenu(state, DesignModules()); });
  }
  // The volume of one phase whose liquid level in the design's vessel is L in: L / 12 ft over
  // the cross-section, in gallons, plus one head.
  static long double VolumeAtLevel(const std::vector<std::uint8_t>& design, long double L) {
    const long double A = FieldValue(design, CaseProgram::Mixer, "CrossSectionArea");
    const long double Vh = FieldValue(design, CaseProgram::Mixer, "HeadVolume");
    return L * A * 7.48 / 12.0 + Vh;
  }
};

TEST_F(MixerReportTest, ReportPrintsThePagesTheProgramPrinted) {
  std::map<int, std::string> printed = RunProgram(kDesign);
  ASSERT_EQ(printed.size(), 4u);
  ASSERT_EQ(std::filesystem::file_size(PathOf("tank1.MIX")), 586u);
  ASSERT_EQ(Tool({"report", "--format", "print", PathOf("tank1.MIX")}), kExitOk) << err;
  EXPECT_EQ(err, "");
  // The pages of the main menu's order, a form feed between two of them and none after.
  const std::string pages = printed[2] + "\f" + printed[5] + "\f" + printed[6] + "\f" + printed[14];
  EXPECT_EQ(out, pages);
  // As text: LF line ends, the units with their own characters.
  ASSERT_EQ(Tool({"report", PathOf("tank1.MIX")}), kExitOk) << err;
  EXPECT_EQ(AsText(pages, out), out);
  EXPECT_EQ(out.find('\r'), std::string::npos);
  for (const char* unit : {"Btu/lb·°F ", "Btu/h·ft·°F ", "Btu/h·ft²·°F ", "ft·lbf"})
    EXPECT_NE(out.find(unit), std::string::npos) << unit;
  // What the pages show of the worked example and the batch (hand calculations):
  // D 61 in, H 59 in; 800 gal of (700 x 62.4 + 100 x 50) / 800 = 60.85 lb/ft3.
  EXPECT_NE(printed[2].find("61.00"), std::string::npos);
  EXPECT_NE(printed[5].find("60.8500"), std::string::npos);
  EXPECT_NE(printed[6].find("Disk Blade Turbine  6 Blades at W/D = 0.200"), std::string::npos);
}

TEST_F(MixerReportTest, JsonNamesEveryValueWithItsUnitAndValidatesWithJq) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ASSERT_EQ(Tool({"report", "--format", "json", PathOf("tank1.MIX")}), kExitOk) << err;
  std::string json = PathOf("report.json");
  std::ofstream(json) << out;
  // Valid JSON, four pages, and no value without a unit.
  EXPECT_TRUE(
      Jq("(.pages | length) == 4 and ([.pages[].values[] | select(has(\"unit\") | "
         "not)] | length) == 0",
         json))
      << out;
  // The vessel of the worked example by name: D = 61 in (stored exactly), H = 59 in.
  EXPECT_NE(out.find("\"VesselDiameter\": {\"value\": 61, \"unit\": \"in\"}"), std::string::npos)
      << out;
  EXPECT_NE(out.find("\"StraightSide\": {\"value\": 59, \"unit\": \"in\"}"), std::string::npos);
  EXPECT_NE(out.find("\"ImpellerDescription\": {\"value\": \"Disk Blade Turbine  6 Blades at "
                     "W/D = 0.200\", \"unit\": \"-\"}"),
            std::string::npos);
}

// The liquid level is a number in inches, or null with its state Empty or Full.
TEST_F(MixerReportTest, TheLiquidLevelIsANumberOrNullWithItsState) {
  RunProgram(kDesign);
  const std::vector<std::uint8_t> design = FileBytes("tank1.MIX");
  const CaseProgram mixer = CaseProgram::Mixer;
  // (800 - 128.63 gal of one head) / 7.48 x 12 / 20.2949 ft2 = 53.07 in, to one decimal.
  auto volumeAt = [&](long double L) { return VolumeAtLevel(design, L); };
  struct Case {
    long double bulk;  // gal, no disperse phase; 0: the design's 800 gal
    const char* level;
    const char* state;
  };
  const Case kCases[] = {
      {0, "53.1", "Level"},
      {volumeAt(59.0), "null", "Full"},  // at the straight side
      {volumeAt(1.0), "null", "Empty"},  // 1.0 in and below
      {volumeAt(1.2), "1.2", "Level"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.state);
    std::vector<std::uint8_t> record = design;
    if (c.bulk != 0) {
      SetField(record, mixer, "BulkVolume", c.bulk);
      SetField(record, mixer, "DisperseVolume", 0);
    }
    std::ofstream(PathOf("level.MIX"), std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), record.size());
    ASSERT_EQ(Tool({"report", "--format", "json", PathOf("level.MIX")}), kExitOk) << err;
    EXPECT_NE(out.find("\"LiquidLevel\": {\"value\": " + std::string(c.level) +
                       ", \"unit\": \"in\"},\n      \"LiquidLevelState\": {\"value\": \"" +
                       c.state + "\", \"unit\": \"-\"}"),
              std::string::npos)
        << out;
  }
}

TEST_F(MixerReportTest, PagesTheFlagsDoNotAllowAreLeftOutWithTheReason) {
  // Saved right after the start: no vessel. The load computes a mixture from the phases (all 0,
  // no disperse phase), so the fluid page is there; the menus of the others would start with a
  // dialogue or refuse.
  RunProgram("S\rempty\rQ\rY");
  ASSERT_EQ(Tool({"report", PathOf("empty.MIX")}), kExitOk);
  EXPECT_EQ(out.find('\f'), std::string::npos);  // one page
  EXPECT_NE(out.find("BATCH LIQUID PROPERTIES"), std::string::npos) << out;
  for (const char* line :
       {"Vessel (page 2) not reported: no vessel in the case: V)essel would ask for one first",
        "Agitator (page 6) not reported: A)gitator needs the vessel and the fluid data first",
        "Shaft (page 14) not reported: D)esign of the shaft needs the agitator results first"})
    EXPECT_NE(err.find(line), std::string::npos) << err;
}

TEST_F(MixerReportTest, BasisNamesTheBranchesOfTheDesign) {
  RunProgram(kDesign);
  ASSERT_EQ(Tool({"basis", PathOf("tank1.MIX")}), kExitOk) << err;
  // P = 150 psi <= 0.385 x 17500 x 0.85 = 5726.875: the thin-wall shell formula,
  // 150 x 30.5 / (14875 - 90) + 0.125 = 0.309435 + 0.125 = 0.434435 in.
  EXPECT_NE(out.find("ShellThickness = 0.434435 in  [thin wall: P <= 0.385 S E at P = 150, "
                     "0.385 S E = 5,726.88]"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("= 150 * 30.5 / (17500*0.85 - 0.6*150) + 0.125"), std::string::npos);
  // The batch at 125 rpm in a 20.33 in turbine: Re far above 5000, the disk turbine's 5 x.
  EXPECT_NE(out.find("[type 3/4 Np: Re > 5000 at Re = "), std::string::npos);
  EXPECT_NE(out.find("[wall film: Re > 200 at Re = "), std::string::npos);
  EXPECT_NE(out.find("No input lies outside"), std::string::npos);
}

// The case of the design with inputs put on the breakpoints and limits the calculations
// define: basis names the interval taken (the lower one at a breakpoint) and flags what lies
// outside.
TEST_F(MixerReportTest, BasisNamesTheIntervalAtEachBreakpointAndFlagsWhatLiesOutside) {
  RunProgram(kDesign);
  const std::vector<std::uint8_t> design = FileBytes("tank1.MIX");
  const CaseProgram mixer = CaseProgram::Mixer;
  // One phase of V gal: the level (V - 128.6 gal of one 2:1 head of 61 in) / 7.48 x 12 / 20.2947
  // ft2 to one decimal.
  auto level = [&](long double L) { return VolumeAtLevel(design, L); };
  ExpectBasis(
      design, mixer,
      {
          // P = 0.385 S E exactly (7700 = 0.385 x 20000 x 1) is still thin wall; just above, thick.
          {"P at 0.385 S E",
           {{"AllowableStress", 20000}, {"JointEfficiency", 1}, {"DesignPressure", 7700}},
           "[thin wall: P <= 0.385 S E at P = 7,700, 0.385 S E = 7,700]",
           false},
          {"P above 0.385 S E",
           {{"AllowableStress", 20000}, {"JointEfficiency", 1}, {"DesignPressure", 7700.5}},
           "[thick wall: P > 0.385 S E at P = 7,700.5, 0.385 S E = 7,700]",
           false},
          {"P at S E",
           {{"AllowableStress", 20000}, {"JointEfficiency", 1}, {"DesignPressure", 20000}},
           "the design pressure is at or above the plate's S x E",
           true},
          // A level of exactly the straight side is "Full", of exactly 1.0 in "Empty".
          {"level at H",
           {{"DisperseVolume", 0}, {"BulkVolume", level(59.0)}},
           "[level text \"Full\": L >= H at L = 59, H = 59]",
           false},
          {"level at 1 in",
           {{"DisperseVolume", 0}, {"BulkVolume", level(1.0)}},
           "[level text \"Empty\": L <= 1.0 in at L = 1]",
           false},
          {"no disperse phase",
           {{"DisperseVolume", 0}},
           "no disperse phase (its volume is 0): the bulk phase itself",
           false},
          // The wall film's viscosity exponent: 0.14 at 0.2 cP and at 2000 cP.
          {"mu at 2000 cP",
           {{"DisperseVolume", 0}, {"BulkViscosity", 2000}},
           "[mu <= 0.2 or >= 2000 cP at mu = 2,000]",
           false},
          {"mu at 0.2 cP",
           {{"DisperseVolume", 0}, {"BulkViscosity", 0.2}},
           "[mu <= 0.2 or >= 2000 cP at mu = 0.2]",
           false},
          // The axial turbine's lowest impeller at E1 = D has no clearance correction.
          {"E1 = D",
           {{"ImpellerType", '1'}, {"ImpellerDiameter", 20}, {"ImpellerElevation[1]", 20}},
           "[type 1 clearance: E1/D >= 1 at E1/D = 1]",
           false},
          // A ribbon entered as wide as the vessel is held at 0.95 T.
          {"ribbon at D = T",
           {{"ImpellerType", '7'}, {"ImpellerDiameter", 61}},
           "[type 7: D >= T, D = 0.95 T at D = 61, T = 61]",
           false},
          // A count the position arrays cannot hold, limited by the load.
          {"12 impellers",
           {{"ImpellerCount", 12}},
           "the position arrays hold 1 to 10 impellers: the load limited the count",
           true},
          // At 2000 rpm no stock shaft keeps the speed within 70 % of its critical speed.
          {"2000 rpm",
           {{"ImpellerSpeed", 2000}},
           "the operating speed passes 70 % of the critical speed of every size up to 9 in",
           true},
      });
}

// report, basis and dump share their names and units: the basis names every number the report
// shows, and every unit is a real one, written in UTF-8.
TEST_F(MixerReportTest, BasisNamesEveryReportedNumberAndEveryUnitIsAListedOne) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ExpectOneSetOfNamesAndUnits(PathOf("tank1.MIX"));
}

// --units si: the worked example's vessel as its SI figures (D 61 in = 1549.4 mm, shell 0.4344
// in = 11.03 mm, 2384.5 lb = 1081.6 kg, 800 gal = 3.0283294272 m³), every other value converted
// by the table, and the basis's results beside their US values.
TEST_F(MixerReportTest, SiUnitsShowTheWorkedExampleInSi) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  RunProgram(kDesign);
  ExpectSiOutputsConvertTheUsOnes(PathOf("tank1.MIX"));
  const std::string json = PathOf("si.json");
  auto value = [&](const std::string& name) {
    return std::stold(JqText(".pages[0].values." + name + ".value", json));
  };
  EXPECT_EQ(JqText(".pages[0].values.VesselDiameter | [.value, .unit] | @tsv", json),
            "1549.4\tmm\n");
  // The batch's 800 gal.
  EXPECT_EQ(JqText(".pages[0].values.LiquidVolume | [.value, .unit] | @tsv", json),
            "3.0283294272\tm³\n");
  EXPECT_NEAR(static_cast<double>(value("ShellThickness")), 11.03, 0.005);
  EXPECT_NEAR(static_cast<double>(value("VesselWeight")), 1081.6, 0.05);
  EXPECT_EQ(JqText(".pages[0].values.DesignPressure.unit", json), "bar\n");
  EXPECT_NEAR(static_cast<double>(value("DesignPressure")), 10.342, 0.0005);  // 150 psi
  // 125 rpm and the impeller count stay as they are.
  EXPECT_EQ(JqText(".pages[2].values.ImpellerSpeed | [.value, .unit] | @tsv", json), "125\trpm\n");

  ASSERT_EQ(Tool({"basis", "--units", "si", PathOf("tank1.MIX")}), kExitOk) << err;
  EXPECT_NE(out.find("\nResults in SI units; each formula and the values put into it in the US "
                     "units the calculations use.\n"),
            std::string::npos);
  EXPECT_NE(out.find("  VesselWeight = 1,081.6 kg"), std::string::npos) << out;
}

// The text and the printer's bytes in SI units are the pages vortane --units si prints for the
// case loaded.
TEST_F(MixerReportTest, SiPagesAreThoseTheSiProgramPrints) {
  RunProgram(kDesign);
  MixerState state(console);
  state.Forms.Units = UnitSystem::Si;
  StartProgram(state, FindDataFile("mixsi.inp"), FindDataFile("MIXSI.PIC"));
  std::map<int, std::string> printed =
      RunSession(state, "L\r\rV\rPAF\rPAA\rPAD\rPAQ\rY", [&] { MainMenu(state, DesignModules()); });
  ASSERT_EQ(printed.size(), 4u);
  const std::string pages = printed[2] + "\f" + printed[5] + "\f" + printed[6] + "\f" + printed[14];
  EXPECT_NE(pages.find("1549.4 mm"), std::string::npos) << pages;
  ASSERT_EQ(Tool({"report", "--format", "print", "--units", "si", PathOf("tank1.MIX")}), kExitOk)
      << err;
  EXPECT_EQ(out, pages);
  ASSERT_EQ(Tool({"report", "--units", "si", PathOf("tank1.MIX")}), kExitOk) << err;
  EXPECT_EQ(AsText(pages, out), out);
  EXPECT_NE(out.find("kJ/kg·K"), std::string::npos);
}

// The option belongs to the commands with units; a wrong system is a usage error, from the
// option or from the environment, which the commands without units pass over.
TEST_F(MixerReportTest, TheUnitSystemIsCheckedWhereItCounts) {
  RunProgram(kDesign);
  const std::string file = PathOf("tank1.MIX");
  EXPECT_EQ(Tool({"report", "--units", "metric", file}), kExitUsage);
  EXPECT_EQ(err.substr(0, err.find('\n')),
            "casetool: --units: unknown unit system 'metric' (us or si)");
  EXPECT_EQ(out, "");
  EXPECT_EQ(Tool({"basis", "--units"}), kExitUsage);
  EXPECT_EQ(err.substr(0, err.find('\n')), "casetool: --units needs us or si");
  EXPECT_EQ(Tool({"dump", "--units", "si", file}), kExitUsage);
  EXPECT_EQ(err.substr(0, err.find('\n')),
            "casetool: --units belongs to report, basis, sweep and chart");
  ASSERT_EQ(Tool({"dump", file}), kExitOk);
  const std::string dump = out;
  ::setenv("TESSALY_UNITS", "cgs", 1);
  EXPECT_EQ(Tool({"dump", file}), kExitOk);
  EXPECT_EQ(out, dump);
  EXPECT_EQ(Tool({"check", file}), kExitOk);
  EXPECT_EQ(Tool({"sweep", "--vary", "speed=100:120:2", file}), kExitUsage);
  EXPECT_EQ(err.substr(0, err.find('\n')),
            "casetool: TESSALY_UNITS: unknown unit system 'cgs' (us or si)");
  EXPECT_EQ(Tool({"sweep", "--units", "SI", "--vary", "speed=100:120:2", file}), kExitOk) << err;
  ::unsetenv("TESSALY_UNITS");
}

}  // namespace
