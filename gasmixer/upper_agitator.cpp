/*
 * Runs the keyboard dialogue for the upper impellers and passes what is typed to the calculations.
 * Entries go into the program state's upper block, a design or a recomputation follows, and the
 * page is filled again from the result before the next key is read. A new type leads to a new
 * design; a typed diameter, count or override only to a recomputation, which leaves the typed
 * value standing.
 */
#include "gasmixer/upper_agitator.h"

#include "forms/edit_steps.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/agitator_dialogues.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/upper_design.h"
#include "gasmixer/upper_page.h"

namespace {

constexpr int kTypePage = 16;
constexpr int kBladePage = 13;
constexpr int kPitchPage = 21;

// Page 13 with the blades offered, and the two values taken back.
void EditBlades(FormsState& forms, UpperBlock& u, int count) {
  // The offer goes out through ScreenDataRecord and the edited values come back in WorkRecord.
  // Each call offers W/D 0.2 again, whatever ratio the block held before.
  forms.ClearScreenData();
  u.UpperBladeCount = count;
  u.UpperBladeRatio = 0.2;
  PageValues shown(forms, kBladePage, forms.ScreenDataRecord);
  shown.SetInteger(1, count);
  shown.SetReal(2, u.UpperBladeRatio);
  EditSteps(forms, kBladePage, 1, 2, true);
  PageValues taken(forms, kBladePage, forms.WorkRecord);
  u.UpperBladeCount = taken.GetInteger(1);
  u.UpperBladeRatio = taken.GetReal48(2);
}

}  // namespace

UpperCase UpperCaseOf(GasMixerState& s) { return {GassedCaseOf(s), s.Upper}; }

void UpperAgitatorMenu(GasMixerState& s) {
  TextScreen& screen = s.Forms.Screen;
  UpperBlock& u = s.Upper;
  // The case works on the blocks inside s, so one case made here sees every later entry and its
  // results reach the page.
  UpperCase c = UpperCaseOf(s);
  ShowMessage(screen, "F10 to return, T)ype D)iameter, N)umber, O)veride, P)rint");
  if (u.UpperEntered) {
    RecomputeUpperAgitator(c);
  } else {
    u.UpperSized = true;
    ChooseUpperType(s);
    StartUpperDesign(c);
  }
  for (;;) {
    HideCursor(screen);
    ShowUpperAgitatorPage(s);
    // F10 returns as the menu's first message says, as A)ccept does.
    switch (PromptKey(screen, " A)ccept  T)ype  D)iameter  N)umber  O)veride  P)rint", "ADNOPT",
                      {{ScanCode::F10, 'A'}})) {
      case 'A':
        u.UpperEntered = true;
        LineCursor(screen);
        ShowUpperAgitatorPage(s);
        return;
      case 'T':
        ChooseUpperType(s);
        // Calls the design directly, not StartUpperDesign, so the number of impellers is not
        // proposed again and a typed count survives a change of type.
        DesignUpperAgitator(c);
        break;
      case 'D':
        BlockCursor(screen);  // the diameter is typed with the cursor shown, as in N)umber
        EnterGassingDiameter(s.Forms, u.UpperDiameter);
        // DesignUpperAgitator would replace the typed diameter with the equal-power one;
        // recomputing takes it as given.
        RecomputeUpperAgitator(c);
        u.UpperSized = false;
        break;
      case 'N':
        BlockCursor(screen);
        EnterUpperCount(s.Forms, u.UpperCount);
        RecomputeUpperAgitator(c);
        break;
      case 'O':
        EnterOverrideNumbers(s.Forms, u.UpperPowerNumber, u.UpperPumpingNumber);
        RecomputeUpperAgitator(c);
        break;
      case 'P':
        ShowPage(s.Forms, kUpperAgitatorPage, kPrinterMode, false, 0, false, s.Forms.ExitKeys,
                 s.Forms.ResultKey);
        break;
    }
  }
}

void ChooseUpperType(GasMixerState& s) {
  FormsState& forms = s.Forms;
  UpperBlock& u = s.Upper;
  LineCursor(forms.Screen);
  // The typed character is stored before it is tested, but the loop ends only on '0' to '4', so
  // the steps below never see another type.
  for (;;) {
    forms.ClearScreenData();
    EditSteps(forms, kTypePage, 1, 1, true);
    u.UpperType = PageValues(forms, kTypePage, forms.WorkRecord).GetChar(1);
    if (u.UpperType >= '0' && u.UpperType <= '4') break;
    Beep(forms.Screen);
  }
  switch (u.UpperType) {
    case '1':
      EditBlades(forms, u, 4);
      break;
    case '2':
      forms.ClearScreenData();
      PageValues(forms, kPitchPage, forms.ScreenDataRecord).SetReal(1, 1.0);
      EditSteps(forms, kPitchPage, 1, 1, true);
      // For a propeller UpperBladeRatio holds the pitch, not W/D; the blade count is not asked
      // for.
      u.UpperBladeRatio = PageValues(forms, kPitchPage, forms.WorkRecord).GetReal48(1);
      break;
    case '3':
    case '4':
      EditBlades(forms, u, 6);
      break;
    default:
      break;
  }
  TakeUpperType(u, u.UpperType, u.UpperBladeCount.Get(), u.UpperBladeRatio);
}

void ShowUpperAgitatorPage(GasMixerState& s, CalculationTrace* trace) {
  FormsState& forms = s.Forms;
  FillUpperAgitatorPage(UpperCaseOf(s), forms, trace);
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  forms.CurrentPage = kUpperAgitatorPage;
  ShowPage(forms, kUpperAgitatorPage, kScreenMode, false, 0, true, forms.ExitKeys, forms.ResultKey);
}

void EnterUpperCount(FormsState& forms, Int16Le& n) {
  forms.CurrentPage = kUpperAgitatorPage;
  // LoadFieldSequence gets no page argument, so the page and step are set first, and SequenceField
  // can look up the field only after the load.
  forms.CurrentStep = 1;
  LoadFieldSequence(forms);
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  ShowPage(forms, kUpperAgitatorPage, kScreenMode, false, SequenceField(forms, 1), true,
           forms.ExitKeys, forms.ResultKey);
  // The count is edited in place on the filled page, so it is read from ScreenDataRecord and not
  // WorkRecord; Esc therefore gives back the count already shown.
  n = PageValues(forms, kUpperAgitatorPage, forms.ScreenDataRecord).GetInteger(1);
}
