#pragma once
// Main-menu command 4, the gassed agitator: the first design (power per volume over the
// flooding table, disk blades, sizing to the standard speeds), then page 8 with A)ccept
// C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper H)elp. Its entry dialogues of the
// diameter, the speed and the override numbers, which the upper agitators share, are in
// gasmixer/agitator_dialogues.h.
// ResetAgitatorDefaults, which program start and N)ew run, is in gasmixer/gassed_results.h.

#include <string>

#include "gasmixer/agitator_dialogues.h"
#include "gasmixer/gassed_page.h"
#include "numcore/real48.h"

class CalculationTrace;
struct FormsState;
struct GasMixerState;

// The command; its first use (AgitatorEntered false) runs the first design.
void GassedAgitatorMenu(GasMixerState& s);

// Defaults, power per volume, blades and sizing of the command's first use.
void FirstAgitatorDesign(GasMixerState& s);
// Page 10: the flooding table and the chosen power per volume; then the blades.
void ChoosePowerPerVolume(GasMixerState& s);
// Page 13: blade count and W/D of the disk turbine, always offered as 6 and 0.2.
void ChooseDiskBlades(GasMixerState& s);
// Sizes the gassing impeller and says on the message line when the sizing did not settle or
// the speed was far from every standard speed.
void SizeAndReport(GasMixerState& s);
// Page 8, first step: the case title.
void EditCaseName(GasMixerState& s);
// Help pages 25, 26, 27 in turn until F10.
void ShowGassedAgitatorHelp(FormsState& forms);

// Page 8 from the present design, on the screen (the menu shows it after RecomputeGassedDesign).
void ShowGassedAgitatorPage(GasMixerState& s, CalculationTrace* trace = nullptr);
