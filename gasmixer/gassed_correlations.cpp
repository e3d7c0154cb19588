#include "gasmixer/gassed_correlations.h"

#include <cmath>
#include <string>

#include "numcore/calculation_trace.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"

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
  trace->Add(
      {.Quantity = "GassedPowerRatio",
       .Formula = kPowerRatio[i].Formula,
       .Inputs = {{"Na", Na}},
       .Value = r,
       .Branch =
           i == 0 ? "power ratio: {Na} = 0" : IntervalBranch("power ratio: ", "Na", kPowerRatio, i),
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

// The pumping number q and the power number n for four blades by the interval of Re, from the
// gas mixer's tables in design/impeller_formulas.h (breakpoints belong to the lower interval);
// Nq = q (W/D) / 0.2 (B/4)^0.7 and Np = n (B/4)^0.53, each recorded as one expression.
void AxialTurbineNumbers(Real Re, Real D, Real T, Real WD, Real B, Real48& Np, Real48& Nq,
                         CalculationTrace* trace) {
  const PiecewiseValue q = AxialTurbinePumpingBase(kGasConstants, Re, D / T);
  Nq = AxialTurbinePumpingNumber(q.Value, WD, B);
  const PiecewiseValue n = AxialTurbinePowerNumber(kGasConstants, Re, WD);
  Np = n.Value * BladeCountFactor(B, 4.0, 0.53);
  if (trace == nullptr) return;
  const auto& pumping = kGasConstants.AxialTurbinePumpingBase;
  const auto& power = kGasConstants.AxialTurbinePowerNumber;
  trace->Add(
      {.Quantity = "UpperPumpingNumber",
       .Formula = "(" + std::string(pumping[q.Interval].Formula) + ") * {w}/0.2 * ({B}/4)^0.7",
       .Inputs = {{"Re", Re}, {"D", D}, {"T", T}, {"w", WD}, {"B", B}},
       .Value = Nq,
       .Branch = IntervalBranch("axial Nq: ", "Re", pumping, q.Interval)});
  trace->Add({.Quantity = "UpperPowerNumber",
              .Formula = std::string(power[n.Interval].Formula) + " * ({B}/4)^0.53",
              .Inputs = {{"Re", Re}, {"w", WD}, {"B", B}},
              .Value = Np,
              .Branch = IntervalBranch("axial Np: ", "Re", power, n.Interval)});
}

// Np by the interval of Re from the gas mixer's table in design/impeller_formulas.h; Nq = 0.55 p.
void PropellerNumbers(Real Re, Real p, Real48& Np, Real48& Nq, CalculationTrace* trace) {
  const PiecewiseValue n = PropellerPowerNumber(kGasConstants, Re, p);
  Np = n.Value;
  Nq = PropellerPumpingNumber(kGasConstants, p);
  if (trace == nullptr) return;
  const auto& table = kGasConstants.PropellerPowerNumber;
  trace->Add({.Quantity = "UpperPowerNumber",
              .Formula = table[n.Interval].Formula,
              .Inputs = {{"Re", Re}, {"p", p}},
              .Value = Np,
              .Branch = IntervalBranch("propeller Np: ", "Re", table, n.Interval)});
  trace->Add({.Quantity = "UpperPumpingNumber",
              .Formula = "0.55 * {p}",
              .Inputs = {{"p", p}},
              .Value = Nq});
}
