#pragma once
// The calculation functions of the gassed agitators: impeller Reynolds number, power, torque,
// pumping, bulk velocity and tip speed; aeration number and gassed power ratio; the flooding
// limit; the holdup of the agitated dispersion; the numbers of the axial turbine and the
// propeller. Pure functions: no state, no console.
//
// Units: N rpm, D and T in, rho lb/ft3, mu cP, flows ft3/min, areas ft2, gas velocities ft/s,
// power per volume HP per 1000 US gal. rho / 63.3 is the specific gravity.

#include "numcore/real48.h"

class CalculationTrace;

// rho / 63.3 x 10.7 x N x D^2 / mu.
Real ReynoldsOf(Real N, Real D, Real rho, Real mu);
// Np x (rho / 63.3) x N^3 x D^5 / 1.523e13, HP.
Real ImpellerPowerOf(Real Np, Real N, Real D, Real rho);
// P x 63025 / N / 12, ft lbf (P in HP).
Real TorqueOf(Real P, Real N);
// (D/12)^3 x N x Nq, ft3/min.
Real PumpingCapacityOf(Real Nq, Real D, Real N);
// ft/min: Q / A for the axial types '1' and '2', Q / (2A) for the radial types '3', '4', '5';
// any other type leaves v as it was.
void BulkVelocityOf(Real48& v, char type, Real Q, Real A);
// D / 12 x N x pi, ft/min.
Real TipSpeedOf(Real D, Real N);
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
