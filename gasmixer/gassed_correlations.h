#pragma once
// The calculation functions of the gassed agitators: impeller Reynolds number, power, torque,
// pumping, bulk velocity and tip speed; aeration number and gassed power ratio; the flooding
// limit; the holdup of the agitated dispersion; the numbers of the axial turbine and the
// propeller. Pure functions: no state, no console.
//
// Units: N rpm, D and T in, rho lb/ft3, mu cP, flows ft3/min, areas ft2, gas velocities ft/s,
// power per volume HP per 1000 US gal. rho / 63.3 is the specific gravity.

//
// The impeller formulas both programs share (ReynoldsOf, ImpellerPowerOf, TorqueOf,
// PumpingCapacityOf, BulkVelocityOf, TurbineShearRateOf) are in design/impeller_formulas.h; the
// gas mixer takes them with its constants, kGasConstants.

#include "design/impeller_formulas.h"
#include "numcore/real48.h"

class CalculationTrace;

// D / 12 x N x pi, ft/min, with the gas mixer's pi.
inline Real TipSpeedOf(Real D, Real N) { return TipSpeedOf(kGasConstants, D, N); }
// Na = Q / (N x (D/12)^3).
Real AerationNumberOf(Real D, Real N, Real Q);
// r := Pg / P from the aeration number; a negative Na leaves r as it was.
void PowerRatioFromAeration(Real48& r, Real Na, CalculationTrace* trace = nullptr);
// Minimum gassed power per volume for complete dispersion at D/T = ratio and superficial gas
// velocity v; never below 0.001.
Real FloodingMinimumPower(Real ratio, Real v, CalculationTrace* trace = nullptr);
// The diameter ratios of the flooding table, from the smallest to the largest.
inline constexpr Real kFloodingTableRatios[6] = {0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
// Gas holdup of the agitated dispersion at power per volume PV and gas velocity v, at most 0.4.
Real AgitatedHoldupOf(Real PV, Real v, CalculationTrace* trace = nullptr);
// Power and pumping number of the 45 deg axial turbine (WD blade width ratio, B blades).
void AxialTurbineNumbers(Real Re, Real D, Real T, Real WD, Real B, Real48& Np, Real48& Nq,
                         CalculationTrace* trace = nullptr);
// Power and pumping number of the propeller or hydrofoil of pitch ratio p.
void PropellerNumbers(Real Re, Real p, Real48& Np, Real48& Nq, CalculationTrace* trace = nullptr);
