#pragma once
// The D)esign shaft command: overhung and steady-bearing shaft sizes on page 14.

#include <vector>

#include "forms/page_requirements.h"
#include "mixer/design_steps.h"
#include "mixer/shaft.h"

struct FormsState;
struct PageRecords;
struct AgitatorData;
struct FluidData;
struct VesselData;

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel);

// Page 14 in the ScreenDataRecord from the overhangs and the shafts of DesignShaft; a shaft with
// no stock size has '*' in its fields.
void FillShaftPage(PageRecords& forms, const AgitatorData& agitator, const ShaftDesign& shaft);

// The shaft page, the notice for the close-clearance impellers and the help page.
std::vector<PageRequirement> ShaftPages();
