#pragma once
// All program-wide values of the mixer program, owned by main() and passed down by reference:
// the forms' working values and the three blocks of the design (vessel, batch liquid,
// agitator), which also carry the progress flags VesselEntered, FluidEntered and AgitatorDone.

#include "forms/forms_state.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

class Console;

constexpr int kMixerRecordSize = 293;  // bytes of the ScreenDataRecord and the WorkRecord
constexpr int kMixerPageCount = 28;

struct MixerState {
  explicit MixerState(Console& console) : Forms(console, kMixerRecordSize) {}

  FormsState Forms;         // CurrentPage, CurrentStep, ResultKey, ScreenDataRecord, WorkRecord
  VesselData Vessel{};      // VesselDiameter, CrossSectionArea, plate data, VesselEntered, ...
  FluidData Fluid{};        // the two phases, the mixture, LiquidVolume, FluidEntered
  AgitatorData Agitator{};  // ImpellerType, ImpellerDiameter, results, AgitatorDone
};
