#pragma once
// The D)esign shaft command: overhung and steady-bearing shaft sizes on page 14.

struct FormsState;
struct AgitatorData;
struct FluidData;
struct VesselData;

void ShaftMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
               const VesselData& vessel);
