/*
 * Sizes the upper impellers to match the gassing impeller's gassed power and works out what they
 * draw, pump and transfer. A first design proposes a count from the vessel's shape, then finds the
 * diameter, corrects the power and pumping numbers by type and derives the results from them. A
 * recomputation starts from the diameter and numbers already in the block and repeats only the
 * last stage. The block holds values for one impeller; the count enters when the page values add
 * up the totals. The gassing impeller must have been designed first, since its speed, power and
 * Reynolds number are inputs here.
 */
#include "gasmixer/upper_design.h"

#include "gasmixer/gassed_correlations.h"
#include "numcore/calculation_trace.h"
#include "numcore/power.h"
#include "numcore/real_text.h"

namespace {

// With power number 1 and density 63.3 lb/ft3, a 30 in impeller at 100 rpm draws 100^3 * 30^5 /
// 1.523e13 = 1.6 HP.
constexpr Real kPowerConstant = 1.523e13;  // rpm^3 in^5 per HP of a unit power number
// The power formula divides the density by 63.3 instead, so a diameter sized with 62.4 gives
// 62.4/63.3 = 0.986 of the target power before any cut or correction.
constexpr Real kSizingWater = 62.4;        // lb/ft3, as the gassing impeller's sizing
constexpr Real kLargestRatio = 0.4;        // D/T of an upper impeller at the most

// The power and pumping numbers an upper impeller of each type is designed with.
struct StartNumbers {
  char Type;
  Real Np, Nq;
};
// Types '3' and '4' keep these numbers through the design; for '1' and '2' they only size the
// diameter, and the correlations then replace them.
constexpr StartNumbers kStartNumbers[] = {
    {'1', 1.3, 0.8},   // 45 deg axial turbine
    {'2', 0.3, 0.55},  // propeller or hydrofoil
    {'3', 4.5, 0.8},   // flat blade turbine
    {'4', 5.0, 0.8},   // disk turbine
};

// Step 7: power of one impeller in the ungassed and the gassed liquid, per volume.
void UpperPower(UpperCase& c, CalculationTrace* trace) {
  // Needs the final diameter, power number and HoldupFactor, and a liquid volume other than zero.
  // With 5 HP ungassed, a factor of 0.8 and 2500 gal, the gassed power is 4 HP, and the two powers
  // per volume are 2.0 and 1.6 HP per 1000 gal.
  UpperBlock& u = c.Upper;
  const Real V = c.Gassed.Liquid.LiquidVolume;
  const Real N = c.Gassed.Agitator.ImpellerSpeed, rho = c.Gassed.Liquid.MixtureDensity;
  u.UpperUngassedPower = ImpellerPowerOf(u.UpperPowerNumber, N, u.UpperDiameter, rho);
  u.UpperGassedPower = u.UpperUngassedPower * u.HoldupFactor;
  u.UpperGassedPowerPerVolume = u.UpperGassedPower * 1000.0 / V;
  u.UpperUngassedPowerPerVolume = u.UpperUngassedPower * 1000.0 / V;
  if (trace == nullptr) return;
  trace->Add(
      {.Quantity = "UpperUngassedPower",
       .Formula = "{Np} * ({rho}/63.3) * {N}^3 * {D}^5 / 1.523e13",
       .Inputs = {{"Np", u.UpperPowerNumber}, {"rho", rho}, {"N", N}, {"D", u.UpperDiameter}},
       .Value = u.UpperUngassedPower,
       .Unit = "HP"});
  trace->Add({.Quantity = "UpperGassedPower",
              .Formula = "{P} * {f}",
              .Inputs = {{"P", u.UpperUngassedPower}, {"f", u.HoldupFactor}},
              .Value = u.UpperGassedPower,
              .Unit = "HP"});
  trace->Add({.Quantity = "UpperGassedPowerPerVolume",
              .Formula = "{P} * 1000 / {V}",
              .Inputs = {{"P", u.UpperGassedPower}, {"V", V}},
              .Value = u.UpperGassedPowerPerVolume,
              .Unit = "HP/1000 gal"});
}

// Step 8: pumping capacity of one impeller and the bulk velocity from it.
void UpperPumping(UpperCase& c, CalculationTrace* trace) {
  // A 24 in impeller at 100 rpm with pumping number 0.8 moves 2^3 * 100 * 0.8 = 640 ft3/min. Over
  // a cross-section of 50 ft2 that is 12.8 ft/min for an axial type and 6.4 for a radial one,
  // whose flow splits up and down.
  UpperBlock& u = c.Upper;
  u.UpperPumpingCapacity =
      PumpingCapacityOf(u.UpperPumpingNumber, u.UpperDiameter, c.Gassed.Agitator.ImpellerSpeed);
  BulkVelocityOf(u.UpperVelocity, u.UpperType, u.UpperPumpingCapacity,
                 c.Gassed.Vessel.CrossSectionArea);
  if (trace == nullptr) return;
  trace->Add({.Quantity = "UpperPumpingCapacity",
              .Formula = "({D}/12)^3 * {N} * {Nq}",
              .Inputs = {{"D", u.UpperDiameter},
                         {"N", c.Gassed.Agitator.ImpellerSpeed},
                         {"Nq", u.UpperPumpingNumber}},
              .Value = u.UpperPumpingCapacity,
              .Unit = "ft3/min"});
  // Chosen here for the trace text only; BulkVelocityOf makes its own choice from the type.
  const bool axial = u.UpperType == '1' || u.UpperType == '2';
  trace->Add({.Quantity = "UpperVelocity",
              .Formula = axial ? "{Q} / {A}" : "{Q} / (2 * {A})",
              .Inputs = {{"Q", u.UpperPumpingCapacity}, {"A", c.Gassed.Vessel.CrossSectionArea}},
              .Value = u.UpperVelocity,
              .Unit = "ft/min",
              .Branch = axial ? "axial impeller: v = Q/A" : "radial impeller: v = Q/(2A)"});
}

// The torque, tip speed and Reynolds number of one upper impeller, which page 12 shows.
void UpdateUpperTorqueAndReynolds(UpperCase& c) {
  // Runs after UpperPower, because the torque is taken from the ungassed power: 5 HP at 100 rpm
  // gives 5 * 63025 / 100 / 12 = 262.6 ft lbf. The speed must not be zero.
  UpperBlock& u = c.Upper;
  const LiquidBlock& l = c.Gassed.Liquid;
  u.UpperTorque = TorqueOf(u.UpperUngassedPower, u.UpperSpeed);
  u.UpperTipSpeed = TipSpeedOf(u.UpperDiameter, u.UpperSpeed);
  u.UpperReynolds = ReynoldsOf(u.UpperSpeed, u.UpperDiameter, l.MixtureDensity, l.MixtureViscosity);
}

}  // namespace

void ProposeUpperCount(UpperBlock& u) {
  // Each range includes its lower end and excludes its upper one: 150 in of straight side on 72 in
  // of diameter is 2.08 and gives two impellers. A ratio below 0 or from 10 up matches no range
  // and leaves the count as it was. The bound 1.2 goes through Stored because it has no exact
  // binary form; the whole numbers need no such step.
  const Real r = u.UpperLevelRatio;
  if (r >= 0 && r < Stored(1.2))
    u.UpperCount = 1;
  else if (r >= Stored(1.2) && r < 2.0)
    u.UpperCount = 1;
  else if (r >= 2.0 && r < 3.0)
    u.UpperCount = 2;
  else if (r >= 3.0 && r < 4.0)
    u.UpperCount = 3;
  else if (r >= 4.0 && r < 5.0)
    u.UpperCount = 4;
  else if (r >= 5.0 && r < 10.0)
    u.UpperCount = 5;
}

void StartUpperDescription(UpperBlock& u) {
  // Sets the bare name only. Assigning it afresh removes the blade or pitch text of an earlier
  // choice before TakeUpperType appends the new one.
  switch (u.UpperType) {
    case '1':
      u.UpperDescription = "Axial Turbine 45 deg";
      break;
    case '2':
      u.UpperDescription = "Propeller or HydroFoil ";
      break;
    case '3':
      u.UpperDescription = "Flat Blade Turbine ";
      break;
    case '4':
      u.UpperDescription = "Disk Blade Turbine ";
      break;
    default:  // '0': the present type and its description stay
      break;
  }
}

UpperBlades OfferedUpperBlades(const UpperBlock& u, char type) {
  // Gives the same starting values that ChooseUpperType puts on its pages. The second value is W/D
  // for the turbines but the pitch for type '2', whose blade count passes through unchanged.
  switch (type) {
    case '1':
      return {4, 0.2};
    case '2':
      return {u.UpperBladeCount.Get(), 1.0};
    case '3':
    case '4':
      return {6, 0.2};
    default:
      return {u.UpperBladeCount.Get(), u.UpperBladeRatio};
  }
}

void TakeUpperType(UpperBlock& u, char type, int count, Real48 ratio) {
  u.UpperType = type;
  // Must come before the appends below, which extend whatever description is present.
  StartUpperDescription(u);
  // A propeller's count argument is ignored, so the block keeps its earlier blade count.
  if (type != '2') u.UpperBladeCount = count;
  u.UpperBladeRatio = ratio;
  if (type == '2')
    u.UpperDescription =
        u.UpperDescription.Get() + " at Pitch = " + FormatReal(u.UpperBladeRatio, 4, 2);
  // Every type but the propeller names its blades; '0' adds them to the description again.
  if (type != '2')
    u.UpperDescription =
        u.UpperDescription.Get() + BladeText(u.UpperBladeCount.Get(), u.UpperBladeRatio);
}

void StartUpperDesign(UpperCase& c, CalculationTrace* trace) {
  UpperBlock& u = c.Upper;
  // The vessel diameter must not be zero. The ratio is stored first because ProposeUpperCount
  // reads it from the block.
  u.UpperLevelRatio = c.Gassed.Vessel.StraightSide / c.Gassed.Vessel.VesselDiameter;
  ProposeUpperCount(u);
  u.UpperSpeed = c.Gassed.Agitator.ImpellerSpeed;
  DesignUpperAgitator(c, trace);
}

void DesignUpperAgitator(UpperCase& c, CalculationTrace* trace) {
  // The diameter comes from solving the power formula for D, hence the fifth roots: doubling the
  // power number shrinks D by 2^0.2, to 87 %. The type cases then adjust numbers but not the
  // diameter, so the final power of types '1' and '2' can move away from the one sized for.
  UpperBlock& u = c.Upper;
  AgitatorBlock& a = c.Gassed.Agitator;
  const Real rho = c.Gassed.Liquid.MixtureDensity, mu = c.Gassed.Liquid.MixtureViscosity;
  const Real T = c.Gassed.Vessel.VesselDiameter, V = c.Gassed.Liquid.LiquidVolume;
  const Real N = a.ImpellerSpeed;
  for (const StartNumbers& n : kStartNumbers) {  // '0' keeps the present numbers
    if (n.Type != u.UpperType) continue;
    u.UpperPowerNumber = n.Np;
    u.UpperPumpingNumber = n.Nq;
  }
  // This writes to the gassing impeller's block, not the upper one, so a design here also
  // refreshes the holdup kept there.
  a.AgitatedHoldup = AgitatedHoldupOf(a.PowerPerVolume, c.Gassed.Gas.MeanGasVelocity, trace);
  // A holdup of 0.25 gives 1 / 1.25 = 0.8, the share of the ungassed power left in the gassed
  // liquid.
  u.HoldupFactor = 1.0 / (a.AgitatedHoldup + 1.0);

  // The same gassed power as the gassing impeller, in the liquid lightened by the holdup.
  u.UpperDiameter =
      Power(kPowerConstant / u.UpperPowerNumber, 0.2) *
      Power(a.GassedPower / ((u.HoldupFactor * rho / kSizingWater) * Power(N, 3)), 0.2);
  u.UpperDiameterRatio = u.UpperDiameter / T;
  // Decided before the cut, so the trace records the equal-power diameter and its ratio as first
  // found, along with the branch taken.
  const bool cut = u.UpperDiameterRatio > Stored(kLargestRatio);
  Trace(trace,
        {.Quantity = "UpperDiameter",
         .Formula = "(1.523e13 / {Np})^0.2 * ({Pg} / (({f} * {rho}/62.4) * {N}^3))^0.2",
         .Inputs = {{"Np", u.UpperPowerNumber},
                    {"Pg", a.GassedPower},
                    {"f", u.HoldupFactor},
                    {"rho", rho},
                    {"N", N},
                    {"r", u.UpperDiameterRatio}},
         .Value = u.UpperDiameter,
         .Unit = "in",
         .Branch = cut ? "upper diameter: D/T = {r} > 0.4, cut back to 0.4 T"
                       : "upper diameter: D/T = {r} <= 0.4",
         .Note = "the gassing impeller's gassed power in the liquid lightened by the holdup"});
  if (u.UpperDiameterRatio > Stored(kLargestRatio)) {
    // Scales the diameter to 0.4 T: in a 72 in vessel 36 in has ratio 0.5 and becomes 36 * 0.4 /
    // 0.5 = 28.8 in. Power goes with D^5, so this impeller then draws only 0.8^5 = 0.33 of the
    // power it was sized for. The diameter must be changed before the ratio it is divided by.
    u.UpperDiameter = u.UpperDiameter * kLargestRatio / u.UpperDiameterRatio;
    u.UpperDiameterRatio = kLargestRatio;
  }
  u.UpperSpeed = N;
  // A first value from the sizing numbers; UpperPower sets it again once the type case has settled
  // the power number.
  u.UpperUngassedPower = ImpellerPowerOf(u.UpperPowerNumber, N, u.UpperDiameter, rho);

  const Real D = u.UpperDiameter;
  switch (u.UpperType) {
    case '1':
      u.UpperDiameterRatio = D / T;
      // The Reynolds number comes first because the axial correlation takes it as input, and the
      // power is then worked out again with the corrected number.
      u.UpperReynolds = ReynoldsOf(N, D, rho, mu);
      AxialTurbineNumbers(u.UpperReynolds, D, T, u.UpperBladeRatio, u.UpperBladeCount.Get(),
                          u.UpperPowerNumber, u.UpperPumpingNumber, trace);
      u.UpperUngassedPower = ImpellerPowerOf(u.UpperPowerNumber, N, D, rho);
      u.AxialSpare = 0;
      break;
    case '2':
      // The propeller's numbers at the gassing impeller's Reynolds number and pitch 1.0; the
      // pitch entered names the impeller only.
      PropellerNumbers(a.ReynoldsNumber, 1.0, u.UpperPowerNumber, u.UpperPumpingNumber, trace);
      break;
    case '3':
    case '4':
      u.UpperSpeed = N;
      u.HoldupFactor = 1.0 / (a.AgitatedHoldup + 1.0);
      // From here the case fills fields that the other types leave as they were. The power number
      // is still the one from the table.
      u.UpperTurbinePower = ImpellerPowerOf(u.UpperPowerNumber, N, D, rho);
      u.UpperGassedPower = u.UpperTurbinePower * u.HoldupFactor;
      u.UpperDiameterRatio = D / T;
      u.UpperTipSpeed = TipSpeedOf(D, N);
      u.UpperShearRate = TurbineShearRateOf(N, D, T, u.UpperBladeRatio);
      u.UpperShearRateReduced = u.UpperShearRate / 2.3;
      // With 2500 gal of liquid and a holdup of 0.25 the gassed volume is 3125 gal, of which 625
      // gal is gas.
      u.UpperGassedVolume = V * (1.0 + a.AgitatedHoldup);
      u.UpperGasVolume = a.AgitatedHoldup * V;
      break;
    default:
      break;
  }
  // These follow the type cases because they read the final power and pumping numbers; the torque
  // comes last since it needs the power.
  UpperPower(c, trace);
  UpperPumping(c, trace);
  UpdateUpperTorqueAndReynolds(c);
}

void RecomputeUpperAgitator(UpperCase& c, CalculationTrace* trace) {
  UpperBlock& u = c.Upper;
  // The diameter is taken as it stands, without the 0.4 limit of the design. HoldupFactor and both
  // numbers are also reused from the block, while the speed is fetched again so that a change to
  // the gassing impeller's speed carries over.
  u.UpperDiameterRatio = u.UpperDiameter / c.Gassed.Vessel.VesselDiameter;
  u.UpperSpeed = c.Gassed.Agitator.ImpellerSpeed;
  TraceRemark(trace, "UpperPowerNumber",
              "the power and pumping numbers as the case holds them (the design or O)veride)");
  UpperPumping(c, trace);
  UpperPower(c, trace);
  UpdateUpperTorqueAndReynolds(c);
}

UpperPageValues UpperPageValuesOf(const UpperCase& c, CalculationTrace* trace) {
  const UpperBlock& u = c.Upper;
  const AgitatorBlock& a = c.Gassed.Agitator;
  // The case is only read here; the results go into the returned values. Two upper impellers of 5
  // HP ungassed and 4 HP gassed beside a gassing impeller of 6 and 4.5 HP give totals of 16 and
  // 12.5 HP.
  const Real n = u.UpperCount.Get(), Pu = u.UpperUngassedPower, Pg = u.UpperGassedPower;
  UpperPageValues p;
  Trace(trace, {.Quantity = "UpperCountOfTheTotals",
                .Formula = "{n}",
                .Inputs = {{"n", n}},
                .Value = n,
                .Note = "the count of upper impellers the totals take"});
  p.UpperUngassedPowerAll = Traced(trace, {.Quantity = "UpperUngassedPowerAll",
                                           .Formula = "{P} * {n}",
                                           .Inputs = {{"P", Pu}, {"n", n}},
                                           .Value = Pu * n,
                                           .Unit = "HP"});
  p.UpperGassedPowerAll = Traced(trace, {.Quantity = "UpperGassedPowerAll",
                                         .Formula = "{P} * {n}",
                                         .Inputs = {{"P", Pg}, {"n", n}},
                                         .Value = Pg * n,
                                         .Unit = "HP"});
  const Real P1 = a.UngassedPower, Pg1 = a.GassedPower;
  const Real Pn = p.UpperUngassedPowerAll, Pgn = p.UpperGassedPowerAll;
  p.TotalUngassedPower = Traced(trace, {.Quantity = "TotalUngassedPower",
                                        .Formula = "{P1} + {Pn}",
                                        .Inputs = {{"P1", P1}, {"Pn", Pn}},
                                        .Value = P1 + Pn,
                                        .Unit = "HP"});
  p.TotalGassedPower = Traced(trace, {.Quantity = "TotalGassedPower",
                                      .Formula = "{P1} + {Pn}",
                                      .Inputs = {{"P1", Pg1}, {"Pn", Pgn}},
                                      .Value = Pg1 + Pgn,
                                      .Unit = "HP"});
  // Dividing by the factor undoes the gassing: 1.6 HP per 1000 gal at 0.8 is 2.0 ungassed. The
  // factor must have been set by a design.
  p.UpperUngassedPowerPerVolume =
      Traced(trace, {.Quantity = "UpperUngassedPowerPerVolume",
                     .Formula = "{PV} / {f}",
                     .Inputs = {{"PV", u.UpperGassedPowerPerVolume}, {"f", u.HoldupFactor}},
                     .Value = u.UpperGassedPowerPerVolume / u.HoldupFactor,
                     .Unit = "HP/1000 gal"});
  const Real N = u.UpperSpeed;
  p.UpperGassedTorque = Traced(trace, {.Quantity = "UpperGassedTorque",
                                       .Formula = "{P} * 63025 / {N} / 12",
                                       .Inputs = {{"P", Pg}, {"N", N}},
                                       .Value = TorqueOf(Pg, N),
                                       .Unit = "ft lbf"});
  p.UpperUngassedTorque = Traced(trace, {.Quantity = "UpperUngassedTorque",
                                         .Formula = "{P} * 63025 / {N} / 12",
                                         .Inputs = {{"P", Pu}, {"N", N}},
                                         .Value = TorqueOf(Pu, N),
                                         .Unit = "ft lbf"});
  const LiquidBlock& l = c.Gassed.Liquid;
  // Records the value already in the block without calculating it again, so the last design or
  // recomputation must have brought it up to date.
  Trace(trace, {.Quantity = "UpperReynolds",
                .Formula = "{rho} / 63.3 * 10.7 * {N} * {D}^2 / {mu}",
                .Inputs = {{"rho", l.MixtureDensity},
                           {"N", u.UpperSpeed},
                           {"D", u.UpperDiameter},
                           {"mu", l.MixtureViscosity}},
                .Value = u.UpperReynolds});
  // Uses the upper impeller's own Reynolds number and diameter with the rest of the gassed case.
  p.Heat = WallHeatTransferOf(GassedHeatInputs(c.Gassed, u.UpperReynolds, u.UpperDiameter), trace);
  return p;
}
