#pragma once
// The example cases of the exploration guide (examples/REACTOR.MIX, examples/AERATOR.GAS), made
// through the design interfaces as a user's entries make them: the vessel, the batch, the
// impeller and, for the reactor, the shaft D)esign sizes. Their Record() is the bytes S)ave
// (option 7) writes; explore_examples writes them and a test holds the committed files to them.

#include "design/gas_design.h"
#include "design/mixer_design.h"

// A 1500 gal reactor at H/D 1.2 with 2:1 heads for 100 psi, 1200 gal of a liquid of sp. gr.
// 1.05 at 40 cP, one disk turbine at the offered diameter and 90 rpm, and its shaft.
MixerDesign ReactorExample();
// A 3000 gal aerator at H/D 1.5 with 2:1 heads for 50 psi, 2500 gal of water, 25 lb-mol/h of
// air, the gassing turbine designed for 3 HP per 1000 gal.
GasDesign AeratorExample();

// An aerator made as the example is at another size: its title, the vessel's total volume, the
// water's volume (gal) and the air's inlet and outlet flows (lb-mol/h); everything else as the
// example has it.
struct AeratorSize {
  const char* Title;
  Real TotalVolume;
  Real WaterVolume;
  Real InletMolarFlow;
  Real OutletMolarFlow;
};
GasDesign Aerator(const AeratorSize& size);
