/*
 * Runs the small entry pages on which a diameter, a speed or a pair of impeller numbers is
 * changed. Each dialogue puts the present value into the screen record, lets the user edit it
 * there, and copies it to the caller's variable only after the edit has ended. The diameter and
 * speed dialogues repeat until the value is acceptable.
 */
#include "gasmixer/agitator_dialogues.h"

#include <string_view>

#include "forms/edit_steps.h"
#include "forms/forms_state.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/gas_state.h"

namespace {

constexpr int kDiameterPage = 9;
constexpr int kSpeedPage = 11;
constexpr int kOverridePage = 22;

}  // namespace

GassedCase GassedCaseOf(GasMixerState& s) { return {s.Vessel, s.Liquid, s.Gas, s.Agitator}; }

void OpenOverlay(FormsState& forms, int page) {
  forms.CurrentPage = page;
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = true;
  // Takes no page number, so CurrentPage has to be set before it.
  LoadFieldSequence(forms);
}

void EditTwoSteps(FormsState& forms, int page) {
  WalkSteps(forms,
            {.Page = page, .Last = 2, .ExitKeys = std::string_view(&kCtrlB, 1), .BackKey = kCtrlB});
}

void EnterGassingDiameter(FormsState& forms, Real48& D) {
  forms.ScreenDataToWork();  // the page below is kept there
  forms.ClearScreenData();
  OpenOverlay(forms, kDiameterPage);
  PageValues shown(forms, kDiameterPage, forms.ScreenDataRecord);
  shown.SetReal(1, D);
  for (;;) {
    EditTwoSteps(forms, kDiameterPage);
    if (shown.GetReal(1) > 0) break;
    Refuse(forms.Screen, " The diameter must be above zero");
    // D still holds the value from before the edit, which replaces the refused entry.
    shown.SetReal(1, D);
  }
  // Has to be read before WorkToScreenData, which puts the page below back into the same record.
  D = shown.GetReal48(1);
  forms.WorkToScreenData();
}

void EnterGassingSpeed(FormsState& forms, Real48& N) {
  forms.ClearScreenData();
  forms.CurrentPage = kSpeedPage;
  PageValues shown(forms, kSpeedPage, forms.ScreenDataRecord);
  shown.SetReal(1, N);
  for (;;) {
    ShowPage(forms, kSpeedPage, kScreenMode, true, 1, true, "", forms.ResultKey);
    if (shown.GetReal(1) >= 0) break;
    Refuse(forms.Screen, " The speed cannot be negative");
    shown.SetReal(1, N);
  }
  N = shown.GetReal48(1);
  // Only an exact 0 gets here besides positive speeds, as negative ones were refused in the loop.
  if (N == 0) N = 50.0;
}

void EnterOverrideNumbers(FormsState& forms, Real48& Np, Real48& Nq) {
  // The record is not cleared here: fields 1 and 2 are simply overwritten.
  PageValues shown(forms, kOverridePage, forms.ScreenDataRecord);
  shown.SetReal(1, Np);
  shown.SetReal(2, Nq);
  forms.CurrentPage = kOverridePage;
  LoadFieldSequence(forms);
  LineCursor(forms.Screen);
  WalkSteps(forms, {.Page = kOverridePage,
                    .Last = 3,
                    .ExitKeys = std::string_view(&kEscape, 1),
                    .StopKey = kEscape});
  Np = shown.GetReal48(1);
  Nq = shown.GetReal48(2);
  HideCursor(forms.Screen);
}
