/*
 * Works out the gas side of a stirred vessel: flows, partial pressures, velocities, gas power,
 * holdup, interfacial area and mass-transfer rates. ComputeGasDispersion runs the chain in
 * dependency order and keeps every result in the GasBlock, so later steps read fields that earlier
 * ones wrote. An input that yields no number does not stop the chain; the missing value passes
 * through to the results that depend on it, and GasInputProblem, called afterwards, names the
 * input to check. The two auxiliary steps replace a gas input only when their own result is valid.
 * The optional trace records formulas and branches and does not alter the numbers.
 */
#include "gasmixer/gas_dispersion.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "design/constants.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"

namespace {

// The formula texts given to the trace repeat 379, 14.73, 492 and 0.1337 as literals, so a change
// to one of these constants must be made there too.
constexpr Real kStdMolarVolume = 379.0;   // ft3 per lb-mol at standard conditions (60 F)
constexpr Real kAtmosphere = 14.73;       // psia
constexpr Real kStdTemperatureR = 492.0;  // R, of the actual-flow correction
// The rounded inverse of 7.48 gal/ft3 (1 / 7.48 = 0.13369). BottomPressureOf divides by
// kGallonsPerCubicFoot instead, so the two conversions agree only to about four digits.
constexpr Real kFt3PerGallon = 0.1337;

// Storing this NaN in a Real48 field leaves the field without a valid value, which is what
// IsValid() reports later.
Real NoValue() { return std::numeric_limits<Real>::quiet_NaN(); }

// GasHoldupOf writes this text as the note and PropertyFactorIsZero searches for it; sharing one
// constant keeps the two in step.
constexpr std::string_view kZeroPropertyFactor =
    "density x surface tension is 0: the factor is taken as 1";

// A result of the dispersion: the formula with its inputs.
void TraceResult(CalculationTrace* trace, std::string_view quantity, std::string_view unit,
                 std::string_view formula, std::initializer_list<TraceInput> inputs, Real48 value) {
  Trace(trace,
        {.Quantity = quantity, .Formula = formula, .Inputs = inputs, .Value = value, .Unit = unit});
}

// The logarithmic mean of an inlet and an outlet value, and how it was taken.
void TraceMean(CalculationTrace* trace, std::string_view quantity, std::string_view unit,
               Real48 inlet, Real48 outlet, Real48 mean) {
  // Leaves before the branch texts are chosen when nothing is being recorded.
  if (trace == nullptr) return;
  // Repeats the equality test of LogMean on the same stored values, so the trace names the branch
  // that was really taken.
  const bool equal = Real(inlet) == Real(outlet);
  const bool none = !mean.IsValid();
  Trace(trace,
        {.Quantity = quantity,
         .Formula = equal ? "{a}" : "({a} - {b}) / ln({a} / {b})",
         .Inputs = {{"a", inlet}, {"b", outlet}},
         .Value = mean,
         .Unit = unit,
         .Branch = equal ? "logarithmic mean: inlet = outlet, no logarithm" : "logarithmic mean",
         .Outside = none,
         .Note = none ? "inlet and outlet of opposite sign or zero: no logarithmic mean"
                      : std::string_view()});
}

}  // namespace

// Example: mass flows of 290 and 256.5 lb/h give 33.5 / ln(1.1306) = 272.907. The result lies
// between the two values and does not depend on their order.
Real LogMean(Real a, Real b) {
  // Equal values would give 0 / 0 below. This also makes the mean of two zeros 0 instead of no
  // value.
  if (a == b) return a;
  // Written as a negated test so that a NaN operand ends here too. Two negative values pass,
  // because their ratio is positive and the logarithm exists.
  if (!(a * b > 0)) return NoValue();
  return (a - b) / std::log(a / b);
}

// Reads the answer from the recorded entries, so it needs the trace that was handed to the holdup
// calculation. One matching entry is enough, even if a later calculation was added to the same
// trace.
bool PropertyFactorIsZero(const CalculationTrace& trace) {
  for (const TraceEntry& e : trace.Entries)
    if (e.Quantity == "GasHoldup" && e.Outside && e.Note == kZeroPropertyFactor) return true;
  return false;
}

// Method 1 takes the property correlation; every other value takes the air-water curve, which
// ignores rho and sigma.
Real GasHoldupOf(int method, Real v, Real rho, Real sigma, GasDispersionTrace* trace) {
  if (method == 1) {
    Real vm = v / 3.2808;  // m/s
    // Relative to water, so r is 1 at 63.3 lb/ft3 and 72 dyn/cm, and f then drops out of the
    // holdup.
    Real r = (rho / kWaterDensity) * (sigma / 72.0);
    // Power gives 1 for r = 0, so a missing density or surface tension yields the holdup of water
    // instead of the 0.5 that f = 0 would give. The trace entry is marked Outside to make this
    // visible.
    Real f = Power(r, 0.333333);
    // The first term shrinks as the velocity grows, so the holdup rises with v but stays below 1 /
    // 2.
    Real holdup = 1.0 / (f * 0.35 / vm + 2.0);
    Trace(trace, {.Quantity = "GasHoldup",
                  .Formula = "1 / (f * 0.35 / ({v}/3.2808) + 2), f = (({rho}/63.3) * ({sigma}/72))"
                             "^0.333333",
                  .Inputs = {{"v", v}, {"rho", rho}, {"sigma", sigma}},
                  .Value = Real48(holdup),
                  .Branch = "property",
                  .Outside = r == 0,
                  .Note = r == 0 ? kZeroPropertyFactor : std::string_view()});
    return holdup;
  }
  // The air-water curve: linear strictly below 0.01 ft/s, a cubic from there up.
  static const Interval<Real> kAirWater[] = {
      {Stored(0.01), "0.875 * {v}", [](Real v) { return 0.875 * v; }, true, "air-water linear"},
      {kNoUpperLimit,
       "0.014129835599 + 0.61313675424*{v} - 0.3846638406*{v}^2 + 0.079053796291*{v}^3",
       [](Real v) {
         // Example: v = 0.052749 ft/s gives 0.014130 + 0.032342 - 0.001070 + 0.000012 = 0.045413.
         return 0.014129835599 + 0.61313675424 * v - 0.3846638406 * v * v +
                0.079053796291 * v * v * v;
       },
       false, "air-water curve"}};
  // One index selects the function, the formula text and the branch name, so the trace cannot
  // describe a different piece from the one evaluated.
  const std::size_t i = IntervalIndex(kAirWater, v);
  const Real holdup = kAirWater[i].F(v);
  Trace(trace, {.Quantity = "GasHoldup",
                .Formula = kAirWater[i].Formula,
                .Inputs = {{"v", v}},
                .Value = Real48(holdup),
                .Branch = kAirWater[i].Name,
                .Note = i == 0 ? "the air-water curve below 0.01 ft/s"
                               : "the air-water curve from 0.01 ft/s up"});
  return holdup;
}

// Takes d in inches, D in cm2/s, rho in lb/ft3, mu in cP and v in ft/s, and returns 1/h. Since eps
// also divides inside Re, the result grows with the square root of eps, and with d it falls as
// d^-1.5: doubling the bubble diameter divides it by about 2.83. A holdup of 0 gives no value. The
// quantity argument only names the trace entry.
Real TransferCoefficient(Real d, Real D, Real rho, Real mu, Real eps, Real v,
                         CalculationTrace* trace, std::string_view quantity) {
  Real Dp = D * 3.8736;  // ft2/h
  Real dp = d / 12.0;    // ft
  Real vp = v * 3600.0;  // ft/h
  // The factor 2.42 turns cP into lb/(ft h), matching Dp in ft2/h so that the number is
  // dimensionless. Water with D = 0.000025 gives 2.42 / (63.3 x 0.00009684) = 394.8.
  Real Sc = mu * kPrandtlFactor / (rho * Dp);
  // Dividing by eps turns the velocity over the whole cross-section into that of the gas in its
  // own share of it. With 0.125 in bubbles in water, v = 0.052749 and eps = 0.045413 this is about
  // 1139.
  Real Re = dp * rho * vp / (mu * kPrandtlFactor * eps);
  // With the example values above: 0.13416 x 7.334 x 33.75 = 33.21 per hour.
  Real kla = 3.31 * Dp * eps / (dp * dp) * Power(Sc, 0.3333) * std::sqrt(Re);
  // Sc and Re are stored nowhere else, so the trace is the only place to read them. They go in
  // ahead of the coefficient because its formula refers to both. The inputs are shown in their
  // original units, hence the conversion factors in the texts.
  if (trace != nullptr) {
    trace->Add({.Quantity = "Schmidt number",
                .Formula = "{mu} * 2.42 / ({rho} * {D} * 3.8736)",
                .Inputs = {{"mu", mu}, {"rho", rho}, {"D", D}},
                .Value = Sc,
                .Note = "for the kLa below: the diffusivity in ft2/h"});
    trace->Add({.Quantity = "bubble Reynolds number",
                .Formula = "{d}/12 * {rho} * {v} * 3600 / ({mu} * 2.42 * {eps})",
                .Inputs = {{"d", d}, {"rho", rho}, {"v", v}, {"mu", mu}, {"eps", eps}},
                .Value = Re});
    trace->Add({.Quantity = quantity,
                .Formula = "3.31 * {D} * 3.8736 * {eps} / ({d}/12)^2 * {Sc}^0.3333 * sqrt({Re})",
                .Inputs = {{"eps", eps}, {"D", D}, {"d", d}, {"Sc", Sc}, {"Re", Re}},
                .Value = kla,
                .Unit = "1/h"});
  }
  return kla;
}

Real BubbleDiameterOf(Real sigma, Real rho, CalculationTrace* trace) {
  Real d = 0.125 * Power(sigma / 72.0, 0.6) * Power(kWaterDensity / rho, 0.2);
  Trace(trace, {.Quantity = "BubbleDiameter",
                .Formula = "0.125 * ({sigma}/72)^0.6 * (63.3/{rho})^0.2",
                .Inputs = {{"sigma", sigma}, {"rho", rho}},
                .Value = d,
                .Unit = "in"});
  return d;
}

// Adds the head of the ungassed liquid above the bottom head to the top pressure. The bottom
// head's volume is taken off first because only the straight part has the constant cross-section.
Real BottomPressureOf(Real topPressure, const LiquidBlock& liquid, const VesselBlock& vessel,
                      CalculationTrace* trace) {
  // Gallons to ft3, over the area in ft2, gives feet; the 12 makes it inches.
  Real h = (liquid.LiquidVolume - vessel.HeadVolume) / kGallonsPerCubicFoot * 12.0 /
           vessel.CrossSectionArea;
  // lb/ft3 times inches over 1728 in3/ft3 is lb/in2. Water 53.07 in deep adds 63.3 x 53.07 / 1728
  // = 1.944, taking 14.7 to 16.644 psia.
  Real p = topPressure + liquid.MixtureDensity * h / 1728.0;
  Trace(trace, {.Quantity = "BottomPressure",
                .Formula = "{pt} + {rho} * ({V} - {Vh}) / 7.48 * 12 / {A} / 1728",
                .Inputs = {{"pt", topPressure},
                           {"rho", liquid.MixtureDensity},
                           {"V", liquid.LiquidVolume},
                           {"Vh", vessel.HeadVolume},
                           {"A", vessel.CrossSectionArea}},
                .Value = Real48(p),
                .Unit = "psia"});
  return p;
}

// Returns cm2/s. A viscosity of 0 is not caught here: the division then gives no finite number,
// and ComputeDiffusivityStep rejects the stored result.
Real WilkeChangDiffusivity(Real temperatureF, Real associationFactor, Real solventMolWeight,
                           Real solventViscosity, Real soluteMolarVolume) {
  // Power() takes a molar volume of 0 or less as giving 1, which would pass for a value.
  if (!(soluteMolarVolume > 0)) return NoValue();
  // Adding 460 gives degrees Rankine, and dividing by 1.8 gives kelvin.
  Real TK = (temperatureF + 460.0) / 1.8;
  return 7.4e-8 * std::sqrt(associationFactor * solventMolWeight) * TK /
         (solventViscosity * Power(soluteMolarVolume, 0.6));
}

// Inversely proportional to the solubility: half the solubility doubles the constant. A solubility
// of 0 gives no valid result, which ComputeHenryStep turns away.
Real HenryConstantOf(Real solubility, Real temperatureF) {
  // Scales 359 ft3 at 492 R by absolute temperature. At 60 F it gives 520 x 359 / 492 = 379.4, in
  // line with kStdMolarVolume.
  Real V = (temperatureF + 460.0) * 359.0 / 492.0;  // ft3 per lb-mol of gas at 1 atm
  return V / solubility;
}

// The page's result field is overwritten even on failure, so it shows that nothing was computed,
// while GasDiffusivity keeps its former value until a valid one replaces it.
bool ComputeDiffusivityStep(GasAuxBlock& aux, GasBlock& gas) {
  aux.DiffusivityResult =
      WilkeChangDiffusivity(aux.DiffusionTemperature, aux.AssociationFactor, aux.SolventMolWeight,
                            aux.SolventViscosity, aux.SoluteMolarVolume);
  if (!aux.DiffusivityResult.IsValid()) return false;
  gas.GasDiffusivity = aux.DiffusivityResult;
  return true;
}

// Follows the same rule as the diffusivity step: HenryResult always changes, H only when the
// result is valid.
bool ComputeHenryStep(GasAuxBlock& aux, Real48& H) {
  aux.HenryResult = HenryConstantOf(aux.GasSolubility, aux.HenryTemperature);
  if (!aux.HenryResult.IsValid()) return false;
  H = aux.HenryResult;
  return true;
}

const char* FlowRegimeOf(Real48 meanGasVelocity) {
  // A velocity with no value has no regime either: the field shows stars like a number.
  if (!meanGasVelocity.IsValid()) return "*********";
  // The limit belongs to the quiescent side. Stored() gives 0.2 the precision of a stored
  // velocity, so a velocity of exactly 0.2 compares as equal. ComputeGasDispersion repeats this
  // test for the trace, and both must change together.
  if (meanGasVelocity <= Stored(0.2)) return "Quiescent";
  return "Turbulent";
}

// BottomPressure, GasTemperatureR, BubbleDiameter and HoldupMethod must be set before the call,
// along with the entered stream data; none of them is derived here. No failure is returned, so
// validity has to be read from the results.
void ComputeGasDispersion(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel,
                          GasDispersionTrace* trace) {
  const Real A = vessel.CrossSectionArea;
  const Real rho = liquid.MixtureDensity;
  const Real V = liquid.LiquidVolume;

  gas.InletMassFlow = gas.InletMolWeight * gas.InletMolarFlow;
  gas.OutletMassFlow = gas.OutletMolWeight * gas.OutletMolarFlow;
  gas.MeanMassFlow = LogMean(gas.InletMassFlow, gas.OutletMassFlow);
  TraceResult(trace, "InletMassFlow", "lb/h", "{M} * {n}",
              {{"M", gas.InletMolWeight}, {"n", gas.InletMolarFlow}}, gas.InletMassFlow);
  TraceResult(trace, "OutletMassFlow", "lb/h", "{M} * {n}",
              {{"M", gas.OutletMolWeight}, {"n", gas.OutletMolarFlow}}, gas.OutletMassFlow);
  TraceMean(trace, "MeanMassFlow", "lb/h", gas.InletMassFlow, gas.OutletMassFlow, gas.MeanMassFlow);

  // lb-mol/h times ft3 per lb-mol, over 60, is ft3/min: 10 lb-mol/h gives 63.17.
  gas.InletStdFlow = gas.InletMolarFlow * kStdMolarVolume / 60.0;
  gas.OutletStdFlow = gas.OutletMolarFlow * kStdMolarVolume / 60.0;
  gas.MeanStdFlow = LogMean(gas.InletStdFlow, gas.OutletStdFlow);
  TraceResult(trace, "InletStdFlow", "ft3/min", "{n} * 379 / 60", {{"n", gas.InletMolarFlow}},
              gas.InletStdFlow);
  TraceResult(trace, "OutletStdFlow", "ft3/min", "{n} * 379 / 60", {{"n", gas.OutletMolarFlow}},
              gas.OutletStdFlow);
  TraceMean(trace, "MeanStdFlow", "ft3/min", gas.InletStdFlow, gas.OutletStdFlow, gas.MeanStdFlow);

  // Gas enters at the sparger, so the inlet uses the bottom pressure and the outlet the top
  // pressure. At 100 F with Z = 1, 63.17 standard ft3/min at 16.644 psia becomes 63.63 actual,
  // while 56.85 at 14.7 psia becomes 64.84: the volume grows although moles are lost.
  gas.InletActualFlow = gas.CompressibilityFactor * gas.InletStdFlow *
                        (kAtmosphere / gas.BottomPressure) *
                        (gas.GasTemperatureR / kStdTemperatureR);
  gas.OutletActualFlow = gas.CompressibilityFactor * gas.OutletStdFlow *
                         (kAtmosphere / gas.TopPressure) * (gas.GasTemperatureR / kStdTemperatureR);
  gas.MeanActualFlow = LogMean(gas.InletActualFlow, gas.OutletActualFlow);
  TraceResult(trace, "InletActualFlow", "ft3/min", "{Z} * {Qs} * (14.73 / {p}) * ({TR} / 492)",
              {{"Z", gas.CompressibilityFactor},
               {"Qs", gas.InletStdFlow},
               {"p", gas.BottomPressure},
               {"TR", gas.GasTemperatureR}},
              gas.InletActualFlow);
  TraceResult(trace, "OutletActualFlow", "ft3/min", "{Z} * {Qs} * (14.73 / {p}) * ({TR} / 492)",
              {{"Z", gas.CompressibilityFactor},
               {"Qs", gas.OutletStdFlow},
               {"p", gas.TopPressure},
               {"TR", gas.GasTemperatureR}},
              gas.OutletActualFlow);
  TraceMean(trace, "MeanActualFlow", "ft3/min", gas.InletActualFlow, gas.OutletActualFlow,
            gas.MeanActualFlow);

  // The mole fractions are 0 to 1, not percent: 16.644 x 0.21 = 3.495 and 14.7 x 0.19 = 2.793
  // psia, with a mean of 3.131. A zero at just one end leaves the mean, and the system transfer
  // built on it, without a value.
  gas.InletPartialPressure = gas.BottomPressure * gas.InletMoleFraction;
  gas.OutletPartialPressure = gas.TopPressure * gas.OutletMoleFraction;
  gas.MeanPartialPressure = LogMean(gas.InletPartialPressure, gas.OutletPartialPressure);
  TraceResult(trace, "InletPartialPressure", "psia", "{p} * {y}",
              {{"p", gas.BottomPressure}, {"y", gas.InletMoleFraction}}, gas.InletPartialPressure);
  TraceResult(trace, "OutletPartialPressure", "psia", "{p} * {y}",
              {{"p", gas.TopPressure}, {"y", gas.OutletMoleFraction}}, gas.OutletPartialPressure);
  TraceMean(trace, "MeanPartialPressure", "psia", gas.InletPartialPressure,
            gas.OutletPartialPressure, gas.MeanPartialPressure);

  // The area is the empty vessel's, so these are superficial velocities; the 60 turns minutes into
  // seconds. Their mean drives the holdup, the flow regime and both transfer coefficients below.
  gas.InletGasVelocity = gas.InletActualFlow / (A * 60.0);
  gas.OutletGasVelocity = gas.OutletActualFlow / (A * 60.0);
  gas.MeanGasVelocity = LogMean(gas.InletGasVelocity, gas.OutletGasVelocity);
  TraceResult(trace, "InletGasVelocity", "ft/s", "{Q} / ({A} * 60)",
              {{"Q", gas.InletActualFlow}, {"A", A}}, gas.InletGasVelocity);
  TraceResult(trace, "OutletGasVelocity", "ft/s", "{Q} / ({A} * 60)",
              {{"Q", gas.OutletActualFlow}, {"A", A}}, gas.OutletGasVelocity);
  TraceMean(trace, "MeanGasVelocity", "ft/s", gas.InletGasVelocity, gas.OutletGasVelocity,
            gas.MeanGasVelocity);

  // 0.2431 turns lb/ft3 x ft/s into HP per 1000 gal.
  gas.InletGasPower = rho * gas.InletGasVelocity * 0.2431;
  // The factor follows from 133.7 ft3 per 1000 gal over 550 ft lbf/s per HP = 0.2431.
  gas.OutletGasPower = rho * gas.OutletGasVelocity * 0.2431;
  gas.MeanGasPower = LogMean(gas.InletGasPower, gas.OutletGasPower);
  TraceResult(trace, "InletGasPower", "HP/1000 gal", "{rho} * {v} * 0.2431",
              {{"rho", rho}, {"v", gas.InletGasVelocity}}, gas.InletGasPower);
  TraceResult(trace, "OutletGasPower", "HP/1000 gal", "{rho} * {v} * 0.2431",
              {{"rho", rho}, {"v", gas.OutletGasVelocity}}, gas.OutletGasPower);
  TraceMean(trace, "MeanGasPower", "HP/1000 gal", gas.InletGasPower, gas.OutletGasPower,
            gas.MeanGasPower);

  // Has to come after the mean velocity and before the interfacial area and both coefficients,
  // which all use this holdup.
  gas.GasHoldup =
      GasHoldupOf(gas.HoldupMethod, gas.MeanGasVelocity, rho, liquid.MixtureSurfaceTension, trace);

  gas.FlowRegime = FlowRegimeOf(gas.MeanGasVelocity);
  if (trace != nullptr)
    trace->Add({.Quantity = "FlowRegime",
                .Formula = "",
                .Inputs = {{"v", gas.MeanGasVelocity}},
                .Value = gas.MeanGasVelocity,
                .Branch = gas.MeanGasVelocity <= Stored(0.2) ? "Quiescent: {v} <= 0.2 ft/s"
                                                             : "Turbulent: {v} > 0.2 ft/s"});

  // Spheres have an area of 6 eps / d per volume; with d in inches the 6 becomes 72. Example:
  // 0.045413 x 72 / 0.125 = 26.158 ft2/ft3.
  gas.InterfacialArea = gas.GasHoldup * 72.0 / gas.BubbleDiameter;
  TraceResult(trace, "InterfacialArea", "ft2/ft3", "{eps} * 72 / {d}",
              {{"eps", gas.GasHoldup}, {"d", gas.BubbleDiameter}}, gas.InterfacialArea);

  // The reference system: air-water properties at the system's own holdup and velocity.
  gas.RefKla = TransferCoefficient(0.125, 0.000025, kWaterDensity, 1.0, gas.GasHoldup,
                                   gas.MeanGasVelocity, trace, "RefKla");
  gas.RefKlaAdjusted = gas.RefKla / 1.115;
  gas.RefTransferPerVolume = gas.RefKlaAdjusted * 0.12 * 0.0001;
  // V is in gallons, so the factor turns it into ft3 to match the rate per ft3.
  gas.RefTransferRate = gas.RefTransferPerVolume * V * kFt3PerGallon;
  TraceResult(trace, "RefKlaAdjusted", "1/h", "{k} / 1.115", {{"k", gas.RefKla}},
              gas.RefKlaAdjusted);
  TraceResult(trace, "RefTransferPerVolume", "per ft3", "{k} * 0.12 * 0.0001",
              {{"k", gas.RefKlaAdjusted}}, gas.RefTransferPerVolume);
  TraceResult(trace, "RefTransferRate", "lb-mol/h", "{r} * {V} * 0.1337",
              {{"r", gas.RefTransferPerVolume}, {"V", V}}, gas.RefTransferRate);

  // Same correlation as the reference, now with the real liquid, diffusivity and bubble diameter,
  // so the difference between RefKla and SysKla comes from these properties alone.
  gas.SysKla =
      TransferCoefficient(gas.BubbleDiameter, gas.GasDiffusivity, rho, liquid.MixtureViscosity,
                          gas.GasHoldup, gas.MeanGasVelocity, trace, "SysKla");
  // The mean partial pressure is turned into atmospheres to match Henry's constant in atm ft3 per
  // lb-mol.
  gas.SysTransferPerVolume =
      gas.SysKla * (gas.MeanPartialPressure / kAtmosphere) / gas.HenryConstant;
  // The pressure cancels, leaving SysKla x 10000 / H, for example 33.21 x 10000 / 2043.09 =
  // 162.56. Because it is taken from the transfer rate, it still has no value when the mean
  // pressure has none, or when that mean is 0 and the division becomes 0 / 0.
  gas.SysKlaPerHenry = gas.SysTransferPerVolume * 10000.0 / (gas.MeanPartialPressure / kAtmosphere);
  gas.SysTransferRate = gas.SysTransferPerVolume * V * kFt3PerGallon;
  TraceResult(trace, "SysTransferPerVolume", "per ft3", "{k} * ({pp} / 14.73) / {H}",
              {{"k", gas.SysKla}, {"pp", gas.MeanPartialPressure}, {"H", gas.HenryConstant}},
              gas.SysTransferPerVolume);
  TraceResult(trace, "SysKlaPerHenry", "", "{r} * 10000 / ({pp} / 14.73)",
              {{"r", gas.SysTransferPerVolume}, {"pp", gas.MeanPartialPressure}},
              gas.SysKlaPerHenry);
  TraceResult(trace, "SysTransferRate", "lb-mol/h", "{r} * {V} * 0.1337",
              {{"r", gas.SysTransferPerVolume}, {"V", V}}, gas.SysTransferRate);
}

// Copies of the six inlet, outlet and mean triples in calculation order; the array does not follow
// later changes to the block.
std::array<Real48, 18> ProfileResults(const GasBlock& gas) {
  return {gas.InletMassFlow,        gas.OutletMassFlow,        gas.MeanMassFlow,
          gas.InletStdFlow,         gas.OutletStdFlow,         gas.MeanStdFlow,
          gas.InletActualFlow,      gas.OutletActualFlow,      gas.MeanActualFlow,
          gas.InletPartialPressure, gas.OutletPartialPressure, gas.MeanPartialPressure,
          gas.InletGasVelocity,     gas.OutletGasVelocity,     gas.MeanGasVelocity,
          gas.InletGasPower,        gas.OutletGasPower,        gas.MeanGasPower};
}

// Call it after ComputeGasDispersion with the same blocks. An empty text means that every result
// is valid; an odd input is not reported as long as all results have values.
std::string GasInputProblem(const GasBlock& gas, const LiquidBlock& liquid) {
  bool allValid = true;
  for (Real48 r : ProfileResults(gas))
    if (!r.IsValid()) allValid = false;
  // The results that ProfileResults leaves out.
  for (Real48 r : {gas.GasHoldup, gas.RefTransferPerVolume, gas.SysTransferPerVolume,
                   gas.RefTransferRate, gas.SysTransferRate, gas.InterfacialArea,
                   gas.RefKlaAdjusted, gas.RefKla, gas.SysKlaPerHenry, gas.SysKla})
    if (!r.IsValid()) allValid = false;
  if (allValid) return {};

  // The inputs in the order the calculation meets them; the first one that cannot give a
  // value is the one to check.
  struct Check {
    bool Bad;
    const char* Text;
  };
  // The order decides the message when several inputs are bad. The top pressure stands before the
  // sparger pressure derived from it, so the entered value is blamed first. Henry's constant is
  // tested only against 0, unlike the others, which must be positive.
  const Check kChecks[] = {
      {!(gas.GasTemperatureR > 0), " Check the gas temperature: it must be above -460 F"},
      {!(gas.TopPressure > 0), " Check the top pressure: it must be above 0 psia"},
      {!(gas.BottomPressure > 0),
       " Check the top pressure and the liquid: the sparger pressure is not above 0"},
      {!(gas.InletMolarFlow > 0), " Check the inlet gas flow: it must be above 0 lb-mol/h"},
      {!(gas.OutletMolarFlow > 0), " Check the outlet gas flow: it must be above 0 lb-mol/h"},
      {!(gas.InletMolWeight > 0), " Check the inlet molecular weight: it must be above 0"},
      {!(gas.OutletMolWeight > 0), " Check the outlet molecular weight: it must be above 0"},
      {!(gas.CompressibilityFactor > 0), " Check the compressibility factor Z"},
      {!(gas.InletMoleFraction > 0), " Check the inlet mole %: no solute gives no mean pressure"},
      {!(gas.OutletMoleFraction > 0), " Check the outlet mole %: no solute gives no mean pressure"},
      {!(gas.HenryConstant != 0), " Check Henry's constant: it must not be 0 (F2 computes it)"},
      {!(gas.GasDiffusivity > 0), " Check the diffusivity: it must be above 0 (F1 computes it)"},
      {!(liquid.MixtureViscosity > 0), " Check the liquid viscosity: it must be above 0 cP"},
      {!(liquid.MixtureDensity > 0), " Check the liquid density: it must be above 0"},
  };
  for (const Check& c : kChecks)
    if (c.Bad) return c.Text;
  // Reached when a result is missing though every listed input passes; the vessel's cross-section
  // and the surface tension, for example, are not in the list.
  return " Some gas results have no value (*): check the gas inputs";
}
