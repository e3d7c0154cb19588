/*
 * Takes a page's fields one step at a time, the key that ended each edit choosing the next step.
 * EditSteps keeps its position in forms.CurrentStep and loads the field sequence itself; WalkSteps
 * counts in a local and needs the sequence loaded beforehand. Both read forms.ResultKey straight
 * after ShowPage.
 */
#include "forms/edit_steps.h"

#include "forms/forms_state.h"
#include "forms/show_page.h"

void EditSteps(FormsState& forms, const StepsEdit& edit) {
  if (edit.ClearFirstValue) forms.ScreenDataRecord[2] = 0;
  forms.CurrentPage = edit.Page;
  forms.CurrentStep = edit.First;
  LoadFieldSequence(forms);
  // The body runs before the test, and the test is for equality, so First must lie below End.
  do {
    ShowPage(forms, edit.Page, kScreenMode, edit.Overlay, SequenceField(forms, forms.CurrentStep),
             forms.DrawValuesFlag, edit.ExitKeys, forms.ResultKey);
    if (edit.BackKey != 0 && forms.CurrentStep > edit.BackLimit && forms.ResultKey == edit.BackKey)
      --forms.CurrentStep;
    else
      ++forms.CurrentStep;
  } while (forms.CurrentStep != edit.End);
  if (edit.TakeValues) forms.ScreenDataToWork();
}

int WalkSteps(FormsState& forms, const StepsWalk& walk) {
  int step = 1;
  for (;;) {
    ShowPage(forms, walk.Page, kScreenMode, true, SequenceField(forms, step), true, walk.ExitKeys,
             forms.ResultKey);
    if (walk.StopKey != 0 && forms.ResultKey == walk.StopKey) return step;
    // Tested before Last, so BackKey on the last step still goes back.
    if (walk.BackKey != 0 && step > 1 && forms.ResultKey == walk.BackKey)
      --step;
    else if (step == walk.Last)
      return step;
    else
      ++step;
  }
}

void EditSteps(FormsState& forms, int page, int first, int last, bool overlay,
               FirstValue firstValue) {
  // Steps 2 to 4 give End 5; BackKey stays 0, so no key goes back.
  EditSteps(forms, {.Page = page,
                    .First = first,
                    .End = last + 1,
                    .Overlay = overlay,
                    .ExitKeys = forms.ExitKeys,
                    .ClearFirstValue = firstValue == FirstValue::Clear});
}
