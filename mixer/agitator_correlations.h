#pragma once
// The mixing results of an agitator: Reynolds number, power number of each impeller type,
// pumping number, power, pumping capacity, bulk velocity, blend time, shear rate, and the
// shaft loads. Pure functions of the agitator, fluid and vessel blocks; no screen.

#include "numcore/calculation_trace.h"
#include "numcore/real48.h"

struct AgitatorData;
struct FluidData;
struct VesselData;

// The basis of each result, with the branch every piecewise correlation took ("type 1 Np:
// 10 < Re <= 100"), for a report or a test; the menus pass none.
using CorrelationTrace = CalculationTrace;

// The impellers a loop visits: n to the nearest whole number, never outside 0..10 (the
// position arrays), 0 for a count with no value.
int ImpellerLoopCount(Real n);
// n to the nearest whole number as a 16-bit field shows it: limited to -32768..32767, 0 for a
// count with no value.
int WholeCount(Real n);

// Runs the calculation of the current type ('1'..'7'); type '0' computes nothing. Each type
// runs PositionFactors as a step of its own just before the power.
void RecomputeAgitator(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                       CorrelationTrace* trace = nullptr);

// Re = rho/63.3 x 10.7 x N x D^2 / mu: rho lb/ft3 (over 63.3 in the place of a specific
// gravity), N rpm, D in, mu cP. Sets ReynoldsNumber.
void ImpellerReynolds(AgitatorData& agitator, const FluidData& fluid,
                      CorrelationTrace* trace = nullptr);

// Power numbers of one impeller from the Reynolds number; a breakpoint belongs to the lower
// interval. w is W/D, B the blade count, p the pitch ratio.
Real AxialTurbinePowerNumber(Real Re, Real w, CorrelationTrace* trace = nullptr);
Real PropellerPowerNumber(Real Re, Real p, CorrelationTrace* trace = nullptr);
Real TurbinePowerNumber(char type, Real Re, Real w, CorrelationTrace* trace = nullptr);
Real RetreatBladePowerNumber(Real Re, CorrelationTrace* trace = nullptr);
Real AnchorPowerNumber(Real Re, CorrelationTrace* trace = nullptr);
// Np = 78 / (Re x sqrt(S/d) x sqrt((T - D)/D)), T and D in in.
Real RibbonPowerNumber(Real Re, Real pitchRatio, Real T, Real D, CorrelationTrace* trace = nullptr);

// Nq of the axial turbine from Re, r = D/T, w = W/D and B blades.
Real PitchedBladePumpingNumber(Real Re, Real r, Real w, int B, CorrelationTrace* trace = nullptr);

// Sets PositionFactor (the mean correction over the impellers) and BottomPositionFactor (the
// lowest impeller) from the elevations; types other than '1', '3', '4' keep both at 1.
void PositionFactors(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                     CorrelationTrace* trace = nullptr);

// P = Np x D^5 x (n x rho / 63.3 x N^3) / 1.523e13, HP, of n impellers (the position factors
// do not enter it).
Real ImpellerPowerHp(Real n, Real Np, Real N, Real D, Real rho, CorrelationTrace* trace = nullptr);

// Q = (D/12)^3 x N x Nq, ft3/min; v = Q/A for types '1' and '2', Q/(2A) for '3', '4', '5'
// (ft/min); other types leave v as it was.
void FlowAndVelocity(AgitatorData& agitator, const VesselData& vessel,
                     CorrelationTrace* trace = nullptr);

// Mixing factor f of the blend time from Re; never below 6.
Real MixingFactor(Real Re, CorrelationTrace* trace = nullptr);

// BlendTime, s, of types '1'..'5': theta1 = 60 f / (N x (D/T)^a x n) with a = 2.3, 2.05 or
// 2.5 by type, replaced by theta2 = 5 x 60 x (V/7.48) / (n x v x A), five bulk turnovers,
// when that is longer. Other types have no exponent: their blend time is left as it is.
void BlendTimeFromFlow(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                       CorrelationTrace* trace = nullptr);

// P x 63025 / N, in lbf.
Real ShaftTorque(const AgitatorData& agitator, CorrelationTrace* trace = nullptr);
// Sum over the impellers of F x ImpellerOverhang[i], F = P x 19000 / (n x D x N) the hydraulic
// load of one impeller, lbf; in lbf.
Real HydraulicBendingMoment(const AgitatorData& agitator, CorrelationTrace* trace = nullptr);
