#pragma once
// All program-wide values of the mixer program, owned by main() and passed down by reference:
// the forms' working values and the three blocks of the design (vessel, batch liquid,
// agitator), which also carry the progress flags VesselEntered, FluidEntered and AgitatorDone.

#include "forms/forms_state.h"
#include "mixer/design_steps.h"

class Console;

constexpr int kMixerRecordSize = 293;  // bytes of the ScreenDataRecord and the WorkRecord
constexpr int kMixerPageCount = 28;

// The case blocks Vessel, Fluid and Agitator are the design's (MixerCase), which the menus
// compute through the steps of mixer/design_steps.h.
struct MixerState : MixerCase {
  explicit MixerState(Console& console) : Forms(console, kMixerRecordSize) {}

  FormsState Forms;  // CurrentPage, CurrentStep, ResultKey, ScreenDataRecord, WorkRecord
};
