/*
 * Turns operating values into impeller results without keeping state. A caller's Reynolds number
 * picks a row of its program's table, the power or pumping number from that row goes into the
 * power or capacity formula, and torque and bulk velocity follow from those. Factors that look
 * interchangeable must keep their order, since regrouping them can change the last bits of a
 * stored result.
 */
#include "design/impeller_formulas.h"

#include <cmath>

#include "numcore/power.h"

namespace {

constexpr Real kPowerConstant = 1.523e13;  // rpm^3 in^5 per HP of a unit power number

}  // namespace

Real EnteredDensity(const ImpellerConstants& k, Real entry) {
  // The limit is passed through Stored so that an entry of 3.0 still counts as a specific gravity;
  // with the gas set 1.0 becomes 63.3 lb/ft3.
  if (entry <= Stored(3.0)) return entry * k.EntryWaterDensity;
  return entry;
}

Real ReynoldsOf(Real N, Real D, Real rho, Real mu) {
  return rho / kWaterDensity * 10.7 * N * D * D / mu;
}

Real ImpellerPowerOf(Real Np, Real N, Real D, Real rho) {
  return Np * (rho / kWaterDensity) * N * N * N * Power(D, 5) / kPowerConstant;
}

Real ImpellersPowerOf(Real Np, Real D, Real n, Real rho, Real N) {
  return Np * Power(D, 5) * (n * rho / kWaterDensity * N * N * N) / kPowerConstant;
}

Real TorqueInLbfOf(Real P, Real N) { return P * 63025.0 / N; }

Real TorqueOf(Real P, Real N) { return TorqueInLbfOf(P, N) / 12.0; }

Real TipSpeedOf(const ImpellerConstants& k, Real D, Real N) { return D / 12.0 * N * k.Pi; }

Real PumpingCapacityOf(Real Nq, Real D, Real N) {
  Real d = D / 12.0;
  return d * d * d * N * Nq;
}

Real PumpingCapacityByPowerOf(Real Nq, Real D, Real N) { return Power(D / 12.0, 3) * N * Nq; }

bool IsAxialFlow(char type) { return type == '1' || type == '2'; }

bool IsRadialFlow(char type) { return type == '3' || type == '4' || type == '5'; }

void BulkVelocityOf(Real48& v, char type, Real Q, Real A) {
  // No type is both axial and radial, so at most one assignment runs; v needs a value beforehand
  // for other types.
  if (IsAxialFlow(type)) v = Q / A;
  if (IsRadialFlow(type)) v = Q / (2.0 * A);
}

Real TurbineShearRateOf(Real N, Real D, Real T, Real w) {
  return (N / 60.0) * 9.7 * Power(D / T, 0.3) / w;
}

Real WallGapShearRateOf(const ImpellerConstants& k, Real N, Real D, Real T) {
  // D must stay below T, as equal diameters make the divisor zero.
  return N * k.Pi * D / ((T - D) * 60.0);
}

Real BladeCountFactor(Real B, Real B0, Real e) { return Power(B / B0, e); }

namespace {

template <std::size_t N>
PiecewiseValue ValueIn(const Interval<Real, Real> (&table)[N], Real Re, Real x) {
  // One index selects both the formula and the reported interval, so a trace can quote the text
  // that matches the value.
  const std::size_t i = IntervalIndex(table, Re);
  return {table[i].F(Re, x), static_cast<int>(i)};
}

}  // namespace

PiecewiseValue AxialTurbinePowerNumber(const ImpellerConstants& k, Real Re, Real w) {
  return ValueIn(k.AxialTurbinePowerNumber, Re, w);
}

PiecewiseValue AxialTurbinePumpingBase(const ImpellerConstants& k, Real Re, Real r) {
  return ValueIn(k.AxialTurbinePumpingBase, Re, r);
}

Real AxialTurbinePumpingNumber(Real base, Real w, Real B) {
  // Both factors are 1 at w = 0.2 and four blades; eight blades raise the base by 2^0.7, about
  // 1.62.
  return base * w / 0.2 * Power(B / 4.0, 0.7);
}

PiecewiseValue PropellerPowerNumber(const ImpellerConstants& k, Real Re, Real p) {
  return ValueIn(k.PropellerPowerNumber, Re, p);
}

Real PropellerPumpingNumber(const ImpellerConstants& k, Real p) {
  return k.PropellerPumpingFactor * p;
}
