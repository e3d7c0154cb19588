#pragma once
// The A)gitator command: impeller type, count, diameter, speed and override on the agitator
// summary page.

struct FormsState;
struct AgitatorData;
struct FluidData;
struct VesselData;

void AgitatorMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                  const VesselData& vessel);
