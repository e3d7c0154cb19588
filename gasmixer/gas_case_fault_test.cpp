// The gas mixer through its main menu when a case file is no case file or has gone, and on a
// screen file cut short: the user is told, the menu goes on, the six blocks stay as they were.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/fault_test_support.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"

namespace {

using namespace fault;

// Option 6 on names that are no case: the refusal or the error, and the case in the program
// unchanged; the menu exits as usual after each.
TEST(GasCaseFaultTest, ALoadThatCannotReadACaseChangesNoBlock) {
  ScratchDirectory folder;
  FaultConsole console;
  GasMixerState state(console);
  StartGasMixer(state, TESSALY_GAS_INP, TESSALY_GAS_PIC);
  state.Forms.DataDirectory = folder.Path.string();
  state.Vessel.CaseTitle = "In the program";
  state.Vessel.VesselEntered = true;
  const Bytes before = GasCaseRecord(GasCaseOf(state));

  fs::create_symlink("/dev/zero", folder.Path / "A.GAS");
  ASSERT_EQ(mkfifo(folder.File("B.GAS").c_str(), 0644), 0);
  folder.Put("C.GAS", Bytes(1594, 0x41));  // one byte short of a case
  folder.Put("D.GAS", Bytes(1595, 0x41));  // deleted once the list is shown
  struct Case {
    const char* keys;  // the key that ends the report is the next option: E)xit
    const char* report;
    int deleteAtKey;  // D.GAS is deleted when this key is read (the Enter on it), or never
  };
  const Case kCases[] = {
      {"6\r\rE\rY", "A.GAS is not a regular file, not a case file", -1},
      {"6\r{Right}\rE\rY", "B.GAS is not a regular file, not a case file", -1},
      {"6\r{Right}{Right}\rE\rY", "Unexpected end-of-file", -1},
      {"6\r{Right}{Right}{Right}\rE\rY", "File does not exist", 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.report);
    console.Keys.clear();
    console.Seen.clear();
    console.Type(c.keys);
    console.KeysRead = 0;
    console.AtKey(c.deleteAtKey, [&folder]() { std::remove(folder.File("D.GAS").c_str()); });
    EXPECT_NO_THROW(MainMenu(state, GasDesignModules()));
    EXPECT_TRUE(console.Said(c.report));
    EXPECT_EQ(GasCaseRecord(GasCaseOf(state)), before);
  }
}

// GAS3.PIC cut in the middle of a page: inside page 1 the program ends with the reason;
// otherwise every option runs on the blank pages and the menu exits as usual; the save and
// the data directory say so when their pages are gone.
TEST(GasTruncatedScreenFileTest, TheProgramEndsWithTheReasonOrRunsOnBlankPages) {
  ScratchDirectory folder;
  struct Case {
    int page;    // the page the cut falls in
    int offset;  // bytes of that page kept
  };
  const Case kCases[] = {{1, 3000}, {2, 1000}, {6, 3900}, {8, 2000}, {17, 3850}, {29, 4200}};
  const std::vector<std::string> kOptions = {"1", "2", "3", "4", "5", "6", "7", "8", "H", "X"};
  for (const Case& c : kCases) {
    SCOPED_TRACE("cut in page " + std::to_string(c.page));
    folder.Put("GAS3.PIC", CutFile(TESSALY_GAS_PIC, c.page, kPageFileBytes, c.offset));
    FaultConsole console;
    GasMixerState state(console);
    if (c.page == 1) {
      EXPECT_EQ(
          RunTimeErrorOf([&]() { StartGasMixer(state, TESSALY_GAS_INP, folder.File("GAS3.PIC")); }),
          folder.File("GAS3.PIC") + ": short file: page 1 is missing or cut");
      continue;
    }
    // The start names the file and what it lacks until a key is pressed.
    console.Type(" ");
    StartGasMixer(state, TESSALY_GAS_INP, folder.File("GAS3.PIC"));
    std::string missing = std::to_string(29 - c.page + 1) + " of its 29 pages missing (" +
                          (c.page == 29 ? "page 29" : "pages " + std::to_string(c.page) + "-29");
    EXPECT_TRUE(console.Said(" GAS3.PIC: short file: " + missing + ") -- Press a key"));
    EXPECT_FALSE(console.KeysLeft());
    state.Forms.DataDirectory = folder.Path.string();
    state.Vessel.VesselEntered = true;  // the later options open too
    state.Liquid.FluidEntered = true;
    state.Gas.GasEntered = true;
    EveryCommand(console, kOptions, "{Esc}A\r1\r{F10}{Esc}Y\r{Down}\rA\r\r{Esc}",
                 [&state]() { MainMenu(state, GasDesignModules()); });
    console.Type("E\rY");
    EXPECT_NO_THROW(MainMenu(state, GasDesignModules()));
    EXPECT_EQ(console.Said("The screen file has no page for the file name"), c.page <= 17);
    EXPECT_EQ(console.Said("The screen file has no page for the data directory"), c.page <= 20);
    EXPECT_EQ(state.Forms.DataDirectory, folder.Path.string() + "/");
  }
}

}  // namespace
