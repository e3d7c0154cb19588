#pragma once
// The A)gitator command: impeller type, count, diameter, speed and override on the agitator
// summary page.

#include <vector>

#include "forms/page_requirements.h"

struct FormsState;
struct AgitatorData;
struct FluidData;
struct VesselData;

void AgitatorMenu(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                  const VesselData& vessel);

// O)verride: the power number and the pumping number on page 21, Esc leaving them as shown.
void EnterOverride(FormsState& forms, AgitatorData& agitator);
// The help pages 24, 25, 26, 24, ... until F10.
void ShowAgitatorHelp(FormsState& forms);

// The override page and the help pages of the menu.
std::vector<PageRequirement> AgitatorMenuPages();
