#pragma once
// All program-wide values of the gas mixer, owned by main(): the forms framework's working
// values and the six case blocks, which hold the whole case (gasmixer/case_blocks.h).

#include "forms/forms_state.h"
#include "gasmixer/case_blocks.h"

class Console;

constexpr int kGasRecordSize = 345;  // bytes of the ScreenDataRecord and the WorkRecord
constexpr int kGasPageCount = 29;    // pages of GAS3.PIC and gas3.inp

struct GasMixerState {
  explicit GasMixerState(Console& console) : Forms(console, kGasRecordSize) {}

  FormsState Forms;          // CurrentPage, CurrentStep, StepCount, ResultKey, the page records
  VesselBlock Vessel{};      // VesselEntered, LiquidLevelText, CaseTitle, geometry, plate data
  LiquidBlock Liquid{};      // FluidEntered, the two liquids, the mixture
  GasBlock Gas{};            // GasEntered, gas inputs, dispersion and mass-transfer results
  GasAuxBlock GasAux{};      // diffusivity and Henry page inputs and results
  AgitatorBlock Agitator{};  // AgitatorEntered, the gassing impeller and its results
  UpperBlock Upper{};        // UpperEntered, the upper impellers
  // The gas mixer keeps nothing else between commands: every value a later command reads is
  // in one of the six blocks, so a loaded case restores the whole program.
};
