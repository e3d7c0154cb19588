#pragma once
// Main-menu command 4, the gassed agitator: the first design (power per volume over the
// flooding table, disk blades, sizing to the standard speeds), then page 8 with A)ccept
// C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper H)elp. The entry dialogs of the
// diameter, the speed and the override numbers serve the upper agitators too.
// ResetAgitatorDefaults, which program start and N)ew run, is in gasmixer/gassed_results.h.

#include <string>

#include "numcore/real48.h"
#include "gasmixer/gassed_results.h"

class CalculationTrace;
struct FormsState;
struct GasMixerState;

// The command; its first use (AgitatorEntered false) runs the first design.
void GassedAgitatorMenu(GasMixerState& s);

// The blocks of the gassed agitator in the program's state.
GassedCase GassedCaseOf(GasMixerState& s);

// Defaults, power per volume, blades and sizing of the command's first use.
void FirstAgitatorDesign(GasMixerState& s);
// Page 10: the flooding table and the chosen power per volume; then the blades.
void ChoosePowerPerVolume(GasMixerState& s);
// Page 13: blade count and W/D of the disk turbine, always offered as 6 and 0.2.
void ChooseDiskBlades(GasMixerState& s);
// Sizes the gassing impeller and says on the message line when the sizing did not settle or
// the speed was far from every standard speed.
void SizeAndReport(GasMixerState& s);
// Page 9: a new diameter D (in), above zero.
void EnterGassingDiameter(FormsState& forms, Real48& D);
// Page 11: a new speed N (rpm); 0 is taken as 50 rpm, a negative speed is refused.
void EnterGassingSpeed(FormsState& forms, Real48& N);
// Page 22: power and pumping numbers typed over the present ones; Esc stops early.
void EnterOverrideNumbers(FormsState& forms, Real48& Np, Real48& Nq);
// Page 8, first step: the case title.
void EditCaseName(GasMixerState& s);
// Help pages 25, 26, 27 in turn until F10.
void ShowGassedAgitatorHelp(FormsState& forms);

// Page 8 from the present design, on the screen.
void ShowGassedAgitatorPage(GasMixerState& s, CalculationTrace* trace = nullptr);
// The whole recalculation, then page 8.
void RecomputeGassedAgitator(GasMixerState& s, CalculationTrace* trace = nullptr);

// count right-aligned in 2 + " Blades at W/D = " + ratio in 5 with 3 decimals.
std::string BladeText(int count, Real ratio);
