#pragma once
// The upper impellers above the gassing turbine: the proposed count from the vessel's
// straight side over its diameter, the design of one upper impeller for the gassing turbine's
// gassed power (at most 0.4 T), its recalculation, and the values of page 12. Pure functions
// of the case blocks.

#include <vector>

#include "gasmixer/gassed_results.h"

class CalculationTrace;

constexpr int kUpperAgitatorPage = 12;

// The gassing impeller's blocks (the design stores AgitatedHoldup there) and the upper block.
struct UpperCase {
  GassedCase Gassed;
  UpperBlock& Upper;
};

// UpperCount from UpperLevelRatio r: 1 below r = 2, then 2, 3, 4 for each unit up to 5, and
// 5 from 5 to below 10; any other ratio leaves the count as it was.
void ProposeUpperCount(UpperBlock& upper);

// The first description of a type: "Axial Turbine 45 deg", "Propeller or HydroFoil ",
// "Flat Blade Turbine ", "Disk Blade Turbine " for '1'..'4'; '0' keeps the description.
void StartUpperDescription(UpperBlock& upper);

// The blades pages 13 and 21 offer for a type: 4 (type '1') or 6 ('3', '4') blades at W/D 0.2,
// the pitch ratio 1.0 of the propeller ('2'); type '0' offers the present ones.
struct UpperBlades {
  int Count;
  Real48 Ratio;
};
UpperBlades OfferedUpperBlades(const UpperBlock& upper, char type);
// The type chosen on page 16 with its blades (or the propeller's pitch): the type, its
// description with the blades or the pitch.
void TakeUpperType(UpperBlock& upper, char type, int count, Real48 ratio);
// U)pper's first design once the type is chosen: the count proposed from the straight side
// over the diameter, the gassing impeller's speed, then DesignUpperAgitator.
void StartUpperDesign(UpperCase& c, CalculationTrace* trace = nullptr);
// Starting numbers of the type, holdup factor, the diameter for the gassing impeller's gassed
// power (cut back to 0.4 T), the numbers of the axial turbine and the propeller from their
// correlations, power and pumping.
void DesignUpperAgitator(UpperCase& c, CalculationTrace* trace = nullptr);
// Power and pumping at the present diameter, count and numbers, at the gassing speed.
void RecomputeUpperAgitator(UpperCase& c, CalculationTrace* trace = nullptr);
// The values page 12 derives from the blocks, as the page stores them.
struct UpperPageValues {
  Real48 UpperUngassedPowerAll, UpperGassedPowerAll;  // HP, one impeller x the count
  Real48 TotalUngassedPower, TotalGassedPower;        // HP, the gassing impeller's and those
  Real48 UpperUngassedPowerPerVolume;                 // HP/1000 gal, gassed / holdup factor
  Real48 UpperGassedTorque, UpperUngassedTorque;      // ft lbf
  WallHeatTransfer Heat;
};
UpperPageValues UpperPageValuesOf(const UpperCase& c, CalculationTrace* trace = nullptr);
