// The main menu driving the real commands: what the option field shows after a refusal, a
// whole case saved, replaced by N)ew and loaded again showing the same pages, and a changed
// vessel reaching the gas page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/main_menu.h"

namespace fs = std::filesystem;

namespace {

#if defined(TESSALY_GAS_PIC)

// From the start: the vessel of the worked example (1000 gal at H/D 1.0, 2:1 heads, 150 psi,
// D 61 in, H 59 in), 800 gal of water, the air stream of the gas tests (Henry's constant from
// a solubility of 0.2 at 100 F), then the gassing impeller as offered and one upper disk
// turbine (H/D 0.97 proposes one).
const std::string kVessel = "1\r\r1000\r1.0\r3\r150\r17500\r.85\r.125\r.283\rA";
const std::string kLiquid = "2\r800\r1\r1\r\r\r72\r{F10}A";
const std::string kGas = "3\r100\r14.7\r{F2}\r\r{F10}\r21\r19\r\r10\r9\r2.5\r29\r28.5\r{F10}A";
const std::string kAgitator = "4\r\r\r\rU4\r\r\rAA";

class MainMenuFlowTest : public GasProgramTest {
 protected:
  MainMenuFlowTest() {
    StartGasMixer(state, TESSALY_GAS_INP, TESSALY_GAS_PIC);
    std::string pattern = (fs::temp_directory_path() / "gasflow.XXXXXX").string();
    folder = mkdtemp(pattern.data());
    state.Forms.DataDirectory = folder.string() + "/";
  }
  ~MainMenuFlowTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  bool Menu(std::string_view keys) {
    return Run(keys, [&] { MainMenu(state, modules); });
  }
  // The page on the screen without the message line.
  std::string PageRows() const {
    std::string rows;
    for (int row = 1; row <= 24; ++row) rows += Row(row) + "\n";
    return rows;
  }

  GasMixerModules modules = GasDesignModules();
  fs::path folder;
};

TEST_F(MainMenuFlowTest, ARefusedOptionStaysShownWhileTheFieldHoldsOne) {
  std::string ran;
  modules.Vessel = [&ran](GasMixerState&) { ran += '1'; };
  EXPECT_FALSE(Menu("2\r"));  // no vessel yet: refused
  EXPECT_TRUE(MessageSeen("You must input Vessel Data First"));
  const FieldDescriptor& option = state.Forms.Library.PageFields[kGasMainMenuPage].Fields[0];
  EXPECT_TRUE(EditingField(kGasMainMenuPage, 1));
  EXPECT_EQ(console.CharAt(option.Row, option.Column), '2');  // not redrawn
  EXPECT_EQ(ran, "");
  EXPECT_FALSE(Menu("2\r\r"));  // Enter on the untouched field: its value is 1 again
  EXPECT_EQ(ran, "1");
}

TEST_F(MainMenuFlowTest, ALoadedCaseGoesStraightToEachMenuWithTheSamePages) {
  ASSERT_FALSE(Menu(kVessel + kLiquid + kGas + kAgitator));
  ASSERT_TRUE(state.Upper.UpperEntered);
  // Each command shown once more from the case as it stands, then saved.
  ASSERT_FALSE(Menu("3\r"));
  const std::string gasPage = PageRows();
  ASSERT_FALSE(Menu("4\r"));
  const std::string agitatorPage = PageRows();
  ASSERT_FALSE(Menu("4\rU"));
  const std::string upperPage = PageRows();
  ASSERT_FALSE(Menu("7\rflow\r"));
  ASSERT_TRUE(fs::exists(folder / "flow.GAS"));

  ASSERT_FALSE(Menu("8\r"));
  EXPECT_FALSE(state.Vessel.VesselEntered);
  EXPECT_FALSE(state.Gas.GasEntered);
  ASSERT_FALSE(Menu("6\r\r"));  // the only file of the list
  EXPECT_EQ(state.Forms.CaseFileName, "flow.GAS");
  EXPECT_TRUE(Has(Row(25), "Select an Option"));

  // No first definition anywhere: every command opens on its menu.
  const std::pair<const char*, const char*> kMenus[] = {
      {"1\r", "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"},
      {"2\r", "A)ccept    R)epeat input     H)elp    P)rint"},
      {"3\r", "A)ccept  B)ubble size  S)ystem {Air-Water}"},
      {"4\r", "A)ccept C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper Agitators H)elp"},
      {"4\rU", "A)ccept  T)ype  D)iameter  N)umber  O)veride  P)rint"},
  };
  for (const auto& [keys, prompt] : kMenus) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(Menu(keys));
    EXPECT_TRUE(Has(Row(25), prompt)) << Row(25);
  }
  EXPECT_FALSE(Menu("3\r"));
  EXPECT_EQ(PageRows(), gasPage);
  EXPECT_FALSE(Menu("4\r"));
  EXPECT_EQ(PageRows(), agitatorPage);
  EXPECT_FALSE(Menu("4\rU"));
  EXPECT_EQ(PageRows(), upperPage);
}

TEST_F(MainMenuFlowTest, ARatedVesselReachesTheGasPageWhenTheGasCommandRuns) {
  ASSERT_FALSE(Menu(kVessel + kLiquid + kGas));
  // R)ating to 72 in by 59 in with 2:1 heads, then the gas command again.
  ASSERT_FALSE(Menu("1\rR72\r59\r3\rA3\r"));
  EXPECT_EQ(Real{state.Vessel.VesselDiameter}, 72.0L);
  // Outlet: 9 lb-mol/h x 379 / 60 = 56.85 ft3/min standard, x 14.73 / 14.7 x 560 / 492
  // = 64.8394 ft3/min at the surface, over pi/4 x 6^2 = 28.2743 ft2: 0.038220 ft/s.
  EXPECT_NEAR(state.Gas.OutletGasVelocity, 0.0382204, 1e-7);
  EXPECT_TRUE(Has(Row(14), "0.038220"));
  // Level: 211.52 gal in a 72 in 2:1 head; (800 - 211.52) / 7.48 x 12 / 28.2743 = 33.39 in.
  EXPECT_EQ(state.Vessel.LiquidLevelText.Get(), "  33.4");
  EXPECT_TRUE(Has(Row(17), "33.4"));
}

#endif

}  // namespace
