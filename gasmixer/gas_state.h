#pragma once
// All program-wide values of the gas mixer, owned by main(): the forms framework's working
// values and the six case blocks, which hold the whole case (gasmixer/case_blocks.h).

#include "forms/forms_state.h"
#include "gasmixer/case_inputs.h"

class Console;

constexpr int kGasRecordSize = 345;  // bytes of the ScreenDataRecord and the WorkRecord
constexpr int kGasPageCount = 29;    // pages of GAS3.PIC and gas3.inp

// The six case blocks (Vessel, Liquid, Gas, GasAux, Agitator, Upper) are the design's
// (gasmixer/case_inputs.h); the menus reach them as s.Vessel, s.Agitator, ...
struct GasMixerState : GasCaseBlocks {
  explicit GasMixerState(Console& console) : Forms(console, kGasRecordSize) {}

  FormsState Forms;  // CurrentPage, CurrentStep, StepCount, ResultKey, the page records
  // The gas mixer keeps nothing else between commands: every value a later command reads is
  // in one of the six blocks, so a loaded case restores the whole program.
};
