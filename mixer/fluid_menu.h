#pragma once
// The F)luid command: bulk and disperse phase data on page 5 and the batch mixture.

struct FormsState;
struct FluidData;
struct VesselData;

// Runs the fluid dialogue; the first entry (FluidEntered false) goes through both phases.
void FluidMenu(FormsState& forms, FluidData& fluid, const VesselData& vessel);
