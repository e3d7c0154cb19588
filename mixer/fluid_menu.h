#pragma once
// The F)luid command: bulk and disperse phase data on page 5 and the batch mixture.

#include <vector>

#include "forms/page_requirements.h"
#include "mixer/design_steps.h"

struct FormsState;
struct PageRecords;
struct FluidData;
struct VesselData;

// Runs the fluid dialogue; the first entry (FluidEntered false) goes through both phases.
void FluidMenu(FormsState& forms, FluidData& fluid, const VesselData& vessel);

// Page 5 from the phases, the mixture and the vessel volumes (VesselVolumesOf) into the
// WorkRecord, copied whole into the ScreenDataRecord; ShowFluidPage then shows it with all its
// values.
void FillFluidPage(PageRecords& forms, FluidData& fluid, const VesselVolumes& volumes);
void ShowFluidPage(FormsState& forms, FluidData& fluid, const VesselVolumes& volumes);

// The fluid page and its help page.
std::vector<PageRequirement> FluidPages();
