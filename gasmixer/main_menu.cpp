/*
 * Starts the gas mixer and runs its main menu: read one option, run the command behind it, and
 * begin again until the user confirms the exit. StartGasMixer has to come before MainMenu, because
 * it loads the page library from which ReadOption shows page 1. The commands share one
 * GasMixerState and are reached through a GasMixerModules table, so the loop does not know which
 * functions it calls. Options 2, 3 and 4 pass a gate that looks at the state at the moment of the
 * choice, so data just entered opens the next option at once.
 */
#include "gasmixer/main_menu.h"

#include <initializer_list>

#include "forms/field_editor.h"
#include "forms/file_list.h"
#include "forms/page_values.h"
#include "forms/program_start.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/liquid_data.h"
#include "gasmixer/menu_screen.h"
#include "vessel/vessel_menu.h"

namespace {

// Units picks one of the two pairs, so it has to be set before StartGasMixer, as main() does.
constexpr ProgramLibraries kLibraries = {{"gas3.inp", "GAS3.PIC"}, {"gas3si.inp", "GAS3SI.PIC"}};

// Steps 3-5 of the loop: "1" in the option field, the field edited on page 1 (drawn when
// another page is on the screen, values not redrawn); the option in upper case. Enter on the
// untouched field leaves the "1"; a cursor or function key runs nothing and the field is
// edited again.
char ReadOption(FormsState& forms) {
  PageValues values(forms, kGasMainMenuPage, forms.ScreenDataRecord);
  // Written once, before the loop: a digit typed before a cursor key is still there when the field
  // is edited again.
  values.SetChar(1, '1');
  forms.CurrentPage = kGasMainMenuPage;
  forms.CurrentStep = 1;
  HideCursor(forms.Screen);
  LoadFieldSequence(forms);
  do {
    ShowPage(forms, kGasMainMenuPage, kScreenMode, false, SequenceField(forms, 1), false, "",
             forms.ResultKey);
  } while (EndedWithScanKey(forms.ResultKey, ""));
  char option = values.GetChar(1);
  // The range test leaves digits and other characters alone; MainMenu has cases for capitals only.
  if (option >= 'a' && option <= 'z') option = static_cast<char>(option - 'a' + 'A');
  return option;
}

// A command behind a gate: run, or the gate's refusal on the message line.
template <typename Module>
void RunIfOpen(std::string_view refusal, const Module& module, GasMixerState& state) {
  // An empty refusal means that the gate is open.
  if (refusal.empty())
    module(state);
  else
    Refuse(state.Forms.Screen, refusal);
}

}  // namespace

GasMixerModules GasDesignModules() {
  // The entries are positional and all of one type, so two in the wrong order would compile and
  // run the wrong command; keep the member order of GasMixerModules.
  return GasMixerModules{
      [](GasMixerState& s) {
        // ReadOption has hidden the cursor, so it is shown again before the menu opens.
        BlockCursor(s.Forms.Screen);
        VesselMenu(s.Forms, s.Vessel, kGasVesselMenu, s.Liquid.FluidEntered, s.Liquid.LiquidVolume);
      },
      [](GasMixerState& s) {
        BlockCursor(s.Forms.Screen);
        LiquidMenu(s.Forms, s.Liquid, s.Vessel);
      },
      [](GasMixerState& s) {
        BlockCursor(s.Forms.Screen);
        GasMenu(s.Forms, s.Gas, s.GasAux, s.Liquid, s.Vessel);
      },
      [](GasMixerState& s) { GassedAgitatorMenu(s); },
      [](GasMixerState& s) { ChangeDataDirectory(s.Forms); },
      [](GasMixerState& s) { LoadCase(s); },
      [](GasMixerState& s) { SaveCase(s); },
  };
}

void StartGasMixer(GasMixerState& state) {
  const LibraryFiles& files = kLibraries.Of(state.Forms.Units);
  StartGasMixer(state, FindDataFile(files.Sequence), FindDataFile(files.Screen));
}

void StartGasMixer(GasMixerState& state, const std::string& sequenceFile,
                   const std::string& screenFile) {
  FormsState& forms = state.Forms;
  DetectVideo(forms.Screen);
  forms.ExitKeys = "\x1b";
  const LibraryFiles& files = kLibraries.Of(forms.Units);
  // The plain library name goes along with the path, so that an empty path can still be reported
  // as "gas3.inp: not found". Both checks stand before the first message is shown.
  CheckDataFileOpens(sequenceFile, files.Sequence);
  CheckDataFileOpens(screenFile, files.Screen);
  forms.CachedPage = 0;
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = true;
  state.Gas.GasEntered = false;
  state.Vessel.LiquidLevelText = "Empty";
  forms.ResultKey = 32;
  ShowMessage(forms.Screen, "Initiating Program -- Please Wait ");
  ReadProgramLibrary(forms, screenFile, sequenceFile, kGasPageCount);
  InitFileUnit(forms);  // also clears the screen
  ResetCase(state);
  // Has to follow ResetCase, which leaves an impeller speed of 10; these defaults raise it to 68.
  ResetAgitatorDefaults(state.Agitator);  // with ResetCase, what NewCaseBlocks leaves
  forms.CaseFileName.clear();
}

void ResetCase(GasMixerState& state) {
  ResetCaseBlocks(state);
  state.Forms.OverlayFlag = true;
  state.Forms.DrawValuesFlag = true;
}

void MainMenu(GasMixerState& state, const GasMixerModules& modules) {
  FormsState& forms = state.Forms;
  TextScreen& screen = forms.Screen;
  forms.ClearScreenData();
  for (;;) {
    // Repeated on each round, since the command just run may have left its own text on this line.
    ClearMessageLine(screen);
    ShowMessage(screen, " Select an Option -- Press Return -- H for Help");
    switch (ReadOption(forms)) {
      case '1':
        modules.Vessel(state);
        break;
      case '2':
        RunIfOpen(LiquidGate(state), modules.Liquid, state);
        break;
      case '3':
        RunIfOpen(GasGate(state), modules.Gas, state);
        break;
      case '4':
        RunIfOpen(AgitatorGate(state), modules.Agitator, state);
        break;
      case '5':
        modules.Directory(state);
        break;
      case '6':
        modules.Load(state);
        break;
      case '7':
        modules.Save(state);
        break;
      case '8':
        ResetCase(state);
        ResetAgitatorDefaults(state.Agitator);
        break;
      // Accepted without effect; without this case the 9 would reach the default and beep.
      case '9':
        break;
      case 'E':
        // A refused confirmation falls out of the switch and the menu is shown again.
        if (ConfirmQuit(screen)) {
          screen.TextColor(7);
          screen.TextBackground(0);
          screen.ClrScr();
          screen.Flush();
          return;
        }
        break;
      case 'H':
        forms.CurrentPage = kGasMainHelpPage;
        ShowHelpPage(forms, kGasMainHelpPage, " Press Enter to Return to Main Menu");
        break;
      default:
        Beep(screen);
        break;
    }
  }
}

std::vector<PageRequirement> sparvane::MainMenuPages() {
  return {
      {kGasMainMenuPage, "C", "1"},
      {kGasMainHelpPage, "", ""},
  };
}
