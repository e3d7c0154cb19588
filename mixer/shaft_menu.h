#pragma once
// The D)esign shaft command: overhung and steady-bearing shaft sizes on page 14.

#include <vector>

#include "forms/page_requirements.h"

struct FormsState;
struct AgitatorData;
struct FluidData;
struct VesselData;

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel);

// The shaft page, the notice for the close-clearance impellers and the help page.
std::vector<PageRequirement> ShaftPages();
