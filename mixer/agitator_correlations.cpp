/*
 * Computes how a mixing impeller performs in a vessel: Reynolds number, power and pumping numbers,
 * power, flow, bulk velocity, blend time and shear rate, written back into AgitatorData.
 * RecomputeAgitator picks one routine by the impeller type character. Each routine finds the
 * Reynolds number first, because the later correlations read it from the structure. Types '1' to
 * '5' then get flow from a pumping number and blend time from that flow, while '6' and '7' derive
 * both from a revolution count. ShaftTorque and HydraulicBendingMoment read the finished power, so
 * they belong after a recompute. The optional trace records formulas and branches and may be null;
 * the numbers do not depend on it.
 */
#include "mixer/agitator_correlations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/constants.h"
#include "design/impeller_formulas.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"
#include "vessel/vessel_data.h"

namespace {

// Z = L + HeadDepth, in: the liquid depth above the vessel bottom.
Real LiquidDepth(const FluidData& fluid, const VesselData& vessel) {
  // The level is measured from the tangent line, so the head depth is added to bring it to the
  // datum of the impeller elevations. PositionFactors subtracts those elevations from this depth,
  // and both must start at the vessel bottom.
  return LiquidLevelAboveTangent(fluid.LiquidVolume, vessel.HeadVolume, vessel.CrossSectionArea) +
         vessel.HeadDepth;
}

// limiting a value to at most k: a value greater than or equal to k becomes k
Real AtMost(Real value, Real k) { return value >= k ? k : value; }

Real ElevationOf(const AgitatorData& agitator, int i) {  // E[i], i = 1..10
  // Impellers count from 1 at the bottom while the array counts from 0, so i = 0 would read before
  // its start. PositionFactors stays in range by looping from 1 to ImpellerLoopCount.
  return agitator.ImpellerElevation[i - 1];
}

// The blade-count factor of a power or pumping number, (B/B0)^e.
Real BladeFactor(CorrelationTrace* trace, std::string_view quantity, Real B, Real B0, Real e,
                 Real number) {
  // Only the factor is returned and the caller multiplies it in; number serves the trace alone,
  // which shows the finished product. For B = 6, B0 = 4 and e = 0.53 the factor is 1.5^0.53, about
  // 1.24.
  Real factor = BladeCountFactor(B, B0, e);
  Trace(trace, {.Quantity = quantity,
                .Formula = "{N0} * ({B}/{B0})^{e}",
                .Inputs = {{"N0", number}, {"B", B}, {"B0", B0}, {"e", e}},
                .Value = Real48(number * factor)});
  return factor;
}

// A power number from interval i of its table, recorded with the interval's formula and branch.
template <std::size_t N>
Real PowerNumberOf(CorrelationTrace* trace, Real Np, const Interval<Real, Real> (&table)[N], int i,
                   std::string_view prefix, std::initializer_list<TraceInput> inputs) {
  // Np is already computed here, and the table only supplies the formula text and branch. The
  // index must therefore be the interval that produced Np, or the trace would explain a different
  // formula.
  if (trace != nullptr)
    trace->Add({.Quantity = "PowerNumber",
                .Formula = table[i].Formula,
                .Inputs = inputs,
                .Value = Real48(Np),
                .Branch = IntervalBranch(prefix, "Re", table, i)});
  return Np;
}

// A power number of Re alone from the interval of its table that holds Re, recorded with the
// interval's formula and branch.
template <std::size_t N>
Real PiecewisePowerNumber(CorrelationTrace* trace, const Interval<Real> (&table)[N],
                          std::string_view prefix, Real Re, std::string_view note = {}) {
  // The same index picks the function that is evaluated and the text that is recorded, so the two
  // cannot drift apart. The last row of a table has no upper limit, which gives large Reynolds
  // numbers a row too.
  const std::size_t i = IntervalIndex(table, Re);
  const Real Np = table[i].F(Re);
  if (trace != nullptr)
    trace->Add({.Quantity = "PowerNumber",
                .Formula = table[i].Formula,
                .Inputs = {{"Re", Re}},
                .Value = Real48(Np),
                .Branch = IntervalBranch(prefix, "Re", table, i),
                .Note = note});
  return Np;
}

// Type '1', axial turbine with 45 degree blades.
void AxialTurbine(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
                  CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  Real T = vessel.VesselDiameter;
  // No shear rate is computed for this type. Zero replaces a value that an earlier computation
  // with another type may have left in the structure.
  a.ShearRate = 0;
  a.DiameterRatio = D / T;
  ImpellerReynolds(a, fluid, trace);
  // The pumping number has to be set before FlowAndVelocity, which reads it from the structure,
  // and it needs the Reynolds number from the step above.
  a.PumpingNumber =
      PitchedBladePumpingNumber(a.ReynoldsNumber, D / T, a.BladeRatio, a.BladeCount, trace);
  FlowAndVelocity(a, vessel, trace);
  a.PowerNumber = AxialTurbinePowerNumber(a.ReynoldsNumber, a.BladeRatio, trace);
  // The table value holds for four blades, and this step corrects it to the actual count. Both
  // reads of PowerNumber on the right still see the four-blade value because the assignment
  // happens last.
  a.PowerNumber =
      a.PowerNumber * BladeFactor(trace, "PowerNumber", a.BladeCount, 4.0L, 0.53, a.PowerNumber);
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower = ImpellerPowerHp(a.ImpellerCount, a.PowerNumber, a.ImpellerSpeed, D,
                                    fluid.MixtureDensity, trace);
  // Comes last because it divides by the BulkVelocity that FlowAndVelocity has set and takes its
  // mixing factor from ReynoldsNumber.
  BlendTimeFromFlow(a, fluid, vessel, trace);
}

// Type '2', propeller or hydrofoil with three blades.
void Propeller(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
               CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  a.ShearRate = 0;
  ImpellerReynolds(a, fluid, trace);
  a.DiameterRatio = D / vessel.VesselDiameter;
  // For this type BladeRatio is passed as p, whereas the turbines use the same field as w. A
  // change to the meaning or range of the field therefore touches both families.
  a.PowerNumber = PropellerPowerNumber(a.ReynoldsNumber, a.BladeRatio, trace);
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower = ImpellerPowerHp(a.ImpellerCount, a.PowerNumber, a.ImpellerSpeed, D,
                                    fluid.MixtureDensity, trace);
  // Power does not depend on the pumping number, so setting it this late is harmless, but it must
  // precede FlowAndVelocity.
  a.PumpingNumber = PropellerPumpingNumber(kMixerConstants, a.BladeRatio);
  Trace(trace, {.Quantity = "PumpingNumber",
                .Formula = "0.56 * {p}",
                .Inputs = {{"p", a.BladeRatio}},
                .Value = a.PumpingNumber});
  FlowAndVelocity(a, vessel, trace);
  BlendTimeFromFlow(a, fluid, vessel, trace);
}

// Types '3' flat blade and '4' disk blade turbine.
void Turbine(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
             CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  Real T = vessel.VesselDiameter;
  Real w = a.BladeRatio;
  Real B = a.BladeCount;
  a.DiameterRatio = D / T;
  ImpellerReynolds(a, fluid, trace);
  // The reference is six blades, where the count term is 1. With B = 6, w = 0.2 and D/T = 1/3 this
  // gives 6 x 0.2 x 0.719, about 0.86.
  a.PumpingNumber = 6.0 * Power(B / 6.0, 0.7) * w * Power(D / T, 0.3);
  Trace(trace, {.Quantity = "PumpingNumber",
                .Formula = "6 * ({B}/6)^0.7 * {w} * ({D}/{T})^0.3",
                .Inputs = {{"B", B}, {"w", w}, {"D", D}, {"T", T}},
                .Value = a.PumpingNumber});
  FlowAndVelocity(a, vessel, trace);
  // By the recorded formula, N = 60, D/T = 1/3 and w = 0.2 give 1 x 9.7 x 0.719 / 0.2, about 34.9
  // 1/s. The blade ratio is a divisor, so it must not be zero.
  a.ShearRate = TurbineShearRateOf(a.ImpellerSpeed, D, T, w);
  Trace(trace, {.Quantity = "ShearRate",
                .Formula = "({N}/60) * 9.7 * ({D}/{T})^0.3 / {w}",
                .Inputs = {{"N", a.ImpellerSpeed}, {"D", D}, {"T", T}, {"w", w}},
                .Value = a.ShearRate,
                .Unit = "1/s"});
  a.PowerNumber = TurbinePowerNumber(a.ImpellerType, a.ReynoldsNumber, w, trace);
  // The turbine tables are for six blades, hence the base 6 and exponent 0.8 here against 4 and
  // 0.53 for the axial turbine.
  a.PowerNumber = a.PowerNumber * BladeFactor(trace, "PowerNumber", B, 6.0, 0.8, a.PowerNumber);
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower = ImpellerPowerHp(a.ImpellerCount, a.PowerNumber, a.ImpellerSpeed, D,
                                    fluid.MixtureDensity, trace);
  BlendTimeFromFlow(a, fluid, vessel, trace);
}

// Type '5', retreat blade with three blades; the shear rate is not computed.
void RetreatBlade(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
                  CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  a.DiameterRatio = D / vessel.VesselDiameter;
  ImpellerReynolds(a, fluid, trace);
  a.PowerNumber = RetreatBladePowerNumber(a.ReynoldsNumber, trace);
  // This value depends on neither the Reynolds number nor the geometry. It has to be in place
  // before FlowAndVelocity below turns it into a flow.
  a.PumpingNumber = 0.29;
  TraceRemark(trace, "PumpingNumber", "0.29, the retreat blade's fixed pumping number");
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower = ImpellerPowerHp(a.ImpellerCount, a.PowerNumber, a.ImpellerSpeed, D,
                                    fluid.MixtureDensity, trace);
  FlowAndVelocity(a, vessel, trace);
  BlendTimeFromFlow(a, fluid, vessel, trace);
}

// Flow, velocity and blend time of the close-clearance impellers from theta0, the time of the
// characteristic number of revolutions, s: the vessel volume V_v = ShellVolume + 2 HeadVolume /
// 7.48 ft3 is turned over three times in theta0, Q = 3 V_v / theta0 x 60 ft3/min, v = Q/A,
// BlendTime = theta0 x 5/3.
void CloseClearanceFlow(AgitatorData& a, const VesselData& vessel, Real theta0,
                        CorrelationTrace* trace) {
  // The shell volume is already in cubic feet, and only the two heads are converted from gallons.
  // With a shell of 100 ft3 and heads of 74.8 gal each, Vv is 120 ft3; theta0 = 60 s then gives Q
  // = 360 ft3/min and a blend time of 100 s.
  Real Vv = vessel.ShellVolume + 2.0 * vessel.HeadVolume / kGallonsPerCubicFoot;
  a.PumpingCapacity = 3.0 * Vv / theta0 * 60.0;
  a.BulkVelocity = a.PumpingCapacity / vessel.CrossSectionArea;
  a.BlendTime = theta0 * 5.0 / 3.0;
  if (trace == nullptr) return;
  Trace(trace,
        {.Quantity = "PumpingCapacity",
         .Formula = "3 * ({Vs} + 2 * {Vh}/7.48) / {theta0} * 60",
         .Inputs = {{"Vs", vessel.ShellVolume}, {"Vh", vessel.HeadVolume}, {"theta0", theta0}},
         .Value = a.PumpingCapacity,
         .Unit = "ft3/min"});
  Trace(trace, {.Quantity = "BulkVelocity",
                .Formula = "{Q} / {A}",
                .Inputs = {{"Q", a.PumpingCapacity}, {"A", vessel.CrossSectionArea}},
                .Value = a.BulkVelocity,
                .Unit = "ft/min"});
  Trace(trace, {.Quantity = "BlendTime",
                .Formula = "{theta0} * 5 / 3",
                .Inputs = {{"theta0", theta0}},
                .Value = a.BlendTime,
                .Unit = "s"});
}

// Shear rate between a close-clearance impeller and the wall: N pi D / ((T - D) x 60), 1/s.
Real WallGapShearRate(Real N, Real D, Real T, CorrelationTrace* trace) {
  // The gap T - D is a divisor, so D has to be smaller than T; Ribbon makes sure of that before it
  // calls. For N = 60, D = 57 and T = 60 the formula gives pi x 57 / 3, about 59.7 1/s.
  Real rate = WallGapShearRateOf(kMixerConstants, N, D, T);
  Trace(trace, {.Quantity = "ShearRate",
                .Formula = "{N} * pi * {D} / (({T} - {D}) * 60)",
                .Inputs = {{"N", N}, {"D", D}, {"T", T}},
                .Value = Real48(rate),
                .Unit = "1/s"});
  return rate;
}

// Type '6', anchor: one impeller; DiameterRatio and Nq are not set.
void Anchor(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
            CorrelationTrace* trace) {
  // This overwrites the count in the caller's structure, so later readers such as
  // HydraulicBendingMoment also work with a single impeller.
  a.ImpellerCount = 1.0;
  TraceRemark(trace, "ImpellerCount", "1: the anchor is a single impeller");
  ImpellerReynolds(a, fluid, trace);
  a.PowerNumber = AnchorPowerNumber(a.ReynoldsNumber, trace);
  // Kept only for the trace, since the next line overwrites the field with the value scaled by the
  // height ratio.
  Real Np1 = a.PowerNumber;
  a.PowerNumber = a.PowerNumber * a.AnchorHeightRatio;
  Trace(trace, {.Quantity = "PowerNumber",
                .Formula = "{Np1} * {HD}",
                .Inputs = {{"Np1", Np1}, {"HD", a.AnchorHeightRatio}},
                .Value = a.PowerNumber});
  Real N = a.ImpellerSpeed;
  Real D = a.ImpellerDiameter;
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower = ImpellerPowerHp(1.0, a.PowerNumber, N, D, fluid.MixtureDensity, trace);
  // At N = 100 rpm the shaft makes 1.667 revolutions per second, so theta0 is 1000 / 1.667 = 600
  // s. CloseClearanceFlow derives flow, velocity and blend time from it.
  Real theta0 = 10000.0 * 0.1 / (N / 60.0);  // one thousand revolutions
  Trace(trace, {.Quantity = "theta0",
                .Formula = "10000 * 0.1 / ({N}/60)",
                .Inputs = {{"N", N}},
                .Value = theta0,
                .Unit = "s",
                .Note = "the time of one thousand revolutions"});
  CloseClearanceFlow(a, vessel, theta0, trace);
  a.ShearRate = WallGapShearRate(N, D, vessel.VesselDiameter, trace);
}

// Type '7', double helical ribbon: D is held below the vessel diameter; Np takes the Reynolds
// number of the diameter as entered.
void Ribbon(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
            CorrelationTrace* trace) {
  Real T = vessel.VesselDiameter;
  a.ShearRate = 0;
  // Must stay above the diameter limit below, because the power number is meant to use the
  // Reynolds number of the entered diameter.
  ImpellerReynolds(a, fluid, trace);
  // RibbonPowerNumber divides by sqrt((T - D)/D) and the shear rate by T - D. At D = T both
  // divisors are zero, and above it the root has a negative argument.
  if (a.ImpellerDiameter >= T) {
    Real entered = a.ImpellerDiameter;
    // The limited diameter is written back to the structure, so the power number, power and shear
    // rate below all use it. With T = 100 in, an entry of 100 in or more becomes 95 in.
    a.ImpellerDiameter = 0.95 * T;
    Trace(trace, {.Quantity = "ImpellerDiameter",
                  .Formula = "0.95 * {T}",
                  .Inputs = {{"T", T}, {"D", entered}},
                  .Value = a.ImpellerDiameter,
                  .Unit = "in",
                  .Branch = "type 7: {D} >= {T}, D = 0.95 T"});
  }
  Real D = a.ImpellerDiameter;
  Real N = a.ImpellerSpeed;
  a.PowerNumber = RibbonPowerNumber(a.ReynoldsNumber, a.RibbonPitchRatio, T, D, trace);
  PositionFactors(a, fluid, vessel, trace);
  a.AgitatorPower =
      ImpellerPowerHp(a.ImpellerCount, a.PowerNumber, N, D, fluid.MixtureDensity, trace);
  // This is the time of 50 x RibbonPitchRatio revolutions. A ratio of 1 at N = 60 rpm, one
  // revolution per second, gives 50 s.
  Real theta0 = 0.1 * a.RibbonPitchRatio * 500.0 / (N / 60.0);
  Trace(trace, {.Quantity = "theta0",
                .Formula = "0.1 * {Sd} * 500 / ({N}/60)",
                .Inputs = {{"Sd", a.RibbonPitchRatio}, {"N", N}},
                .Value = theta0,
                .Unit = "s"});
  CloseClearanceFlow(a, vessel, theta0, trace);
  a.ShearRate = WallGapShearRate(N, D, T, trace);
}

}  // namespace

int ImpellerLoopCount(Real n) {
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::lround(std::clamp<Real>(n, 0, kImpellerSlots)));
}

// Rounds like ImpellerLoopCount but keeps negative values, limited to the signed 16-bit range:
// -2.5 gives -3, 40000 gives 32767, and NaN or infinity gives 0. The result is not limited to the
// impeller slots, so it must not serve as an index bound.
int WholeCount(Real n) {
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::lround(std::clamp<Real>(n, -32768, 32767)));
}

// Results go into the agitator structure, which also supplies the inputs, and some inputs change:
// the anchor sets ImpellerCount to 1 and the ribbon may lower ImpellerDiameter. An unlisted type
// returns with the fields as they were, so earlier results remain.
void RecomputeAgitator(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                       CorrelationTrace* trace) {
  switch (agitator.ImpellerType) {
    case '1':
      AxialTurbine(agitator, fluid, vessel, trace);
      break;
    case '2':
      Propeller(agitator, fluid, vessel, trace);
      break;
    // Both types share one routine; TurbinePowerNumber looks at the type again to choose between
    // their power-number tables.
    case '3':
    case '4':
      Turbine(agitator, fluid, vessel, trace);
      break;
    case '5':
      RetreatBlade(agitator, fluid, vessel, trace);
      break;
    case '6':
      Anchor(agitator, fluid, vessel, trace);
      break;
    case '7':
      Ribbon(agitator, fluid, vessel, trace);
      break;
    default:  // '0': no type chosen, nothing to compute
      break;
  }
}

// Stores the result in the structure, where the power, pumping and mixing-factor steps pick it up,
// so it has to run before them and again after a change of speed, diameter or fluid. By the
// recorded formula, rho = 63.3, N = 100, D = 10 and mu = 1 give 10.7 x 100 x 100 = 107000.
void ImpellerReynolds(AgitatorData& agitator, const FluidData& fluid, CorrelationTrace* trace) {
  Real D = agitator.ImpellerDiameter;
  agitator.ReynoldsNumber =
      ReynoldsOf(agitator.ImpellerSpeed, D, fluid.MixtureDensity, fluid.MixtureViscosity);
  Trace(trace, {.Quantity = "ReynoldsNumber",
                .Formula = "{rho}/63.3 * 10.7 * {N} * {D}^2 / {mu}",
                .Inputs = {{"rho", fluid.MixtureDensity},
                           {"N", agitator.ImpellerSpeed},
                           {"D", D},
                           {"mu", fluid.MixtureViscosity}},
                .Value = agitator.ReynoldsNumber});
}

// The axial turbine's and the propeller's power numbers by the interval of Re, from the mixer's
// tables in design/impeller_formulas.h. The propeller has no blade-count term: it has three.
Real AxialTurbinePowerNumber(Real Re, Real w, CorrelationTrace* trace) {
  // The leading kMixerConstants argument selects another overload, so this is not a recursive
  // call. It returns the value together with the interval it came from, which the trace needs to
  // name the branch.
  const PiecewiseValue Np = AxialTurbinePowerNumber(kMixerConstants, Re, w);
  return PowerNumberOf(trace, Np.Value, kMixerConstants.AxialTurbinePowerNumber, Np.Interval,
                       "type 1 Np: ", {{"Re", Re}, {"w", w}});
}

Real PropellerPowerNumber(Real Re, Real p, CorrelationTrace* trace) {
  const PiecewiseValue Np = PropellerPowerNumber(kMixerConstants, Re, p);
  return PowerNumberOf(trace, Np.Value, kMixerConstants.PropellerPowerNumber, Np.Interval,
                       "type 2 Np: ", {{"Re", Re}, {"p", p}});
}

// The six-bladed turbines' power numbers by the interval of Re, of Re and x = w/0.2: the flat
// blade ('3') and the disk blade ('4') turbine share the intervals up to Re 2000.
using TurbineInterval = Interval<Real, Real>;
// The text and the function of a row state the same rule twice: results come from the function,
// the trace shows the text, so change them together. The function receives x = w/0.2, already
// divided, while the text spells out the division.
constexpr TurbineInterval kTurbineBelow10 = {
    10, "71 * sqrt({w}/0.2) / {Re}", [](Real Re, Real x) { return 71.0 * std::sqrt(x) / Re; }};
constexpr TurbineInterval kTurbineBelow100 = {
    100, "11.4 * ({w}/0.2)^0.8 * {Re}^-0.239645",
    [](Real Re, Real x) { return 11.4 * Power(x, 0.8) * Power(Re, -0.239645); }};
// The result no longer depends on Re here, so that parameter is unnamed. Neighbouring rows do not
// meet exactly: at Re = 400 and x = 1 this row gives 3.5 and the next about 3.57, so a small step
// at a limit is normal.
constexpr TurbineInterval kTurbineBelow400 = {400, "3.5 * {w}/0.2",
                                              [](Real, Real x) { return 3.5 * x; }};
constexpr TurbineInterval kTurbineBelow2000 = {
    2000, "2.2179 * {Re}^0.079519885 * {w}/0.2",
    [](Real Re, Real x) { return 2.2179 * Power(Re, 0.079519885) * x; }};
// The last two rows compute the same value and differ only in the branch the trace reports. They
// also keep this table as long as the disk table, which TurbinePowerNumber relies on.
constexpr TurbineInterval kFlatBladeTurbinePowerNumber[] = {
    kTurbineBelow10,
    kTurbineBelow100,
    kTurbineBelow400,
    kTurbineBelow2000,
    {5000, "4 * {w}/0.2", [](Real, Real x) { return 4.0 * x; }},
    {kNoUpperLimit, "4 * {w}/0.2", [](Real, Real x) { return 4.0 * x; }},
};
// Must have the same number of rows as the flat-blade table. Above Re 2000 the two part: at w =
// 0.2 and Re = 10000 this one gives 5, the flat blade 4.
constexpr TurbineInterval kDiskTurbinePowerNumber[] = {
    kTurbineBelow10,
    kTurbineBelow100,
    kTurbineBelow400,
    kTurbineBelow2000,
    {5000, "1.3661202 * {w}/0.2 * {Re}^0.1464155",
     [](Real Re, Real x) { return 1.3661202 * x * Power(Re, 0.1464155); }},
    {kNoUpperLimit, "5 * {w}/0.2", [](Real, Real x) { return 5.0 * x; }},
};

Real TurbinePowerNumber(char type, Real Re, Real w, CorrelationTrace* trace) {
  // Both arrays have six rows and so the same type, which lets the conditional yield a reference
  // to an array. With different lengths it would yield a pointer, and the size that the interval
  // helpers work from would be lost.
  const auto& table = type == '4' ? kDiskTurbinePowerNumber : kFlatBladeTurbinePowerNumber;
  const std::size_t i = IntervalIndex(table, Re);
  // The ratio is scaled to the reference width 0.2 here, once for all rows. With w = 0.25, x is
  // 1.25, and a disk turbine at Re = 10000 gets 6.25. The value is for six blades; Turbine applies
  // the blade count afterwards.
  const Real Np = table[i].F(Re, w / 0.2);
  if (trace != nullptr)
    trace->Add({.Quantity = "PowerNumber",
                .Formula = table[i].Formula,
                .Inputs = {{"Re", Re}, {"w", w}},
                .Value = Real48(Np),
                .Branch = IntervalBranch("type 3/4 Np: ", "Re", table, i)});
  return Np;
}

// The retreat blade's power number by the interval of Re.
constexpr Interval<Real> kRetreatBladePowerNumber[] = {
    {10, "50/{Re}", [](Real Re) { return 50.0 / Re; }},
    {100, "21.832446 * {Re}^-0.66690987",
     [](Real Re) { return 21.832446 * Power(Re, -0.66690987); }},
    {400, "2.818063 * {Re}^-0.20327403", [](Real Re) { return 2.818063 * Power(Re, -0.20327403); }},
    {10000, "1.0399062 * {Re}^-0.0559205",
     [](Real Re) { return 1.0399062 * Power(Re, -0.0559205); }},
    {kNoUpperLimit, "0.55", [](Real) { return Real(0.55); }},
};

// Gives the final power number for this type, with no blade-count or width term to follow. At Re =
// 5 it is 50/5 = 10, and in the open last interval it is constant at 0.55.
Real RetreatBladePowerNumber(Real Re, CorrelationTrace* trace) {
  return PiecewisePowerNumber(trace, kRetreatBladePowerNumber, "type 5 Np: ", Re);
}

// The anchor's power number at height ratio 1 (the caller multiplies by H/D).
constexpr Interval<Real> kAnchorPowerNumber[] = {
    {10, "280/{Re}", [](Real Re) { return 280.0 / Re; }},
    {400, "204 * {Re}^-0.79668", [](Real Re) { return 204.0 * Power(Re, -0.79668); }},
    {30000, "16.376 * {Re}^-0.35978", [](Real Re) { return 16.376 * Power(Re, -0.35978); }},
    {kNoUpperLimit, "0.4", [](Real) { return Real(0.4); }},
};

// At Re = 5 this returns 280/5 = 56; for a height ratio of 0.5 Anchor then halves it to 28.
Real AnchorPowerNumber(Real Re, CorrelationTrace* trace) {
  return PiecewisePowerNumber(trace, kAnchorPowerNumber, "type 6 Np: ", Re,
                              "for H/D = 1; times the anchor's H/D below");
}

Real RibbonPowerNumber(Real Re, Real pitchRatio, Real T, Real D, CorrelationTrace* trace) {
  // Needs Re and the pitch ratio above zero and D below T; Ribbon limits D before calling. With Re
  // = 10, a pitch ratio of 1, T = 100 and D = 95, the gap term is sqrt(5/95), about 0.229, and Np
  // is about 34.
  Real Np = 78.0 / (Re * std::sqrt(pitchRatio) * std::sqrt((T - D) / D));
  Trace(trace, {.Quantity = "PowerNumber",
                .Formula = "78 / ({Re} * sqrt({Sd}) * sqrt(({T} - {D})/{D}))",
                .Inputs = {{"Re", Re}, {"Sd", pitchRatio}, {"T", T}, {"D", D}},
                .Value = Real48(Np)});
  return Np;
}

// The pumping number before the blade terms by the interval of Re (the mixer's table in
// design/impeller_formulas.h), then Nq x w/0.2 x (B/4)^0.7.
Real PitchedBladePumpingNumber(Real Re, Real r, Real w, int B, CorrelationTrace* trace) {
  // This must be the table that AxialTurbinePumpingBase searches, because the interval it returns
  // is used below as an index for the recorded formula.
  const auto& table = kMixerConstants.AxialTurbinePumpingBase;
  const PiecewiseValue piece = AxialTurbinePumpingBase(kMixerConstants, Re, r);
  Real base = piece.Value;
  // At w = 0.2 and four blades both correction terms are 1 and the base passes through unchanged.
  // A base of 0.8 with six blades becomes 0.8 x 1.5^0.7, about 1.06.
  Real Nq = AxialTurbinePumpingNumber(base, w, B);
  if (trace != nullptr) {
    Trace(trace, {.Quantity = "PumpingNumber",
                  .Formula = table[piece.Interval].Formula,
                  .Inputs = {{"Re", Re}, {"r", r}},
                  .Value = base,
                  .Branch = IntervalBranch("type 1 Nq: ", "Re", table, piece.Interval),
                  .Note = "r = D/T, before the blade width and count terms"});
    Trace(trace, {.Quantity = "PumpingNumber",
                  .Formula = "{Nq0} * {w}/0.2 * ({B}/4)^0.7",
                  .Inputs = {{"Nq0", base}, {"w", w}, {"B", Real(B)}},
                  .Value = Real48(Nq)});
  }
  return Nq;
}

// Type '1': the lowest impeller at r = E[1]/D, F[1] = 1 / (0.7748595356 + 0.2275321672 r)
// below r = 1, otherwise 1; the upper impellers 1.
// Types '3', '4': F[i] = f1 + f2 - 1 with the submergence term
//   s = (Z - E[i])/D at most 2, f2 = s / (0.2843007073 + 0.8445029187 s) at most 1,
// and f1 the clearance term of the lowest impeller,
//   c = E[1]/D, f1 = c / (0.139166138 + 0.9603762609 c) at most 1,
// or the spacing term of an upper one, g = (E[i] - E[i-1])/D, f1 = 0.6775653892 g^0.2689663587
// at most 1. PositionFactor = (F[1] + ... + F[n]) / n, BottomPositionFactor = F[1].
void PositionFactors(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                     CorrelationTrace* trace) {
  // Both factors are set before the type test, so types without a correction leave with 1 and not
  // with values from an earlier type.
  agitator.PositionFactor = 1.0;
  agitator.BottomPositionFactor = 1.0;
  char type = agitator.ImpellerType;
  if (type != '1' && type != '3' && type != '4') {
    TraceRemark(trace, "PositionFactor", "1: no position correction for this impeller type");
    return;
  }
  Real D = agitator.ImpellerDiameter;
  Real n = agitator.ImpellerCount;
  // The bounded whole count drives the loop and keeps the elevation reads inside the array.
  int k = ImpellerLoopCount(n);
  Real Z = LiquidDepth(fluid, vessel);
  Real sum = 0;
  Real bottom = 1.0;
  for (int i = 1; i <= k; ++i) {
    Real F;
    if (type == '1') {
      F = 1.0;
      Real r = ElevationOf(agitator, 1) / D;
      // A low impeller gets a factor above 1: r = 0.5 gives 1 / 0.8886, about 1.125. At r = 1 the
      // formula would give about 0.998, so it nearly meets the constant 1 used from there on. With
      // a second impeller at 1 the mean is about 1.063.
      if (i == 1 && r < 1.0) F = 1.0 / (0.7748595356 + 0.2275321672 * r);
      if (i == 1)
        Trace(trace, {.Quantity = "BottomPositionFactor",
                      .Formula = r < 1.0 ? "1 / (0.7748595356 + 0.2275321672 * {E1}/{D})" : "1",
                      .Inputs = {{"E1", ElevationOf(agitator, 1)}, {"D", D}, {"E1/D", r}},
                      .Value = F,
                      .Branch = r < 1.0 ? "type 1 clearance: {E1/D} < 1"
                                        : "type 1 clearance: {E1/D} >= 1"});
    } else {
      // At s = 1 the term f2 is 1 / 1.1288, about 0.886. At s = 2 the fraction is already about
      // 1.014 and is capped, so deeper submergence brings no further gain.
      Real s = AtMost((Z - ElevationOf(agitator, i)) / D, 2.0);
      Real f2 = AtMost(s / (0.2843007073 + 0.8445029187 * s), 1.0);
      Real f1;
      if (i == 1) {
        Real c = ElevationOf(agitator, 1) / D;
        // For c = 0.5 this is 0.5 / 0.6194, about 0.807. The fraction grows slowly with clearance
        // and reaches the cap only at about 3.5 diameters.
        f1 = AtMost(c / (0.139166138 + 0.9603762609 * c), 1.0);
      } else {
        // Elevations must not fall as i rises, because g is raised to a fractional power. A
        // spacing of one diameter gives f1 of about 0.678.
        Real g = (ElevationOf(agitator, i) - ElevationOf(agitator, i - 1)) / D;
        f1 = AtMost(0.6775653892 * Power(g, 0.2689663587), 1.0);
      }
      // The shortfalls of the two terms from 1 add up: f1 = 0.807 and f2 = 0.886 give 0.693, while
      // two full terms give 1.
      F = f1 + f2 - 1.0;
      if (trace != nullptr) {
        std::string index = std::to_string(i);
        Real E = ElevationOf(agitator, i);
        if (i == 1) {
          Trace(trace, {.Quantity = "clearance term f1[1]",
                        .Formula = "min({E}/{D} / (0.139166138 + 0.9603762609 * {E}/{D}), 1)",
                        .Inputs = {{"E", E}, {"D", D}},
                        .Value = f1});
        } else {
          Trace(trace, {.Quantity = "spacing term f1[" + index + "]",
                        .Formula = "min(0.6775653892 * (({E} - {Eb})/{D})^0.2689663587, 1)",
                        .Inputs = {{"E", E}, {"Eb", ElevationOf(agitator, i - 1)}, {"D", D}},
                        .Value = f1});
        }
        Trace(trace, {.Quantity = "submergence term f2[" + index + "]",
                      .Formula = "min({s} / (0.2843007073 + 0.8445029187 * {s}), 1)",
                      .Inputs = {{"s", s}, {"Z", Z}, {"E", E}, {"D", D}},
                      .Value = f2,
                      .Note = "s = (Z - E)/D, at most 2"});
        Trace(trace, {.Quantity = i == 1 ? std::string("BottomPositionFactor")
                                         : "position factor F[" + index + "]",
                      .Formula = "{f1} + {f2} - 1",
                      .Inputs = {{"f1", f1}, {"f2", f2}},
                      .Value = F});
      }
    }
    // The lowest impeller's factor is also kept on its own. If the loop does not run, bottom stays
    // 1.
    if (i == 1) bottom = F;
    sum += F;
  }
  agitator.PositionFactor = sum / n;
  agitator.BottomPositionFactor = bottom;
  Trace(trace, {.Quantity = "PositionFactor",
                .Formula = "{sum} / {n}",
                .Inputs = {{"n", n}, {"sum", sum}},
                .Value = agitator.PositionFactor,
                .Note = "the mean of F[1..n]; it does not enter the power"});
}

// Count, diameter and speed are arguments, which lets Anchor pass a literal count of 1. By the
// recorded formula, Np = 1, D = 50, n = 1, rho = 63.3 and N = 100 give 3.125e14 / 1.523e13, about
// 20.5 HP. Power grows with N^3 and D^5, so doubling the speed takes eight times as much.
Real ImpellerPowerHp(Real n, Real Np, Real N, Real D, Real rho, CorrelationTrace* trace) {
  Real P = ImpellersPowerOf(Np, D, n, rho, N);
  Trace(trace, {.Quantity = "AgitatorPower",
                .Formula = "{Np} * {D}^5 * ({n} * {rho}/63.3 * {N}^3) / 1.523e13",
                .Inputs = {{"Np", Np}, {"D", D}, {"n", n}, {"rho", rho}, {"N", N}},
                .Value = Real48(P),
                .Unit = "HP"});
  return P;
}

// Reads PumpingNumber, so the caller must have set it. The diameter is converted to feet before
// cubing: D = 24, N = 100 and Nq = 0.5 give 8 x 100 x 0.5 = 400 ft3/min. The impeller count does
// not enter; BlendTimeFromFlow brings it in.
void FlowAndVelocity(AgitatorData& agitator, const VesselData& vessel, CorrelationTrace* trace) {
  Real D = agitator.ImpellerDiameter;
  agitator.PumpingCapacity =
      PumpingCapacityByPowerOf(agitator.PumpingNumber, D, agitator.ImpellerSpeed);
  Trace(trace, {.Quantity = "PumpingCapacity",
                .Formula = "({D}/12)^3 * {N} * {Nq}",
                .Inputs = {{"D", D}, {"N", agitator.ImpellerSpeed}, {"Nq", agitator.PumpingNumber}},
                .Value = agitator.PumpingCapacity,
                .Unit = "ft3/min"});
  const char type = agitator.ImpellerType;
  // A type that is neither axial nor radial keeps its previous BulkVelocity and records no
  // velocity.
  if (!IsAxialFlow(type) && !IsRadialFlow(type)) return;
  // The velocity is handed in as the first argument to be filled, and the trace below reads it.
  // For 400 ft3/min through 20 ft2, an axial impeller gets 20 ft/min and a radial one 10.
  BulkVelocityOf(agitator.BulkVelocity, type, agitator.PumpingCapacity, vessel.CrossSectionArea);
  const bool axial = IsAxialFlow(type);
  Trace(trace, {.Quantity = "BulkVelocity",
                .Formula = axial ? "{Q} / {A}" : "{Q} / (2 * {A})",
                .Inputs = {{"Q", agitator.PumpingCapacity}, {"A", vessel.CrossSectionArea}},
                .Value = agitator.BulkVelocity,
                .Unit = "ft/min",
                .Branch = axial ? "axial impeller: v = Q/A" : "radial impeller: v = Q/(2A)"});
}

// The mixing factor by the interval of Re, raised to 6 when it is below (the formulas say so).
constexpr Interval<Real> kMixingFactor[] = {
    {300, "max(40000/{Re}, 6)", [](Real Re) { return 40000.0 / Re; }},
    {1000, "max(25000/{Re}, 6)", [](Real Re) { return 25000.0 / Re; }},
    {10000, "max(732.93/sqrt({Re}), 6)", [](Real Re) { return 732.93 / std::sqrt(Re); }},
    {100000, "max(54.95/{Re}^0.2, 6)", [](Real Re) { return 54.95 / Power(Re, 0.2); }},
    {kNoUpperLimit, "6", [](Real) { return Real(6.0); }},
};

Real MixingFactor(Real Re, CorrelationTrace* trace) {
  const std::size_t i = IntervalIndex(kMixingFactor, Re);
  Real f = kMixingFactor[i].F(Re);
  // Taken before f is overwritten, since afterwards the trace could no longer tell a raised value
  // from a true 6.
  bool raised = f < 6.0;
  if (f < 6.0) f = 6.0;
  if (trace != nullptr)
    trace->Add({.Quantity = "mixing factor f",
                .Formula = kMixingFactor[i].Formula,
                .Inputs = {{"Re", Re}},
                .Value = f,
                .Branch = IntervalBranch("mixing factor: ", "Re", kMixingFactor, i),
                .Note = raised ? "below 6: raised to 6" : ""});
  return f;
}

// Computes two times and keeps the longer, so both the mixing criterion and the turnover criterion
// are met. It needs ReynoldsNumber and BulkVelocity from the earlier steps, and divides by speed,
// count, velocity and area.
void BlendTimeFromFlow(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                       CorrelationTrace* trace) {
  Real a;
  switch (agitator.ImpellerType) {
    case '1':
      a = 2.3;
      break;
    case '2':
      a = 2.05;
      break;
    case '3':
    case '4':
    case '5':
      a = 2.5;
      break;
    default:  // no exponent for this type: its blend time stays as it is
      TraceRemark(trace, "BlendTime", "kept: this impeller type has no blend-time exponent");
      return;
  }
  Real f = MixingFactor(agitator.ReynoldsNumber, trace);
  Real N = agitator.ImpellerSpeed;
  Real n = agitator.ImpellerCount;
  Real A = vessel.CrossSectionArea;
  Real DT = agitator.ImpellerDiameter / vessel.VesselDiameter;
  // For a type '3' impeller with f = 10, N = 100, D/T = 0.5 and n = 1, the power term is 0.5^2.5 =
  // 0.177 and theta1 is about 34 s.
  Real theta1 = 60.0 * f / (N * Power(DT, a) * n);
  // The factor 5 is the number of turnovers and 60 turns minutes into seconds. A batch of 7480 gal
  // is 1000 ft3; with n = 1, v = 20 ft/min and A = 50 ft2 it takes 300 s, which would win over a
  // theta1 of 34 s.
  Real theta2 =
      5.0 * 60.0 * (fluid.LiquidVolume / kGallonsPerCubicFoot) / (n * agitator.BulkVelocity * A);
  agitator.BlendTime = theta2 > theta1 ? theta2 : theta1;
  if (trace == nullptr) return;
  Trace(trace, {.Quantity = "theta1",
                .Formula = "60 * {f} / ({N} * ({DT})^{a} * {n})",
                .Inputs = {{"f", f}, {"N", N}, {"DT", DT}, {"a", a}, {"n", n}},
                .Value = theta1,
                .Unit = "s",
                .Note = "the mixing time from the mixing factor"});
  Trace(trace,
        {.Quantity = "theta2",
         .Formula = "5 * 60 * ({V}/7.48) / ({n} * {v} * {A})",
         .Inputs = {{"V", fluid.LiquidVolume}, {"n", n}, {"v", agitator.BulkVelocity}, {"A", A}},
         .Value = theta2,
         .Unit = "s",
         .Note = "five turnovers of the batch"});
  Trace(trace, {.Quantity = "BlendTime",
                .Formula = theta2 > theta1 ? "{theta2}" : "{theta1}",
                .Inputs = {{"theta1", theta1}, {"theta2", theta2}},
                .Value = agitator.BlendTime,
                .Unit = "s",
                .Branch = theta2 > theta1 ? "blend time: theta2 > theta1, five turnovers"
                                          : "blend time: theta1 >= theta2, mixing factor"});
}

// Uses the stored power of all impellers together, so it is the torque of the whole shaft and is
// current only after a recompute. By the recorded formula, 10 HP at 100 rpm gives 6302.5 in lbf.
Real ShaftTorque(const AgitatorData& agitator, CorrelationTrace* trace) {
  Real torque = TorqueInLbfOf(agitator.AgitatorPower, agitator.ImpellerSpeed);
  Trace(trace, {.Quantity = "shaft torque",
                .Formula = "{P} * 63025 / {N}",
                .Inputs = {{"P", agitator.AgitatorPower}, {"N", agitator.ImpellerSpeed}},
                .Value = torque,
                .Unit = "in lbf"});
  return torque;
}

Real HydraulicBendingMoment(const AgitatorData& agitator, CorrelationTrace* trace) {
  Real n = agitator.ImpellerCount;
  // Dividing by n shares the total power equally, so F is the load of one impeller. With P = 10, n
  // = 2, D = 50 and N = 100 it is 190000 / 10000 = 19 lbf.
  Real F =
      agitator.AgitatorPower * 19000.0 / (n * agitator.ImpellerDiameter * agitator.ImpellerSpeed);
  Real moment = 0;
  // The same F acts at each impeller's own overhang. Overhangs of 100 and 60 in with F = 19 lbf
  // give 19 x 160 = 3040 in lbf. The bounded count keeps the reads within the impeller slots.
  for (int i = 1; i <= ImpellerLoopCount(n); ++i) moment += F * agitator.ImpellerOverhang[i - 1];
  if (trace == nullptr) return moment;
  Trace(trace, {.Quantity = "hydraulic load F",
                .Formula = "{P} * 19000 / ({n} * {D} * {N})",
                .Inputs = {{"P", agitator.AgitatorPower},
                           {"n", n},
                           {"D", agitator.ImpellerDiameter},
                           {"N", agitator.ImpellerSpeed}},
                .Value = F,
                .Unit = "lbf",
                .Note = "the hydraulic load of one impeller"});
  // The loop does not keep the sum of the overhangs, so it is recovered as moment / F for display;
  // the returned moment is unaffected.
  Trace(trace, {.Quantity = "BendingMoment",
                .Formula = "{F} * {sumO}",
                .Inputs = {{"F", F}, {"sumO", moment / F}},
                .Value = moment,
                .Unit = "in lbf",
                .Note = "sumO = O[1] + ... + O[n], the overhangs of the impellers, in"});
  return moment;
}
