// A whole gas mixer design typed in SI units on the SI library, saved, and loaded by the program
// in US units: every page shows what the same design typed in US units shows.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "forms/fake_console.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"

namespace {

namespace fs = std::filesystem;

// The two screens hold the same text, where a number may differ by one in its last digit: the
// digits a typed SI value carries (1.013529 bara is 14.699997 psia) move a result that lies on
// a half of its last decimal.
void ExpectSamePages(const std::string& shown, const std::string& expected) {
  std::istringstream a(shown), b(expected);
  std::string x, y;
  int words = 0;
  while (a >> x) {
    ASSERT_TRUE(b >> y) << "a word more: " << x;
    ++words;
    if (x == y) continue;
    std::size_t point = x.find('.');
    bool numbers = point != std::string::npos && point == y.find('.') && x.size() == y.size() &&
                   x.find_first_not_of("-.0123456789") == std::string::npos &&
                   y.find_first_not_of("-.0123456789") == std::string::npos;
    long double unit = numbers ? std::pow(10.0L, -static_cast<int>(x.size() - point - 1)) : 0;
    EXPECT_TRUE(numbers && std::fabs(std::stold(x) - std::stold(y)) <= 1.01L * unit)
        << "word " << words << ": " << x << " where the US design shows " << y;
  }
  EXPECT_FALSE(b >> y) << "a word less: " << y;
}

// The aerated tank: 3000 gal at H/D 2 with 2:1 heads, 50 psi, the plate offered; 2500 gal of
// water; Henry's constant from a solubility of 0.2 at the offered 100 F, 68 F, 14.7 psia at the
// top, 21 and 19 mol %, Z 1, 10 and 9.75 lb-mol/h, D 2.1E-5 cm2/s, 28.97 and 28.9 lb/lb-mol;
// 2.0 HP per 1000 gal with the blades offered; two upper axial turbines. Saved as `name`.
std::string Design(const std::string& vessel, const std::string& liquid, const std::string& gas,
                   const std::string& power, const std::string& name) {
  return "\rAerated tank\r" + vessel + "\r\r\r\r\rA" + "2\r" + liquid + "{F10}A" +
         "3\r{F2}\r\r{F10}" + gas + "{F10}A" + "4\r" + power + "\r\r\rU1\r\r\rAA" + "7\r" + name +
         "\r";
}
std::string UsDesign(const std::string& name) {
  return Design("3000\r2\r3\r50", "2500\r1.0\r1.0\r",
                "68\r14.7\r\r21\r19\r1.0\r10\r9.75\r2.1\r28.97\r28.9\r", "2.0", name);
}
// In SI to the digits the fields take: 11.356235 m3, 3.447379 bar; 9.463529460 m3; 20 deg C,
// 1.013529 bara (the field's eight characters: 14.699997 psia), 4.5359237 and 4.42252561
// kmol/h, 2.1E-9 m2/s; 0.3939861 kW/m3.
std::string SiDesign(const std::string& name) {
  return Design("11.356235\r2\r3\r3.447379", "9.463529460\r1.0\r1.0\r",
                "20\r1.013529\r\r21\r19\r1.0\r4.53592370\r4.42252561\r2.1\r28.97\r28.9\r",
                "0.3939861", name);
}

class GasUnitsDesignTest : public testing::Test {
 protected:
  GasUnitsDesignTest() {
    std::string pattern = (fs::temp_directory_path() / "gasunits.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
  }
  ~GasUnitsDesignTest() override { fs::remove_all(Folder); }

  // Runs the program's menu on the keys until they end.
  static void Run(GasMixerState& state, FakeConsole& console, const std::string& keys) {
    console.Type(keys);
    EXPECT_THROW(MainMenu(state, GasDesignModules()), KeyScriptEnded);
  }
  // The program started on the library of the unit system, its data folder the test's.
  void Start(GasMixerState& state, FakeConsole& console, UnitSystem units) {
    state.Forms.Units = units;
    if (units == UnitSystem::Si)
      StartGasMixer(state, TESSALY_GAS_SI_INP, TESSALY_GAS_SI_PIC);
    else
      StartGasMixer(state, TESSALY_GAS_INP, TESSALY_GAS_PIC);
    Run(state, console, "5\r" + Folder.string() + "\r");
  }
  // The vessel, liquid, gas, gassed agitator and upper agitator pages as the program shows them.
  static std::string Pages(GasMixerState& state, FakeConsole& console) {
    std::string pages;
    for (const char* keys : {"1\r", "2\r", "3\r", "4\r", "4\rU"}) {
      Run(state, console, keys);
      pages += console.ScreenText();
    }
    return pages;
  }

  fs::path Folder;
};

TEST_F(GasUnitsDesignTest, ADesignTypedInSiIsTheUsDesignOnceLoaded) {
  FakeConsole usConsole, siConsole, loadConsole;
  GasMixerState us(usConsole), si(siConsole), loaded(loadConsole);
  Start(us, usConsole, UnitSystem::Us);
  Run(us, usConsole, UsDesign("us"));
  Start(si, siConsole, UnitSystem::Si);
  Run(si, siConsole, SiDesign("si"));
  ASSERT_EQ(fs::file_size(Folder / "us.GAS"), 1595u);
  ASSERT_EQ(fs::file_size(Folder / "si.GAS"), 1595u);

  Start(loaded, loadConsole, UnitSystem::Us);
  Run(loaded, loadConsole, "6\r\r");  // the file list: si.GAS is the first of the two
  // 3.447379 bar is 50.000004 psi: the case loaded is the one typed in SI.
  EXPECT_NE(loaded.Vessel.DesignPressure.Get(), us.Vessel.DesignPressure.Get());
  std::string usPages = Pages(us, usConsole);
  std::string loadedPages = Pages(loaded, loadConsole);
  EXPECT_NE(usPages.find("Standard flow, ft3/min           63.167"), std::string::npos) << usPages;
  ExpectSamePages(loadedPages, usPages);
}

}  // namespace
