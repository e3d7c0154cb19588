// casetool sweep on a sparvane case made and saved by the program's own dialogues, headless:
// each row against page 8 as the gassed agitator menu shows it after the same R)pm or D)iameter
// on the loaded case, the gas feed, the cells with no value, and the refusals of this program.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "casetool/sweep_test_support.h"
#include "design/gas_design.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/main_menu.h"

namespace {

// The gas report's case with 4000 gal, 3200 of water, 25 lb-mol/h of air, 3 HP per 1000 gal.
constexpr const char* kGasKeys =
    "\rSweep gas\r4000\r1.5\r3\r50\r\r\r\r\rA"
    "2\r3200\r1.0\r1.0\r{F10}A"
    "3\r{F2}\r\r{F10}68\r14.7\r\r21\r19\r1.0\r25\r24.4\r2.1\r28.97\r28.9\r{F10}A"
    "4\r3.0\r\r\rA"
    "7\rsweepgas\r"
    "E\rY";

class GasSweepTest : public SweepTest {
 protected:
  std::vector<std::uint8_t> MakeGasCase() {
    GasMixerState state(console);
    StartGasMixer(state, FindDataFile("gas3.inp"), FindDataFile("GAS3.PIC"));
    RunSession(state, kGasKeys, [&] { MainMenu(state, GasDesignModules()); });
    return FileBytes("sweepgas.GAS");
  }
};

std::map<std::string, Real48> GasPageAfter(const std::vector<std::uint8_t>& record,
                                           const std::string& keys) {
  GasDesign loaded = GasDesign::FromRecord(record);
  loaded.Recompute();
  FakeConsole console;
  GasMixerState menus(console);
  EXPECT_EQ(ReadCaseLibrary(CaseProgram::Gas, menus.Forms.Library), "");
  static_cast<GasCaseBlocks&>(menus) = loaded.Blocks();
  console.Type(keys);
  GassedAgitatorMenu(menus);
  PageValues page(menus.Forms.Library.PageFields[kGassedAgitatorPage],
                  menus.Forms.ScreenDataRecord);
  std::map<std::string, Real48> shown;
  for (const auto& [field, name] : GasDesign::PageNumbers(kGassedAgitatorPage))
    shown[name] = page.GetReal48(field);
  return shown;
}

TEST_F(GasSweepTest, GasRowsArePageEightAfterRpmAndDiameter) {
  const std::vector<std::uint8_t> record = MakeGasCase();
  ASSERT_EQ(record.size(), 1595u);
  const Table speeds = Sweep({"speed=50:250:3"}, "sweepgas.GAS");
  ASSERT_EQ(speeds.Rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(50 + 100 * i);
    SCOPED_TRACE(n);
    ExpectRowShows(speeds, speeds.Rows[i], GasPageAfter(record, "R" + n + "\rA"));
    // Flooded: the gassed power per volume below the flooding limit.
    const Table& t = speeds;
    const bool below = std::stod(t.Rows[i][t.Column("GassedPowerPer1000Gallons")]) <
                       std::stod(t.Rows[i][t.Column("MinimumPowerPerVolume")]);
    EXPECT_EQ(t.Rows[i][t.Column("Flooded")], below ? "1" : "0");
  }
  EXPECT_EQ(speeds.Rows[0][speeds.Column("Flooded")], "1");  // 50 rpm cannot disperse the gas
  const Table diameters = Sweep({"diameter=20:30:3"}, "sweepgas.GAS");
  for (int i = 0; i < 3; ++i) {
    const std::string d = std::to_string(20 + 5 * i);
    SCOPED_TRACE(d);
    ExpectRowShows(diameters, diameters.Rows[i], GasPageAfter(record, "D" + d + "\r\rA"));
  }
  // The gas feed changes the flows the impeller meets: the aeration number grows with it.
  const Table feeds = Sweep({"gasflow=10:40:2"}, "sweepgas.GAS");
  ASSERT_EQ(feeds.Rows.size(), 2u);
  const int na = feeds.Column("AerationNumber");
  EXPECT_LT(std::stod(feeds.Rows[0][na]), std::stod(feeds.Rows[1][na]));
}

TEST_F(GasSweepTest, ASpeedOfZeroIsTheOfferedFiftyAsRpmTakesIt) {
  MakeGasCase();
  const Table t = Sweep({"speed=0:50:2"}, "sweepgas.GAS");
  ASSERT_EQ(t.Rows.size(), 2u);
  EXPECT_EQ(t.Rows[0][0], "50");
  EXPECT_EQ(t.Rows[0], t.Rows[1]);
  EXPECT_EQ(err, "");
}

TEST_F(GasSweepTest, InputsOfTheMixerAreRefused) {
  MakeGasCase();
  EXPECT_EQ(Tool({"sweep", "--vary", "count=1:2:2", PathOf("sweepgas.GAS")}), kExitUsage);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("--vary count: an input of vortane cases, not of a sparvane case (a "
                     "sparvane case varies speed, diameter, gasflow or volume)"),
            std::string::npos)
      << err;
}

// --units si on a gas case: the feed typed in kmol/h (11.33980925 and 22.6796185 are 25 and
// 50 lb-mol/h), every column of page 8 the US sweep's converted.
TEST_F(GasSweepTest, SiUnitsTakeTheFeedInKmolPerHour) {
  MakeGasCase();
  const std::string si = ExpectSiSweepIsTheUsOneConverted(
      {"gasflow=25:50:2"}, {"gasflow=11.33980925:22.6796185:2"}, "sweepgas.GAS");
  EXPECT_EQ(si.substr(0, si.find(',')), "InletMolarFlow [kmol/h]");
  EXPECT_NE(si.find(",BubbleDiameter [mm],"), std::string::npos) << si.substr(0, si.find('\n'));
}

}  // namespace
