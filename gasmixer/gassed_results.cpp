/*
 * Sizes a gassing impeller for a wanted power per volume, and recomputes the results when speed,
 * diameter or power ratio are given instead. Data runs one way through the agitator block:
 * diameter and speed give the aeration number, that gives the gassed power ratio, and from it
 * follow powers, holdup, gassed level, mass transfer and dispersion index. Each step reads what
 * earlier steps stored in the shared GassedCase, so the order of the calls matters. A ratio that
 * cannot be had is stored as invalid and carried on instead of being replaced by a number. The
 * optional trace records formulas and inputs beside the results.
 */
#include "gasmixer/gassed_results.h"

#include <cmath>
#include <string>

#include "gasmixer/gassed_correlations.h"
#include "numcore/calculation_trace.h"
#include "numcore/power.h"
#include "numcore/real_text.h"
#include "vessel/head_geometry.h"

namespace {

constexpr Real kPowerConstant = 1.523e13;  // rpm^3 in^5 per HP of a unit power number
constexpr Real kSizingWater = 62.4;        // lb/ft3: the sizing's specific gravity is rho / 62.4
constexpr Real kGallonsToCubicFeet = 0.1337;
constexpr Real kAtmosphere = 14.73;  // psia

// Runs one pass of an iteration of the sizing unless it has used up its passes or the last
// pass left no power ratio (x is divided by, and a speed or diameter from a ratio of 0 or less
// would be no design).
bool AnotherPass(Real x, Real x0, int& passes, SizingOutcome& out) {
  // Written as a negated comparison so that a NaN ratio stops the iteration as well as one of 0 or
  // less.
  if (!(x > 0)) {
    out.RatioInRange = false;
    return false;
  }
  if (!(std::fabs(x - x0) > 0.0001)) return false;
  // The test for a settled ratio comes first, so an iteration that settles on its last permitted
  // pass still counts as converged. The flags are just ever set to false here, so a failure in the
  // speed iteration survives the diameter iteration.
  if (passes == kMaxSizingPasses) {
    out.Converged = false;
    return false;
  }
  ++passes;
  return true;
}

// Aeration number and power ratio at the present diameter and speed.
void UpdateAeration(GassedCase& c, CalculationTrace* trace = nullptr) {
  AgitatorBlock& a = c.Agitator;
  // For example 48 ft3/min into a 24 in impeller at 100 rpm gives 48 / (100 x 2^3) = 0.06, for
  // which the power ratio is 0.48.
  a.AerationNumber = AerationNumberOf(a.ImpellerDiameter, a.ImpellerSpeed, c.Gas.InletActualFlow);
  Trace(
      trace,
      {.Quantity = "AerationNumber",
       .Formula = "{Q} / ({N} * ({D}/12)^3)",
       .Inputs = {{"Q", c.Gas.InletActualFlow}, {"N", a.ImpellerSpeed}, {"D", a.ImpellerDiameter}},
       .Value = a.AerationNumber,
       .Note = "Q, the gas flow at the sparger"});
  // A negative aeration number leaves the ratio as it was, so the block's earlier value is an
  // input here too.
  PowerRatioFromAeration(a.GassedPowerRatio, a.AerationNumber, trace);
  // Beyond Na = 1.5 the line gives a ratio of 0 or less: no gassed power to design with.
  if (!(a.GassedPowerRatio > 0)) {
    // The invalid mark fails the x > 0 test in AnotherPass, which ends the sizing, and
    // GassedPowerProblem looks for it to word its message.
    a.GassedPowerRatio = Real48::Invalid();
    TraceRemark(trace, "GassedPowerRatio",
                "aeration number above 1.5: no ratio, and no gassed power from it", true);
  }
}

// A result with its formula.
void TraceResult(CalculationTrace* trace, std::string_view quantity, std::string_view unit,
                 std::string_view formula, std::initializer_list<TraceInput> inputs, Real48 value) {
  Trace(trace,
        {.Quantity = quantity, .Formula = formula, .Inputs = inputs, .Value = value, .Unit = unit});
}

}  // namespace

// Starting point of a first design: results are cleared, and the speed, power ratio and powers per
// volume get usable values. The impeller's diameter, type, blades and description are not touched
// and have to come from elsewhere.
void ResetAgitatorDefaults(AgitatorBlock& a) {
  a.AgitatedKlaBase = 0;
  a.AgitatedKlaPerHenry = 0;
  a.AgitatedRefKla = 0;
  a.AgitatedSysKla = 0;
  a.AgitatedRefRate = 0;
  a.AgitatedSysRate = 0;
  a.PumpingCapacity = 0;
  a.PumpingNumber = 0;
  a.BulkVelocity = 0;
  a.ReynoldsNumber = 0;
  a.PowerNumber = 0;
  // 1.0 is the ratio without gas, the value at an aeration number of 0.
  a.GassedPowerRatio = 1.0;
  a.ImpellerSpeed = 68.0;
  a.MinimumPowerPerVolume = 2.0;
  // SizeGassingImpeller takes this as its target, in HP per 1000 gal, until another is entered.
  a.PowerPerVolume = 3.0;
  // The values the block keeps but nothing reads, as the defaults have always left them.
  a.ResetOne = 1.0;
  a.FirstGassedVolume = 0;
  a.Spare372 = 0;
  a.Spare402 = 0;
  a.Spare414 = 0;
  a.Spare426 = 0;
}

// Rounds a computed speed to the nearest entry of the standard speeds. The table is taken to rise,
// since the fallback treats its first entry as the slowest and its last as the fastest.
// withinTable may be null; a NaN speed comes back unchanged and is not reported as outside the
// table.
Real StandardSpeedFor(Real N, bool* withinTable) {
  if (withinTable != nullptr) *withinTable = true;
  if (std::isnan(N)) return N;  // no speed to round: the page shows it has no value
  int best = -1;
  Real distance = 1000.0;
  for (int i = 0; i < kStandardSpeedCount; ++i) {
    Real d = std::fabs(N - kStandardSpeeds[i]);
    // With <= a later entry wins a tie, which is the faster speed. It also lets an entry exactly
    // 1000 rpm away count as found.
    if (d <= distance) {
      best = i;
      distance = d;
    }
  }
  if (best >= 0) return kStandardSpeeds[best];
  if (withinTable != nullptr) *withinTable = false;
  // More than 1000 rpm from every standard speed: the nearest of them, the fastest.
  return N < kStandardSpeeds[0] ? kStandardSpeeds[0] : kStandardSpeeds[kStandardSpeedCount - 1];
}

// Works in two stages: at a diameter of a third of the vessel it finds the speed that draws the
// target gassed power, rounds that to a standard speed, then finds the diameter that restores the
// power. PowerPerVolume, liquid volume, density, vessel diameter and gas flow must be set. The
// power number, pumping number and impeller count are overwritten with the values of the sizing,
// so those entered earlier are lost.
SizingOutcome SizeGassingImpeller(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  const Real rho = c.Liquid.MixtureDensity;
  const Real V = c.Liquid.LiquidVolume;
  SizingOutcome out;
  a.PowerNumber = 5.0;
  a.PumpingNumber = 0.8;
  a.GassingImpellerCount = 1;
  a.ImpellerDiameter = c.Vessel.VesselDiameter * 0.3333;

  // Speed for the target gassed power at D = T/3, against the power ratio it gives.
  const Real P = a.PowerPerVolume * V / 1000.0;  // HP
  // The two guesses differ by more than the tolerance so that the first pass runs. With 15 HP, D =
  // 40 in and a density of 62.4, x = 0.45 gives a speed of about 99.7 rpm.
  Real x = 0.45, x0 = 0.2;                       // Pg/P now and one pass before
  while (AnotherPass(x, x0, out.SpeedPasses, out)) {
    a.ImpellerSpeed =
        Power(P * kPowerConstant /
                  ((rho / kSizingWater) * a.PowerNumber * Power(a.ImpellerDiameter, 5)) / x,
              0.3333);
    // No trace is passed, so the intermediate passes leave no entries. Afterwards x0 holds the
    // ratio that produced the present speed and x the ratio this speed leads to, which is why the
    // trace below quotes x0.
    UpdateAeration(c);
    x0 = x;
    x = a.GassedPowerRatio;
  }
  const Real computedSpeed = a.ImpellerSpeed;
  const bool speedSettled = std::fabs(x - x0) <= 0.0001;  // NaN: not settled
  // Rounding the speed shifts both the power and the aeration number, so the ratio just found no
  // longer fits. The diameter iteration makes up for it.
  a.ImpellerSpeed = StandardSpeedFor(a.ImpellerSpeed, &out.SpeedInTable);
  if (trace != nullptr) {
    trace->Add(
        {.Quantity = "speed of the sizing",
         .Formula = "({P} * 1.523e13 / (({rho}/62.4) * {Np} * {D}^5) / {x})^0.3333",
         .Inputs =
             {{"P", P}, {"rho", rho}, {"Np", a.PowerNumber}, {"D", a.ImpellerDiameter}, {"x", x0}},
         .Value = computedSpeed,
         .Unit = "rpm",
         .Branch = speedSettled ? "speed iteration: settled" : "speed iteration: not settled",
         .Outside = !speedSettled,
         .Note = speedSettled ? "after " + std::to_string(out.SpeedPasses) + " passes"
                 : !(x > 0)   ? "pass " + std::to_string(out.SpeedPasses) +
                                  " left no power ratio (Na above 1.5): its speed is kept"
                            : "not settled after " + std::to_string(out.SpeedPasses) +
                                  " passes: the last speed is kept"});
    trace->Add({.Quantity = "standard speed",
                .Formula = "drivespeed({N})",
                .Inputs = {{"N", computedSpeed}},
                .Value = a.ImpellerSpeed,
                .Unit = "rpm",
                .Outside = !out.SpeedInTable,
                .Note = out.SpeedInTable ? "the standard drive speed nearest N; on equal "
                                           "distance the faster speed"
                                         : "more than 1000 rpm from every standard speed"});
  }

  // Diameter for the same power at the standard speed.
  x = 0.45;
  // Both guesses must be set anew: after a settled speed iteration x and x0 are within 0.0001 of
  // each other, and the loop would end before computing any diameter.
  x0 = 0.2;
  while (AnotherPass(x, x0, out.DiameterPasses, out)) {
    Real power = a.PowerPerVolume * V / 1000.0;
    Real cc = a.GassingImpellerCount.Get() * x * rho / kSizingWater;
    // The power equation solved for D, its fifth root split into two factors. With 15 HP, x =
    // 0.45, one impeller, a density of 62.4 and 100 rpm it gives 313.9 x 0.1272, about 39.9 in.
    a.ImpellerDiameter = Power(kPowerConstant / a.PowerNumber, 0.2) *
                         Power(power / (cc * Power(a.ImpellerSpeed, 3)), 0.2);
    UpdateAeration(c);
    x0 = x;
    x = a.GassedPowerRatio;
  }
  const bool diameterSettled = std::fabs(x - x0) <= 0.0001;
  if (trace != nullptr) {
    trace->Add({.Quantity = "diameter of the sizing",
                .Formula = "(1.523e13 / {Np})^0.2 * ({P} / ({n} * {x} * {rho}/62.4 * {N}^3))^0.2",
                .Inputs = {{"P", P},
                           {"rho", rho},
                           {"N", a.ImpellerSpeed},
                           {"Np", a.PowerNumber},
                           {"n", Real(a.GassingImpellerCount.Get())},
                           {"x", x0}},
                .Value = a.ImpellerDiameter,
                .Unit = "in",
                .Branch = diameterSettled ? "diameter iteration: settled"
                                          : "diameter iteration: not settled",
                .Outside = !diameterSettled,
                .Note = diameterSettled ? "after " + std::to_string(out.DiameterPasses) + " passes"
                        : !(x > 0)      ? "pass " + std::to_string(out.DiameterPasses) +
                                         " left no power ratio (Na above 1.5): its diameter is kept"
                                   : "not settled after " + std::to_string(out.DiameterPasses) +
                                         " passes: the last diameter is kept"});
  }
  // Uses the ratio left in the block by the last diameter pass. PowerPerVolume is still the target
  // here and is not replaced by the power of the finished impeller.
  ComputeGassedResults(c, trace);
  ComputePumping(c, trace);
  return out;
}

// Derives powers, torque, tip speed, shear, flooding limit and gassed volume from the diameter,
// speed and ratio in the block. It does not refresh the ratio: callers run UpdateAeration first,
// or skip it on purpose to keep a ratio that was entered.
void ComputeGassedResults(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  const Real N = a.ImpellerSpeed, D = a.ImpellerDiameter, T = c.Vessel.VesselDiameter;
  a.UngassedPower = ImpellerPowerOf(a.PowerNumber, N, D, c.Liquid.MixtureDensity);
  a.GassedPower = a.UngassedPower * a.GassedPowerRatio;
  a.DiameterRatio = D / T;
  a.ShearRate = TurbineShearRateOf(N, D, T, a.BladeRatio);
  a.ImpellerTorque = TorqueOf(a.UngassedPower, N);
  a.TipSpeed = TipSpeedOf(D, N);
  a.ImpellerDescriptionShort = a.ImpellerDescription.Get();  // keeps the first 40
  // The result has a floor of 0.001, so ComputeDispersionIndex can divide by it even at very low
  // gas velocity.
  a.MinimumPowerPerVolume = FloodingMinimumPower(D / T, c.Gas.MeanGasVelocity, trace);
  a.TripleMinimumPower = 3.0 * a.MinimumPowerPerVolume;
  // Takes PowerPerVolume as it stands on entry, before UpdatePowerPerVolume can replace it. At 3
  // HP/1000 gal and 0.05 ft/s the holdup is 0.0566, so 1000 gal of liquid become about 1056.6 gal
  // gassed.
  Real holdup = AgitatedHoldupOf(a.PowerPerVolume, c.Gas.MeanGasVelocity, trace);
  a.HoldupVolume = holdup * c.Liquid.LiquidVolume;
  a.GassedVolume = a.HoldupVolume + c.Liquid.LiquidVolume;
  if (trace == nullptr) return;
  const Real rho = c.Liquid.MixtureDensity;
  TraceResult(trace, "UngassedPower", "HP", "{Np} * ({rho}/63.3) * {N}^3 * {D}^5 / 1.523e13",
              {{"Np", a.PowerNumber}, {"rho", rho}, {"N", N}, {"D", D}}, a.UngassedPower);
  TraceResult(trace, "GassedPower", "HP", "{P} * {r}",
              {{"P", a.UngassedPower}, {"r", a.GassedPowerRatio}}, a.GassedPower);
  TraceResult(trace, "ShearRate", "1/s", "({N}/60) * 9.7 * ({D}/{T})^0.3 / {w}",
              {{"N", N}, {"D", D}, {"T", T}, {"w", a.BladeRatio}}, a.ShearRate);
  TraceResult(trace, "ImpellerTorque", "ft lbf", "{P} * 63025 / {N} / 12",
              {{"P", a.UngassedPower}, {"N", N}}, a.ImpellerTorque);
  TraceResult(trace, "TipSpeed", "ft/min", "{D} / 12 * {N} * pi", {{"D", D}, {"N", N}}, a.TipSpeed);
  TraceResult(trace, "HoldupVolume", "gal", "{h} * {V}",
              {{"h", holdup}, {"V", c.Liquid.LiquidVolume}}, a.HoldupVolume);
}

void ComputePumping(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  a.PumpingCapacity = PumpingCapacityOf(a.PumpingNumber, a.ImpellerDiameter, a.ImpellerSpeed);
  // Types '1' and '2' pass the flow through the whole cross section, '3' to '5' through half the
  // velocity: 500 ft3/min over 10 ft2 gives 50 or 25 ft/min. Another type leaves the earlier
  // velocity in place.
  BulkVelocityOf(a.BulkVelocity, a.ImpellerType, a.PumpingCapacity, c.Vessel.CrossSectionArea);
  TraceResult(trace, "PumpingCapacity", "ft3/min", "({D}/12)^3 * {N} * {Nq}",
              {{"D", a.ImpellerDiameter}, {"N", a.ImpellerSpeed}, {"Nq", a.PumpingNumber}},
              a.PumpingCapacity);
  TraceResult(trace, "BulkVelocity", "ft/min",
              a.ImpellerType == '1' || a.ImpellerType == '2' ? "{Q} / {A}" : "{Q} / (2 * {A})",
              {{"Q", a.PumpingCapacity}, {"A", c.Vessel.CrossSectionArea}}, a.BulkVelocity);
}

// Replaces the power per volume by the one the impeller really delivers, so GassedPower must be
// current: 15 HP in 5000 gal gives 3. The liquid volume must not be 0. An invalid gassed power
// makes this invalid too.
void UpdatePowerPerVolume(GassedCase& c, CalculationTrace* trace) {
  c.Agitator.PowerPerVolume = c.Agitator.GassedPower * 1000.0 / c.Liquid.LiquidVolume;
  TraceResult(trace, "PowerPerVolume", "HP/1000 gal", "{Pg} * 1000 / {V}",
              {{"Pg", c.Agitator.GassedPower}, {"V", c.Liquid.LiquidVolume}},
              c.Agitator.PowerPerVolume);
}

void UpdateGassedLevel(GassedCase& c, CalculationTrace* trace) {
  // The liquid level's own rule, applied to the gassed volume.
  VesselData gassed = c.Vessel;
  // Works on a copy of the vessel, because the call writes the level into its argument and the
  // case must keep the level of the ungassed liquid. The text alone is taken over from the copy.
  UpdateLiquidLevel(gassed, c.Agitator.GassedVolume);
  c.Agitator.GassedLevelText = gassed.LiquidLevelText.Get();
  Trace(trace, {.Quantity = "GassedLevel",
                .Formula = "round1(({Vg} - {Vh}) / 7.48 * 12 / {A})",
                .Inputs = {{"Vg", c.Agitator.GassedVolume},
                           {"Vh", c.Vessel.HeadVolume},
                           {"A", c.Vessel.CrossSectionArea}},
                .Value = gassed.LiquidLevel,
                .Unit = "in",
                .Note = "the gassed volume's level; \"Full\" at the straight side, \"Empty\" at "
                        "1.0 in or below"});
}

// Base L of the agitated kLa from the gas velocity v (ft/s) and the total power per volume
// P = gas power + impeller power (HP/1000 gal):
//   v > 0.03 and P > 1: L = -0.0086127429257 + 0.010598778514 P + 0.00086931877416 P^2
//                           - 0.000079644964132 P^3 + 0.000001522795502 P^4, at most 0.2;
//   otherwise: L = (-0.00048580075089 + 0.0030153266032 P - 0.00013990184269 P^2
//                   + 0.0000021255895207 P^3) (v / 0.01)^0.4, at least RefKlaAdjusted / 10000,
// so that the agitated vessel never transfers less than the gas alone.
// kLa (air-water) = L x 1.115 x 10^4 per h; the system's scales with sqrt(diffusivity /
// 0.000025 cm2/s); the rates per volume are L x 0.12 and kLa x (pp / 14.73) / H.
void ComputeAgitatedTransfer(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  const GasBlock& g = c.Gas;
  const Real v = g.MeanGasVelocity;
  const Real P = g.MeanGasPower + a.PowerPerVolume;
  const Real V = c.Liquid.LiquidVolume;
  Real L;
  // Both limits are strict: at exactly 0.03 ft/s, or at P = 1, the second formula applies. A P
  // that is NaN also goes there.
  const bool agitated = v > Stored(0.03) && P > 1.0;
  bool limited = false;
  if (agitated) {
    // At P = 10 the sum is 0.1199, below the cap, which makes the air-water kLa about 1337 per h.
    L = -0.0086127429257 + 0.010598778514 * P + 0.00086931877416 * P * P -
        0.000079644964132 * P * P * P + 0.000001522795502 * P * P * P * P;
    // Noted before L is cut, since afterwards the trace could not tell a held value from a
    // computed one.
    limited = L > 0.2;
    if (L > 0.2) L = 0.2;
  } else {
    L = (-0.00048580075089 + 0.0030153266032 * P - 0.00013990184269 * P * P +
         0.0000021255895207 * P * P * P) *
        Power(v / 0.01, 0.4);
    limited = g.RefKlaAdjusted / 10000.0 > L;
    // With P = 5 and v = 0.01 the formula gives 0.01136; a RefKlaAdjusted of 200 raises that to
    // 0.02. A NaN fails the comparison and stays NaN, so a missing power does not turn into the
    // floor value.
    if (g.RefKlaAdjusted / 10000.0 > L) L = g.RefKlaAdjusted / 10000.0;
  }
  Trace(trace,
        {.Quantity = "AgitatedKlaBase",
         .Formula = agitated
                        ? "min(-0.0086127429257 + 0.010598778514*{P} + 0.00086931877416*{P}^2 - "
                          "0.000079644964132*{P}^3 + 0.000001522795502*{P}^4, 0.2)"
                        : "max((-0.00048580075089 + 0.0030153266032*{P} - 0.00013990184269*{P}^2 "
                          "+ 0.0000021255895207*{P}^3) * ({v}/0.01)^0.4, {floor})",
         .Inputs = {{"P", P}, {"v", v}, {"floor", g.RefKlaAdjusted / 10000.0}},
         .Value = Real48(L),
         .Branch = agitated ? "agitated transfer: {v} > 0.03 ft/s and {P} > 1"
                            : "agitated transfer: {v} <= 0.03 ft/s or {P} <= 1",
         .Note = !limited   ? (agitated ? "P = the gas power and the impeller's power per volume"
                                        : "P = the gas power and the impeller's power per volume; "
                                          "floor = RefKlaAdjusted / 10000")
                 : agitated ? "above 0.2: held at 0.2"
                            : "below the gas alone: held at RefKlaAdjusted / 10000"});
  a.AgitatedKlaBase = L;
  a.AgitatedRefKla = L * 1.115 * 10000.0;
  a.AgitatedRefRatePerVolume = L * 0.12;
  a.AgitatedRefRate = a.AgitatedRefRatePerVolume * V * kGallonsToCubicFeet;
  // A gas whose diffusivity is four times 0.000025 gets twice the air-water kLa.
  a.AgitatedSysKla = a.AgitatedRefKla * std::sqrt(g.GasDiffusivity / 0.000025);
  const Real partial = g.MeanPartialPressure / kAtmosphere;  // atm
  a.AgitatedSysRatePerVolume = a.AgitatedSysKla * partial / g.HenryConstant;
  a.AgitatedSysRate = a.AgitatedSysRatePerVolume * V * kGallonsToCubicFeet;
  // Dividing the partial pressure out again leaves the system's kLa over the Henry constant. With
  // kLa = 1000, H = 800 and 0.5 atm the rate per volume is 0.625 and this value 1.25. Neither H
  // nor the partial pressure may be 0.
  a.AgitatedKlaPerHenry = a.AgitatedSysRatePerVolume / partial;
  if (trace == nullptr) return;
  TraceResult(trace, "AgitatedRefKla", "1/h", "{L} * 1.115 * 10000", {{"L", a.AgitatedKlaBase}},
              a.AgitatedRefKla);
  TraceResult(trace, "AgitatedRefRate", "lb-mol/h", "{L} * 0.12 * {V} * 0.1337",
              {{"L", a.AgitatedKlaBase}, {"V", V}}, a.AgitatedRefRate);
  TraceResult(trace, "AgitatedSysKla", "1/h", "{k} * sqrt({D} / 0.000025)",
              {{"k", a.AgitatedRefKla}, {"D", g.GasDiffusivity}}, a.AgitatedSysKla);
  TraceResult(
      trace, "AgitatedSysRate", "lb-mol/h", "{k} * ({pp}/14.73) / {H} * {V} * 0.1337",
      {{"k", a.AgitatedSysKla}, {"pp", g.MeanPartialPressure}, {"H", g.HenryConstant}, {"V", V}},
      a.AgitatedSysRate);
  TraceResult(trace, "AgitatedKlaPerHenry", "", "{r} / ({pp}/14.73)",
              {{"r", a.AgitatedSysRatePerVolume}, {"pp", g.MeanPartialPressure}},
              a.AgitatedKlaPerHenry);
}

void ComputeDispersionIndex(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  const Real m = a.MinimumPowerPerVolume;
  // Puts the power on a scale where the flooding minimum m is 1 and three times m is 11. With m =
  // 2, a power of 3 gives 1 / 4 x 10 + 1 = 3.5. The scale reaches 0 at 0.8 m, and lower powers are
  // held there.
  Real index = (a.PowerPerVolume - m) / (2.0 * m) * 10.0 + 1.0;
  const bool raised = index < 0;
  if (index < 0) index = 0;
  a.DispersionIndex = index;
  Trace(trace, {.Quantity = "DispersionIndex",
                .Formula = "max(({PV} - {m}) / (2 * {m}) * 10 + 1, 0)",
                .Inputs = {{"PV", a.PowerPerVolume}, {"m", m}},
                .Value = a.DispersionIndex,
                .Note = raised ? "below the flooding limit: 0" : ""});
}

// Stores the Reynolds number, which the page's heat transfer reads later, and the numeric level of
// the ungassed liquid. Run it after a change of speed or diameter, or the films are computed for
// the former impeller.
void KeepReynoldsAndLevel(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  a.ReynoldsNumber = ReynoldsOf(a.ImpellerSpeed, a.ImpellerDiameter, c.Liquid.MixtureDensity,
                                c.Liquid.MixtureViscosity);
  TraceResult(trace, "ReynoldsNumber", "", "{rho} / 63.3 * 10.7 * {N} * {D}^2 / {mu}",
              {{"rho", c.Liquid.MixtureDensity},
               {"N", a.ImpellerSpeed},
               {"D", a.ImpellerDiameter},
               {"mu", c.Liquid.MixtureViscosity}},
              a.ReynoldsNumber);
  const VesselBlock& v = c.Vessel;
  c.Vessel.LiquidLevel =
      LiquidLevelAboveTangent(c.Liquid.LiquidVolume, v.HeadVolume, v.CrossSectionArea);
}

// Recomputes the design for the speed and diameter in the block, without changing either. The
// ratio comes first because powers depend on it, and transfer and dispersion come last because
// they need the new power per volume.
void RecomputeGassedDesign(GassedCase& c, CalculationTrace* trace) {
  AgitatorBlock& a = c.Agitator;
  UpdateAeration(c, trace);
  // No ratio, no gassed power: the holdup and level below have no power per volume either (a
  // case file holds the one it had as 0, which would pass for a value).
  if (!a.GassedPowerRatio.IsValid()) a.PowerPerVolume = Real48::Invalid();
  KeepReynoldsAndLevel(c, trace);
  ComputeGassedResults(c, trace);
  // The pumping belongs to the same diameter and speed as the rest of the page.
  ComputePumping(c, trace);
  // From here PowerPerVolume belongs to the new gassed power, while the holdup and gassed volume
  // above were formed with the former one. A second run of this function brings them together.
  UpdatePowerPerVolume(c, trace);
  UpdateGassedLevel(c, trace);
  ComputeAgitatedTransfer(c, trace);
  ComputeDispersionIndex(c, trace);
}

// Follows an entry that fixes the impeller itself, so the design no longer counts as sized by
// power. Two full recomputations are needed because the holdup of each uses the power per volume
// left by the one before.
void RecomputeAfterEntry(GassedCase& c, CalculationTrace* trace) {
  RecomputeGassedDesign(c);
  c.Agitator.SizedByPower = false;
  UpdateGassedLevel(c);
  ComputeAgitatedTransfer(c);
  ComputeDispersionIndex(c);
  // This run takes its holdup from the power per volume the first one stored. It alone gets the
  // trace, so the quantities are recorded with their final values and not twice.
  RecomputeGassedDesign(c, trace);
}

// Leaves out UpdateAeration, so the power ratio in the block stands instead of being derived from
// the gas flow again. The Reynolds number is not refreshed either.
void RecomputeAfterOverride(GassedCase& c) {
  ComputeGassedResults(c);
  ComputePumping(c);
  UpdateGassedLevel(c);
  // Must follow ComputeGassedResults, which supplies the gassed power, and precede the transfer
  // and the dispersion index, which read the result.
  UpdatePowerPerVolume(c);
  UpdateGassedLevel(c);
  ComputeAgitatedTransfer(c);
  ComputeDispersionIndex(c);
  c.Agitator.SizedByPower = false;
}

// Completes a sizing with the results that SizeGassingImpeller leaves out. Transfer and dispersion
// index are based on the target power per volume. The outcome is handed back because the results
// are filled in even when an iteration did not settle or left no ratio.
SizingOutcome SizeForPowerPerVolume(GassedCase& c) {
  SizingOutcome outcome = SizeGassingImpeller(c);
  UpdateGassedLevel(c);
  ComputeAgitatedTransfer(c);
  ComputeDispersionIndex(c);
  return outcome;
}

// Twice the flooding minimum at the table's fifth diameter ratio. For an impeller of that ratio
// the dispersion index would be m / (2 m) x 10 + 1 = 6.
Real48 OfferedPowerPerVolume(const GasBlock& gas) {
  return 2.0 * FloodingMinimumPower(kFloodingTableRatios[4], gas.MeanGasVelocity);
}

std::string BladeText(int count, Real ratio) {
  std::string n = std::to_string(count);
  // Pads the count to two characters so that the texts line up: 6 becomes \" 6 Blades\", 12 stays
  // as it is.
  if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
  return n + " Blades at W/D = " + FormatReal(ratio, 5, 3);
}

// Makes the impeller a disk type with the given blades. Type '4' selects the halved bulk velocity
// in ComputePumping, and the shear rate divides by the blade ratio, so that must not be 0. Results
// already in the block are not recomputed.
void TakeDiskBlades(AgitatorBlock& a, int count, Real48 ratio) {
  a.ImpellerDescription = "Disk Type with ";
  a.ImpellerType = '4';
  a.BladeRatio = ratio;
  a.BladeCount = count;
  // Built from the stored fields, so the text shows the ratio as the block holds it.
  a.ImpellerDescription = "Disk Type with " + BladeText(a.BladeCount, a.BladeRatio);
}

// The reset supplies the target power per volume; the flag marks the design as sized from it,
// until a recomputation after an entry or override clears it.
void StartFirstDesign(AgitatorBlock& a) {
  ResetAgitatorDefaults(a);
  a.SizedByPower = true;
}

// Closes the first design. The holdup is a fraction of the liquid volume: 1000 gal with 0.05 give
// 1050 gal.
void FinishFirstDesign(GassedCase& c) {
  c.Agitator.FirstGassedVolume = c.Liquid.LiquidVolume * (c.Agitator.AgitatedHoldup + 1.0);
  c.Agitator.AgitatorEntered = true;
}

// Returns an empty text when there is a ratio, so callers can test for a problem by emptiness.
std::string GassedPowerProblem(const AgitatorBlock& a) {
  if (a.GassedPowerRatio.IsValid()) return {};
  // Asked before the range message, because an aeration number without a value also leaves no
  // ratio and could not be printed. Raising N or D helps in the other case, as Na falls with N and
  // with the cube of D.
  if (!a.AerationNumber.IsValid())
    return " The aeration number has no value: no gassed power ratio (*)";
  // The value in full, however far beyond the range it lies.
  return " Aeration number " + FormatReal(a.AerationNumber, 0, 3) +
         " is above 1.5: no gassed power (*); raise N or D";
}

// Reynolds number and diameter are parameters, not read from the agitator block, so the same
// vessel and liquid can be combined with another impeller's figures.
HeatTransferInputs GassedHeatInputs(const GassedCase& c, Real Re, Real D) {
  const VesselBlock& v = c.Vessel;
  const LiquidBlock& l = c.Liquid;
  // The values are matched to the struct's fields by position. Two of them swapped would still
  // compile, so a change to the struct's order has to be repeated here.
  return HeatTransferInputs{Re,
                            l.MixturePrandtl,
                            D,
                            v.VesselDiameter,
                            l.MixtureConductivity,
                            l.MixtureViscosity,
                            l.LiquidVolume,
                            v.HeadVolume,
                            v.CrossSectionArea,
                            v.HeadDepth};
}

WallHeatTransfer WallHeatTransferOf(const HeatTransferInputs& in, CalculationTrace* trace) {
  WallHeatTransfer heat;
  heat.ProcessFilm = ProcessFilmBase(in, trace);
  // A second film value at a fixed multiple of the first: 200 becomes 330. The overall
  // coefficients below do not use it; they start from the inputs again.
  heat.ProcessFilmTimes165 = 1.65 * heat.ProcessFilm;
  heat.OverallCoolingReduced = OverallCooling(in, 1.0, OverallVariant::Reduced, trace);
  heat.OverallHeatingReduced = OverallHeating(in, 1.0, OverallVariant::Reduced, trace);
  heat.OverallCoolingFull = OverallCooling(in, 1.0, OverallVariant::Full, trace);
  heat.OverallHeatingFull = OverallHeating(in, 1.0, OverallVariant::Full, trace);
  TraceResult(trace, "ProcessFilmTimes1.65", "Btu/h ft2 F", "1.65 * {h0}",
              {{"h0", heat.ProcessFilm}}, heat.ProcessFilmTimes165);
  return heat;
}

// Derives the page's values without storing anything in the case. UngassedPower, GassedPowerRatio,
// ShearRate and ReynoldsNumber must already belong to the present speed and diameter. An invalid
// ratio leaves the gassed values without a number, while the ungassed ones remain.
GassedPageValues GassedPageValuesOf(const GassedCase& c, CalculationTrace* trace) {
  const AgitatorBlock& a = c.Agitator;
  const LiquidBlock& l = c.Liquid;
  const Real N = a.ImpellerSpeed;
  GassedPageValues p;
  const Real gassedPower = a.UngassedPower * a.GassedPowerRatio;
  p.GassedPower = gassedPower;
  p.GassedPowerPer1000Gallons = gassedPower * 1000.0 / l.LiquidVolume;
  p.UngassedPowerPer1000Gallons = a.UngassedPower * 1000.0 / l.LiquidVolume;
  // Based on the power per volume just computed, not on the block's PowerPerVolume, which after a
  // sizing is the target. The trace is left out here because the call at the end makes the entry.
  p.AgitatedHoldup = AgitatedHoldupOf(p.GassedPowerPer1000Gallons, c.Gas.MeanGasVelocity);
  p.GassedTorque = TorqueOf(gassedPower, N);
  p.UngassedTorque = TorqueOf(a.UngassedPower, N);
  p.MeanShearRate = a.ShearRate / 2.3;
  p.Heat = WallHeatTransferOf(GassedHeatInputs(c, a.ReynoldsNumber, a.ImpellerDiameter), trace);
  if (trace == nullptr) return p;
  TraceResult(trace, "GassedPowerPer1000Gallons", "HP/1000 gal", "{Pg} * 1000 / {V}",
              {{"Pg", gassedPower}, {"V", l.LiquidVolume}}, p.GassedPowerPer1000Gallons);
  TraceResult(trace, "UngassedPowerPer1000Gallons", "HP/1000 gal", "{P} * 1000 / {V}",
              {{"P", a.UngassedPower}, {"V", l.LiquidVolume}}, p.UngassedPowerPer1000Gallons);
  TraceResult(trace, "GassedTorque", "ft lbf", "{Pg} * 63025 / {N} / 12",
              {{"Pg", gassedPower}, {"N", N}}, p.GassedTorque);
  TraceResult(trace, "UngassedTorque", "ft lbf", "{P} * 63025 / {N} / 12",
              {{"P", a.UngassedPower}, {"N", N}}, p.UngassedTorque);
  TraceResult(trace, "MeanShearRate", "1/s", "{S} / 2.3", {{"S", a.ShearRate}}, p.MeanShearRate);
  // Repeated for its trace entry alone, so that the holdup is listed after the power per volume it
  // depends on; the result is the one already in p.
  AgitatedHoldupOf(p.GassedPowerPer1000Gallons, c.Gas.MeanGasVelocity, trace);
  return p;
}
