#pragma once
// The D)esign shaft command: overhung and steady-bearing shaft sizes on page 14.

#include <vector>

#include "forms/page_requirements.h"
#include "mixer/shaft.h"

class CalculationTrace;
struct FormsState;
struct AgitatorData;
struct FluidData;
struct VesselData;

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel);

// Both shafts of the current impeller positions in the vessel (its overall height first), and
// page 14 from them in the ScreenDataRecord; a shaft with no stock size has '*' in its fields.
ShaftDesign FillShaftPage(FormsState& forms, AgitatorData& agitator, const VesselData& vessel,
                          CalculationTrace* trace = nullptr);

// The shaft page, the notice for the close-clearance impellers and the help page.
std::vector<PageRequirement> ShaftPages();
