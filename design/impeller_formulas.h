#pragma once
// The impeller formulas of both programs as functions of plain values: Reynolds number, power,
// torque, tip speed, pumping capacity, bulk velocity, shear rates and the power and pumping
// numbers of the axial turbine and the propeller. No state and no trace: each program records
// the basis of its results in its own words, the piecewise numbers with the formula texts of its
// set's tables.
//
// Units: N rpm, D and T in, rho lb/ft3, mu cP, P HP, Q ft3/min, A ft2. rho / 63.3 stands for the
// specific gravity in both programs.
//
// The two programs differ on purpose in some constants, and in the order of a few products,
// which decides the last bits of a stored result; each program's are one named set below.

#include <cmath>

#include "design/constants.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"
#include "numcore/real48.h"

// The piecewise power and pumping numbers of the axial turbine and the propeller, each a table of
// its intervals of Re (numcore/piecewise.h) whose formula texts are the ones the program's trace
// records. The functions of the intervals both programs share are written once below; the
// turbulent factors and the form of the pumping number's ratio term are the sets' own.
struct ImpellerConstants {
  Real EntryWaterDensity;       // lb/ft3 per unit specific gravity of an entered density
  Real PropellerPumpingFactor;  // Nq = factor x pitch ratio
  Real Pi;                      // of the tip speed and the wall-gap shear rate
  // Of Re and w = W/D, for four blades.
  Interval<Real, Real> AxialTurbinePowerNumber[4];
  // Of Re and r = D/T, before the blade width and count terms.
  Interval<Real, Real> AxialTurbinePumpingBase[3];
  // Of Re and the pitch ratio p.
  Interval<Real, Real> PropellerPowerNumber[4];
};

namespace impeller_intervals {

// The axial turbine's power number up to Re 600.
inline Real AxialNpBelow10(Real Re, Real w) { return 50.0 / Re * std::sqrt(w / 0.125); }
inline Real AxialNpBelow100(Real Re, Real w) { return 56.56854 * std::sqrt(w) / std::sqrt(Re); }
inline Real AxialNpBelow600(Real Re, Real w) {
  return 4.81135859 * Power(w / 0.125, 0.8) * Power(Re, -0.1910142);
}

// The pumping number's term a = 0.09148 - 0.05208 ln Re.
inline Real PumpingSlope(Real lnRe) { return 0.09148 - 0.05208 * lnRe; }
// With a ln r - a ln 0.25 and ln 0.25 in long double (the mixer's).
inline Real PumpingBelow2000ByDifference(Real Re, Real r) {
  const Real lnRe = std::log(Re), a = PumpingSlope(lnRe);
  return a * std::log(r) - a * std::log(0.25L) + 0.113177 * lnRe - 0.0703;
}
inline Real PumpingBelow10000ByDifference(Real Re, Real r) {
  const Real lnRe = std::log(Re), a = PumpingSlope(lnRe);
  return 0.05053 * lnRe + 0.4005 + a * std::log(r) - a * std::log(0.25L);
}
inline Real PumpingTurbulentLong(Real, Real r) {
  return 0.4 * (std::log(0.25L) - std::log(r)) + 0.88;
}
// With a ln(r / 0.25) and ln 0.25 of a double (the gas mixer's).
inline Real PumpingBelow2000ByRatio(Real Re, Real r) {
  const Real lnRe = std::log(Re);
  return PumpingSlope(lnRe) * std::log(r / 0.25) + 0.113177 * lnRe - 0.0703;
}
inline Real PumpingBelow10000ByRatio(Real Re, Real r) {
  const Real lnRe = std::log(Re);
  return 0.05053 * lnRe + 0.4005 + PumpingSlope(lnRe) * std::log(r / 0.25);
}
inline Real PumpingTurbulentDouble(Real, Real r) {
  return 0.4 * (std::log(0.25) - std::log(r)) + 0.88;
}

// The propeller's power number up to Re 1000.
inline Real PropellerNpBelow10(Real Re, Real) { return 45.0 / Re; }
inline Real PropellerNpBelow200(Real Re, Real) { return 13.0 / std::sqrt(Re); }
inline Real PropellerNpBelow1000(Real Re, Real p) {
  return Power(p / 1.5, 1.5) * (5.515 / std::sqrt(Re) + 0.5);
}

}  // namespace impeller_intervals

// The mixer's set (vortane).
inline constexpr ImpellerConstants kMixerConstants{
    .EntryWaterDensity = kMixerWaterDensity,
    .PropellerPumpingFactor = 0.56,
    .Pi = kPiLong,
    .AxialTurbinePowerNumber = {{10, "50/{Re} * sqrt({w}/0.125)",
                                 impeller_intervals::AxialNpBelow10},
                                {100, "56.56854 * sqrt({w}) / sqrt({Re})",
                                 impeller_intervals::AxialNpBelow100},
                                {600, "4.81135859 * ({w}/0.125)^0.8 * {Re}^-0.1910142",
                                 impeller_intervals::AxialNpBelow600},
                                {kNoUpperLimit, "1.3 * ({w}/0.2)^0.65",
                                 [](Real, Real w) { return 1.3 * Power(w / 0.2, 0.65); }}},
    .AxialTurbinePumpingBase =
        {{2000,
          "(0.09148 - 0.05208*ln({Re}))*ln({r}) - (0.09148 - 0.05208*ln({Re}))*ln(0.25) + "
          "0.113177*ln({Re}) - 0.0703",
          impeller_intervals::PumpingBelow2000ByDifference},
         {10000,
          "0.05053*ln({Re}) + 0.4005 + (0.09148 - 0.05208*ln({Re}))*ln({r}) - "
          "(0.09148 - 0.05208*ln({Re}))*ln(0.25)",
          impeller_intervals::PumpingBelow10000ByDifference},
         {kNoUpperLimit, "0.4 * (ln(0.25) - ln({r})) + 0.88",
          impeller_intervals::PumpingTurbulentLong}},
    .PropellerPowerNumber = {{10, "45/{Re}", impeller_intervals::PropellerNpBelow10},
                             {200, "13/sqrt({Re})", impeller_intervals::PropellerNpBelow200},
                             {1000, "({p}/1.5)^1.5 * (5.515/sqrt({Re}) + 0.5)",
                              impeller_intervals::PropellerNpBelow1000},
                             {kNoUpperLimit, "0.57 * ({p}/1.5)^1.5",
                              [](Real, Real p) { return 0.57 * Power(p / 1.5, 1.5); }}}};
// The gas mixer's set (sparvane). Its trace writes r as {D}/{T}.
inline constexpr ImpellerConstants kGasConstants{
    .EntryWaterDensity = kWaterDensity,
    .PropellerPumpingFactor = 0.55,
    .Pi = kPiDouble,
    .AxialTurbinePowerNumber = {{10, "50 / {Re} * sqrt({w} / 0.125)",
                                 impeller_intervals::AxialNpBelow10},
                                {100, "56.56854 * sqrt({w}) / sqrt({Re})",
                                 impeller_intervals::AxialNpBelow100},
                                {600, "4.81135859 * ({w} / 0.125)^0.8 * {Re}^-0.1910142",
                                 impeller_intervals::AxialNpBelow600},
                                {kNoUpperLimit, "1.29 * ({w} / 0.2)^0.65",
                                 [](Real, Real w) { return 1.29 * Power(w / 0.2, 0.65); }}},
    .AxialTurbinePumpingBase = {{2000,
                                 "(0.09148 - 0.05208 * ln({Re})) * ln(({D}/{T})/0.25) + 0.113177 "
                                 "* ln({Re}) - 0.0703",
                                 impeller_intervals::PumpingBelow2000ByRatio},
                                {10000,
                                 "0.05053 * ln({Re}) + 0.4005 + (0.09148 - 0.05208 * ln({Re})) * "
                                 "ln(({D}/{T})/0.25)",
                                 impeller_intervals::PumpingBelow10000ByRatio},
                                {kNoUpperLimit, "0.4 * (ln(0.25) - ln({D}/{T})) + 0.88",
                                 impeller_intervals::PumpingTurbulentDouble}},
    .PropellerPowerNumber = {{10, "45 / {Re}", impeller_intervals::PropellerNpBelow10},
                             {200, "13 / sqrt({Re})", impeller_intervals::PropellerNpBelow200},
                             {1000, "({p}/1.5)^1.5 * (5.515 / sqrt({Re}) + 0.5)",
                              impeller_intervals::PropellerNpBelow1000},
                             {kNoUpperLimit, "0.5 * ({p}/1.5)^1.5",
                              [](Real, Real p) { return 0.5 * Power(p / 1.5, 1.5); }}}};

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

// The 45 degree axial turbine's power number at Re and w = W/D from the set's table, for four
// blades (times BladeCountFactor(B, 4, 0.53) for B).
PiecewiseValue AxialTurbinePowerNumber(const ImpellerConstants& k, Real Re, Real w);
// Its pumping number before the blade terms at Re and r = D/T, from the set's table.
PiecewiseValue AxialTurbinePumpingBase(const ImpellerConstants& k, Real Re, Real r);
// That times w/0.2 x (B/4)^0.7.
Real AxialTurbinePumpingNumber(Real base, Real w, Real B);

// The propeller's or hydrofoil's power number at Re and pitch ratio p, from the set's table.
PiecewiseValue PropellerPowerNumber(const ImpellerConstants& k, Real Re, Real p);
// PropellerPumpingFactor x p.
Real PropellerPumpingNumber(const ImpellerConstants& k, Real p);
