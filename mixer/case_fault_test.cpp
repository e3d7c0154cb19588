// The mixer program through its main menu when the disk fails its case commands, and on a
// screen file cut short: the user is told, the menu goes on, and no case file is changed.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/fault_test_support.h"
#include "forms/file_list.h"
#include "mixer/case_record.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

using namespace fault;

// A program started on the compiled MIX.PIC and mix.inp, its data directory a scratch one
// holding A.MIX, a case of a 60 in vessel titled "Kept".
class MixerFaultTest : public testing::Test {
 protected:
  MixerFaultTest() : state(console) {
    StartProgram(state, TESSALY_MIX_INP, TESSALY_MIX_PIC);
    state.Forms.DataDirectory = folder.Path.string();
    state.Vessel.VesselDiameter = 60.0;
    state.Vessel.CaseTitle = "Kept";
    Case = Record();
    folder.Put("A.MIX", Case);
  }
  Bytes Record() const { return BuildCaseRecord(state.Vessel, state.Fluid, state.Agitator); }
  // The main menu on the keys; true when the user's Q)uit ended it.
  bool Run(const std::string& keys) {
    console.Keys.clear();
    console.Type(keys);
    try {
      MainMenu(state, DesignModules());
      return true;
    } catch (const KeyScriptEnded&) {
      return false;
    }
  }

  ScratchDirectory folder;
  FaultConsole console;
  MixerState state;
  Bytes Case;
};

// S)ave over A.MIX on a disk that has filled: the failure and its cause are shown, the key
// that ends the report is the next command, and the menu quits as usual.
TEST_F(MixerFaultTest, AFullDiskFailsTheSaveAndTheMenuGoesOn) {
  std::string outcome = InChild([this]() -> std::string {
    std::string problem = MountSmallDisk(folder.Path.string(), 64);
    if (!problem.empty()) return problem;
    folder.Put("A.MIX", Case);
    if (!FillDisk(folder.File("filler"))) return "the small disk did not fill";
    state.Vessel.CaseTitle = "Changed";
    std::string failures;
    if (!Run("S\rA\ryQ\rY")) failures += "the menu did not go on to Q)uit; ";
    if (!console.Said("Disk write error")) failures += "no \"Disk write error\"; ";
    if (!console.Said("A.MIX: No space left on device")) failures += "no cause; ";
    if (folder.Get("A.MIX") != Case) failures += "A.MIX changed; ";
    if (folder.Names() != "A.MIX filler") failures += "left behind: " + folder.Names();
    return failures;
  });
  if (Skipped(outcome)) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "");
}

// A data directory the user may not write: S)ave says so, L)oad still takes the case.
TEST_F(MixerFaultTest, AReadOnlyDirectoryRefusesTheSaveAndStillLoads) {
  fs::permissions(folder.Path / "A.MIX", fs::perms(0644));
  fs::permissions(folder.Path, fs::perms(0555));
  std::string outcome = InChild([this]() -> std::string {
    std::string problem = GiveUpRoot();
    if (!problem.empty()) return problem;
    state.Vessel.CaseTitle = "Changed";
    std::string failures;
    if (!Run("S\rA\ryL\r\rQ\rY")) failures += "the menu did not go on to Q)uit; ";
    if (!console.Said("File not open for output")) failures += "no \"File not open for output\"; ";
    if (!console.Said("A.MIX: Permission denied")) failures += "no cause; ";
    if (state.Vessel.CaseTitle.Get() != "Kept") failures += "the case did not load; ";
    return failures;
  });
  if (Skipped(outcome)) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(folder.Get("A.MIX"), Case);
  EXPECT_EQ(folder.Names(), "A.MIX");
}

// A.MIX deleted while the list is on the screen: "File does not exist", and every value of
// the case in the program stays as it was.
TEST_F(MixerFaultTest, ACaseDeletedAfterTheListChangesNoValue) {
  state.Vessel.CaseTitle = "In the program";
  state.Agitator.AgitatorDone = true;
  Bytes before = Record();
  console.AtKey(2, [this]() { std::remove(folder.File("A.MIX").c_str()); });
  EXPECT_TRUE(Run("L\r\rQ\rY"));
  EXPECT_TRUE(console.Said("File does not exist"));
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(state.Agitator.AgitatorDone);
  EXPECT_EQ(folder.Names(), "");
}

// A damaged A.MIX whose title holds an escape sequence that clears a terminal, a bell and
// backspaces: loaded and printed from the vessel page, the title reaches the printer with a
// space for each control code, and no control code but the line ends is printed at all.
TEST_F(MixerFaultTest, TheControlCodesOfADamagedTitleNeverReachThePrinter) {
  state.Vessel.VesselEntered = true;
  state.Vessel.CaseTitle = "Tank\x1b[2J\x07\b\b 7";
  folder.Put("A.MIX", Record());
  state.Vessel.CaseTitle = "Other";
  std::string printed;
  state.Forms.Printer = [&printed](const std::string& bytes, const std::string&) {
    printed = bytes;
    return PrintOutcome{true, "the test"};
  };
  Run("L\r\rV\rP");
  ASSERT_EQ(state.Vessel.CaseTitle.Get(), "Tank\x1b[2J\x07\b\b 7");
  ASSERT_FALSE(printed.empty());
  EXPECT_NE(printed.find("Tank [2J    7"), std::string::npos);
  std::string controls;
  for (char ch : printed)
    if (static_cast<unsigned char>(ch) < 32 && ch != '\r' && ch != '\n') controls += ch;
  EXPECT_EQ(controls, "");
}

// MIX.PIC cut in the middle of a page. Cut inside page 1 the program cannot show its menu and
// ends with the run-time error naming the file; cut later it starts, the pages from the cut
// on are blank, and every command of the menu runs on them without a crash or a wait that no
// key ends. S)ave and C)hange directory need their pages: without them they say so.
TEST(TruncatedScreenFileTest, TheProgramEndsWithTheReasonOrRunsOnBlankPages) {
  ScratchDirectory folder;
  struct Case {
    int page;    // the page the cut falls in
    int offset;  // bytes of that page kept
  };
  const Case kCases[] = {{1, 1000}, {2, 2000},  {6, 3900}, {14, 4000},
                         {17, 100}, {19, 1920}, {28, 4200}};
  const std::vector<std::string> kCommands = {"V", "F", "A", "D", "C", "L", "S", "N", "H", "X"};
  for (const Case& c : kCases) {
    SCOPED_TRACE("cut in page " + std::to_string(c.page));
    folder.Put("MIX.PIC", CutFile(TESSALY_MIX_PIC, c.page, kPageFileBytes, c.offset));
    FaultConsole console;
    MixerState state(console);
    if (c.page == 1) {
      EXPECT_EQ(
          RunTimeErrorOf([&]() { StartProgram(state, TESSALY_MIX_INP, folder.File("MIX.PIC")); }),
          folder.File("MIX.PIC") + ": short file: page 1 is missing or cut");
      continue;
    }
    // The start names the file and what it lacks until a key is pressed.
    console.Type(" ");
    StartProgram(state, TESSALY_MIX_INP, folder.File("MIX.PIC"));
    std::string missing = std::to_string(28 - c.page + 1) + " of its 28 pages missing (" +
                          (c.page == 28 ? "page 28" : "pages " + std::to_string(c.page) + "-28");
    EXPECT_TRUE(console.Said(" MIX.PIC: short file: " + missing + ") -- Press a key"));
    EXPECT_FALSE(console.KeysLeft());
    state.Forms.DataDirectory = folder.Path.string();
    EveryCommand(console, kCommands, "{Esc}A\r1\r{F10}{Esc}Y\r{Down}\rA\r\r{Esc}",
                 [&state]() { MainMenu(state, DesignModules()); });
    console.Type("Q\rY");
    EXPECT_NO_THROW(MainMenu(state, DesignModules()));
    EXPECT_EQ(console.Said("The screen file has no page for the file name"), c.page <= 17);
    EXPECT_EQ(console.Said("The screen file has no page for the data directory"), c.page <= 20);
    EXPECT_EQ(state.Forms.DataDirectory, folder.Path.string() + "/");
  }
}

}  // namespace
