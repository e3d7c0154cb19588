/*
 * Runs the keyboard dialogue that designs the gassing impeller. The first use asks for a power per
 * volume and the blades and sizes the impeller from them; after that a loop recomputes, redraws
 * the page and carries out one key at a time until A. The design lives in s.Agitator, which the
 * entry pages write and the calculations reach through GassedCaseOf. Page values pass through two
 * records of the forms state, the work record for computed numbers and the screen record for what
 * is shown and typed.
 */
#include "gasmixer/gassed_agitator.h"

#include <string_view>

#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/agitator_dialogues.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_correlations.h"
#include "gasmixer/menu_screen.h"
#include "gasmixer/upper_agitator.h"

namespace {

constexpr int kFloodingPage = 10;
constexpr int kBladePage = 13;
constexpr int kFirstHelpPage = 25;
constexpr int kLastHelpPage = 27;
// 3 * r + 2 with r = 4, the row of ratio 0.45 in ChoosePowerPerVolume; it must follow any change
// to that layout.
constexpr int kPowerRowField = 14;  // twice the limit at D/T 0.45: the offered choice
constexpr int kChosenPowerField = 19;

constexpr std::string_view kMenuPrompt =
    " A)ccept C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper Agitators H)elp";

void OverrideNumbers(GasMixerState& s) {
  GassedCase c = GassedCaseOf(s);
  EnterOverrideNumbers(s.Forms, s.Agitator.PowerNumber, s.Agitator.PumpingNumber);
  RecomputeAfterOverride(c);
}

}  // namespace

void GassedAgitatorMenu(GasMixerState& s) {
  TextScreen& screen = s.Forms.Screen;
  AgitatorBlock& a = s.Agitator;
  // One case serves the whole loop: entries change s.Agitator after it is made, and the
  // recalculations through it have to see them.
  GassedCase c = GassedCaseOf(s);
  if (!a.AgitatorEntered) {
    StartFirstDesign(a);
    FirstAgitatorDesign(s);
    FinishFirstDesign(c);
  }
  bool designed = true;  // a new design: a result with no value is announced
  for (;;) {
    HideCursor(screen);
    RecomputeGassedDesign(c);  // the recalculation before every prompt
    ShowGassedAgitatorPage(s);
    HideCursor(screen);
    ShowPageNote(s.Forms, kGassedAgitatorPage, GassedPowerProblem(a), designed);
    const char key = PromptKey(screen, kMenuPrompt, "ABCDHOPRU");
    // Only these keys change this design, so after C, H, P or U an old problem is not announced as
    // a new one.
    designed = key == 'B' || key == 'D' || key == 'R' || key == 'O';
    switch (key) {
      case 'A':
        LineCursor(screen);
        return;
      case 'B':
        BlockCursor(screen);
        ChoosePowerPerVolume(s);
        a.SizedByPower = true;
        SizeAndReport(s);
        RecomputeGassedDesign(c);
        break;
      case 'C':
        EditCaseName(s);
        break;
      case 'D':
        BlockCursor(screen);
        EnterGassingDiameter(s.Forms, a.ImpellerDiameter);
        RecomputeAfterEntry(c);
        break;
      case 'U':
        UpperAgitatorMenu(s);
        break;
      case 'R':
        BlockCursor(screen);
        EnterGassingSpeed(s.Forms, a.ImpellerSpeed);
        RecomputeAfterEntry(c);
        break;
      case 'H':
        ShowMessage(screen, " Press F10 Key to Return to Agitator Menu -- Enter for More Help");
        ShowGassedAgitatorHelp(s.Forms);
        break;
      case 'P':
        // Needs no filling first: the page was filled from the present design just before the
        // prompt.
        ShowPage(s.Forms, kGassedAgitatorPage, kPrinterMode, false, 0, false, s.Forms.ExitKeys,
                 s.Forms.ResultKey);
        break;
      case 'O':
        OverrideNumbers(s);
        break;
    }
  }
}

// The blades are asked inside ChoosePowerPerVolume, so both inputs are in place before the sizing.
void FirstAgitatorDesign(GasMixerState& s) {
  BlockCursor(s.Forms.Screen);
  s.Forms.ClearScreenData();
  ChoosePowerPerVolume(s);
  SizeAndReport(s);
}

void ChoosePowerPerVolume(GasMixerState& s) {
  FormsState& forms = s.Forms;
  PageValues work(forms, kFloodingPage, forms.WorkRecord);
  // Each ratio fills three fields with 1, 2 and 3 times its limit. At 0.05 ft/s, r = 4 gives
  // 1.0076725 in field 13 and 2.015345 in field 14, the offer.
  for (int r = 0; r < 6; ++r) {
    Real m = FloodingMinimumPower(kFloodingTableRatios[r], s.Gas.MeanGasVelocity);
    work.SetReal(3 * r + 1, m);
    work.SetReal(3 * r + 2, 2.0 * m);
    work.SetReal(3 * r + 3, 3.0 * m);
  }
  work.SetReal(kChosenPowerField, work.GetReal48(kPowerRowField));
  forms.WorkToScreenData();
  OpenOverlay(forms, kFloodingPage);
  PageValues shown(forms, kFloodingPage, forms.ScreenDataRecord);
  for (;;) {
    // Ctrl+B also leaves the page, with whatever power the field then holds; the check below
    // applies to it as well.
    ShowPage(forms, kFloodingPage, kScreenMode, true, SequenceField(forms, 1), true,
             std::string_view(&kCtrlB, 1), forms.ResultKey);
    // No power sizes no impeller: the sizing would come out as a meaningless giant.
    if (shown.GetReal(kChosenPowerField) > 0) break;
    Refuse(forms.Screen, " The power per volume must be above zero");
    // The work record still holds the offer, because typed values are copied into it only after
    // the loop.
    shown.SetReal(kChosenPowerField, work.GetReal48(kPowerRowField));
  }
  forms.ScreenDataToWork();
  s.Agitator.PowerPerVolume = work.GetReal48(kChosenPowerField);
  // The copy keeps the power asked for, while recalculation replaces PowerPerVolume by what the
  // standard speed gives: 3 becomes 2.956936 in the worked example.
  s.Agitator.PowerPerVolumeCopy = s.Agitator.PowerPerVolume;
  ChooseDiskBlades(s);
}

void ChooseDiskBlades(GasMixerState& s) {
  FormsState& forms = s.Forms;
  AgitatorBlock& a = s.Agitator;
  a.ImpellerDescription = "Disk Type with ";
  a.ImpellerType = '4';  // as TakeDiskBlades leaves them, while the blades are asked
  OpenOverlay(forms, kBladePage);
  PageValues shown(forms, kBladePage, forms.ScreenDataRecord);
  shown.SetInteger(1, 6);
  shown.SetReal(2, 0.2);
  // The values are read only after both steps, so a count corrected by stepping back is the one
  // taken. A W/D of 0 is accepted and leaves the shear rate without a value.
  EditTwoSteps(forms, kBladePage);
  TakeDiskBlades(a, shown.GetInteger(1), shown.GetReal48(2));
}

void SizeAndReport(GasMixerState& s) {
  GassedCase c = GassedCaseOf(s);
  SizingOutcome outcome = SizeForPowerPerVolume(c);
  // At most one message appears, and the design goes on with the values kept in either case.
  if (!outcome.Converged)
    Refuse(s.Forms.Screen, " The sizing did not converge: its last speed and diameter are kept");
  else if (!outcome.SpeedInTable)
    Refuse(s.Forms.Screen, " The speed is far above every standard speed: 350 rpm is taken");
}

void EditCaseName(GasMixerState& s) {
  FormsState& forms = s.Forms;
  BlockCursor(forms.Screen);
  // LoadFieldSequence is given no page, so CurrentPage must be set before it.
  forms.CurrentPage = kGassedAgitatorPage;
  LoadFieldSequence(forms);
  PageValues shown(forms, kGassedAgitatorPage, forms.ScreenDataRecord);
  // Taken from the field, not from CaseTitle: a 75-character title would differ from its 67 shown
  // characters and be cut without any edit.
  std::string before = shown.GetString(1);
  ShowPage(forms, kGassedAgitatorPage, kScreenMode, forms.OverlayFlag, SequenceField(forms, 1),
           forms.DrawValuesFlag, forms.ExitKeys, forms.ResultKey);
  // The field holds the first 67 characters of a title of up to 80: an untouched field keeps
  // the whole title.
  std::string after = shown.GetString(1);
  if (after != before) s.Vessel.CaseTitle = after;
  HideCursor(forms.Screen);
}

// Enter after the last page turns back to the first; Esc ends the help as F10 does.
void ShowGassedAgitatorHelp(FormsState& forms) {
  ShowHelpPages(forms, kFirstHelpPage, kLastHelpPage, false, forms.ExitKeys);
}

void ShowGassedAgitatorPage(GasMixerState& s, CalculationTrace* trace) {
  FormsState& forms = s.Forms;
  FillGassedAgitatorPage(GassedCaseOf(s), forms, trace);
  // EditCaseName passes these two flags on to ShowPage, so they must describe the full page and
  // not the last overlay.
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  forms.CurrentPage = kGassedAgitatorPage;
  ShowPage(forms, kGassedAgitatorPage, kScreenMode, false, 0, true, forms.ExitKeys,
           forms.ResultKey);
}
