// casetool sweep on a vortane case made and saved by the program's own dialogues, headless:
// each row against the agitator and shaft pages the program's menus show after the same R)pm or
// D)iameter on the loaded case, the grid's order, the CSV and JSON shapes, and the refusals.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "casetool/sweep_test_support.h"
#include "design/mixer_design.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "mixer/agitator_menu.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft_menu.h"

namespace {

// A vessel of 1500 gal at H/D 1.2 with 2:1 heads, a two-phase batch (900 gal of sp. gr. 1.05 at
// 40 cP, 150 gal of 55 lb/ft3 at 3 cP), one disk turbine at the offered D = T/3 and 90 rpm, the
// shaft; saved.
constexpr const char* kMixerKeys =
    "\rSweep tank\r1500\r1.2\r3\r100\r17500\r0.85\r0.125\r0.283\rA"
    "F\r900\r1.05\r40\r\r\r150\r55\r3\r0.6\r0.08\rA"
    "A\r4\r\r\r\r\r\r90\rA"
    "D\rA"
    "S\rsweep\r"
    "Q\rY";

class MixerSweepTest : public SweepTest {
 protected:
  std::vector<std::uint8_t> MakeMixerCase() {
    MixerState state(console);
    StartProgram(state, FindDataFile("mix.inp"), FindDataFile("MIX.PIC"));
    RunSession(state, kMixerKeys, [&] { MainMenu(state, DesignModules()); });
    return FileBytes("sweep.MIX");
  }
};

// The mixer's agitator page after the keys typed on the agitator menu of the loaded case, and
// the shaft page D)esign then shows: the page's values by the names of the sweep's columns.
std::map<std::string, Real48> MixerPagesAfter(const std::vector<std::uint8_t>& record,
                                              const std::string& keys) {
  std::string refusal;
  MixerDesign loaded = MixerDesign::FromRecord(record, refusal);
  loaded.Recompute();
  MixerCase menus = loaded.Case();
  FakeConsole console;
  FormsState forms(console, kMixerRecordSize);
  EXPECT_EQ(ReadCaseLibrary(CaseProgram::Mixer, forms.Library), "");
  console.Type(keys);
  AgitatorMenu(forms, menus.Agitator, menus.Fluid, menus.Vessel);
  std::map<std::string, Real48> shown;
  PageValues agitator(forms.Library.PageFields[kAgitatorPage], forms.ScreenDataRecord);
  int field = 0;  // the design's agitator results are fields 2 to 39 in their order
  for (const DesignQuantity& q : MixerDesign::Results()) {
    if (q.Name == "ImpellerCount") field = 2;
    if (q.Name.starts_with("ImpellerOverhang")) break;
    if (field == 2) shown[std::string(q.Name)] = Real48(agitator.GetInteger(2));
    if (field > 2) shown[std::string(q.Name)] = agitator.GetReal48(field);
    if (field > 0) ++field;
  }
  console.Keys.clear();
  console.Type("AA");  // the second for the notice of a shaft with no stock size
  ShaftMenu(forms, menus.Agitator, menus.Fluid, menus.Vessel);
  PageValues shaft(forms.Library.PageFields[14], forms.ScreenDataRecord);
  for (auto [f, name] : {std::pair{9, "TopSupportedDiameter"},
                         {10, "SteadyBearingDiameter"},
                         {15, "TopSupportedCriticalSpeed"},
                         {16, "SteadyBearingCriticalSpeed"}})
    shown[name] = shaft.GetReal48(f);
  return shown;
}

TEST_F(MixerSweepTest, MixerRowsAreThePagesAfterRpmAndDiameter) {
  const std::vector<std::uint8_t> record = MakeMixerCase();
  ASSERT_EQ(record.size(), 586u);
  const Table speeds = Sweep({"speed=60:140:5"}, "sweep.MIX");
  ASSERT_EQ(speeds.Rows.size(), 5u);
  const char* typed[] = {"60.0", "80.0", "100.0", "120.0", "140.0"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(typed[i]);
    EXPECT_EQ(speeds.Rows[i][0], std::string(typed[i]).substr(0, std::string(typed[i]).find('.')));
    ExpectRowShows(speeds, speeds.Rows[i],
                   MixerPagesAfter(record, "R" + std::string(typed[i]) + "\rA"));
    // The ratio to each shaft's critical speed: the row's speed over the row's critical speed.
    const Table& t = speeds;
    const double critical = std::stod(t.Rows[i][t.Column("TopSupportedCriticalSpeed")]);
    EXPECT_NEAR(std::stod(t.Rows[i][t.Column("TopSupportedSpeedRatio")]),
                std::stod(typed[i]) / critical, 1e-9);
  }
  // D)iameter keeps the speed; the second Enter takes it as shown.
  const Table diameters = Sweep({"diameter=16:24:3"}, "sweep.MIX");
  ASSERT_EQ(diameters.Rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string d = std::to_string(16 + 4 * i);
    SCOPED_TRACE(d);
    ExpectRowShows(diameters, diameters.Rows[i], MixerPagesAfter(record, "D" + d + "\r\rA"));
  }
  // A grid: each point runs R)pm, then D)iameter, on the loaded case.
  const Table grid = Sweep({"speed=80:100:2", "diameter=18:20:2"}, "sweep.MIX");
  ASSERT_EQ(grid.Rows.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const std::string keys = "R" + std::to_string(80 + 20 * (i / 2)) + "\rD" +
                             std::to_string(18 + 2 * (i % 2)) + "\r\rA";
    SCOPED_TRACE(keys);
    ExpectRowShows(grid, grid.Rows[i], MixerPagesAfter(record, keys));
  }
}

TEST_F(MixerSweepTest, GridOrderHeaderAndJson) {
  MakeMixerCase();
  const Table grid = Sweep({"speed=80:100:2", "count=1:3:3"}, "sweep.MIX");
  ASSERT_EQ(grid.Rows.size(), 6u);
  const int count = grid.Column("ImpellerCount");
  // The second input varies fastest; the inputs lead the header with their units.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(grid.Rows[i][0], i < 3 ? "80" : "100");
    EXPECT_EQ(grid.Rows[i][count], std::to_string(1 + i % 3));
  }
  EXPECT_EQ(count, 1);
  EXPECT_EQ(out.substr(0, out.find('\n')).substr(0, 36), "ImpellerSpeed [rpm],ImpellerCount,Im");
  EXPECT_NE(out.find(",AgitatorPower [HP],"), std::string::npos);
  EXPECT_NE(out.find(",OverallHeatingReducedFilm [Btu/h·ft²·°F],"), std::string::npos);
  const std::string csv = out;

  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  ASSERT_EQ(Tool({"sweep", "--format", "json", "--vary", "speed=80:100:2", "--vary", "count=1:3:3",
                  PathOf("sweep.MIX")}),
            kExitOk)
      << err;
  const std::string json = PathOf("sweep.json");
  std::ofstream(json) << out;
  EXPECT_TRUE(
      Jq(".program == \"vortane\" and (.rows | length) == 6 and .units.AgitatorPower == "
         "\"HP\" and ([.rows[] | keys | length] | unique) == [(.units | length)]",
         json))
      << out;
  // The JSON's numbers are the CSV's.
  EXPECT_EQ(JqText(".rows[4].AgitatorPower", json),
            grid.Rows[4][grid.Column("AgitatorPower")] + "\n");
  EXPECT_NE(csv, out);
}

TEST_F(MixerSweepTest, EmptyCellsGiveTheirReasonOnce) {
  MakeMixerCase();
  // A bulk volume of -200 gal leaves the batch with the disperse 150 gal below zero: F)luid
  // refuses it, the row keeps the volume asked for and leaves every result empty, and each
  // column's reason is given once.
  const Table t = Sweep({"volume=-200:900:3"}, "sweep.MIX");
  ASSERT_EQ(t.Rows.size(), 3u);
  EXPECT_EQ(t.Rows[0][0], "-200");
  for (std::size_t c = 1; c < t.Rows[0].size(); ++c) EXPECT_EQ(t.Rows[0][c], "") << t.Names[c];
  EXPECT_NE(err.find("no value for AgitatorPower: volume refused: "), std::string::npos) << err;
  EXPECT_EQ(err.find("AgitatorPower", err.find("AgitatorPower") + 1), std::string::npos) << err;
  EXPECT_NE(err.find("(1 point)"), std::string::npos) << err;
  for (const std::string& cell : t.Rows[2]) EXPECT_NE(cell, "") << "at 900 gal";
}

TEST_F(MixerSweepTest, BadRequestsNameTheArgumentAndWriteNothing) {
  MakeMixerCase();
  const std::string mix = PathOf("sweep.MIX");
  struct Bad {
    std::vector<std::string> Args;
    const char* Says;
  } cases[] = {
      {{"sweep", mix}, "sweep needs one or two --vary"},
      {{"sweep", "--vary", "speed=1:2:2", "--vary", "count=1:2:2", "--vary", "volume=1:2:2", mix},
       "one or two --vary"},
      {{"sweep", "--vary", "torque=1:2:2", mix}, "--vary torque: unknown input"},
      {{"sweep", "--vary", "gasflow=1:2:2", mix}, "--vary gasflow: an input of sparvane cases"},
      {{"sweep", "--vary", "speed=100:100:5", mix}, "--vary speed: an empty range"},
      {{"sweep", "--vary", "speed=200:100:5", mix}, "--vary speed: a reversed range"},
      {{"sweep", "--vary", "speed=100:200:1", mix}, "--vary speed: N is 1"},
      {{"sweep", "--vary", "speed=100:200:2001", mix}, "--vary speed: N is 2001"},
      {{"sweep", "--vary", "speed=100:2x0:5", mix}, "--vary speed: TO '2x0' is not a number"},
      {{"sweep", "--vary", "speed=100:200", mix}, "--vary speed: FROM:TO:N expected"},
      {{"sweep", "--vary", "speed=1:2:2", "--vary", "speed=3:4:2", mix}, "given twice"},
      {{"sweep", "--format", "text", "--vary", "speed=1:2:2", mix}, "unknown format 'text'"},
      {{"report", "--vary", "speed=1:2:2", mix}, "--vary belongs to sweep"},
      {{"sweep", "--vary"}, "--vary needs NAME=FROM:TO:N"},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.Says);
    EXPECT_EQ(Tool(b.Args), kExitUsage);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find(b.Says), std::string::npos) << err;
  }
  // A case whose agitator has not been designed: N)ew and S)ave.
  MixerState state(console);
  StartProgram(state, FindDataFile("mix.inp"), FindDataFile("MIX.PIC"));
  RunSession(state, "\rBare\r1000\r1.0\r3\r150\r17500\r0.85\r0.125\r0.283\rAS\rbare\rQ\rY",
             [&] { MainMenu(state, DesignModules()); });
  EXPECT_EQ(Tool({"sweep", "--vary", "speed=1:2:2", PathOf("bare.MIX")}), kExitUsage);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("the agitator is not designed yet"), std::string::npos) << err;
}

// --units si: the points typed in SI (406.4, 508 and 609.6 mm are 16, 20 and 24 in), each
// column in its SI unit and every cell the US sweep's converted by the unit table.
TEST_F(MixerSweepTest, SiUnitsTakeThePointsAndWriteTheColumnsInSi) {
  MakeMixerCase();
  const std::string si = ExpectSiSweepIsTheUsOneConverted({"diameter=16:24:3"},
                                                          {"diameter=406.4:609.6:3"}, "sweep.MIX");
  EXPECT_EQ(si.substr(0, si.find(',')), "ImpellerDiameter [mm]");
  EXPECT_NE(si.find(",AgitatorPower [kW],"), std::string::npos);
  EXPECT_NE(si.find(",TipSpeed [m/s],"), std::string::npos);
  EXPECT_EQ(ParseCsv(si).Rows[1][0], "508");

  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  ASSERT_EQ(Tool({"sweep", "--units", "si", "--format", "json", "--vary", "diameter=406.4:609.6:3",
                  PathOf("sweep.MIX")}),
            kExitOk)
      << err;
  const std::string json = PathOf("sweep.json");
  std::ofstream(json) << out;
  EXPECT_EQ(JqText("[.units.AgitatorPower, .units.ImpellerDiameter, .rows[1].ImpellerDiameter] | "
                   "@tsv",
                   json),
            "kW\tmm\t508\n");
}

}  // namespace
