#include "mixer/fluid_menu.h"

#include <cstdint>
#include <string_view>

#include "forms/edit_steps.h"
#include "forms/field_editor.h"
#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_data.h"
#include "mixer/fluid_properties.h"
#include "numcore/calculation_trace.h"
#include "vessel/vessel_data.h"

namespace {

constexpr int kFluidPage = 5;
constexpr int kFluidHelpPage = 27;

// Fields of page 5: five rows (volume, density, viscosity, heat capacity, conductivity) of
// three columns (bulk, disperse, mixture), then the two vessel volumes.
constexpr int kBulkHeatCapacityField = 10;
constexpr int kBulkConductivityField = 13;
constexpr int kTotalVolumeField = 16;
constexpr int kStraightSideVolumeField = 17;

constexpr int kFirstDisperseStep = 6;
constexpr int kStepsOfAPhase = 5;

constexpr std::string_view kMenuPrompt = " A)ccept     B)ulk     D)isperse     H)elp     P)rint ";
constexpr std::string_view kHelpMessage = " Press Enter to Return to Fluid Input Menu";

// The bulk fields (volume, density, viscosity, heat capacity, conductivity), then the disperse
// ones, then the mixture's: in field order one column of each row.
Real48* PhaseValue(FluidData& fluid, int field) {
  Real48* const kByField[15] = {
      &fluid.BulkVolume,       &fluid.DisperseVolume,       &fluid.LiquidVolume,
      &fluid.BulkDensity,      &fluid.DisperseDensity,      &fluid.MixtureDensity,
      &fluid.BulkViscosity,    &fluid.DisperseViscosity,    &fluid.MixtureViscosity,
      &fluid.BulkHeatCapacity, &fluid.DisperseHeatCapacity, &fluid.MixtureHeatCapacity,
      &fluid.BulkConductivity, &fluid.DisperseConductivity, &fluid.MixtureConductivity,
  };
  return kByField[field - 1];
}

bool IsMixtureField(int field) { return field % 3 == 0; }
bool IsDensityField(int field) { return field >= 4 && field <= 6; }

// The ten phase values from the WorkRecord, densities of 3.0 or less as specific gravities.
// The mixture column is a result: it is left to ComputeMixture, so phases without a mixture
// keep the last one.
void TakeFluidPage(FormsState& forms, FluidData& fluid) {
  PageValues work(forms, kFluidPage, forms.WorkRecord);
  for (int field = 1; field <= 15; ++field) {
    if (IsMixtureField(field)) continue;
    Real48 value = work.GetReal48(field);
    *PhaseValue(fluid, field) = IsDensityField(field) ? Real48(DensityFromEntry(value)) : value;
  }
}

// The five steps of a phase from step first on, Ctrl+B going back one step while above step 1
// (from the disperse phase into the bulk fields too).
void EditFluidSteps(FormsState& forms, FluidData& fluid, int first) {
  forms.OverlayFlag = false;
  EditSteps(forms, {.Page = kFluidPage,
                    .First = first,
                    .End = first + kStepsOfAPhase,
                    .ExitKeys = kStepBackKeys,
                    .BackKey = kCtrlB});
  TakeFluidPage(forms, fluid);
}

// B)ulk: 0.5 Btu/(lb F) and 0.09 Btu/(h ft F) offered every time, then steps 1-5.
void EnterBulkData(FormsState& forms, FluidData& fluid, const VesselData& vessel) {
  BlockCursor(forms.Screen);
  PageValues screen(forms, kFluidPage, forms.ScreenDataRecord);
  if (vessel.VesselEntered) {
    const VesselVolumes volumes = VesselVolumesOf(vessel);
    screen.SetReal(kTotalVolumeField, volumes.Total);
    screen.SetReal(kStraightSideVolumeField, volumes.StraightSide);
  }
  screen.SetReal(kBulkHeatCapacityField, 0.5);
  screen.SetReal(kBulkConductivityField, 0.09);
  forms.DrawValuesFlag = true;
  EditFluidSteps(forms, fluid, 1);
}

// D)isperse: steps 6-10; Ctrl+B reaches back into the bulk fields.
void EnterDisperseData(FormsState& forms, FluidData& fluid) {
  BlockCursor(forms.Screen);
  forms.DrawValuesFlag = false;
  EditFluidSteps(forms, fluid, kFirstDisperseStep);
}

// The mixture, or the reason there is none with the last mixture kept.
void Mix(FormsState& forms, FluidData& fluid) {
  if (!ComputeMixture(fluid))
    Refuse(forms.Screen, MessageInUnits(MixtureProblem(fluid), forms.Units));
}

void ShowFluidHelp(FormsState& forms) {
  forms.ExitKeys = "\x1b";
  forms.CurrentPage = kFluidHelpPage;
  ShowHelpPage(forms, kFluidHelpPage, kHelpMessage, HelpEnd::AnyKey);
}

}  // namespace

void FillFluidPage(PageRecords& forms, FluidData& fluid, const VesselVolumes& volumes) {
  PageValues work(forms, kFluidPage, forms.WorkRecord);
  for (int field = 1; field <= 15; ++field) work.SetReal(field, *PhaseValue(fluid, field));
  work.SetReal(kTotalVolumeField, volumes.Total);
  work.SetReal(kStraightSideVolumeField, volumes.StraightSide);
  forms.WorkToScreenData();
}

void ShowFluidPage(FormsState& forms, FluidData& fluid, const VesselVolumes& volumes) {
  FillFluidPage(forms, fluid, volumes);
  forms.CurrentPage = kFluidPage;
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  ShowPage(forms, kFluidPage, kScreenMode, false, 0, true, forms.ExitKeys, forms.ResultKey);
}

void FluidMenu(FormsState& forms, FluidData& fluid, const VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  screen.TextColor(15);
  screen.TextBackground(0);
  screen.ClrScr();
  forms.CachedPage = 0;  // the cleared screen shows no page
  HideCursor(screen);
  if (!fluid.FluidEntered) {
    // The fields start at zero; phases refused before come back as they were typed.
    if (MixtureProblem(fluid).empty()) {
      forms.ClearScreenData();
    } else {
      FillFluidPage(forms, fluid, VesselVolumesOf(vessel));
    }
    EnterBulkData(forms, fluid, vessel);
    EnterDisperseData(forms, fluid);
    Mix(forms, fluid);
  }
  ShowFluidPage(forms, fluid, VesselVolumesOf(vessel));
  for (;;) {
    HideCursor(screen);
    switch (PromptKey(screen, kMenuPrompt, "ABDHP")) {
      case 'A':
        LineCursor(screen);
        return;
      case 'B':
        EnterBulkData(forms, fluid, vessel);
        Mix(forms, fluid);
        break;
      case 'D':
        EnterDisperseData(forms, fluid);
        Mix(forms, fluid);
        break;
      case 'H':
        ShowFluidHelp(forms);
        break;
      case 'P':
        ShowPage(forms, kFluidPage, kPrinterMode, false, 0, false, forms.ExitKeys, forms.ResultKey);
        break;
    }
    ShowFluidPage(forms, fluid, VesselVolumesOf(vessel));
  }
}

std::vector<PageRequirement> FluidPages() {
  return {
      {kFluidPage, "R*17", "1 4 7 10 13 2 5 8 11 14"},
      {kFluidHelpPage, "", ""},
  };
}
