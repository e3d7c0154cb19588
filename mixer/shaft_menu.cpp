/*
 * Runs the shaft sizing dialogue: it sizes both agitator shafts from the impeller positions, puts
 * the results on page 14 and loops on a key prompt until the user accepts. ShaftMenu holds the
 * current ShaftDesign, and SizeShaft renews it together with the page record, so the two agree
 * whenever the page is drawn. Sizing needs valid positions, so PlaceImpellers goes first when they
 * are not. A close-clearance agitator gets a timed notice and no sizing.
 */
#include "mixer/shaft_menu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/field_editor.h"
#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_data.h"
#include "mixer/impellers.h"
#include "mixer/shaft.h"
#include "numcore/calculation_trace.h"
#include "vessel/vessel_data.h"

namespace {

constexpr int kShaftPage = 14;
// Matches the R*16 that ShaftPages asks of page 14; FillShaftPage writes fields 1 to 16.
constexpr int kShaftPageFields = 16;
constexpr int kCloseClearanceNoticePage = 16;
constexpr int kShaftHelpPage = 28;
constexpr int kNoticeMs = 2500;

constexpr std::string_view kMenuPrompt = "A)ccept   R)evise   H)elp   P)rint";
constexpr std::string_view kHelpMessage = " Press Enter to Return to Shaft Diameter Menu";
// The notice at the cursor when the top-supported shaft has no stock size; in SI its largest
// stock size in millimetres.
std::string TopSupportedExceeded(UnitSystem units) {
  return "Error in Top Supported Shaft Routine -- Diameter exceeded " +
         (units == UnitSystem::Us ? std::string("9 inches") : MessageInUnits("9 in", units)) +
         "\r\n"
         " A bottom Steady Bearing is required \r\n"
         " Press a Key to continue\r\n";
}

// What the message line says when a shaft has no stock size; empty when both have one.
std::string MissingSizeText(const ShaftDesign& shaft, UnitSystem units) {
  bool top = shaft.TopIndex == kNoStockSize;
  bool steady = shaft.SteadyIndex == kNoStockSize;
  std::string_view text;
  // The three conditions exclude each other, so at most one text is chosen.
  if (top && steady) text = " Both shafts need more than 9 in -- no stock size is large enough";
  if (top && !steady)
    text = " The top-supported shaft needs more than 9 in -- use a steady bearing";
  if (steady && !top) text = " The steady-bearing shaft needs more than 9 in";
  return MessageInUnits(text, units);
}

// The shaft of the current impeller positions onto page 14, with the notice at the cursor when
// the top-supported shaft has no stock size.
ShaftDesign SizeShaft(FormsState& forms, AgitatorData& agitator, const VesselData& vessel) {
  ShaftDesign shaft = DesignShaft(agitator, vessel);
  FillShaftPage(forms, agitator, shaft);
  // Only the overhung shaft stops here; a missing steady-bearing size is told later, on the
  // message line.
  if (shaft.TopIndex == kNoStockSize) {
    forms.Screen.Write(TopSupportedExceeded(forms.Units));
    // An A pressed here therefore also answers the menu prompt and accepts the design.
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

void FillShaftPage(PageRecords& forms, const AgitatorData& agitator, const ShaftDesign& shaft) {
  PageValues page(forms, kShaftPage, forms.ScreenDataRecord);
  for (int field = 1; field <= kShaftPageFields; ++field)
    page.SetReal(field, ShaftPageValue(agitator, shaft, field));
}

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  screen.ClrScr();
  forms.CachedPage = 0;  // the cleared screen shows no page
  if (IsCloseClearance(agitator)) {
    forms.CurrentPage = kCloseClearanceNoticePage;
    ShowPage(forms, kCloseClearanceNoticePage, kScreenMode, true, 0, true, "", forms.ResultKey);
    screen.Delay(kNoticeMs);
    return;
  }
  if (!agitator.ElevationsValid) PlaceImpellers(forms, agitator, fluid, vessel);
  ShaftDesign shaft = SizeShaft(forms, agitator, vessel);
  // True only after a sizing, so coming back from help or print redraws the page without repeating
  // the beep and the 2.5 s pause.
  bool notice = true;
  for (;;) {
    // Drawn again on each pass, since help and the position entry use the screen in between.
    DisplayPage(forms, kShaftPage, false);
    if (notice && !MissingSizeText(shaft, forms.Units).empty()) {
      Beep(screen);
      ShowMessage(screen, MissingSizeText(shaft, forms.Units));
      screen.Delay(kNoticeMs);
    }
    notice = false;
    HideCursor(screen);
    switch (PromptKey(screen, kMenuPrompt, "AHPR")) {
      case 'A':
        return;
      case 'R':
        // The cursor was hidden for the prompt and has to be back before positions are typed.
        LineCursor(screen);
        PlaceImpellers(forms, agitator, fluid, vessel);
        // The old design belongs to the old overhangs, so both the shafts and the page record are
        // renewed before the next drawing.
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
