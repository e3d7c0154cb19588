/*
 * Sizes the agitator shaft twice from one set of loads: once hanging free from the top and once
 * held by a steady bearing at the bottom. ComputeShaft turns torque and bending moment into two
 * strength diameters, FirstStockSize picks the smallest stock size above both, and each of two
 * searches climbs from there until the operating speed is at most 70 % of the critical speed.
 * Sizes travel as indices from 1 into the stock tables, with kNoStockSize when none fits. The
 * weight calculation writes default blade data into the AgitatorData it is given. The trace may be
 * null and only records the calculation.
 */
#include "mixer/shaft.h"

#include <cmath>

#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "numcore/calculation_trace.h"
#include "numcore/power.h"

namespace {

// Must stay in ascending order, since both searches take the first size that fits as the smallest.
// The hub weights below run parallel to it: index 7 is 4.5 in with a hub of 75 lb.
constexpr Real kStockShaftSizes[kStockSizeCount] = {1.5, 2,   2.5, 3, 3.5, 4, 4.5,
                                                    5,   5.5, 6,   7, 8,   9};  // in
constexpr Real kHubWeights[kStockSizeCount] = {10,  20,  25,  40,  50,  60, 75,
                                               100, 125, 150, 200, 250, 300};  // lb
constexpr Real kSteelFactor = 0.22226768;   // pi x 0.283 / 4, lb/in3 of steel times pi/4
constexpr Real kStrengthExponent = 0.3333;  // taken as a stored real, not a third

// Impellers are numbered from 1, as in the formulas, and the arrays from 0.
Real OverhangOf(const AgitatorData& agitator, int j) { return agitator.ImpellerOverhang[j - 1]; }
Real ElevationOf(const AgitatorData& agitator, int j) { return agitator.ImpellerElevation[j - 1]; }

// A tenth of the overall height: 9 in for a vessel 90 in high.
Real BearingSpan(const AgitatorData& agitator) { return 0.1 * agitator.VesselOverallHeight; }

// The operating speed passes 70 % of the critical speed; exactly 70 % is still allowed.
// A critical speed with no value (a weight or a power with none) is no safe size either.
bool TooCloseToCritical(Real N, Real criticalSpeed) {
  // The negation matters: a comparison with NaN is false, so a critical speed without a value
  // counts as too close, whereas N > limit would accept the size. At a critical speed of 100 rpm
  // the limit is 70 rpm.
  return !(N <= Real48(Stored(0.7) * criticalSpeed).Get());
}

// From size first up, the first whose critical speed the operating speed keeps within 70 %
// of; the index never passes the thirteenth size. The trace gets every size tried.
int SizeBelowCritical(AgitatorData& agitator, int first,
                      Real (*criticalSpeed)(AgitatorData&, int, CalculationTrace*),
                      std::string_view shaft, CalculationTrace* trace) {
  if (first == kNoStockSize) {
    TraceRemark(trace, shaft, "no stock size is strong enough: none of the 13 sizes up to 9 in",
                true);
    return kNoStockSize;
  }
  for (int i = first; i <= kStockSizeCount; ++i) {
    // Tried without the trace, so that the weights of rejected sizes do not fill it; ComputeShaft
    // traces the critical speed of the chosen size afterwards.
    Real critical = criticalSpeed(agitator, i, nullptr);
    bool tooClose = TooCloseToCritical(agitator.ImpellerSpeed, critical);
    Trace(trace,
          {.Quantity = shaft,
           .Formula = "{d}",
           .Inputs = {{"d", StockShaftSize(i)}, {"N", agitator.ImpellerSpeed}, {"Nc", critical}},
           .Value = StockShaftSize(i),
           .Unit = "in",
           .Branch = tooClose ? "critical speed: {N} > 0.7 x {Nc} rpm, the next size"
                              : "critical speed: {N} <= 0.7 x {Nc} rpm, this size"});
    if (!tooClose) return i;
  }
  // Reached only when the largest size was too close as well.
  TraceRemark(trace, shaft,
              "the operating speed passes 70 % of the critical speed of every size up to 9 in",
              true);
  return kNoStockSize;
}

}  // namespace

// The index must lie in 1 to kStockSizeCount; it is not checked, so callers have to sort out
// kNoStockSize first. The same holds for HubWeight.
Real StockShaftSize(int i) { return kStockShaftSizes[i - 1]; }
Real HubWeight(int i) { return kHubWeights[i - 1]; }

// Solves the shear stress of a round shaft for its diameter; 18849.556 is pi x 6000. T = 3000 and
// M = 4000 combine to 5000, and (16 x 5000 / 18849.556)^0.3333 gives 1.619 in.
Real ShearDiameter(Real T, Real M, CalculationTrace* trace) {
  Real d = Power(16.0 * std::sqrt(T * T + M * M) / 18849.55592153876, Stored(kStrengthExponent));
  Trace(trace, {.Quantity = "shear diameter",
                .Formula = "(16 * sqrt({T}^2 + {M}^2) / (pi * 6000))^0.3333",
                .Inputs = {{"T", T}, {"M", M}},
                .Value = Real48(d),
                .Unit = "in",
                .Note = "combined torque and bending at 6000 psi shear"});
  return d;
}

// The bending moment counts once more outside the root, and 31415.927 is pi x 10000. With T = 3000
// and M = 4000, (16 x 9000 / 31415.927)^0.3333 gives 1.661 in, here more than the shear diameter.
Real TensionDiameter(Real T, Real M, CalculationTrace* trace) {
  Real d =
      Power(16.0 * (M + std::sqrt(T * T + M * M)) / 31415.926535897932, Stored(kStrengthExponent));
  Trace(trace, {.Quantity = "tension diameter",
                .Formula = "(16 * ({M} + sqrt({T}^2 + {M}^2)) / (pi * 10000))^0.3333",
                .Inputs = {{"T", T}, {"M", M}},
                .Value = Real48(d),
                .Unit = "in",
                .Note = "at 10000 psi tension"});
  return d;
}

// A stock size equal to a strength diameter is not enough: 2.0 in leads to 2.5 in, and 9 in to
// kNoStockSize. Diameters of 1.619 and 1.661 in give index 2, the 2 in shaft. A diameter that is
// NaN fails every comparison and also ends in kNoStockSize.
int FirstStockSize(Real shearDiameter, Real tensionDiameter) {
  for (int i = 1; i <= kStockSizeCount; ++i) {
    Real d = StockShaftSize(i);
    if (d > shearDiameter && d > tensionDiameter) return i;
  }
  return kNoStockSize;
}

Real ImpellerWeight(AgitatorData& agitator, int i, CalculationTrace* trace) {
  // The defaults are stored in the caller's data, not just used here, which is why the functions
  // above this one in the call chain take the agitator by non-const reference. A zero left in
  // either place would make the blades weigh nothing.
  if (agitator.BladeCount == 0) agitator.BladeCount = 4;
  if (agitator.BladeRatio == 0) agitator.BladeRatio = 0.2;
  Real D = agitator.ImpellerDiameter;
  // The power is shared equally among the impellers, and the result is scaled from 4 blades and a
  // ratio of 0.2. With D = 20 in, 0.3 HP, one impeller and 100 rpm, sqrt(0.35 x 8000 x 0.3 / 100)
  // = 2.90 lb, on top of the hub.
  Real blades = std::sqrt(0.35 * D * D * D *
                          (agitator.AgitatorPower / ImpellerLoopCount(agitator.ImpellerCount)) /
                          agitator.ImpellerSpeed) *
                agitator.BladeCount / 4.0 * agitator.BladeRatio / 0.2;
  Trace(trace, {.Quantity = "impeller weight",
                .Formula = "{Wh} + sqrt(0.35 * {D}^3 * ({P}/{n}) / {N}) * {B}/4 * {w}/0.2",
                .Inputs = {{"Wh", HubWeight(i)},
                           {"D", D},
                           {"P", agitator.AgitatorPower},
                           {"n", Real(ImpellerLoopCount(agitator.ImpellerCount))},
                           {"N", agitator.ImpellerSpeed},
                           {"B", Real(agitator.BladeCount)},
                           {"w", agitator.BladeRatio}},
                .Value = Real48(HubWeight(i) + blades),
                .Unit = "lb",
                .Note = "the hub of the stock size and the blades"});
  return HubWeight(i) + blades;
}

Real TopSupportedEquivalentWeight(AgitatorData& agitator, int i, CalculationTrace* trace) {
  Real d = StockShaftSize(i);
  Real L1 = OverhangOf(agitator, 1);
  Real W = ImpellerWeight(agitator, i, trace);
  // Impeller 1 counts in full, because the other overhangs are measured against its own; the loop
  // therefore starts at 2. With overhangs of 60 and 30 in the second adds 0.5^3 = 0.125 W. L1 is a
  // divisor and must not be zero.
  Real We = W;
  for (int j = 2; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j)
    We += W * Power(OverhangOf(agitator, j) / L1, 3);
  // The sum is formed again for the trace alone; the result returned does not depend on it.
  if (trace != nullptr) {
    Real S = 0;
    for (int j = 2; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j)
      S += Power(OverhangOf(agitator, j) / L1, 3);
    Trace(trace, {.Quantity = "TopSupportedEquivalentWeight",
                  .Formula = "{W} * (1 + {S}) + 0.22226768 * ({d}/2)^2 * {L1}",
                  .Inputs = {{"W", W}, {"S", S}, {"L1", L1}, {"d", d}},
                  .Value = Real48(We + kSteelFactor * (d / 2) * (d / 2) * L1),
                  .Unit = "lb",
                  .Note = "S = the sum over j = 2..n of (O[j]/L1)^3"});
  }
  // Halving d makes the added term a quarter of the weight of the shaft over the length L1.
  return We + kSteelFactor * (d / 2) * (d / 2) * L1;
}

Real TopSupportedCriticalSpeed(AgitatorData& agitator, int i, CalculationTrace* trace) {
  Real d = StockShaftSize(i);
  Real L1 = OverhangOf(agitator, 1);
  // Rounded to a stored real before it enters the root, so the speed is computed from the same
  // value the trace shows.
  Real We = Real48(TopSupportedEquivalentWeight(agitator, i, trace));
  // With d = 1.5 in, L1 = 72 in, We = 25 lb and a bearing span of 9 in this is 873000 / (72 x 5 x
  // 9) = 269.4 rpm, which allows operation up to about 188.6 rpm.
  Real48 Nc = 388000.0 * d * d / (L1 * std::sqrt(We) * std::sqrt(L1 + BearingSpan(agitator)));
  Trace(trace, {.Quantity = "TopSupportedCriticalSpeed",
                .Formula = "388000 * {d}^2 / ({L1} * sqrt({We}) * sqrt({L1} + {Sb}))",
                .Inputs = {{"d", d}, {"L1", L1}, {"We", We}, {"Sb", BearingSpan(agitator)}},
                .Value = Nc,
                .Unit = "rpm"});
  return Nc;
}

int TopSupportedSize(AgitatorData& agitator, int first, CalculationTrace* trace) {
  return SizeBelowCritical(agitator, first, TopSupportedCriticalSpeed, "TopSupportedDiameter",
                           trace);
}

Real SteadyBearingEquivalentWeight(AgitatorData& agitator, int i, CalculationTrace* trace) {
  Real W = ImpellerWeight(agitator, i, trace);
  Real Hv = agitator.VesselOverallHeight;
  Real We = 0;
  for (int j = 1; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j) {
    // The elevation as a share of the overall height. The term vanishes at r = 0 and r = 1, so an
    // impeller at either end of the shaft adds nothing; at r = 0.5 it adds 8.895 x 0.25 x 0.25 x
    // 3.5 = 1.946 W. No impeller serves as the reference here, so the loop starts at 1.
    Real r = ElevationOf(agitator, j) / Hv;
    We += 8.895 * W * r * r * Power(1.0 - r, 2) * (r + 3.0);
  }
  if (trace != nullptr) {
    Real S = 0;
    for (int j = 1; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j) {
      Real r = ElevationOf(agitator, j) / Hv;
      S += r * r * Power(1.0 - r, 2) * (r + 3.0);
    }
    Trace(trace, {.Quantity = "SteadyBearingEquivalentWeight",
                  .Formula = "8.895 * {W} * {S}",
                  .Inputs = {{"W", W}, {"S", S}},
                  .Value = Real48(We),
                  .Unit = "lb",
                  .Note = "S = the sum over j = 1..n of r^2 * (1 - r)^2 * (r + 3), r = E[j]/Hv"});
  }
  return We;
}

Real SteadyBearingCriticalSpeed(AgitatorData& agitator, int i, CalculationTrace* trace) {
  Real d = StockShaftSize(i);
  Real Hv = agitator.VesselOverallHeight;
  Real We = Real48(SteadyBearingEquivalentWeight(agitator, i, trace));
  // The shaft is taken over the full height Hv, and half its weight joins the impellers below. For
  // d = 2 in and Hv = 90 in, Ws = 0.22226768 x 4 x 90 = 80.0 lb.
  Real Ws = kSteelFactor * d * d * Hv;
  Real48 Nc = 1580000.0 * d * d / (Hv * std::sqrt(Hv) * std::sqrt(std::sqrt(We + 0.5 * Ws)));
  Trace(trace, {.Quantity = "SteadyBearingCriticalSpeed",
                .Formula = "1580000 * {d}^2 / ({Hv} * sqrt({Hv}) * ({We} + 0.5 * {Ws})^(1/4))",
                .Inputs = {{"d", d}, {"Hv", Hv}, {"We", We}, {"Ws", Ws}},
                .Value = Nc,
                .Unit = "rpm",
                .Note = "Ws = 0.22226768 * d^2 * Hv, the shaft's own weight"});
  return Nc;
}

int SteadyBearingSize(AgitatorData& agitator, int first, CalculationTrace* trace) {
  return SizeBelowCritical(agitator, first, SteadyBearingCriticalSpeed, "SteadyBearingDiameter",
                           trace);
}

ShaftDesign ComputeShaft(AgitatorData& agitator, CalculationTrace* trace) {
  ShaftDesign shaft;
  // The remarks have to come before the weights, which replace the zeros and so remove the
  // evidence.
  if (agitator.BladeCount == 0)
    TraceRemark(trace, "BladeCount", "0 in the agitator data: the weights take 4 and store it");
  if (agitator.BladeRatio == 0)
    TraceRemark(trace, "BladeRatio", "0 in the agitator data: the weights take 0.2 and store it");
  shaft.Torque = ShaftTorque(agitator, trace);
  shaft.BendingMoment = HydraulicBendingMoment(agitator, trace);
  shaft.ShearDiameter = ShearDiameter(shaft.Torque, shaft.BendingMoment, trace);
  shaft.TensionDiameter = TensionDiameter(shaft.Torque, shaft.BendingMoment, trace);
  int first = FirstStockSize(shaft.ShearDiameter, shaft.TensionDiameter);
  if (first != kNoStockSize)
    Trace(trace, {.Quantity = "first stock size",
                  .Formula = "{d}",
                  .Inputs = {{"d", StockShaftSize(first)}},
                  .Value = StockShaftSize(first),
                  .Unit = "in",
                  .Note = "the first stock size strictly above both strength diameters"});
  // Both searches start from the same strength size but may end at different ones. If no size is
  // strong enough, each adds its own remark to the trace and returns kNoStockSize.
  shaft.TopIndex = TopSupportedSize(agitator, first, trace);
  shaft.SteadyIndex = SteadyBearingSize(agitator, first, trace);
  // Marks results that have no size behind them. Each line below tests its index first, because
  // the size and weight tables must not be read with kNoStockSize.
  const Real48 none = Real48::Invalid();
  int it = shaft.TopIndex;
  int is = shaft.SteadyIndex;
  shaft.TopDiameter = it == kNoStockSize ? none : Real48(StockShaftSize(it));
  shaft.SteadyDiameter = is == kNoStockSize ? none : Real48(StockShaftSize(is));
  shaft.TopImpellerWeight = it == kNoStockSize ? none : Real48(ImpellerWeight(agitator, it));
  shaft.SteadyImpellerWeight = is == kNoStockSize ? none : Real48(ImpellerWeight(agitator, is));
  shaft.TopEquivalentWeight =
      it == kNoStockSize ? none : Real48(TopSupportedEquivalentWeight(agitator, it));
  shaft.SteadyEquivalentWeight =
      is == kNoStockSize ? none : Real48(SteadyBearingEquivalentWeight(agitator, is));
  // Only the critical speeds get the trace: they compute the weights again and pass it on, so
  // tracing the weights above as well would list them twice.
  shaft.TopCriticalSpeed =
      it == kNoStockSize ? none : Real48(TopSupportedCriticalSpeed(agitator, it, trace));
  shaft.SteadyCriticalSpeed =
      is == kNoStockSize ? none : Real48(SteadyBearingCriticalSpeed(agitator, is, trace));
  return shaft;
}
