#pragma once
// The mixer's design as values and steps, with no screen: the case blocks, the gates of the main
// menu, the start and New values, and the results the agitator, fluid and shaft pages show. The
// menus run these steps and draw what they give; the headless design (MixerDesign) runs the same
// ones, so no calculation and no gate is written twice.

#include <string_view>

#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "mixer/shaft.h"
#include "numcore/real48.h"
#include "vessel/vessel_data.h"

class CalculationTrace;

// The three blocks of a mixer case, with the progress flags VesselEntered, FluidEntered and
// AgitatorDone.
struct MixerCase {
  VesselData Vessel{};      // VesselDiameter, CrossSectionArea, plate data, VesselEntered, ...
  FluidData Fluid{};        // the two phases, the mixture, LiquidVolume, FluidEntered
  AgitatorData Agitator{};  // ImpellerType, ImpellerDiameter, results, AgitatorDone
};

// The main menu's gates: the refusal A)gitator and D)esign show, empty when the command may run.
inline constexpr std::string_view kAgitatorNeedsVesselAndFluid =
    " You must input vessel and fluid data";
inline constexpr std::string_view kShaftNeedsAgitator = " You must Run Agitator Routine First";
std::string_view AgitatorGate(const MixerCase& design);
std::string_view ShaftGate(const MixerCase& design);
// Anchors and helical ribbons sit close to the wall: D)esign shows its notice instead of a shaft.
bool IsCloseClearance(const AgitatorData& agitator);

// The agitator was designed for the vessel and the batch as they were: a change of either
// (from `before` to `after`) leaves the shaft waiting for A)gitator again.
void ClearAgitatorOnChange(const MixerCase& before, MixerCase& after);

// The values the program starts with (no N)ew at start: the plate data differ from New's).
void SetStartValues(MixerCase& design);
// N)ew: every value a case file holds back to its New value, the progress flags cleared.
void ResetCase(MixerCase& design);

// The refusal of an impeller count the positions page cannot hold.
inline constexpr std::string_view kCountRefused =
    " The positions page holds 1 to 6 impellers -- count kept";
inline constexpr int kMostPlacedImpellers = 6;
// A speed as R)pm takes it: 0 becomes 50 rpm; then D/T.
void TakeSpeed(AgitatorData& agitator, const VesselData& vessel);

// The first entry of A)gitator: D = T/3, no type, no speed, and a count from the vessel's
// proportions (one up to H/D 1.2, one more for each unit of H/D, six from 5 to 10).
void FirstEntryDefaults(AgitatorData& agitator, const VesselData& vessel);
// T)ype before its pages: every result cleared, the type, its description's stem and the values
// its pages offer (4 blades at W/D 0.2 for the axial turbine, 6 at 0.2 for the flat and disk
// turbines, pitch 1.0, the anchor as high as the straight side, S/d 1.0); an anchor or a ribbon
// is one impeller of 0.95 T.
void StartImpellerType(AgitatorData& agitator, const VesselData& vessel, char code);
// After its pages: the stem with what was entered (the blades and W/D, the pitch, the anchor's
// H/D or the ribbon's S/d).
void DescribeImpeller(AgitatorData& agitator, std::string_view stem);

// O)verride: power, flow and blend time from the power and pumping numbers as they stand. The
// anchor and the ribbon keep the flow and blend time of their own calculation.
void RecomputeFromOverride(AgitatorData& agitator, const FluidData& fluid,
                           const VesselData& vessel);

// The positions page before its edits: the overall height and, unless ElevationsValid, the
// default elevations; returns the liquid depth Z, in. TakePositions then measures the overhangs
// from the top of the vessel and marks the elevations valid.
Real ProposePositions(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel);
void TakePositions(AgitatorData& agitator);

// Fields 2-39 of the agitator page (index = field), the values derived from the results: tip
// speed, turnover, torque, power per 1000 gal, motor rating, the wall coefficients. A value
// with no result (a turnover with no flow, power per volume with no batch) is Invalid().
struct AgitatorSummary {
  int WholeCount = 0;  // field 2
  Real48 Field[40]{};  // fields 3..39
};
AgitatorSummary SummarizeAgitator(const AgitatorData& agitator, const FluidData& fluid,
                                  const VesselData& vessel, CalculationTrace* trace = nullptr);

// The total vessel volume (both heads and the shell) and the volume up to the top of the
// straight side, gal, as the fluid page shows them.
struct VesselVolumes {
  Real48 Total;
  Real48 StraightSide;
};
VesselVolumes VesselVolumesOf(const VesselData& vessel, CalculationTrace* trace = nullptr);

// The shaft of the current impeller positions: the overall height and the overhangs from the
// top of the vessel as it stands now, then both shafts.
ShaftDesign DesignShaft(AgitatorData& agitator, const VesselData& vessel,
                        CalculationTrace* trace = nullptr);
// Field 1-16 of the shaft page: the overhangs, the torque in ft lbf, the moment, then both
// shafts' diameters, impeller and equivalent weights and critical speeds.
Real48 ShaftPageValue(const AgitatorData& agitator, const ShaftDesign& shaft, int field);

// Before a new type: every result 0, both position factors 1.
void ResetAgitatorResults(AgitatorData& agitator);

// Default elevations, in, for the count in the vessel of diameter T with liquid depth Z: one
// impeller at Z/3; two at T/3 and 0.6666 Z; three to ten from T/3 up by Z/(n + 1). Elements
// 1..7 of both arrays are cleared first.
void DefaultElevations(AgitatorData& agitator, Real Z, Real T);

// The smallest standard motor, HP, not below P/0.87 (the motor's efficiency); 600 HP when
// P/0.87 is above the table; none for a power with no value.
Real MotorRating(Real P, CalculationTrace* trace = nullptr);
// Whether a standard motor of the table gives P: P/0.87 not above the largest rating.
bool WithinMotorRatings(Real P);

// The heat-transfer inputs of the mixer: its Reynolds number and impeller, the mixture's
// Prandtl number, conductivity and viscosity, the vessel and the batch volume.
HeatTransferInputs MixerHeatTransferInputs(const AgitatorData& agitator, const FluidData& fluid,
                                           const VesselData& vessel);
