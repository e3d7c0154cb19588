/*
 * Fetches a page's edit order, whose last byte is its step count; a page the library lacks gets a
 * zeroed order, hence no steps.
 */
#include "forms/forms_state.h"

int SequenceField(const FormsState& forms, int step) {
  if (step < 1 || step > kSequenceBytes - 1) return 0;
  return forms.CurrentSequence.Steps[step - 1];
}

void LoadFieldSequence(FormsState& forms) {
  if (!forms.Library.HasPage(forms.CurrentPage)) {
    forms.CurrentSequence = FieldSequence{};
  } else {
    forms.CurrentSequence = forms.Library.PageSequences[forms.CurrentPage];
  }
  forms.StepCount = forms.CurrentSequence.Steps[kSequenceBytes - 1];
}
