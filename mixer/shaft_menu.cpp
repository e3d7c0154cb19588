#include "mixer/shaft_menu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "numcore/calculation_trace.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "mixer/impellers.h"
#include "mixer/shaft.h"
#include "vessel/vessel_data.h"

namespace {

constexpr int kShaftPage = 14;
constexpr int kCloseClearanceNoticePage = 16;
constexpr int kShaftHelpPage = 28;
constexpr int kNoticeMs = 2500;

constexpr std::string_view kMenuPrompt = "A)ccept   R)evise   H)elp   P)rint";
constexpr std::string_view kHelpMessage = " Press Enter to Return to Shaft Diameter Menu";
constexpr std::string_view kTopSupportedExceeded =
    "Error in Top Supported Shaft Routine -- Diameter exceeded 9 inches\r\n"
    " A bottom Steady Bearing is required \r\n"
    " Press a Key to continue\r\n";

// What the message line says when a shaft has no stock size; empty when both have one.
std::string_view MissingSizeText(const ShaftDesign& shaft) {
  bool top = shaft.TopIndex == kNoStockSize;
  bool steady = shaft.SteadyIndex == kNoStockSize;
  if (top && steady) return " Both shafts need more than 9 in -- no stock size is large enough";
  if (top) return " The top-supported shaft needs more than 9 in -- use a steady bearing";
  if (steady) return " The steady-bearing shaft needs more than 9 in";
  return {};
}

// The shaft of the current impeller positions onto page 14, with the notice at the cursor when
// the top-supported shaft has no stock size.
ShaftDesign SizeShaft(FormsState& forms, AgitatorData& agitator, const VesselData& vessel) {
  ShaftDesign shaft = FillShaftPage(forms, agitator, vessel);
  if (shaft.TopIndex == kNoStockSize) {
    forms.Screen.Write(kTopSupportedExceeded);
    forms.Screen.WaitForKey();  // the key is left for the menu
  }
  return shaft;
}

void ShowShaftHelp(FormsState& forms) {
  forms.ExitKeys = "\x1b";
  forms.CurrentPage = kShaftHelpPage;
  ShowHelpPage(forms, kShaftHelpPage, kHelpMessage, HelpEnd::AnyKey);
}

}  // namespace

ShaftDesign FillShaftPage(FormsState& forms, AgitatorData& agitator, const VesselData& vessel,
                          CalculationTrace* trace) {
  agitator.VesselOverallHeight = vessel.StraightSide + 2.0 * vessel.HeadDepth;
  Trace(trace, {.Quantity = "VesselOverallHeight",
                .Formula = "{H} + 2 * {Hd}",
                .Inputs = {{"H", vessel.StraightSide}, {"Hd", vessel.HeadDepth}},
                .Value = agitator.VesselOverallHeight,
                .Unit = "in",
                .Note = "the bearing span is a tenth of it"});
  // The lever arms are measured from the top of the vessel as it stands now: a vessel rated
  // anew since the impellers were placed moves the top, not the impellers.
  for (int i = 1; i <= ImpellerLoopCount(agitator.ImpellerCount); ++i) {
    const Real Hv = agitator.VesselOverallHeight, E = agitator.ImpellerElevation[i - 1];
    agitator.ImpellerOverhang[i - 1] =
        Traced(trace, {.Quantity = "ImpellerOverhang[" + std::to_string(i) + "]",
                       .Formula = "{Hv} - {E}",
                       .Inputs = {{"Hv", Hv}, {"E", E}},
                       .Value = Hv - E,
                       .Unit = "in"});
  }
  ShaftDesign shaft = ComputeShaft(agitator, trace);
  PageValues page(forms, kShaftPage, forms.ScreenDataRecord);
  for (int i = 1; i <= kPositionsShown; ++i) page.SetReal(i, agitator.ImpellerOverhang[i - 1]);
  page.SetReal(7, shaft.Torque / 12.0);  // ft lb
  page.SetReal(8, shaft.BendingMoment);
  page.SetReal(9, shaft.TopDiameter);
  page.SetReal(10, shaft.SteadyDiameter);
  auto weightAt = [&](std::string_view name, const Real48& d, const Real48& W) {
    return Traced(trace, {.Quantity = name,
                          .Formula = "{W}",
                          .Inputs = {{"W", W}},
                          .Value = W,
                          .Unit = "lb",
                          .Note = "the impeller weight at the shaft size " + TraceNumber(d) +
                                  " in"});
  };
  page.SetReal(11,
               weightAt("TopSupportedImpellerWeight", shaft.TopDiameter, shaft.TopImpellerWeight));
  page.SetReal(12, weightAt("SteadyBearingImpellerWeight", shaft.SteadyDiameter,
                            shaft.SteadyImpellerWeight));
  page.SetReal(13, shaft.TopEquivalentWeight);
  page.SetReal(14, shaft.SteadyEquivalentWeight);
  page.SetReal(15, shaft.TopCriticalSpeed);
  page.SetReal(16, shaft.SteadyCriticalSpeed);
  return shaft;
}

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  screen.ClrScr();
  forms.CachedPage = 0;  // the cleared screen shows no page
  if (agitator.ImpellerType == '6' || agitator.ImpellerType == '7') {
    forms.CurrentPage = kCloseClearanceNoticePage;
    ShowPage(forms, kCloseClearanceNoticePage, kScreenMode, true, 0, true, "", forms.ResultKey);
    screen.Delay(kNoticeMs);
    return;
  }
  if (!agitator.ElevationsValid) PlaceImpellers(forms, agitator, fluid, vessel);
  ShaftDesign shaft = SizeShaft(forms, agitator, vessel);
  bool notice = true;
  for (;;) {
    DisplayPage(forms, kShaftPage, false);
    if (notice && !MissingSizeText(shaft).empty()) {
      Beep(screen);
      ShowMessage(screen, MissingSizeText(shaft));
      screen.Delay(kNoticeMs);
    }
    notice = false;
    HideCursor(screen);
    switch (PromptKey(screen, kMenuPrompt, "AHPR")) {
      case 'A':
        return;
      case 'R':
        LineCursor(screen);
        PlaceImpellers(forms, agitator, fluid, vessel);
        shaft = SizeShaft(forms, agitator, vessel);
        notice = true;
        break;
      case 'P':
        ShowPage(forms, kShaftPage, kPrinterMode, false, 0, false, forms.ExitKeys, forms.ResultKey);
        break;
      case 'H':
        ShowShaftHelp(forms);
        break;
    }
  }
}

std::vector<PageRequirement> ShaftPages() {
  return {
      {kShaftPage, "R*16", ""},
      {kCloseClearanceNoticePage, "", ""},
      {kShaftHelpPage, "", ""},
  };
}
