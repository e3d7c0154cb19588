#pragma once
// The agitator summary page: the impeller, the dimensionless numbers, flow, blend and shear,
// the power with its motor rating and the wall heat-transfer coefficients, rebuilt from the
// program's values every time the agitator menu shows it.

#include <vector>

#include "forms/page_requirements.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/design_steps.h"
#include "numcore/real48.h"

class CalculationTrace;
struct AgitatorData;
struct FluidData;
struct FormsState;
struct PageRecords;
struct VesselData;

// Page 6 as the agitator menu and the summary need it.
std::vector<PageRequirement> AgitatorSummaryPages();

// The 39 fields of page 6 into the WorkRecord (the description, then the values of
// SummarizeAgitator), then the whole WorkRecord into the ScreenDataRecord. A value with no
// result is stored without a value and shows as a row of '*'.
void FillAgitatorPage(PageRecords& forms, const AgitatorData& agitator,
                      const AgitatorSummary& summary);
