#include "mixer/main_menu.h"

#include <cstring>
#include <initializer_list>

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
#include "mixer/fluid_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

namespace {

constexpr const char* kSequenceFileName = "mix.inp";
constexpr const char* kScreenFileName = "MIX.PIC";

// Placeholder of the values New puts back: small, never zero, so every division is defined.
constexpr Real kPlaceholder = 0.001;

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
  VesselData vessel = state.Vessel;
  FluidData fluid = state.Fluid;
  command();
  if (std::memcmp(&vessel, &state.Vessel, sizeof vessel) != 0 ||
      std::memcmp(&fluid, &state.Fluid, sizeof fluid) != 0)
    state.Agitator.AgitatorDone = false;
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
  StartProgram(state, FindDataFile(kSequenceFileName), FindDataFile(kScreenFileName));
}

void StartProgram(MixerState& state, const std::string& sequenceFile,
                  const std::string& screenFile) {
  FormsState& forms = state.Forms;
  DetectVideo(forms.Screen);
  CheckDataFileOpens(sequenceFile, kSequenceFileName);
  CheckDataFileOpens(screenFile, kScreenFileName);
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

void SetStartValues(MixerState& state) {
  VesselData& vessel = state.Vessel;
  AgitatorData& agitator = state.Agitator;
  state.Fluid.FluidEntered = false;
  vessel.VesselEntered = false;
  agitator.TypeEntered = false;
  agitator.ElevationsValid = false;
  agitator.AgitatorDone = false;
  vessel.HeadTypeName = "";
  agitator.ImpellerDescription = "";
  agitator.RibbonPitchRatio = 0.95;
  vessel.AllowableStress = 17500.0;
  vessel.JointEfficiency = 0.85;
  vessel.CorrosionAllowance = 0.06;
  vessel.PlateDensity = 0.283;
  vessel.LiquidLevelText = "Empty";
}

void ResetCase(MixerState& state) {
  VesselData& vessel = state.Vessel;
  FluidData& fluid = state.Fluid;
  AgitatorData& agitator = state.Agitator;

  agitator.ImpellerType = '1';
  for (Real48* value : {&vessel.VesselDiameter, &vessel.StraightSide, &vessel.HeadVolume,
                        &vessel.CrossSectionArea, &vessel.ShellVolume, &vessel.HeadArea,
                        &vessel.HeadDepth, &vessel.ShellArea, &vessel.DesignPressure})
    *value = kPlaceholder;
  for (Real48* value :
       {&fluid.BulkVolume, &fluid.BulkDensity, &fluid.BulkViscosity, &fluid.BulkHeatCapacity,
        &fluid.BulkConductivity, &fluid.DisperseVolume, &fluid.DisperseDensity,
        &fluid.DisperseViscosity, &fluid.DisperseHeatCapacity, &fluid.DisperseConductivity})
    *value = kPlaceholder;
  agitator.BladeCount = 4;
  agitator.ImpellerDiameter = kPlaceholder;
  agitator.ImpellerCount = 1.0;
  agitator.ImpellerSpeed = 10.0;
  for (Real48* value : {&agitator.BladeRatio, &agitator.DiameterRatio, &agitator.ReynoldsNumber,
                        &agitator.BlendTime, &agitator.ShearRate, &agitator.PumpingCapacity,
                        &agitator.BulkVelocity, &agitator.AnchorHeightRatio, &agitator.SpareReal})
    *value = kPlaceholder;
  vessel.HeadTypeName = "";
  agitator.ImpellerDescription = "";
  vessel.CaseTitle = "";
  fluid.FluidEntered = false;
  agitator.TypeEntered = false;
  vessel.VesselEntered = false;
  agitator.ElevationsValid = false;
  agitator.AgitatorDone = false;
  vessel.LiquidLevelText = "Empty";
  agitator.RibbonPitchRatio = 0.95;
  vessel.AllowableStress = 13750.0;
  vessel.JointEfficiency = 0.70;
  vessel.CorrosionAllowance = 0.0;
  vessel.PlateDensity = 0.283;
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
        if (state.Fluid.FluidEntered && state.Vessel.VesselEntered)
          modules.Agitator(state);
        else
          Refuse(forms.Screen, " You must input vessel and fluid data");
        break;
      case 'D':
        if (state.Agitator.AgitatorDone)
          modules.Shaft(state);
        else
          Refuse(forms.Screen, " You must Run Agitator Routine First");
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
