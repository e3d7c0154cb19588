#include "mixer/main_menu.h"

#include "forms/field_editor.h"
#include "forms/file_list.h"
#include "forms/help_pages.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/program_start.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "mixer/agitator_menu.h"
#include "mixer/case_record.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

namespace {

constexpr ProgramLibraries kLibraries = {{"mix.inp", "MIX.PIC"}, {"mixsi.inp", "MIXSI.PIC"}};

// Steps 2-4 of the loop: page 1 from scratch with "V" in the command field, the field edited;
// the letter in upper case. Enter or Esc on the untouched field leave the "V". A cursor or
// function key runs nothing: the field is edited again, holding what it showed.
char ReadCommand(FormsState& forms) {
  forms.DrawValuesFlag = true;
  forms.CurrentPage = kMainMenuPage;
  forms.OverlayFlag = false;
  forms.ClearScreenData();
  forms.CurrentStep = 1;
  LoadFieldSequence(forms);
  forms.ExitKeys = "\x1b";
  PageValues values(forms, kMainMenuPage, forms.ScreenDataRecord);
  values.SetChar(1, 'V');
  LineCursor(forms.Screen);
  do {
    ShowPage(forms, kMainMenuPage, kScreenMode, false, 1, true, forms.ExitKeys, forms.ResultKey);
  } while (EndedWithScanKey(forms.ResultKey, forms.ExitKeys));
  char letter = values.GetChar(1);
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return letter;
}

void ShowHelp(FormsState& forms) {
  forms.CurrentPage = kMainHelpPage;
  ShowHelpPage(forms, kMainHelpPage, " Press Enter to Return to Main Menu", HelpEnd::Enter);
}

// The agitator was designed for the vessel and the batch as they were: a command that changes
// either leaves the shaft waiting for A)gitator again, so that no shaft is sized from the
// power of an earlier batch or vessel.
template <class Command>
void ClearingTheAgitatorOnChange(MixerState& state, Command command) {
  const MixerCase before = state;
  command();
  ClearAgitatorOnChange(before, state);
}

}  // namespace

MixerModules DesignModules() {
  return MixerModules{
      [](MixerState& s) {
        VesselMenu(s.Forms, s.Vessel, kMixerVesselMenu, s.Fluid.FluidEntered, s.Fluid.LiquidVolume);
      },
      [](MixerState& s) { FluidMenu(s.Forms, s.Fluid, s.Vessel); },
      [](MixerState& s) { AgitatorMenu(s.Forms, s.Agitator, s.Fluid, s.Vessel); },
      [](MixerState& s) { ShaftMenu(s.Forms, s.Agitator, s.Fluid, s.Vessel); },
  };
}

void StartProgram(MixerState& state) {
  const LibraryFiles& files = kLibraries.Of(state.Forms.Units);
  StartProgram(state, FindDataFile(files.Sequence), FindDataFile(files.Screen));
}

void StartProgram(MixerState& state, const std::string& sequenceFile,
                  const std::string& screenFile) {
  FormsState& forms = state.Forms;
  DetectVideo(forms.Screen);
  const LibraryFiles& files = kLibraries.Of(forms.Units);
  CheckDataFileOpens(sequenceFile, files.Sequence);
  CheckDataFileOpens(screenFile, files.Screen);
  forms.CachedPage = 0;
  forms.OverlayFlag = false;
  forms.ResultKey = 32;
  forms.DrawValuesFlag = false;
  forms.ExitKeys = "\x1b";
  ShowMessage(forms.Screen, "Initiating Program -- Please Wait ");
  ReadProgramLibrary(forms, screenFile, sequenceFile, kMixerPageCount);
  SetStartValues(state);
  InitFileUnit(forms);
}

void MainMenu(MixerState& state, const MixerModules& modules) {
  FormsState& forms = state.Forms;
  bool showMessage = true;
  for (;;) {
    if (showMessage)
      ShowMessage(forms.Screen, "Select First Letter of Command--Press Enter--H for Help");
    showMessage = true;
    switch (ReadCommand(forms)) {
      case 'V':
        ClearingTheAgitatorOnChange(state, [&] { modules.Vessel(state); });
        break;
      case 'F':
        ClearingTheAgitatorOnChange(state, [&] { modules.Fluid(state); });
        break;
      case 'A':
        if (AgitatorGate(state).empty())
          modules.Agitator(state);
        else
          Refuse(forms.Screen, AgitatorGate(state));
        break;
      case 'D':
        if (ShaftGate(state).empty())
          modules.Shaft(state);
        else
          Refuse(forms.Screen, ShaftGate(state));
        break;
      case 'C':
        ChangeDataDirectory(forms);
        break;
      case 'L':
        LoadCase(state);
        break;
      case 'S':
        SaveCase(state);
        break;
      case 'N':
        ResetCase(state);
        showMessage = false;  // straight back to the menu page
        break;
      case 'H':
        ShowHelp(forms);
        break;
      case 'Q':
        if (ConfirmQuit(forms.Screen)) return;
        break;
      case 'I':
        break;
      default:
        Beep(forms.Screen);
        break;
    }
  }
}

std::vector<PageRequirement> MainMenuPages() {
  return {
      {kMainMenuPage, "C", ""},
      {kMainHelpPage, "", ""},
  };
}
