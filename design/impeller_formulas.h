#pragma once
// The impeller formulas of both programs as functions of plain values: Reynolds number, power,
// torque, tip speed, pumping capacity, bulk velocity, shear rates and the power and pumping
// numbers of the axial turbine and the propeller. No state and no trace: each program records
// the basis of its results in its own words.
//
// Units: N rpm, D and T in, rho lb/ft3, mu cP, P HP, Q ft3/min, A ft2. rho / 63.3 stands for the
// specific gravity in both programs.
//
// The two programs differ on purpose in some constants, and in the order of a few products,
// which decides the last bits of a stored result; each program's are one named set below.

#include "design/constants.h"
#include "numcore/real48.h"

// How the axial turbine's pumping number takes the diameter ratio r = D/T against 0.25.
enum class AxialPumpingForm {
  kLogDifference,  // a ln r - a ln 0.25, and 0.4 (ln 0.25 - ln r) with a long double ln 0.25
  kLogRatio,       // a ln(r / 0.25), and 0.4 (ln 0.25 - ln r) with ln 0.25 of a double
};

struct ImpellerConstants {
  Real EntryWaterDensity;       // lb/ft3 per unit specific gravity of an entered density
  Real AxialTurbulentNp;        // the axial turbine's power number factor above Re 600
  Real PropellerTurbulentNp;    // the propeller's power number factor above Re 1000
  Real PropellerPumpingFactor;  // Nq = factor x pitch ratio
  Real Pi;                      // of the tip speed and the wall-gap shear rate
  AxialPumpingForm AxialPumping;
};

// The mixer's set (vortane).
inline constexpr ImpellerConstants kMixerConstants{
    .EntryWaterDensity = kMixerWaterDensity,
    .AxialTurbulentNp = 1.3,
    .PropellerTurbulentNp = 0.57,
    .PropellerPumpingFactor = 0.56,
    .Pi = kPiLong,
    .AxialPumping = AxialPumpingForm::kLogDifference};
// The gas mixer's set (sparvane).
inline constexpr ImpellerConstants kGasConstants{.EntryWaterDensity = kWaterDensity,
                                                 .AxialTurbulentNp = 1.29,
                                                 .PropellerTurbulentNp = 0.5,
                                                 .PropellerPumpingFactor = 0.55,
                                                 .Pi = kPiDouble,
                                                 .AxialPumping = AxialPumpingForm::kLogRatio};

// A density as entered: 3.0 or less (as stored) is a specific gravity, times the set's water
// density; above that it is lb/ft3 already.
Real EnteredDensity(const ImpellerConstants& k, Real entry);

// Re = rho / 63.3 x 10.7 x N x D^2 / mu.
Real ReynoldsOf(Real N, Real D, Real rho, Real mu);

// The power of one impeller, HP: Np x (rho / 63.3) x N^3 x D^5 / 1.523e13 (the gas mixer's
// product order).
Real ImpellerPowerOf(Real Np, Real N, Real D, Real rho);
// The power of n impellers, HP: Np x D^5 x (n x rho / 63.3 x N^3) / 1.523e13 (the mixer's
// product order, which rounds differently from ImpellerPowerOf).
Real ImpellersPowerOf(Real Np, Real D, Real n, Real rho, Real N);

// P x 63025 / N, in lbf (P in HP).
Real TorqueInLbfOf(Real P, Real N);
// P x 63025 / N / 12, ft lbf.
Real TorqueOf(Real P, Real N);

// D / 12 x N x pi, ft/min.
Real TipSpeedOf(const ImpellerConstants& k, Real D, Real N);

// (D/12)^3 x N x Nq, ft3/min, the cube as a product (the gas mixer's).
Real PumpingCapacityOf(Real Nq, Real D, Real N);
// (D/12)^3 x N x Nq, ft3/min, the cube through Power (the mixer's).
Real PumpingCapacityByPowerOf(Real Nq, Real D, Real N);

// The impeller types whose bulk velocity is Q / A: '1' and '2'.
bool IsAxialFlow(char type);
// The types whose bulk velocity is Q / (2A): '3', '4', '5'.
bool IsRadialFlow(char type);
// ft/min: Q / A for the axial types, Q / (2A) for the radial types; any other type leaves v as
// it was.
void BulkVelocityOf(Real48& v, char type, Real Q, Real A);

// The shear rate of a flat or disk turbine: (N / 60) x 9.7 x (D/T)^0.3 / w, 1/s (w = W/D).
Real TurbineShearRateOf(Real N, Real D, Real T, Real w);
// The shear rate between a close-clearance impeller and the wall: N pi D / ((T - D) x 60), 1/s.
Real WallGapShearRateOf(const ImpellerConstants& k, Real N, Real D, Real T);

// (B / B0)^e, the blade-count factor of a power or pumping number.
Real BladeCountFactor(Real B, Real B0, Real e);

// A value of a piecewise correlation with the interval it came from (0 the lowest); a
// breakpoint belongs to the lower interval.
struct PiecewiseValue {
  Real Value;
  int Interval;
};

// The 45 degree axial turbine of blade width ratio w = W/D, for four blades (times
// BladeCountFactor(B, 4, 0.53) for B):
//   Re <= 10: 50/Re x sqrt(w/0.125); Re <= 100: 56.56854 sqrt(w) / sqrt(Re);
//   Re <= 600: 4.81135859 (w/0.125)^0.8 Re^-0.1910142; above: AxialTurbulentNp (w/0.2)^0.65.
PiecewiseValue AxialTurbinePowerNumber(const ImpellerConstants& k, Real Re, Real w);
// Its pumping number before the blade terms, c = 0.09148 - 0.05208 ln Re, r = D/T:
//   Re <= 2000: c ln(r/0.25) + 0.113177 ln Re - 0.0703;
//   Re <= 10000: 0.05053 ln Re + 0.4005 + c ln(r/0.25); above: 0.4 (ln 0.25 - ln r) + 0.88.
PiecewiseValue AxialTurbinePumpingBase(const ImpellerConstants& k, Real Re, Real r);
// That times w/0.2 x (B/4)^0.7.
Real AxialTurbinePumpingNumber(Real base, Real w, Real B);

// The propeller or hydrofoil of pitch ratio p:
//   Re <= 10: 45/Re; Re <= 200: 13/sqrt(Re); Re <= 1000: (p/1.5)^1.5 (5.515/sqrt(Re) + 0.5);
//   above: PropellerTurbulentNp (p/1.5)^1.5.
PiecewiseValue PropellerPowerNumber(const ImpellerConstants& k, Real Re, Real p);
// PropellerPumpingFactor x p.
Real PropellerPumpingNumber(const ImpellerConstants& k, Real p);
