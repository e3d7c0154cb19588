/*
 * Runs the agitator dialogue as a loop over one shared AgitatorData: each pass rebuilds page 6
 * from it, shows the page and waits for a command key. An editing command changes some values and
 * has the results recomputed, so the next pass shows both. Overridden power and pumping numbers
 * take their own recompute path and last until the correlations run again.
 */
#include "mixer/agitator_menu.h"

#include <cstdint>
#include <string_view>

#include "forms/edit_steps.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/agitator_page.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_data.h"
#include "mixer/impellers.h"
#include "vessel/vessel_data.h"

namespace {

constexpr int kOverridePage = 21;
// Must equal the number of steps in "1 2 1", which AgitatorMenuPages declares for page 21.
constexpr int kOverrideSteps = 3;
constexpr int kFirstHelpPage = 24;
constexpr int kLastHelpPage = 26;

constexpr int kDiameterField = 3;  // of page 6

constexpr std::string_view kMenuPrompt =
    "A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint";
constexpr std::string_view kHelpMessage =
    " Press F10 Key to Return to Agitator Menu -- Enter for More Help";

// D)iameter: steps 2 and 3 of page 6; only the diameter is taken back.
void EnterDiameter(FormsState& forms, AgitatorData& agitator) {
  EditSteps(forms, kAgitatorPage, 2, 3, false, FirstValue::Clear);
  // Step 3 also lets a speed be typed, but it is not read here, and the next FillAgitatorPage
  // writes ImpellerSpeed over it.
  agitator.ImpellerDiameter =
      PageValues(forms, kAgitatorPage, forms.WorkRecord).GetReal48(kDiameterField);
}

}  // namespace

void AgitatorMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                  const VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  screen.ClrScr();
  forms.CachedPage = 0;  // the cleared screen shows no page
  if (agitator.TypeEntered) {
    // Results kept from an earlier visit are computed again for the fluid and vessel passed in
    // now.
    RecomputeAgitator(agitator, fluid, vessel);
  } else {
    FirstEntryDefaults(agitator, vessel);
    DisplayPage(forms, kAgitatorPage, false);
    SelectImpellerType(forms, agitator, fluid, vessel);
  }
  for (;;) {
    FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
    DisplayPage(forms, kAgitatorPage, false);
    // Set as soon as the summary has been shown, without waiting for A)ccept.
    agitator.AgitatorDone = true;
    HideCursor(screen);
    switch (PromptKey(screen, kMenuPrompt, "ADHNOPRT")) {
      case 'A':
        LineCursor(screen);
        return;
      case 'T':
        // Makes the type dialogue propose the positions anew: a lowest impeller moved to 30 in
        // goes back to T/3, which is 20 in for a 60 in vessel.
        agitator.ElevationsValid = false;
        SelectImpellerType(forms, agitator, fluid, vessel);
        break;
      case 'N':
        BlockCursor(screen);
        EnterImpellerCount(forms, agitator, fluid, vessel);
        RecomputeAgitator(agitator, fluid, vessel);
        break;
      case 'D':
        BlockCursor(screen);
        EnterDiameter(forms, agitator);
        RecomputeAgitator(agitator, fluid, vessel);
        break;
      case 'R':
        BlockCursor(screen);
        EnterSpeed(forms, agitator, vessel);
        RecomputeAgitator(agitator, fluid, vessel);
        break;
      case 'O':
        EnterOverride(forms, agitator);
        // RecomputeAgitator here would put the correlations' numbers back over the typed ones.
        // Typing 2.6 over a power number of 1.3 doubles the power.
        RecomputeFromOverride(agitator, fluid, vessel);
        break;
      case 'H':
        ShowMessage(screen, kHelpMessage);
        ShowAgitatorHelp(forms);
        break;
      case 'P':
        ShowPage(forms, kAgitatorPage, kPrinterMode, false, 0, false, forms.ExitKeys,
                 forms.ResultKey);
        break;
    }
  }
}

void EnterOverride(FormsState& forms, AgitatorData& agitator) {
  PageValues screen(forms, kOverridePage, forms.ScreenDataRecord);
  screen.SetReal(1, agitator.PowerNumber);
  screen.SetReal(2, agitator.PumpingNumber);
  forms.CurrentPage = kOverridePage;
  LoadFieldSequence(forms);
  LineCursor(forms.Screen);
  forms.CurrentStep = WalkSteps(forms, {.Page = kOverridePage,
                                        .Last = kOverrideSteps,
                                        .ExitKeys = std::string_view(&kEscape, 1),
                                        .StopKey = kEscape});
  // Both numbers are read back however the walk ended; Esc at the first step returns the values
  // loaded above.
  agitator.PowerNumber = screen.GetReal48(1);
  agitator.PumpingNumber = screen.GetReal48(2);
  HideCursor(forms.Screen);
}

void ShowAgitatorHelp(FormsState& forms) {
  forms.CurrentStep = 0;
  ShowHelpPages(forms, kFirstHelpPage, kLastHelpPage, forms.OverlayFlag, "");
}

std::vector<PageRequirement> AgitatorMenuPages() {
  return {
      {kOverridePage, "R R", "1 2 1"},  // power number, pumping number, then the first again
      {24, "", ""},
      {25, "", ""},
      {26, "", ""},
  };
}
