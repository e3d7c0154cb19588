// A whole mixer design typed in SI units on the SI library, saved, and loaded by the program in
// US units: every page shows what the same design typed in US units shows.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "forms/fake_console.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

namespace fs = std::filesystem;

// The worked example's vessel, 700 gal of water with 100 gal of a 50 lb/ft3, 5 cP phase, a
// disk turbine at the proposed T/3 and 125 rpm, and its shaft; saved as `name`.
std::string UsDesign(const std::string& name) {
  return "\rWorked example\r1000\r1.0\r3\r150\r17500\r0.85\r0.125\r0.283\rA"
         "F\r700\r1.0\r1.0\r\r\r100\r50\r5\r0.6\r0.08\rA"
         "A\r4\r\r\r\r\r\r125\rA"
         "D\rA"
         "S\r" +
         name + "\r";
}

// The same typed in SI units, each value to the digits its field takes: 3.7854118 m3,
// 10.34214 bar, 120.658 MPa, 3.175 mm, 7833.41 kg/m3; 2.64978825 m3 and the offered heat
// capacity and conductivity (shown as 2.0934 kJ/kg K and 0.1558 W/m K, kept as stored);
// 0.37854118 m3, 800.923168 kg/m3, 5 mPa s, 2.51208 kJ/kg K, 0.13845877 W/m K.
std::string SiDesign(const std::string& name) {
  return "\rWorked example\r3.7854118\r1.0\r3\r10.34214\r120.658\r0.85\r3.175\r7833.41\rA"
         "F\r2.64978825\r1.0\r1.0\r\r\r0.37854118\r800.923168\r5\r2.51208\r0.13845877\rA"
         "A\r4\r\r\r\r\r\r125\rA"
         "D\rA"
         "S\r" +
         name + "\r";
}

class UnitsDesignTest : public testing::Test {
 protected:
  UnitsDesignTest() {
    std::string pattern = (fs::temp_directory_path() / "mixunits.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
  }
  ~UnitsDesignTest() override { fs::remove_all(Folder); }

  // Runs the program's menu on the keys until they end.
  static void Run(MixerState& state, FakeConsole& console, const std::string& keys) {
    console.Type(keys);
    EXPECT_THROW(MainMenu(state, DesignModules()), KeyScriptEnded);
  }
  // The program started on the library of the unit system, its data folder the test's.
  void Start(MixerState& state, FakeConsole& console, UnitSystem units) {
    state.Forms.Units = units;
    if (units == UnitSystem::Si)
      StartProgram(state, TESSALY_MIX_SI_INP, TESSALY_MIX_SI_PIC);
    else
      StartProgram(state, TESSALY_MIX_INP, TESSALY_MIX_PIC);
    Run(state, console, "C\r" + Folder.string() + "\r");
  }
  // The vessel, fluid, agitator and shaft pages as the program shows them in turn.
  static std::string Pages(MixerState& state, FakeConsole& console) {
    std::string pages;
    for (const char* keys : {"\r", "F\r", "A\r", "A\rAD\r"}) {
      Run(state, console, keys);
      pages += console.ScreenText();
    }
    return pages;
  }

  fs::path Folder;
};

TEST_F(UnitsDesignTest, ADesignTypedInSiIsTheUsDesignOnceLoaded) {
  FakeConsole usConsole, siConsole, loadConsole;
  MixerState us(usConsole), si(siConsole), loaded(loadConsole);
  Start(us, usConsole, UnitSystem::Us);
  Run(us, usConsole, UsDesign("us"));
  Start(si, siConsole, UnitSystem::Si);
  Run(si, siConsole, SiDesign("si"));
  ASSERT_TRUE(fs::exists(Folder / "us.MIX"));
  ASSERT_TRUE(fs::exists(Folder / "si.MIX"));
  EXPECT_NE(siConsole.ScreenText().find("All values in SI units"), std::string::npos);
  EXPECT_NE(fs::file_size(Folder / "si.MIX"), 0u);

  Start(loaded, loadConsole, UnitSystem::Us);
  Run(loaded, loadConsole, "L\r\r");  // the file list: si.MIX is the first of the two
  EXPECT_EQ(loaded.Vessel.CaseTitle.Get(), "Worked example");
  // 10.34214 bar is 150.00006 psi: the case loaded is the one typed in SI.
  EXPECT_NE(loaded.Vessel.DesignPressure.Get(), us.Vessel.DesignPressure.Get());
  std::string usPages = Pages(us, usConsole);
  std::string loadedPages = Pages(loaded, loadConsole);
  EXPECT_NE(usPages.find("2384.5 lb"), std::string::npos);
  EXPECT_EQ(loadedPages, usPages);
}

}  // namespace
