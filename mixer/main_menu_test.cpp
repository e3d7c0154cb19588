/*
 * Drives the main command loop and the start-up with scripted keys on a fake console, then checks
 * the screen, the messages, the beeps and the state left behind. The menu tests build two small
 * pages in code and put lambdas in place of the design modules; these append a letter to Ran,
 * which shows what ran and in what order. A loop that is not ended by a confirmed quit stops when
 * the keys run out and KeyScriptEnded is thrown; the state survives that, and the next run enters
 * the menu afresh. The start tests write library files to a temporary folder, and the last test
 * works on the compiled ones.
 */
#include "mixer/main_menu.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "forms/fake_console.h"
#include "forms/file_list.h"
#include "forms/run_time_error.h"
#include "forms/test_library.h"
#include "mixer/mixer_dialogue_test.h"
#include "mixer/mixer_state.h"

namespace {

namespace fs = std::filesystem;

// Strips spaces only. A row of nothing but spaces becomes "": the first erase empties it, and the
// second then gets npos + 1, which is 0.
std::string Trim(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The menu page: its text in row 3, the command field at row 22, column 30; the help page
// laid over it covers rows 2-4 only.
void AddMenuPages(ScreenLibrary& library) {
  AddTestPage(library, kMainMenuPage, {{kCharField, 22, 30, 1, 0}}, {1});
  PutText(library, kMainMenuPage, 3, 5, "V  Vessel");
  // The page is filled with character 0, and a cell that keeps it lets the menu below show
  // through. With a fill of spaces the help would wipe out the command field in row 22.
  AddTestPage(library, kMainHelpPage, {}, {}, '\0');
  for (int row = 2; row <= 4; ++row) PutText(library, kMainHelpPage, row, 5, "HELP TEXT");
}

class MainMenuTest : public testing::Test {
 protected:
  MainMenuTest() : state(console) {
    AddMenuPages(state.Forms.Library);
    modules.Vessel = [this](MixerState&) { Ran += 'V'; };
    modules.Fluid = [this](MixerState&) { Ran += 'F'; };
    modules.Agitator = [this](MixerState&) { Ran += 'A'; };
    modules.Shaft = [this](MixerState&) { Ran += 'D'; };
  }
  // Runs the menu on the keys; true when it ended through Q)uit.
  bool Run(const std::string& keys) {
    console.Type(keys);
    try {
      MainMenu(state, modules);
      return true;
    } catch (const KeyScriptEnded&) {
      // The script ran dry while the menu waited for a key. Without this exception a run with no
      // confirmed quit could not leave the loop.
      return false;
    }
  }

  // Declared before state, because members are built in this order and the constructor of state
  // takes the console.
  FakeConsole console;
  MixerState state;
  MixerModules modules;
  std::string Ran;
};

// Enter runs the V standing in the field, Esc does the same, and the typed f runs as F, which
// gives VVF. The brace after \x1b also ends the hex escape; a letter from a to f or a digit put
// there would be read as part of it.
TEST_F(MainMenuTest, EnterEscAndLowerCaseLettersRunTheirCommands) {
  // Down runs nothing: the field waits again and takes the f.
  EXPECT_FALSE(Run("\r\x1b{Down}f\r"));
  EXPECT_EQ(Ran, "VVF");
  // Screen columns count from 1 and substr from 0, so column 30 is offset 29.
  EXPECT_EQ(console.RowText(22).substr(29, 1), "V");  // the field starts at V every time
  EXPECT_EQ(Trim(console.RowText(25)), "Select First Letter of Command--Press Enter--H for Help");
}

// No cursor or function key is taken as a command, whatever its scan code reads as: the field
// waits for a letter.
TEST_F(MainMenuTest, ACursorOrFunctionKeyRunsNoCommand) {
  for (const char* key : {"{Up}", "{Down}", "{Left}", "{Right}", "{Home}", "{End}", "{PgUp}",
                          "{PgDn}", "{Ins}", "{Del}", "{F1}", "{F5}", "{F9}", "{F10}"}) {
    SCOPED_TRACE(key);
    Ran.clear();
    EXPECT_FALSE(Run(key));
    EXPECT_EQ(Ran, "");
    EXPECT_FALSE(Run("f{Down}\r"));  // a letter typed, then an arrow: still only Enter runs it
    EXPECT_EQ(Ran, "F");
  }
}

// A needs both the vessel and the fluid flag, while D looks at AgitatorDone alone: the last row
// runs D with neither vessel nor fluid entered.
TEST_F(MainMenuTest, AAndDAreRefusedUntilTheirDataExist) {
  struct Case {
    bool vessel, fluid, agitator;
    const char* keys;
    const char* ran;
    const char* refusal;
  };
  const Case kCases[] = {
      {false, false, false, "A\r", "", "You must input vessel and fluid data"},
      {true, false, false, "A\r", "", "You must input vessel and fluid data"},
      {false, true, false, "A\r", "", "You must input vessel and fluid data"},
      {true, true, false, "A\r", "A", ""},
      {true, true, false, "D\r", "", "You must Run Agitator Routine First"},
      {false, false, true, "D\r", "D", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    state.Vessel.VesselEntered = c.vessel;
    state.Fluid.FluidEntered = c.fluid;
    state.Agitator.AgitatorDone = c.agitator;
    Ran.clear();
    // The console adds up messages, time and beeps over the rows of the table, so they go back to
    // zero before each run.
    console.Messages.clear();
    console.ClockMs = 0;
    console.Beeps = 0;
    Run(c.keys);
    EXPECT_EQ(Ran, c.ran);
    bool refused = *c.refusal != '\0';
    // ASSERT rather than EXPECT, since Messages[0] is read below and must exist.
    ASSERT_EQ(console.Messages.size(), refused ? 1u : 0u);
    if (!refused) continue;
    EXPECT_EQ(Trim(console.Messages[0]), c.refusal);
    // A refusal stays up for 2500 ms of the fake clock, so the test itself does not have to wait.
    EXPECT_EQ(console.ClockMs, 2500);
    EXPECT_EQ(console.Beeps, 1);
  }
}

// Every flag is set and some values are given before N, so that a flag or value New leaves alone
// shows up. The D after it proves that the cleared flag reaches the menu.
TEST_F(MainMenuTest, NewPutsBackTheNewValuesAndDIsRefusedAgain) {
  state.Agitator.AgitatorDone = true;
  state.Vessel.VesselEntered = true;
  state.Fluid.FluidEntered = true;
  state.Agitator.TypeEntered = true;
  state.Agitator.ElevationsValid = true;
  state.Vessel.CaseTitle = "Old case";
  state.Vessel.HeadThickness = 0.375;
  state.Agitator.ImpellerElevation[0] = 24.0;
  state.Fluid.MixtureDensity = 61.0;
  EXPECT_FALSE(Run("N\rD\r"));
  EXPECT_EQ(Ran, "");
  ASSERT_EQ(console.Messages.size(), 1u);
  EXPECT_EQ(Trim(console.Messages[0]), "You must Run Agitator Routine First");

  const VesselData& v = state.Vessel;
  const FluidData& f = state.Fluid;
  const AgitatorData& a = state.Agitator;
  // The value is copied when the table is built, so the table has to stand after the run; built
  // before it, it would hold the old values.
  struct Case {
    const char* name;
    Real value, expected;
  };
  const Case kCases[] = {
      {"VesselDiameter", v.VesselDiameter, 0.001},
      {"ShellArea", v.ShellArea, 0.001},
      {"DesignPressure", v.DesignPressure, 0.001},
      {"BulkVolume", f.BulkVolume, 0.001},
      {"DisperseConductivity", f.DisperseConductivity, 0.001},
      {"ImpellerDiameter", a.ImpellerDiameter, 0.001},
      {"ImpellerCount", a.ImpellerCount, 1.0},
      {"ImpellerSpeed", a.ImpellerSpeed, 10.0},
      {"BladeRatio", a.BladeRatio, 0.001},
      {"AnchorHeightRatio", a.AnchorHeightRatio, 0.001},
      {"SpareReal", a.SpareReal, 0.001},
      {"RibbonPitchRatio", a.RibbonPitchRatio, 0.95},
      {"AllowableStress", v.AllowableStress, 13750},
      {"JointEfficiency", v.JointEfficiency, 0.70},
      {"CorrosionAllowance", v.CorrosionAllowance, 0},
      {"PlateDensity", v.PlateDensity, 0.283},
      // not touched by New
      {"HeadThickness", v.HeadThickness, 0.375},
      {"ImpellerElevation", a.ImpellerElevation[0], 24},
      {"MixtureDensity", f.MixtureDensity, 61.0},
  };
  // Values in the state have the precision of a stored real. Stored() rounds the expected number
  // the same way; a plain 0.001 would not compare equal.
  for (const Case& c : kCases) EXPECT_EQ(c.value, Stored(c.expected)) << c.name;
  EXPECT_EQ(a.ImpellerType, '1');
  EXPECT_EQ(a.BladeCount, 4);
  EXPECT_EQ(v.CaseTitle.Get(), "");
  EXPECT_EQ(v.LiquidLevelText.Get(), "Empty");
  EXPECT_FALSE(v.VesselEntered || f.FluidEntered || a.TypeEntered || a.ElevationsValid ||
               a.AgitatorDone);
}

// Start gives 17500, 0.85 and 0.06 where New gives 13750, 0.70 and 0, while the density 0.283 and
// the pitch ratio 0.95 are the same in both. The vessel diameter is 0 here but 0.001 after New.
TEST(StartValuesTest, ThePlateDataAtStartDifferFromNew) {
  FakeConsole console;
  MixerState state(console);
  SetStartValues(state);
  EXPECT_EQ(state.Vessel.AllowableStress.Get(), Stored(17500));
  EXPECT_EQ(state.Vessel.JointEfficiency.Get(), Stored(0.85));
  EXPECT_EQ(state.Vessel.CorrosionAllowance.Get(), Stored(0.06));
  EXPECT_EQ(state.Vessel.PlateDensity.Get(), Stored(0.283));
  EXPECT_EQ(state.Agitator.RibbonPitchRatio.Get(), Stored(0.95));
  EXPECT_EQ(state.Vessel.LiquidLevelText.Get(), "Empty");
  EXPECT_EQ(state.Vessel.VesselDiameter.Get(), 0.0L);  // no start value until entered
}

TEST_F(MainMenuTest, HelpIsLaidOverTheMenuUntilEnter) {
  EXPECT_FALSE(Run("H\r"));
  EXPECT_EQ(console.RowText(3).substr(4, 9), "HELP TEXT");
  EXPECT_EQ(console.RowText(22).substr(29, 1), "H");  // the menu below shows through
  EXPECT_EQ(Trim(console.RowText(25)), "Press Enter to Return to Main Menu");

  // The first run left the help by the exception, so this one starts at the menu again and needs
  // its own H. The x and Down are passed over without a beep.
  EXPECT_FALSE(Run("H\rx{Down}\r"));  // only Enter returns
  EXPECT_EQ(console.RowText(3).substr(4, 9), "V  Vessel");
  EXPECT_EQ(Trim(console.RowText(25)), "Select First Letter of Command--Press Enter--H for Help");
  EXPECT_EQ(Ran, "");
  EXPECT_EQ(console.Beeps, 0);
}

TEST_F(MainMenuTest, QuitAsksFirstAndEndsOnlyOnYes) {
  struct Case {
    const char* keys;
    bool ended;
    int beeps;
  };
  const Case kCases[] = {
      {"Q\ry", true, 0},  {"Q\rY", true, 0}, {"Q\rxn", false, 1},
      {"Q\rN", false, 0}, {"Z\r", false, 1}, {"I\r", false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    console.Beeps = 0;
    EXPECT_EQ(Run(c.keys), c.ended);
    EXPECT_EQ(console.Beeps, c.beeps);
    if (!c.ended) {
      EXPECT_EQ(Trim(console.RowText(25)),
                "Select First Letter of Command--Press Enter--H for Help");
    }
  }
  // With no answer typed, the run stops inside the question and leaves its text in row 25.
  Run("Q\r");
  EXPECT_EQ(Trim(console.RowText(25)), "Confirm Quit Program ? [ Y / N ]");
}

// The two library files of a program, written from a library built in code.
void WriteLibrary(const ScreenLibrary& library, const fs::path& pic, const fs::path& inp) {
  // Both streams close when the function returns, so the files are complete before StartProgram
  // reads them.
  std::ofstream screens(pic, std::ios::binary);
  std::ofstream sequences(inp, std::ios::binary);
  for (int p = 1; p <= kMixerPageCount; ++p) {
    // A page the library lacks is written as zeros, so that the place of a page in either file
    // depends on its number alone.
    ScreenImage image{};
    FieldTable table{};
    FieldSequence sequence{};
    if (library.HasPage(p)) {
      image = library.PageImages[p];
      table = library.PageFields[p];
      sequence = library.PageSequences[p];
    }
    screens.write(reinterpret_cast<const char*>(image.data()), image.size());
    // The table goes out as its first 640 bytes in memory, right behind the image of the same
    // page; the steps go to the other file.
    screens.write(reinterpret_cast<const char*>(&table), 640);
    sequences.write(reinterpret_cast<const char*>(sequence.Steps), kSequenceBytes);
  }
}

class StartTest : public testing::Test {
 protected:
  StartTest() : state(console) {
    std::string pattern = (fs::temp_directory_path() / "mixstart.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
    // Only the names are set here. The files do not exist until a test writes them, which the test
    // of missing files relies on.
    Pic = Folder / "MIX.PIC";
    Inp = Folder / "mix.inp";
  }
  ~StartTest() override {
    // The overload with an error code does not throw for a file system error, which must not
    // escape from a destructor.
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  // Returns the text of the run-time error, or an empty string when the start succeeded. Other
  // exceptions pass through and fail the test.
  std::string StartError() {
    try {
      StartProgram(state, Inp.string(), Pic.string());
    } catch (const RunTimeFailure& failure) {
      return failure.what();
    }
    return {};
  }

  FakeConsole console;
  MixerState state;
  fs::path Folder, Pic, Inp;
};

TEST_F(StartTest, LoadsTheLibraryAndSetsTheStartValues) {
  ScreenLibrary library;
  AddMenuPages(library);
  WriteLibrary(library, Pic, Inp);
  ASSERT_EQ(StartError(), "");
  EXPECT_EQ(state.Forms.Library.PageCount, 28);
  EXPECT_EQ(state.Forms.Library.PageFields[1].Fields[0].Kind, kCharField);
  EXPECT_EQ(state.Vessel.AllowableStress.Get(), Stored(17500));
  // The data directory is the working directory, not the folder the library was read from.
  EXPECT_EQ(state.Forms.DataDirectory, fs::current_path().string());
  EXPECT_TRUE(state.Forms.OverlayFlag);
}

TEST_F(StartTest, AMissingOrBrokenLibraryEndsTheProgramNamingTheFile) {
  ScreenLibrary library;
  AddMenuPages(library);
  // Neither file exists yet, and mix.inp is the one named. An empty mix.inp is then enough to move
  // the error on to MIX.PIC, which fixes the order of the two checks.
  EXPECT_EQ(StartError(), Inp.string() + ": No such file or directory");
  std::ofstream(Inp) << "";
  EXPECT_EQ(StartError(), Pic.string() + ": No such file or directory");
  EXPECT_EQ(console.Shows, 0);  // no page, no message: nothing has been shown

  // Page 1 now has a real field where the command field belongs, so both files can be read but the
  // start still fails on the kind of the field.
  AddTestPage(library, kMainMenuPage, {{kRealField, 22, 30, 6, 2}});
  WriteLibrary(library, Pic, Inp);
  EXPECT_EQ(StartError(), Pic.string() + ": page 1 has no command field");

  try {
    StartProgram(state, "", Pic.string());
    ADD_FAILURE() << "started without mix.inp";
  } catch (const RunTimeFailure& failure) {
    EXPECT_EQ(std::string(failure.what()).substr(0, 8), "mix.inp:");
  }
}

// The program on the compiled MIX.PIC and mix.inp: the menu, its help, and a case saved and
// loaded back through the file list.
TEST(CompiledMenuTest, TheMenuHelpAndCaseFilesOnTheRealPages) {
  FakeConsole console;
  MixerState state(console);
  StartProgram(state, TESSALY_MIX_INP, TESSALY_MIX_PIC);
  const ScreenImage& help = state.Forms.Library.PageImages[kMainHelpPage];
  // A cell is a character and an attribute, so the characters are at even offsets. The first 23
  // rows must have no character 0, which would let the menu show through.
  for (int cell = 0; cell < 23 * 80; ++cell)
    ASSERT_NE(help[2 * cell], 0) << "the help leaves the menu showing at cell " << cell;

  std::string pattern = (fs::temp_directory_path() / "mixmenu.XXXXXX").string();
  fs::path folder = mkdtemp(pattern.data());
  state.Vessel.CaseTitle = "Compiled pages";
  state.Agitator.ImpellerCount = 1.0;
  // C moves to the temporary folder, S saves as pilot, N clears the case, and L opens the file
  // list, where the last Enter takes the highlighted file.
  console.Type("C\r" + folder.string() + "\rS\rpilot\rN\rL\r\r");
  // The modules are empty functions, and calling one would throw std::bad_function_call instead;
  // the script must therefore keep to commands that need no module.
  EXPECT_THROW(MainMenu(state, MixerModules{}), KeyScriptEnded);
  EXPECT_EQ(fs::file_size(folder / "pilot.MIX"), 586u);
  EXPECT_EQ(state.Vessel.CaseTitle.Get(), "Compiled pages");  // saved, cleared, loaded back
  // The ten characters end in column 27, where this page has its command field; the page built in
  // code has it in column 30.
  EXPECT_EQ(console.RowText(22).substr(17, 10), "Command  V");

  // No keys are left, so the list is drawn and its first wait throws, which leaves it on the
  // screen for the checks below.
  EXPECT_THROW(SelectFile(state.Forms, "*.MIX"), KeyScriptEnded);
  std::string cell;
  for (int column = 10; column < 19; ++column) cell += console.CharAt(6, column);
  EXPECT_EQ(cell, "pilot.MIX");  // inside the frame, highlighted
  EXPECT_EQ(console.AttrAt(6, 10), 0x4F);
  EXPECT_NE(console.RowText(5).find(folder.string() + "/*.MIX"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
