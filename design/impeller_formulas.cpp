#include "design/impeller_formulas.h"

#include <cmath>

#include "numcore/power.h"

namespace {

constexpr Real kPowerConstant = 1.523e13;  // rpm^3 in^5 per HP of a unit power number

}  // namespace

Real EnteredDensity(const ImpellerConstants& k, Real entry) {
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
  if (IsAxialFlow(type)) v = Q / A;
  if (IsRadialFlow(type)) v = Q / (2.0 * A);
}

Real TurbineShearRateOf(Real N, Real D, Real T, Real w) {
  return (N / 60.0) * 9.7 * Power(D / T, 0.3) / w;
}

Real WallGapShearRateOf(const ImpellerConstants& k, Real N, Real D, Real T) {
  return N * k.Pi * D / ((T - D) * 60.0);
}

Real BladeCountFactor(Real B, Real B0, Real e) { return Power(B / B0, e); }

PiecewiseValue AxialTurbinePowerNumber(const ImpellerConstants& k, Real Re, Real w) {
  if (Re <= 10.0) return {50.0 / Re * std::sqrt(w / 0.125), 0};
  if (Re <= 100.0) return {56.56854 * std::sqrt(w) / std::sqrt(Re), 1};
  if (Re <= 600.0) return {4.81135859 * Power(w / 0.125, 0.8) * Power(Re, -0.1910142), 2};
  return {k.AxialTurbulentNp * Power(w / 0.2, 0.65), 3};
}

PiecewiseValue AxialTurbinePumpingBase(const ImpellerConstants& k, Real Re, Real r) {
  const Real lnRe = std::log(Re);
  const Real a = 0.09148 - 0.05208 * lnRe;
  if (k.AxialPumping == AxialPumpingForm::kLogDifference) {
    const Real b = std::log(r);
    const Real c = std::log(0.25L);
    if (Re <= 2000.0) return {a * b - a * c + 0.113177 * lnRe - 0.0703, 0};
    if (Re <= 10000.0) return {0.05053 * lnRe + 0.4005 + a * b - a * c, 1};
    return {0.4 * (c - b) + 0.88, 2};
  }
  const Real g = std::log(r / 0.25);
  if (Re <= 2000.0) return {a * g + 0.113177 * lnRe - 0.0703, 0};
  if (Re <= 10000.0) return {0.05053 * lnRe + 0.4005 + a * g, 1};
  return {0.4 * (std::log(0.25) - std::log(r)) + 0.88, 2};
}

Real AxialTurbinePumpingNumber(Real base, Real w, Real B) {
  return base * w / 0.2 * Power(B / 4.0, 0.7);
}

PiecewiseValue PropellerPowerNumber(const ImpellerConstants& k, Real Re, Real p) {
  if (Re <= 10.0) return {45.0 / Re, 0};
  if (Re <= 200.0) return {13.0 / std::sqrt(Re), 1};
  if (Re <= 1000.0) return {Power(p / 1.5, 1.5) * (5.515 / std::sqrt(Re) + 0.5), 2};
  return {k.PropellerTurbulentNp * Power(p / 1.5, 1.5), 3};
}

Real PropellerPumpingNumber(const ImpellerConstants& k, Real p) {
  return k.PropellerPumpingFactor * p;
}
