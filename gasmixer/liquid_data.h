#pragma once
// The liquid command (main-menu option 2): two liquids entered on page 5, their mixture, the
// liquid level, and the A)ccept R)epeat H)elp P)rint menu.

#include <vector>

#include "forms/page_requirements.h"

struct FormsState;
struct PageRecords;
struct LiquidBlock;
struct VesselData;

constexpr int kLiquidPage = 5;
constexpr int kLiquidHelpPage = 28;

// The command: on the first use (FluidEntered false) the input on a cleared page, then the
// menu loop on the liquid page.
void LiquidMenu(FormsState& forms, LiquidBlock& liquid, VesselData& vessel);

// The editing loop on page 5 until F10; the values go back into the two liquids when they
// have a mixture. Liquids with no mixture refuse F10 with a beep and the reason on the message
// line, and the edit goes on with the values as typed.
void EnterLiquidData(FormsState& forms, LiquidBlock& liquid, VesselData& vessel);

// Page 5 from the liquids, the mixture and the vessel (its level as the menu brought it up to
// date) into the WorkRecord, then copied whole into the ScreenDataRecord.
void FillLiquidPage(PageRecords& forms, const LiquidBlock& liquid, const VesselData& vessel);
void ShowLiquidPage(FormsState& forms, const LiquidBlock& liquid, const VesselData& vessel);

// Fields 1 to 18 of the WorkRecord back into the three liquid records; a density of 3 or
// less is a specific gravity.
void TakeLiquidPage(FormsState& forms, LiquidBlock& liquid);

// Pages 5 (liquid data) and 28 (its help).
std::vector<PageRequirement> LiquidPages();
