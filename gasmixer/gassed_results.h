#pragma once
// The gassing impeller's design and results: the defaults, the sizing to a chosen power per
// volume with the standard drive speeds, the recalculation of power, torque, shear, flooding
// limit, holdup and gassed level, the agitated mass transfer, the dispersion index, and the
// values of page 8 with the heat transfer at the wall. Pure functions of the case blocks.

#include <string>
#include <vector>

#include "gasmixer/case_blocks.h"
#include "heattransfer/heat_transfer.h"
#include "numcore/real48.h"

class CalculationTrace;

// The blocks the gassed agitator reads and writes. The vessel is written only where the heat
// transfer keeps its liquid level (LiquidLevel).
struct GassedCase {
  VesselBlock& Vessel;
  const LiquidBlock& Liquid;
  const GasBlock& Gas;
  AgitatorBlock& Agitator;
};

constexpr int kGassedAgitatorPage = 8;
constexpr int kStandardSpeedCount = 15;
// The drive output speeds, rpm.
inline constexpr Real kStandardSpeeds[kStandardSpeedCount] = {16.5, 20,  25,  30,  37,  45,  56, 68,
                                                              84,   100, 125, 155, 190, 230, 350};
// Passes after which an iteration of the sizing gives up and keeps its last values.
constexpr int kMaxSizingPasses = 200;

// The agitator values every first entry and N)ew start from: the transfer results, the
// pumping and the numbers 0, Pg/P 1.0, N 68 rpm, the flooding limit 2.0 and the power per
// volume 3.0 HP/1000 gal.
void ResetAgitatorDefaults(AgitatorBlock& agitator);

// The standard speed nearest N; on equal distance the later, faster speed. A speed more than
// 1000 rpm from every standard speed takes the nearest one too, and says so in withinTable.
Real StandardSpeedFor(Real N, bool* withinTable = nullptr);

struct SizingOutcome {
  int SpeedPasses = 0;       // passes of the speed iteration
  int DiameterPasses = 0;    // passes of the diameter iteration
  bool Converged = true;     // neither iteration used up kMaxSizingPasses
  bool SpeedInTable = true;  // the computed speed lay within 1000 rpm of a standard speed
  bool RatioInRange = true;  // every pass had a power ratio above 0 (Na up to 1.5)
};

// Sizes one disk turbine (Np 5.0, Nq 0.8) for the chosen PowerPerVolume: the speed against
// the power ratio from D = T x 0.3333, the nearest standard speed, then the diameter at that
// speed; then the results and the pumping. An iteration that does not settle stops after
// kMaxSizingPasses and keeps its last values; one that meets an aeration number beyond the
// power ratio's range (Pg/P 0 or less, kept as no value) stops there with its last values.
SizingOutcome SizeGassingImpeller(GassedCase& c, CalculationTrace* trace = nullptr);

// Ungassed and gassed power, D/T, shear rate, torque, tip speed, the short description, the
// flooding limit and its triple, the holdup and gassed volumes.
void ComputeGassedResults(GassedCase& c, CalculationTrace* trace = nullptr);
// Q = Nq N (D/12)^3 and the bulk velocity from it.
void ComputePumping(GassedCase& c, CalculationTrace* trace = nullptr);
// PowerPerVolume := GassedPower x 1000 / LiquidVolume.
void UpdatePowerPerVolume(GassedCase& c, CalculationTrace* trace = nullptr);
// GassedLevelText: the level of the gassed volume, "Full" or "Empty" by the liquid level's rule.
void UpdateGassedLevel(GassedCase& c, CalculationTrace* trace = nullptr);
// The kLa and transfer rates of the agitated vessel, reference air-water and the system.
void ComputeAgitatedTransfer(GassedCase& c, CalculationTrace* trace = nullptr);
// (PowerPerVolume - limit) / (2 x limit) x 10 + 1, never below 0: 1 at the flooding limit,
// 11 at three times it.
void ComputeDispersionIndex(GassedCase& c, CalculationTrace* trace = nullptr);
// The impeller's Reynolds number, and the vessel's liquid level above the tangent line (unrounded)
// that the wall heat transfer of pages 8 and 12 uses, kept in the blocks.
void KeepReynoldsAndLevel(GassedCase& c, CalculationTrace* trace = nullptr);
// The recalculation before every prompt of the menu: aeration number, power ratio, Reynolds
// number and level (KeepReynoldsAndLevel), results, pumping, power per volume, gassed level,
// transfer and dispersion index.
void RecomputeGassedDesign(GassedCase& c, CalculationTrace* trace = nullptr);
// The steps after a new diameter (D)iameter) or speed (R)pm): the design recomputed as it
// stands, no longer sized from a power per volume; the trace gets the last recalculation.
void RecomputeAfterEntry(GassedCase& c, CalculationTrace* trace = nullptr);
// The steps of O)veride after new power and pumping numbers.
void RecomputeAfterOverride(GassedCase& c);
// The steps of B)hp and of the first design once the power per volume and the blades are
// chosen: the sizing, then the gassed level, the transfer and the dispersion index.
SizingOutcome SizeForPowerPerVolume(GassedCase& c);
// The power per volume page 10 offers: twice the flooding limit at D/T 0.45.
Real48 OfferedPowerPerVolume(const GasBlock& gas);
// The blades of page 13 into the gassing impeller: a disk turbine of count blades at W/D ratio.
void TakeDiskBlades(AgitatorBlock& agitator, int count, Real48 ratio);
// What option 4 does on its first use before the power per volume is chosen, and after the
// sizing: the defaults, sized from a power per volume; then the first gassed volume, entered.
void StartFirstDesign(AgitatorBlock& agitator);
void FinishFirstDesign(GassedCase& c);
// count right-aligned in 2 + " Blades at W/D = " + ratio in 5 with 3 decimals.
std::string BladeText(int count, Real ratio);

// The note for page 8 when the power ratio has no value (the aeration number beyond the
// ratio's range), naming the aeration number; empty when the ratio has a value.
std::string GassedPowerProblem(const AgitatorBlock& agitator);

// The inputs of the heat-transfer functions for an impeller of Reynolds number Re and
// diameter D (in) in this vessel and liquid.
HeatTransferInputs GassedHeatInputs(const GassedCase& c, Real Re, Real D);
// The six heat-transfer values of a page, as the page stores them: h0, 1.65 h0, overall cooling
// and heating with the reduced film, overall cooling and heating with the full film.
struct WallHeatTransfer {
  Real48 ProcessFilm, ProcessFilmTimes165;
  Real48 OverallCoolingReduced, OverallHeatingReduced;
  Real48 OverallCoolingFull, OverallHeatingFull;
};
WallHeatTransfer WallHeatTransferOf(const HeatTransferInputs& in,
                                    CalculationTrace* trace = nullptr);

// The values page 8 derives from the agitator block, as the page stores them.
struct GassedPageValues {
  Real48 GassedPower;                  // HP, P x Pg/P
  Real48 GassedPowerPer1000Gallons;    // HP/1000 gal
  Real48 UngassedPowerPer1000Gallons;  // HP/1000 gal
  Real48 AgitatedHoldup;               // -, at the gassed power per volume
  Real48 GassedTorque;                 // ft lbf
  Real48 UngassedTorque;               // ft lbf
  Real48 MeanShearRate;                // 1/s
  WallHeatTransfer Heat;
};
GassedPageValues GassedPageValuesOf(const GassedCase& c, CalculationTrace* trace = nullptr);
