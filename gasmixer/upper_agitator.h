#pragma once
// The U)pper Agitators command of the gassed agitator menu: the type of the upper impellers
// with its blades or pitch, their proposed count and design, then page 12 with A)ccept T)ype
// D)iameter N)umber O)veride P)rint.

#include "gasmixer/upper_page.h"
#include "numcore/real48.h"

class CalculationTrace;
struct FormsState;
struct GasMixerState;
struct UpperCase;

// The command; before its first A)ccept every entry chooses a type and designs anew.
void UpperAgitatorMenu(GasMixerState& s);

// The upper block with the gassing impeller's blocks in the program's state.
UpperCase UpperCaseOf(GasMixerState& s);

// Pages 16, 13 and 21: the type ('0'..'4', anything else beeps and asks again), the blade
// count and W/D or the pitch, and the description built from them.
void ChooseUpperType(GasMixerState& s);
// Page 12 from the present design, on the screen.
void ShowUpperAgitatorPage(GasMixerState& s, CalculationTrace* trace = nullptr);
// Page 12, first step: the number of upper impellers.
void EnterUpperCount(FormsState& forms, Int16Le& n);
