/*
 * Drives the start-up and the main menu with typed keys on a fake console. Most tests replace the
 * seven commands with recorders that append their option digit to a string, so gates, key handling
 * and dispatch are checked without opening the real pages; the last test runs the real commands.
 * The state lives as long as the fixture, so a second Menu call in one test goes on with what the
 * first one left. Menu gives true when the loop has returned after a confirmed exit, and false
 * when the keys ran out first.
 */
#include "gasmixer/main_menu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "forms/run_time_error.h"
#include "gasmixer/gas_test_fixture.h"

namespace {

#if defined(TESSALY_GAS_PIC)

class MainMenuTest : public GasProgramTest {
 protected:
  MainMenuTest() {
    StartGasMixer(state, TESSALY_GAS_INP, TESSALY_GAS_PIC);
    // Each recorder keeps its own copy of the digit but shares the fixture's string, so the string
    // shows the order of the calls as well.
    auto record = [this](char option) { return [this, option](GasMixerState&) { ran += option; }; };
    // In the member order of GasMixerModules, so that a digit stands for the option that runs it.
    recorders = GasMixerModules{record('1'), record('2'), record('3'), record('4'),
                                record('5'), record('6'), record('7')};
  }
  bool Menu(std::string_view keys, const GasMixerModules* modules = nullptr) {
    // Without a table of its own a test gets the recorders.
    return Run(keys, [&] { MainMenu(state, modules != nullptr ? *modules : recorders); });
  }

  GasMixerModules recorders;
  std::string ran;  // the options whose command ran, in order
};

// A plain TEST, because the MainMenuTest fixture already starts the program in its constructor.
TEST(StartUpTest, AMissingFileEndsTheProgramBeforeAnyPage) {
  FakeConsole console;
  GasMixerState state(console);
  struct Case {
    std::string sequence, screen, message;
  };
  // An empty path is reported under the library's plain name, a path that does not open under the
  // path itself.
  const Case kCases[] = {
      {"", TESSALY_GAS_PIC, "gas3.inp: not found"},
      {TESSALY_GAS_INP, "", "GAS3.PIC: not found"},
      {"/nonexistent/gas3.inp", TESSALY_GAS_PIC, "/nonexistent/gas3.inp: No such file"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    try {
      StartGasMixer(state, c.sequence, c.screen);
      // Reached only when nothing was thrown; without it a start-up that went on could pass
      // unnoticed.
      ADD_FAILURE() << "the start-up went on";
    } catch (const RunTimeFailure& failure) {
      // rfind from position 0 tests for a prefix, so the message may go on after the expected
      // text.
      EXPECT_EQ(std::string(failure.what()).rfind(c.message, 0), 0u) << failure.what();
    }
    // Not even the "Please Wait" message may have appeared.
    EXPECT_EQ(console.Shows, 0);
  }
}

TEST_F(MainMenuTest, StartsWithNewValuesAndOptionOne) {
  // The count becomes 1 below, once ReadOption has loaded the field sequence of page 1.
  EXPECT_EQ(state.Forms.StepCount, 0);  // nothing loaded before the menu
  EXPECT_FALSE(Menu(""));
  EXPECT_TRUE(Has(Row(2), "GAS-LIQUID MIXER DESIGN"));
  EXPECT_TRUE(Has(Row(25), "Select an Option -- Press Return -- H for Help"));
  EXPECT_TRUE(EditingField(kGasMainMenuPage, 1));
  EXPECT_EQ(state.Forms.StepCount, 1);
  EXPECT_EQ(state.Vessel.LiquidLevelText.Get(), "Empty");
  EXPECT_EQ(state.Forms.CaseFileName, "");
  EXPECT_FALSE(Menu("\r"));  // Enter on the untouched field runs option 1
  EXPECT_EQ(ran, "1");
}

TEST_F(MainMenuTest, OptionsNeedTheEarlierStages) {
  struct Case {
    bool vessel, liquid, gas;
    const char* keys;
    const char* ran;
    const char* refusal;  // empty: none
  };
  // The third option without vessel or liquid gets the liquid text, not the vessel one. The row
  // with only the gas flag set shows that option 4 looks at neither the vessel nor the liquid. In
  // the last row 5, 6 and 7 run without a gate, and 9 is taken in silence, leaving "567".
  const Case kCases[] = {
      {false, false, false, "2\r", "", " You must input Vessel Data First"},
      {false, false, false, "3\r", "", " Input liquid Fluid Data First"},
      {true, false, false, "3\r", "", " Input liquid Fluid Data First"},
      {false, false, false, "4\r", "", " Input Gas Data First"},
      {true, false, false, "2\r", "2", ""},
      {true, true, false, "3\r", "3", ""},
      {false, false, true, "4\r", "4", ""},
      {false, false, false, "5\r6\r7\r9\r", "567", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    // The flags are set directly, since they are enough to open or close the gates and the
    // recorders need no data.
    state.Vessel.VesselEntered = c.vessel;
    state.Liquid.FluidEntered = c.liquid;
    state.Gas.GasEntered = c.gas;
    ran.clear();
    // The console is shared by all the cases, so an earlier refusal would otherwise be counted
    // again.
    console.Messages.clear();
    int beeps = console.Beeps;
    EXPECT_FALSE(Menu(c.keys));
    EXPECT_EQ(ran, c.ran);
    if (*c.refusal != '\0') {
      ASSERT_EQ(console.Messages.size(), 1u);
      EXPECT_TRUE(Has(console.Messages[0], c.refusal));
      EXPECT_EQ(console.Beeps, beeps + 1);
      // The clock also runs on from case to case, hence a multiple of 2500 and not a fixed
      // reading.
      EXPECT_EQ(console.ClockMs % 2500, 0);
      EXPECT_TRUE(Has(Row(25), "Select an Option"));
    } else {
      EXPECT_TRUE(console.Messages.empty());
    }
  }
}

TEST_F(MainMenuTest, OtherKeysBeepAndLowerCaseLettersCount) {
  int beeps = console.Beeps;
  EXPECT_FALSE(Menu("x\r0\r"));
  // One beep for the x and one for the 0, both of which end in the default case.
  EXPECT_EQ(console.Beeps, beeps + 2);
  EXPECT_EQ(ran, "");
  // ReadOption turns the e into E before the switch sees it.
  EXPECT_FALSE(Menu("e\r"));
  EXPECT_TRUE(Has(Row(25), "Confirm Quit Program ? [ Y / N ]"));
}

// Enter on the untouched field runs option 1; a cursor or function key runs nothing, and a
// digit typed before it waits for Enter.
TEST_F(MainMenuTest, ACursorOrFunctionKeyRunsNoOption) {
  // After each of these seven keys ReadOption edits the field again, without going back to the
  // menu loop.
  EXPECT_FALSE(Menu("{Down}{Up}{Right}{End}{PgDn}{F1}{F10}"));
  EXPECT_EQ(ran, "");
  EXPECT_TRUE(EditingField(kGasMainMenuPage, 1));
  // The {Down} ends the edit but leaves the 5 in the field, so the Enter that follows runs option
  // 5 and not the offered 1.
  EXPECT_FALSE(Menu("5{Down}\r"));
  EXPECT_EQ(ran, "5");
}

TEST_F(MainMenuTest, ExitAsksFirstAndLeavesAClearedScreen) {
  // After the N the menu waits for another option and the keys run out, hence false.
  EXPECT_FALSE(Menu("E\rN"));
  EXPECT_TRUE(Has(Row(25), "Select an Option"));
  EXPECT_TRUE(Menu("E\rxy"));  // x beeps, y confirms
  // All 25 rows, the message line included, must be blank over the full 80 columns.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' '));
}

TEST_F(MainMenuTest, HelpOverTheMenuAndAnyKeyBack) {
  EXPECT_FALSE(Menu("H\r"));
  EXPECT_TRUE(Has(Row(2), "MAIN MENU  --  HELP"));
  EXPECT_TRUE(Has(Row(25), "Press Enter to Return to Main Menu"));
  // The q only closes the help and is not taken as an option; the field is being edited again
  // afterwards.
  EXPECT_FALSE(Menu("H\rq"));
  EXPECT_TRUE(Has(Row(2), "GAS-LIQUID MIXER DESIGN"));
  EXPECT_FALSE(Has(Row(2), "HELP"));
  EXPECT_TRUE(EditingField(kGasMainMenuPage, 1));
}

TEST_F(MainMenuTest, NewPutsBackEveryStartValue) {
  // A case with data everywhere, reserved bytes included.
  state.Vessel.AllowableStress = 20000.0;
  // Written straight into the blocks, bypassing the pages, so that each of the six blocks holds
  // something that option 8 has to remove.
  state.Vessel.VesselEntered = true;
  state.Vessel.Reserved257[3] = 9;
  state.Liquid.FirstLiquid.Volume = 800.0;
  state.Liquid.FluidEntered = true;
  state.Gas.GasEntered = true;
  state.Gas.HoldupMethod = 1;
  state.GasAux.GasSolubility = 0.5;
  state.Agitator.ImpellerSpeed = 125.0;
  state.Agitator.AgitatorEntered = true;
  state.Upper.UpperCount = 3;
  EXPECT_FALSE(Menu("8\r"));

  // Never started, so its upper block serves as the untouched pattern for the comparison at the
  // end.
  GasMixerState fresh(console);
  const VesselBlock& v = state.Vessel;
  EXPECT_FALSE(v.VesselEntered);
  EXPECT_EQ(v.LiquidLevelText.Get(), "Empty");
  EXPECT_EQ(Real{v.AllowableStress}, 17500.0L);
  // 0.85 has no exact binary form, so the expected value needs the same rounding through Stored;
  // 17500 and 0.125 are exact and are compared as they are.
  EXPECT_EQ(Real{v.JointEfficiency}, Stored(0.85));
  EXPECT_EQ(Real{v.CorrosionAllowance}, 0.125L);
  EXPECT_EQ(Real{v.PlateDensity}, Stored(0.283));
  EXPECT_EQ(Real{v.VesselDiameter}, Stored(0.001));
  EXPECT_EQ(Real{v.DesignPressure}, Stored(0.001));
  EXPECT_EQ(Real{v.LiquidLevel}, 0.0L);
  EXPECT_EQ(v.Reserved257[3], 0);
  const LiquidBlock& l = state.Liquid;
  EXPECT_FALSE(l.FluidEntered);
  EXPECT_EQ(Real{l.FirstLiquid.Volume}, Stored(0.001));
  EXPECT_EQ(Real{l.FirstLiquid.Density}, Stored(63.3));
  EXPECT_EQ(Real{l.FirstLiquid.Conductivity}, Stored(0.32));
  EXPECT_EQ(Real{l.FirstLiquid.SurfaceTension}, 73.0L);
  EXPECT_EQ(Real{l.SecondLiquid.SurfaceTension}, Stored(0.001));
  EXPECT_EQ(Real{l.MixturePrandtl}, 0.0L);
  const GasBlock& g = state.Gas;
  EXPECT_FALSE(g.GasEntered);
  EXPECT_EQ(g.HoldupMethod, 0);
  EXPECT_EQ(Real{g.GasTemperature}, 100.0L);
  EXPECT_EQ(Real{g.CompressibilityFactor}, 1.0L);
  EXPECT_EQ(Real{g.BubbleDiameter}, 0.125L);
  EXPECT_EQ(Real{g.TopPressure}, 0.0L);
  const GasAuxBlock& x = state.GasAux;
  EXPECT_EQ(Real{x.HenryTemperature}, 100.0L);
  EXPECT_EQ(Real{x.GasSolubility}, Stored(0.2));
  EXPECT_EQ(Real{x.AssociationFactor}, 1.0L);
  EXPECT_EQ(Real{x.SolventMolWeight}, 18.0L);
  EXPECT_EQ(Real{x.SoluteMolarVolume}, 20.0L);
  const AgitatorBlock& a = state.Agitator;
  EXPECT_FALSE(a.AgitatorEntered);
  EXPECT_EQ(a.ImpellerType, '1');
  EXPECT_EQ(a.BladeCount.Get(), 4);
  EXPECT_EQ(a.GassingImpellerCount.Get(), 1);
  EXPECT_EQ(Real{a.ImpellerSpeed}, 68.0L);  // 10 from New, then the agitator defaults
  EXPECT_EQ(Real{a.BladeRatio}, Stored(0.001));
  EXPECT_EQ(Real{a.Spare384}, Stored(0.001));
  EXPECT_EQ(Real{a.Spare444}, Stored(0.001));
  EXPECT_EQ(Real{a.Spare372}, 0.0L);
  EXPECT_EQ(Real{a.ResetOne}, 1.0L);
  EXPECT_EQ(Real{a.PowerPerVolume}, 3.0L);
  // Compares every byte, so members not named in this test are covered too.
  EXPECT_EQ(std::memcmp(&state.Upper, &fresh.Upper, sizeof(UpperBlock)), 0);  // all zero
}

// The real commands: a vessel, one liquid and a sparged gas stream reach the gas page with
// every result shown.
TEST_F(MainMenuTest, VesselLiquidAndGasThroughTheMenu) {
  const GasMixerModules modules = GasDesignModules();
  // The commands come in the order the gates ask for, vessel, liquid and gas, and the first two
  // pages are accepted with A to get back to the menu. The string stops after the last F10, which
  // leaves the finished gas page on the screen for the checks below.
  const std::string keys =
      "1\r"
      "\r1000\r1.0\r3\r150\r17500\r.85\r.125\r.283\r"
      "A"  // the vessel, accepted
      "2\r"
      "800\r1\r1\r\r\r72\r{F10}"
      "A"  // water
      "3\r"
      "100\r14.7\r{F2}\r\r{F10}\r21\r19\r\r10\r9\r2.5\r29\r28.5\r{F10}";
  EXPECT_FALSE(Menu(keys, &modules));
  EXPECT_TRUE(state.Vessel.VesselEntered);
  EXPECT_TRUE(state.Liquid.FluidEntered);
  EXPECT_TRUE(state.Gas.GasEntered);
  EXPECT_TRUE(Has(Row(1), "GAS DATA"));
  EXPECT_TRUE(Has(Row(4), "0.2043"));
  EXPECT_TRUE(Has(Row(17), "Quiescent"));
  EXPECT_TRUE(Has(Row(20), "33.212"));  // the air-water kLa of the dispersion tests
  EXPECT_FALSE(Has(console.ScreenText(), "*"));
  EXPECT_TRUE(Has(Row(25), "A)ccept  B)ubble size  S)ystem {Air-Water}"));
  // These two calls do what option 8 does. Without them the vessel command would open on its menu
  // instead of its first entry, and the same keys would be taken for other commands.
  ResetCase(state);  // the same again from a new case, on to option 4
  ResetAgitatorDefaults(state.Agitator);
  // Emptied here so that the last check speaks for the second run alone: no gate refused anything
  // in it.
  console.Messages.clear();
  // The added A accepts the gas page and returns to the menu, where the 4 now passes its gate.
  EXPECT_FALSE(Menu(keys + "A4\r", &modules));  // option 4 is open now: its flooding table
  EXPECT_TRUE(Has(Row(6), "Minimum gassed power"));
  EXPECT_TRUE(console.Messages.empty());
}

#endif

}  // namespace
