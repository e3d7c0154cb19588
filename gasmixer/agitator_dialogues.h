#pragma once
// The entry dialogues the gassed agitator menu and the upper agitator menu share: a new
// diameter (page 9), a new speed (page 11) and the power and pumping numbers typed over the
// present ones (page 22), with the overlay steps they are made of; and the gassing impeller's
// blocks in the program's state, which both menus design from.

#include "gasmixer/gassed_results.h"
#include "numcore/real48.h"

struct FormsState;
struct GasMixerState;

// The blocks of the gassed agitator in the program's state.
GassedCase GassedCaseOf(GasMixerState& s);

// The page laid over the screen with its values, its field sequence loaded.
void OpenOverlay(FormsState& forms, int page);
// Edits steps 1 and 2 of an overlay page with the abandoning key Ctrl+B: Ctrl+B on step 2
// goes back to step 1, any other ending goes on; done when the step reaches 3.
void EditTwoSteps(FormsState& forms, int page);

// Page 9: a new diameter D (in), above zero.
void EnterGassingDiameter(FormsState& forms, Real48& D);
// Page 11: a new speed N (rpm); 0 is taken as 50 rpm, a negative speed is refused.
void EnterGassingSpeed(FormsState& forms, Real48& N);
// Page 22: power and pumping numbers typed over the present ones; Esc stops early.
void EnterOverrideNumbers(FormsState& forms, Real48& Np, Real48& Nq);
