#pragma once
// The agitator summary page: the impeller, the dimensionless numbers, flow, blend and shear,
// the power with its motor rating and the wall heat-transfer coefficients, rebuilt from the
// program's values every time the agitator menu shows it.

#include <vector>

#include "forms/page_requirements.h"
#include "numcore/real48.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/design_steps.h"

class CalculationTrace;
struct AgitatorData;
struct FluidData;
struct FormsState;
struct VesselData;

// The smallest standard motor, HP, not below P/0.87 (the motor's efficiency); 600 HP when
// P/0.87 is above the table; none for a power with no value.
Real MotorRating(Real P, CalculationTrace* trace = nullptr);

// The heat-transfer inputs of the mixer: its Reynolds number and impeller, the mixture's
// Prandtl number, conductivity and viscosity, the vessel and the batch volume.
HeatTransferInputs MixerHeatTransferInputs(const AgitatorData& agitator, const FluidData& fluid,
                                           const VesselData& vessel);

// Page 6 as the agitator menu and the summary need it.
std::vector<PageRequirement> AgitatorSummaryPages();

// The 39 fields of page 6 into the WorkRecord (the description, then the values of
// SummarizeAgitator), then the whole WorkRecord into the ScreenDataRecord. A value with no
// result is stored without a value and shows as a row of '*'.
void FillAgitatorPage(FormsState& forms, const AgitatorData& agitator,
                      const AgitatorSummary& summary);
