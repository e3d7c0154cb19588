#include "gasmixer/gassed_correlations.h"

#include <cmath>

#include "numcore/calculation_trace.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"

namespace {

constexpr Real kWaterDensity = 63.3;       // lb/ft3: rho / 63.3 is the specific gravity
constexpr Real kPowerConstant = 1.523e13;  // rpm^3 in^5 per HP of a unit power number
constexpr Real kPi = 3.141592653589793;

}  // namespace

Real ReynoldsOf(Real N, Real D, Real rho, Real mu) {
  return rho / kWaterDensity * 10.7 * N * D * D / mu;
}

Real ImpellerPowerOf(Real Np, Real N, Real D, Real rho) {
  return Np * (rho / kWaterDensity) * N * N * N * Power(D, 5) / kPowerConstant;
}

Real TorqueOf(Real P, Real N) { return P * 63025.0 / N / 12.0; }

Real PumpingCapacityOf(Real Nq, Real D, Real N) {
  Real d = D / 12.0;
  return d * d * d * N * Nq;
}

void BulkVelocityOf(Real48& v, char type, Real Q, Real A) {
  switch (type) {
    case '1':
    case '2':
      v = Q / A;
      break;
    case '3':
    case '4':
    case '5':
      v = Q / (2.0 * A);
      break;
    default:
      break;
  }
}

Real TipSpeedOf(Real D, Real N) { return D / 12.0 * N * kPi; }

Real AerationNumberOf(Real D, Real N, Real Q) { return Q / (N * Power(D / 12.0, 3)); }

// Piecewise linear in Na; a breakpoint belongs to the lower interval and is compared as the
// stored real holds it. The third segment ends at 0.41 and the fourth starts at 0.42; there is
// no lower limit (0 at Na = 1.5). A negative Na never reaches the table, so its first interval,
// Na <= 0, holds Na = 0 alone.
const Interval<Real> kPowerRatio[] = {
    {0, "1", [](Real) { return Real(1.0); }},
    {Stored(0.03), "1 - 0.4 * {Na} / 0.03", [](Real Na) { return 1.0 - 0.4 * Na / 0.03; }},
    {Stored(0.06), "0.6 - 0.12 * ({Na} - 0.03) / 0.03",
     [](Real Na) { return 0.6 - 0.12 * (Na - 0.03) / 0.03; }},
    {Stored(0.1), "0.48 - 0.07 * ({Na} - 0.06) / 0.04",
     [](Real Na) { return 0.48 - 0.07 * (Na - 0.06) / 0.04; }},
    {kNoUpperLimit, "0.42 - 0.06 * ({Na} - 0.1) / 0.2",
     [](Real Na) { return 0.42 - 0.06 * (Na - 0.1) / 0.2; }},
};

void PowerRatioFromAeration(Real48& r, Real Na, CalculationTrace* trace) {
  if (Na < 0) {
    TraceRemark(trace, "GassedPowerRatio", "negative aeration number: the ratio is kept", true);
    return;
  }
  const std::size_t i = IntervalIndex(kPowerRatio, Na);
  r = kPowerRatio[i].F(Na);
  const bool negative = r < 0;
  if (trace == nullptr) return;
  trace->Add({.Quantity = "GassedPowerRatio",
              .Formula = kPowerRatio[i].Formula,
              .Inputs = {{"Na", Na}},
              .Value = r,
              .Branch = i == 0 ? "power ratio: {Na} = 0"
                               : IntervalBranch("power ratio: ", "Na", kPowerRatio, i),
              .Outside = negative,
              .Note = negative ? "aeration number above 1.5: the line gives a negative ratio" : ""});
}

// m = a(v) + b(r) x 2.4863143774 x v^0.71749258003, with a(v) a sixth-degree polynomial in the
// gas velocity and b(r) a cubic in D/T; a negative m becomes 0.001.
Real FloodingMinimumPower(Real ratio, Real v, CalculationTrace* trace) {
  Real v2 = v * v, v3 = v2 * v, v4 = v3 * v, v5 = v4 * v, v6 = v5 * v;
  Real a = -0.080708656029 + 44.115990657 * v - 91.008291257 * v2 + 42.331529656 * v3 +
           38.155205553 * v4 - 18.09740625 * v5 + 1.594760567 * v6;
  Real r = ratio;
  Real b = 42.9000296 - 286.70022138 * r + 617.000607 * r * r - 460.0 * r * r * r;
  Real m = a + b * 2.4863143774 * Power(v, 0.71749258003);
  const bool floored = m < 0;
  if (m < 0) m = 0.001;
  if (trace == nullptr) return m;
  const bool outsideTable =
      !(r >= Stored(kFloodingTableRatios[0]) && r <= Stored(kFloodingTableRatios[5]));
  trace->Add({.Quantity = "MinimumPowerPerVolume",
              .Formula = "{a(v)} + {b(D/T)} * 2.4863143774 * {v}^0.71749258003",
              .Inputs = {{"v", v}, {"D/T", r}, {"a(v)", a}, {"b(D/T)", b}},
              .Value = Real48(m),
              .Unit = "HP/1000 gal",
              .Branch = outsideTable ? "flooding limit: {D/T} outside the table's 0.25-0.50"
                                     : "flooding limit: 0.25 <= {D/T} <= 0.50",
              .Outside = outsideTable,
              .Note = outsideTable ? "D/T outside the flooding table's 0.25-0.50: extrapolated"
                      : floored    ? "the sum is below 0: taken as 0.001"
                                   : "a(v) a polynomial of the sixth degree in v, b a cubic in "
                                     "D/T"});
  if (floored && outsideTable)
    trace->Remark("MinimumPowerPerVolume", "the sum is below 0: taken as 0.001");
  return m;
}

// 4.25 x (PV / 1000)^0.47 x v^0.53, limited to 0.4.
Real AgitatedHoldupOf(Real PV, Real v, CalculationTrace* trace) {
  Real h = 4.25 * Power(PV / 1000.0, 0.47) * Power(v, 0.53);
  const bool capped = h > 0.4;
  if (h > 0.4) h = 0.4;
  Trace(trace, {.Quantity = "AgitatedHoldup",
                .Formula = "min(4.25 * ({PV}/1000)^0.47 * {v}^0.53, 0.4)",
                .Inputs = {{"PV", PV}, {"v", v}},
                .Value = Real48(h),
                .Note = capped ? "above 0.4: held at 0.4" : ""});
  return h;
}

// Pumping number: Re <= 2000: q = c g + 0.113177 ln Re - 0.0703; Re <= 10000:
// q = 0.05053 ln Re + 0.4005 + c g; above: q = 0.4 (ln 0.25 - ln(D/T)) + 0.88; with
// c = 0.09148 - 0.05208 ln Re and g = ln((D/T) / 0.25). Nq = q (W/D) / 0.2 (B/4)^0.7.
// Power number: Re <= 10: 50 / Re sqrt((W/D) / 0.125); Re <= 100: 56.56854 sqrt(W/D) / sqrt(Re);
// Re <= 600: 4.81135859 ((W/D) / 0.125)^0.8 Re^-0.1910142; above: 1.29 ((W/D) / 0.2)^0.65.
// Np = that x (B/4)^0.53. Breakpoints belong to the lower interval.
void AxialTurbineNumbers(Real Re, Real D, Real T, Real WD, Real B, Real48& Np, Real48& Nq,
                         CalculationTrace* trace) {
  Real lnRe = std::log(Re);
  Real c = 0.09148 - 0.05208 * lnRe;
  Real g = std::log((D / T) / 0.25);
  Real q;
  const char* qFormula;
  const char* qBranch;
  if (Re <= 2000.0) {
    q = c * g + 0.113177 * lnRe - 0.0703;
    qFormula =
        "c * ln(({D}/{T})/0.25) + 0.113177 * ln({Re}) - 0.0703, c = 0.09148 - 0.05208 "
        "ln(Re)";
    qBranch = "axial Nq: {Re} <= 2000";
  } else if (Re <= 10000.0) {
    q = 0.05053 * lnRe + 0.4005 + c * g;
    qFormula =
        "0.05053 * ln({Re}) + 0.4005 + c * ln(({D}/{T})/0.25), c = 0.09148 - 0.05208 "
        "ln(Re)";
    qBranch = "axial Nq: 2000 < {Re} <= 10000";
  } else {
    q = 0.4 * (std::log(0.25) - std::log(D / T)) + 0.88;
    qFormula = "0.4 * (ln(0.25) - ln({D}/{T})) + 0.88";
    qBranch = "axial Nq: {Re} > 10000";
  }
  Nq = q * WD / 0.2 * Power(B / 4.0, 0.7);

  Real n;
  const char* nFormula;
  const char* nBranch;
  if (Re <= 10.0) {
    n = 50.0 / Re * std::sqrt(WD / 0.125);
    nFormula = "50 / {Re} * sqrt({w} / 0.125)";
    nBranch = "axial Np: {Re} <= 10";
  } else if (Re <= 100.0) {
    n = 56.56854 * std::sqrt(WD) / std::sqrt(Re);
    nFormula = "56.56854 * sqrt({w}) / sqrt({Re})";
    nBranch = "axial Np: 10 < {Re} <= 100";
  } else if (Re <= 600.0) {
    n = 4.81135859 * Power(WD / 0.125, 0.8) * Power(Re, -0.1910142);
    nFormula = "4.81135859 * ({w} / 0.125)^0.8 * {Re}^-0.1910142";
    nBranch = "axial Np: 100 < {Re} <= 600";
  } else {
    n = 1.29 * Power(WD / 0.2, 0.65);
    nFormula = "1.29 * ({w} / 0.2)^0.65";
    nBranch = "axial Np: {Re} > 600";
  }
  Np = n * Power(B / 4.0, 0.53);
  if (trace == nullptr) return;
  trace->Add({.Quantity = "UpperPumpingNumber",
              .Formula = std::string(qFormula) + ", times {w}/0.2 * ({B}/4)^0.7",
              .Inputs = {{"Re", Re}, {"D", D}, {"T", T}, {"w", WD}, {"B", B}},
              .Value = Nq,
              .Branch = qBranch});
  trace->Add({.Quantity = "UpperPowerNumber",
              .Formula = std::string(nFormula) + ", times ({B}/4)^0.53",
              .Inputs = {{"Re", Re}, {"w", WD}, {"B", B}},
              .Value = Np,
              .Branch = nBranch});
}

// Np: Re <= 10: 45 / Re; Re <= 200: 13 / sqrt(Re); Re <= 1000: (p/1.5)^1.5 (5.515 / sqrt(Re) +
// 0.5); above: 0.5 (p/1.5)^1.5. Nq = 0.55 p.
void PropellerNumbers(Real Re, Real p, Real48& Np, Real48& Nq, CalculationTrace* trace) {
  const char* formula;
  const char* branch;
  if (Re <= 10.0) {
    Np = 45.0 / Re;
    formula = "45 / {Re}";
    branch = "propeller Np: {Re} <= 10";
  } else if (Re <= 200.0) {
    Np = 13.0 / std::sqrt(Re);
    formula = "13 / sqrt({Re})";
    branch = "propeller Np: 10 < {Re} <= 200";
  } else if (Re <= 1000.0) {
    Np = Power(p / 1.5, 1.5) * (5.515 / std::sqrt(Re) + 0.5);
    formula = "({p}/1.5)^1.5 * (5.515 / sqrt({Re}) + 0.5)";
    branch = "propeller Np: 200 < {Re} <= 1000";
  } else {
    Np = 0.5 * Power(p / 1.5, 1.5);
    formula = "0.5 * ({p}/1.5)^1.5";
    branch = "propeller Np: {Re} > 1000";
  }
  Nq = 0.55 * p;
  Trace(trace, {.Quantity = "UpperPowerNumber",
                .Formula = formula,
                .Inputs = {{"Re", Re}, {"p", p}},
                .Value = Np,
                .Branch = branch});
  Trace(trace, {.Quantity = "UpperPumpingNumber",
                .Formula = "0.55 * {p}",
                .Inputs = {{"p", p}},
                .Value = Nq});
}
