/*
 * Carries a mixer case from entered data to the values its pages show, holding its state in the
 * vessel, fluid and agitator blocks passed in. Vessel and fluid data open the agitator steps:
 * first-entry defaults, impeller type, speed, positions, then a summary built from the finished
 * results. AgitatorDone opens the shaft step, which measures the overhangs again before sizing,
 * and any change to vessel or fluid closes it. Progress flags, not the numbers, decide what may
 * run, so code that alters a block must keep its flag true to it. An optional trace records
 * formulas beside the results.
 */
#include "mixer/design_steps.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "design/impeller_formulas.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_correlations.h"
#include "numcore/calculation_trace.h"
#include "numcore/real_text.h"
#include "vessel/head_geometry.h"

namespace {

// The standard motors, HP.
constexpr Real kMotorRatings[] = {1,  1.5, 2,   3,   5,   7.5, 10,  15,  20,  25,  30,  40, 50,
                                  60, 75,  100, 125, 150, 200, 250, 300, 400, 450, 500, 600};  // HP

// Placeholder of the values New puts back: small, never zero, so every division is defined.
constexpr Real kPlaceholder = 0.001;

// The values the agitator page derives from the results, each with its formula as the page
// forms it.
void TraceSummaryValues(CalculationTrace& trace, const AgitatorSummary& summary,
                        const AgitatorData& agitator, const FluidData& fluid,
                        const HeatTransferInputs& heat) {
  // Nothing is calculated here: each step pairs a formula text with a value already stored in the
  // summary or the heat inputs. If a formula changes where it is computed, its text here must
  // change with it.
  const Real D = agitator.ImpellerDiameter, N = agitator.ImpellerSpeed, n = agitator.ImpellerCount;
  const Real P = agitator.AgitatorPower, V = fluid.LiquidVolume;
  // The 2.42 turns cP into lb/(ft h), so the units cancel against Btu/(lb F) and Btu/(h ft F).
  trace.Add({.Quantity = "PrandtlNumber",
             .Formula = "2.42 * {mu} * {cp} / {k}",
             .Inputs = {{"mu", fluid.MixtureViscosity},
                        {"cp", fluid.MixtureHeatCapacity},
                        {"k", fluid.MixtureConductivity}},
             .Value = heat.Pr});
  // Diameter is in inches, hence the 12: 24 in at 100 rpm gives 2 * 100 * pi, about 628 ft/min.
  trace.Add({.Quantity = "TipSpeed",
             .Formula = "{D}/12 * {N} * pi",
             .Inputs = {{"D", D}, {"N", N}},
             .Value = summary.Field[11],
             .Unit = "ft/min"});
  // Kept as Real48 because validity is a property of the stored value: IsValid decides both the
  // Outside mark and the note below.
  const Real48 turnover = summary.Field[18];
  trace.Add({.Quantity = "TurnoverTime",
             .Formula = "{V} * 60 / 7.48 / ({n} * {Q})",
             .Inputs = {{"V", V}, {"n", n}, {"Q", agitator.PumpingCapacity}},
             .Value = turnover,
             .Unit = "s",
             .Outside = !turnover.IsValid(),
             .Note = turnover.IsValid() ? "" : "no flow: the turnover time has no value"});
  // For example 5 HP at a position factor of 1.0 in 2500 gal gives 2 HP per 1000 gal.
  trace.Add({.Quantity = "PowerPer1000Gallons",
             .Formula = "{P} * {f} * 1000 / {V}",
             .Inputs = {{"P", P}, {"f", agitator.PositionFactor}, {"V", V}},
             .Value = summary.Field[22],
             .Unit = "HP/1000 gal"});
}

// The types of page 8 and the stems of their descriptions.
struct ImpellerType {
  char Code;
  std::string_view Description;  // exactly as stored, trailing blanks included
};
// DescribeImpeller appends numbers straight onto these stems, so the trailing blanks of types 3,
// 4, 6 and 7 separate text from number. Trimming them would run the two together.
constexpr ImpellerType kTypes[] = {
    {'1', "Axial Turbine 45 degree"},
    {'2', "Propeller or Hydrofoil Three Blades"},
    {'3', "Flat Blade Turbine "},
    {'4', "Disk Blade Turbine "},
    {'5', "Retreat 3 Blade Agitator"},
    {'6', "Anchor Agitator B.W. = 0.1D  H/D = "},
    {'7', "Double Helical Ribbon  B.W. = 0.1D  S/d = "},
};

// The count first proposed for a vessel of straight side over diameter r: one impeller up to
// H/D 1.2, then one more for each unit of r, six from 5 to 10; any other r keeps the count.
void ProposeCount(AgitatorData& agitator, Real48 r) {
  // Bands must stay in ascending order, since the first one whose limit lies above r wins. Limits
  // are exclusive: r = 1.5 gives 2 impellers, r = 2 gives 3 and r = 5 gives 6.
  struct Band {
    Real Below;  // the band ends below this ratio
    int Count;
  };
  const Band kBands[] = {{1.2, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {10, 6}};
  // Without this a negative ratio would fall into the first band and propose one impeller.
  if (r < 0) return;
  for (const Band& band : kBands) {
    // Stored brings the limit to the precision r already has, so a ratio entered as exactly 1.2
    // compares equal to the limit and moves on to the next band.
    if (r < Stored(band.Below)) {
      agitator.ImpellerCount = band.Count;
      return;
    }
  }
}

}  // namespace

// Both flags are needed, and the same refusal is given whichever one is missing.
std::string_view AgitatorGate(const MixerCase& design) {
  return design.Fluid.FluidEntered && design.Vessel.VesselEntered ? std::string_view{}
                                                                  : kAgitatorNeedsVesselAndFluid;
}

// Depends on AgitatorDone alone, so whatever clears that flag, such as ClearAgitatorOnChange or
// ResetCase, also closes the shaft step.
std::string_view ShaftGate(const MixerCase& design) {
  return design.Agitator.AgitatorDone ? std::string_view{} : kShaftNeedsAgitator;
}

// Also decides in RecomputeFromOverride whether flow and blend time are left alone, so adding a
// type here changes that step too.
bool IsCloseClearance(const AgitatorData& agitator) {
  return agitator.ImpellerType == '6' || agitator.ImpellerType == '7';
}

void ClearAgitatorOnChange(const MixerCase& before, MixerCase& after) {
  // The blocks are compared byte by byte, so a changed text or entry flag counts as much as a
  // changed dimension. The flag is only cleared here; equal blocks leave it as it was.
  if (std::memcmp(&before.Vessel, &after.Vessel, sizeof before.Vessel) != 0 ||
      std::memcmp(&before.Fluid, &after.Fluid, sizeof before.Fluid) != 0)
    after.Agitator.AgitatorDone = false;
}

// Writes flags, texts, plate data and the ribbon pitch, and leaves dimensions, phase values and
// the impeller count as they stand. FirstEntryDefaults therefore has to cope with a count that was
// never set.
void SetStartValues(MixerCase& design) {
  VesselData& vessel = design.Vessel;
  AgitatorData& agitator = design.Agitator;
  design.Fluid.FluidEntered = false;
  vessel.VesselEntered = false;
  agitator.TypeEntered = false;
  agitator.ElevationsValid = false;
  agitator.AgitatorDone = false;
  vessel.HeadTypeName = "";
  agitator.ImpellerDescription = "";
  agitator.RibbonPitchRatio = 0.95;
  vessel.AllowableStress = 17500.0;
  vessel.JointEfficiency = 0.85;
  vessel.CorrosionAllowance = 0.06;
  vessel.PlateDensity = 0.283;
  vessel.LiquidLevelText = "Empty";
}

// Numbers that later serve as divisors get the placeholder instead of zero, while the cleared
// flags tell the gates that none of them has been entered.
void ResetCase(MixerCase& design) {
  VesselData& vessel = design.Vessel;
  FluidData& fluid = design.Fluid;
  AgitatorData& agitator = design.Agitator;

  agitator.ImpellerType = '1';
  for (Real48* value : {&vessel.VesselDiameter, &vessel.StraightSide, &vessel.HeadVolume,
                        &vessel.CrossSectionArea, &vessel.ShellVolume, &vessel.HeadArea,
                        &vessel.HeadDepth, &vessel.ShellArea, &vessel.DesignPressure})
    *value = kPlaceholder;
  // Only the ten phase values are replaced. LiquidVolume and the mixture values are not written
  // here; the cleared FluidEntered is what keeps AgitatorGate shut.
  for (Real48* value :
       {&fluid.BulkVolume, &fluid.BulkDensity, &fluid.BulkViscosity, &fluid.BulkHeatCapacity,
        &fluid.BulkConductivity, &fluid.DisperseVolume, &fluid.DisperseDensity,
        &fluid.DisperseViscosity, &fluid.DisperseHeatCapacity, &fluid.DisperseConductivity})
    *value = kPlaceholder;
  agitator.BladeCount = 4;
  agitator.ImpellerDiameter = kPlaceholder;
  agitator.ImpellerCount = 1.0;
  agitator.ImpellerSpeed = 10.0;
  for (Real48* value : {&agitator.BladeRatio, &agitator.DiameterRatio, &agitator.ReynoldsNumber,
                        &agitator.BlendTime, &agitator.ShearRate, &agitator.PumpingCapacity,
                        &agitator.BulkVelocity, &agitator.AnchorHeightRatio, &agitator.SpareReal})
    *value = kPlaceholder;
  vessel.HeadTypeName = "";
  agitator.ImpellerDescription = "";
  vessel.CaseTitle = "";
  fluid.FluidEntered = false;
  agitator.TypeEntered = false;
  vessel.VesselEntered = false;
  agitator.ElevationsValid = false;
  agitator.AgitatorDone = false;
  vessel.LiquidLevelText = "Empty";
  agitator.RibbonPitchRatio = 0.95;
  // Stress, joint efficiency and corrosion allowance differ from those in SetStartValues (17500,
  // 0.85 and 0.06), so the two sets must not be merged into one helper.
  vessel.AllowableStress = 13750.0;
  vessel.JointEfficiency = 0.70;
  vessel.CorrosionAllowance = 0.0;
  vessel.PlateDensity = 0.283;
}

// The impeller diameter must be final and the vessel diameter nonzero before this call, because
// D/T is formed from both: 20 in in a 60 in vessel stores 0.333.
void TakeSpeed(AgitatorData& agitator, const VesselData& vessel) {
  if (agitator.ImpellerSpeed == 0) agitator.ImpellerSpeed = 50.0;
  agitator.DiameterRatio = agitator.ImpellerDiameter / vessel.VesselDiameter;
}

// Needs a nonzero vessel diameter. A vessel 60 in across with a 90 in straight side has r = 1.5,
// so it gets D = 20 in and two impellers.
void FirstEntryDefaults(AgitatorData& agitator, const VesselData& vessel) {
  Real T = vessel.VesselDiameter;
  Real48 r = vessel.StraightSide / T;
  // '0' matches no entry of kTypes and so stands for no type chosen yet.
  agitator.ImpellerType = '0';
  agitator.BladeCount = 0;
  agitator.ImpellerDiameter = T / 3;
  agitator.BladeRatio = 0.0;
  // A speed left at zero is turned into 50 rpm by TakeSpeed.
  agitator.ImpellerSpeed = 0.0;
  // Makes the next ProposePositions place the impellers afresh instead of keeping elevations set
  // for another count or vessel.
  agitator.ElevationsValid = false;
  agitator.PumpingNumber = 0.0;
  ProposeCount(agitator, r);
  // A vessel the proposal leaves alone keeps its count, but only one the positions page can
  // hold: at program start there is none yet, and a design of no impellers would go on.
  int n = ImpellerLoopCount(agitator.ImpellerCount);
  if (n < 1 || n > kMostPlacedImpellers) agitator.ImpellerCount = 1.0;
}

// Results are cleared first so that none worked out for the former type can be read as belonging
// to the new one. A code outside kTypes would keep the former description.
void StartImpellerType(AgitatorData& agitator, const VesselData& vessel, char code) {
  ResetAgitatorResults(agitator);
  agitator.ImpellerType = code;
  for (const ImpellerType& type : kTypes)
    if (type.Code == code) agitator.ImpellerDescription = type.Description;
  const Real T = vessel.VesselDiameter;
  // Type '5' has no case, so its blade count and ratio stay as they were; DescribeImpeller prints
  // neither for it.
  switch (code) {
    case '7':
      agitator.ImpellerCount = 1.0;
      agitator.RibbonPitchRatio = 1.0;
      agitator.ImpellerDiameter = 0.95 * T;
      break;
    case '6':
      agitator.ImpellerCount = 1.0;
      // A 60 in straight side in a 48 in vessel gives 1.25, the H/D that DescribeImpeller later
      // appends to the stem.
      agitator.AnchorHeightRatio = vessel.StraightSide / T;
      agitator.ImpellerDiameter = 0.95 * T;
      break;
    case '1':
      agitator.BladeCount = 4;
      agitator.BladeRatio = 0.2;
      break;
    case '3':
    case '4':
      agitator.BladeCount = 6;
      agitator.BladeRatio = 0.2;
      break;
    case '2':
      // For this type BladeRatio holds the pitch, not W/D, and DescribeImpeller labels it so.
      agitator.BladeRatio = 1.0;
      break;
  }
}

// Takes the stem as an argument instead of extending the stored description, so describing the
// impeller again after an edit does not pile up a second set of numbers.
void DescribeImpeller(AgitatorData& agitator, std::string_view stem) {
  std::string text(stem);
  switch (agitator.ImpellerType) {
    case '7':
      text += FormatReal(agitator.RibbonPitchRatio, 5, 3);
      break;
    case '6':
      text += FormatReal(agitator.AnchorHeightRatio, 5, 2);
      break;
    case '2':
      text += " at Pitch = " + FormatReal(agitator.BladeRatio, 4, 2);
      break;
    case '5':
      break;
    // Covers the turbines '1', '3' and '4', which are described by blade count and W/D.
    default:
      text += FormatReal(agitator.BladeCount, 2, 0) +
              " Blades at W/D = " + FormatReal(agitator.BladeRatio, 5, 3);
      break;
  }
  agitator.ImpellerDescription = text;  // at most the 80 characters it holds
}

void RecomputeFromOverride(AgitatorData& agitator, const FluidData& fluid,
                           const VesselData& vessel) {
  // The position factors are refreshed but do not enter the power below. SummarizeAgitator
  // multiplies PositionFactor in afterwards, for fields 21 and 22, so applying it here as well
  // would count it twice.
  PositionFactors(agitator, fluid, vessel);
  agitator.AgitatorPower =
      ImpellerPowerHp(agitator.ImpellerCount, agitator.PowerNumber, agitator.ImpellerSpeed,
                      agitator.ImpellerDiameter, fluid.MixtureDensity);
  if (IsCloseClearance(agitator)) return;
  // Flow has to be renewed before the blend time, which is taken from it.
  FlowAndVelocity(agitator, vessel);
  BlendTimeFromFlow(agitator, fluid, vessel);
}

// Must run before TakePositions, which subtracts from the overall height set here. Z is counted
// from the bottom of the lower head, hence the head depth added to the level above the tangent
// line.
Real ProposePositions(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel) {
  const Real Z =
      LiquidLevelAboveTangent(fluid.LiquidVolume, vessel.HeadVolume, vessel.CrossSectionArea) +
      vessel.HeadDepth;
  agitator.VesselOverallHeight = vessel.StraightSide + 2.0 * vessel.HeadDepth;
  // Elevations already marked valid are kept, so edited positions survive another visit to the
  // page.
  if (!agitator.ElevationsValid) DefaultElevations(agitator, Z, vessel.VesselDiameter);
  return Z;
}

void TakePositions(AgitatorData& agitator) {
  // With a 60 in straight side and 10 in heads the height is 80 in, so an impeller at 20 in hangs
  // 60 in down. Entries beyond the count are not touched.
  for (int i = 1; i <= ImpellerLoopCount(agitator.ImpellerCount); ++i)
    agitator.ImpellerOverhang[i - 1] =
        agitator.VesselOverallHeight - agitator.ImpellerElevation[i - 1];
  agitator.ElevationsValid = true;
}

AgitatorSummary SummarizeAgitator(const AgitatorData& agitator, const FluidData& fluid,
                                  const VesselData& vessel, CalculationTrace* trace) {
  Real D = agitator.ImpellerDiameter;
  Real N = agitator.ImpellerSpeed;
  Real n = agitator.ImpellerCount;
  Real V = fluid.LiquidVolume;
  Real P = agitator.AgitatorPower;
  Real Q = agitator.PumpingCapacity;
  AgitatorSummary s;
  // The index is the field number on the page. Field 2 is the whole count and lives outside the
  // array, so elements 0 to 2 keep their initial value.
  Real48* f = s.Field;
  s.WholeCount = WholeCount(n);
  f[3] = D;
  f[4] = N;
  // Formed from the current diameters instead of read from DiameterRatio, which
  // ResetAgitatorResults sets to zero.
  f[5] = D / vessel.VesselDiameter;
  f[6] = agitator.ReynoldsNumber;
  f[7] = agitator.PowerNumber;
  // Built once and shared by the Prandtl field and all the wall coefficients, so they rest on the
  // same inputs.
  const HeatTransferInputs heat = MixerHeatTransferInputs(agitator, fluid, vessel);
  f[8] = heat.Pr;
  f[9] = agitator.PumpingNumber;
  f[10] = agitator.BottomPositionFactor;
  f[11] = TipSpeedOf(kMixerConstants, D, N);  // ft/min
  f[12] = agitator.PositionFactor;
  f[13] = agitator.ShearRate;
  f[14] = Q;
  f[15] = Traced(trace, {.Quantity = "MeanShearRate",
                         .Formula = "{S} / 2.3",
                         .Inputs = {{"S", agitator.ShearRate}},
                         .Value = agitator.ShearRate / 2.3,
                         .Unit = "1/s"});
  f[16] = agitator.BulkVelocity;
  f[17] = agitator.BlendTime;
  // Gallons become cubic feet and the 60 turns minutes into seconds, so Q is in ft3/min: 748 gal
  // with one impeller pumping 100 ft3/min turns over in 60 s. No flow leaves the field without a
  // valid value.
  f[18] = V * 60.0 / kGallonsPerCubicFoot / (n * Q);  // turnover time, s
  f[19] = P;
  const Real torque = ShaftTorque(agitator, trace);  // in lbf
  f[20] = Traced(trace, {.Quantity = "ShaftTorque",
                         .Formula = "{T} / 12",
                         .Inputs = {{"T", torque}},
                         .Value = torque / 12.0,
                         .Unit = "ft lbf"});
  f[21] = Traced(trace, {.Quantity = "PowerTimesPositionFactor",
                         .Formula = "{P} * {f}",
                         .Inputs = {{"P", P}, {"f", agitator.PositionFactor}},
                         .Value = P * agitator.PositionFactor,
                         .Unit = "HP"});
  f[22] = P * agitator.PositionFactor * 1000.0 / V;  // HP per 1000 gal
  // The motor is chosen from P itself, not from the factored power in field 21.
  f[23] = MotorRating(P, trace);
  f[24] = Traced(trace, {.Quantity = "AgitationScale",
                         .Formula = "{v} / 6",
                         .Inputs = {{"v", agitator.BulkVelocity}},
                         .Value = agitator.BulkVelocity / 6.0});
  // With a trace each coefficient records its whole basis; without, each is worked out once.
  const WallCoefficients w = trace == nullptr
                                 ? ReducedWallCoefficients(heat)
                                 : WallCoefficients{
                                       ProcessFilmBase(heat, trace),
                                       ReducedFilmHeating(heat, trace),
                                       ReducedFilmCooling(heat, trace),
                                       OverallCooling(heat, 1.0, OverallVariant::Reduced, trace),
                                       OverallHeating(heat, 1.0, OverallVariant::Reduced, trace),
                                   };
  // This order fixes the page fields and must match the names below. Index 2, the cooling film,
  // fills field 27, its 1.5 multiple field 32 and its 1.3 multiple field 37; index 4 ends at field
  // 39, the last element.
  const Real48 coefficients[5] = {w.ProcessFilm, w.ReducedFilmHeating, w.ReducedFilmCooling,
                                  w.OverallCoolingReducedFilm, w.OverallHeatingReducedFilm};
  const char* const names[5] = {"ProcessFilm", "ReducedFilmHeating", "ReducedFilmCooling",
                                "OverallCoolingReducedFilm", "OverallHeatingReducedFilm"};
  for (int i = 0; i < 5; ++i) {
    const Real h = coefficients[i];
    f[25 + i] = coefficients[i];
    // Without a trace the products are stored directly, which avoids building the quantity names.
    if (trace == nullptr) {
      f[30 + i] = h * 1.5;
      f[35 + i] = h * 1.3;
      continue;
    }
    const std::string name = names[i];
    f[30 + i] = Traced(trace, {.Quantity = name + "Times1.5",
                               .Formula = "{h} * 1.5",
                               .Inputs = {{"h", h}},
                               .Value = h * 1.5,
                               .Unit = "Btu/h ft2 F"});
    f[35 + i] = Traced(trace, {.Quantity = name + "Times1.3",
                               .Formula = "{h} * 1.3",
                               .Inputs = {{"h", h}},
                               .Value = h * 1.3,
                               .Unit = "Btu/h ft2 F"});
  }
  // Runs last because it reads fields 11, 18 and 22 back out of the summary.
  if (trace != nullptr) TraceSummaryValues(*trace, s, agitator, fluid, heat);
  return s;
}

VesselVolumes VesselVolumesOf(const VesselData& vessel, CalculationTrace* trace) {
  const Real Vh = vessel.HeadVolume, Vs = vessel.ShellVolume;
  VesselVolumes v;
  // Head volume is already in gallons while shell volume is in cubic feet, so only the shell is
  // converted. Heads of 50 gal and a shell of 100 ft3 give 848 gal in total and 798 gal up to the
  // top of the straight side.
  v.Total = 2.0 * vessel.HeadVolume + kGallonsPerCubicFoot * vessel.ShellVolume;
  v.StraightSide =
      Traced(trace, {.Quantity = "StraightSideVesselVolume",
                     .Formula = "{Vh} + 7.48 * {Vs}",
                     .Inputs = {{"Vh", Vh}, {"Vs", Vs}},
                     .Value = vessel.HeadVolume + kGallonsPerCubicFoot * vessel.ShellVolume,
                     .Unit = "gal"});
  return v;
}

ShaftDesign DesignShaft(AgitatorData& agitator, const VesselData& vessel, CalculationTrace* trace) {
  agitator.VesselOverallHeight = vessel.StraightSide + 2.0 * vessel.HeadDepth;
  Trace(trace, {.Quantity = "VesselOverallHeight",
                .Formula = "{H} + 2 * {Hd}",
                .Inputs = {{"H", vessel.StraightSide}, {"Hd", vessel.HeadDepth}},
                .Value = agitator.VesselOverallHeight,
                .Unit = "in",
                .Note = "the bearing span is a tenth of it"});
  // The lever arms are measured from the top of the vessel as it stands now: a vessel rated
  // anew since the impellers were placed moves the top, not the impellers.
  for (int i = 1; i <= ImpellerLoopCount(agitator.ImpellerCount); ++i) {
    const Real Hv = agitator.VesselOverallHeight, E = agitator.ImpellerElevation[i - 1];
    agitator.ImpellerOverhang[i - 1] =
        Traced(trace, {.Quantity = "ImpellerOverhang[" + std::to_string(i) + "]",
                       .Formula = "{Hv} - {E}",
                       .Inputs = {{"Hv", Hv}, {"E", E}},
                       .Value = Hv - E,
                       .Unit = "in"});
  }
  // Must follow the loop above, since the agitator passed in carries the overhangs just measured.
  ShaftDesign shaft = ComputeShaft(agitator, trace);
  auto weightAt = [&](std::string_view name, const Real48& d, const Real48& W) {
    if (trace == nullptr) return;  // the note is a number written out
    Trace(trace, {.Quantity = name,
                  .Formula = "{W}",
                  .Inputs = {{"W", W}},
                  .Value = W,
                  .Unit = "lb",
                  .Note = "the impeller weight at the shaft size " + TraceNumber(d) + " in"});
  };
  weightAt("TopSupportedImpellerWeight", shaft.TopDiameter, shaft.TopImpellerWeight);
  weightAt("SteadyBearingImpellerWeight", shaft.SteadyDiameter, shaft.SteadyImpellerWeight);
  return shaft;
}

// Fields 1 to 6 read the overhang array whatever the impeller count is. A number outside 1 to 16
// yields an invalid value instead of an error.
Real48 ShaftPageValue(const AgitatorData& agitator, const ShaftDesign& shaft, int field) {
  if (field >= 1 && field <= kMostPlacedImpellers) return agitator.ImpellerOverhang[field - 1];
  switch (field) {
    case 7:
      // The shaft torque is held in inch units: 1200 in lbf is shown as 100 ft lb.
      return shaft.Torque / 12.0;  // ft lb
    case 8:
      return shaft.BendingMoment;
    case 9:
      return shaft.TopDiameter;
    case 10:
      return shaft.SteadyDiameter;
    case 11:
      return Real(shaft.TopImpellerWeight);  // as the weight is traced
    case 12:
      return Real(shaft.SteadyImpellerWeight);
    case 13:
      return shaft.TopEquivalentWeight;
    case 14:
      return shaft.SteadyEquivalentWeight;
    case 15:
      return shaft.TopCriticalSpeed;
    case 16:
      return shaft.SteadyCriticalSpeed;
  }
  return Real48::Invalid();
}

void ResetAgitatorResults(AgitatorData& agitator) {
  agitator.PumpingCapacity = 0.0;
  agitator.BlendTime = 0.0;
  agitator.PumpingNumber = 0.0;
  agitator.BulkVelocity = 0.0;
  agitator.ShearRate = 0.0;
  agitator.AgitatorPower = 0.0;
  agitator.ReynoldsNumber = 0.0;
  agitator.DiameterRatio = 0.0;
  agitator.PowerNumber = 0.0;
  // The factors reset to 1, not 0, because PositionFactor multiplies the power in the summary and
  // 1 leaves it unchanged.
  agitator.PositionFactor = 1.0;
  agitator.BottomPositionFactor = 1.0;
}

void DefaultElevations(AgitatorData& agitator, Real Z, Real T) {
  Real48* E = agitator.ImpellerElevation;  // E[0] is impeller 1
  // The whole of both arrays is cleared, so reducing the count leaves no positions from the larger
  // set behind.
  for (int i = 0; i < 7; ++i) {
    agitator.ImpellerElevation[i] = 0.0;
    agitator.ImpellerOverhang[i] = 0.0;
  }
  int k = ImpellerLoopCount(agitator.ImpellerCount);
  if (k == 1) {
    E[0] = Z / 3;
  } else if (k == 2) {
    E[0] = T / 3;
    E[1] = Z * 0.6666;
  } else if (k >= 3) {
    E[0] = T / 3;
    // With T = 60, Z = 100 and three impellers the spacing is 100 / 4 = 25, which puts them at 20,
    // 45 and 70 in. Dividing by one more than the count leaves liquid above the top impeller.
    Real s = Z / (agitator.ImpellerCount + 1.0);
    for (int i = 2; i <= k; ++i) E[i - 1] = E[0] + s * (i - 1);
  }
}

// Walks up the table to the first rating that covers P/0.87: 10 HP needs 11.49 and takes 15, while
// 8.7 HP needs exactly 10 and takes 10. The table must stay in ascending order for this to hold.
Real MotorRating(Real P, CalculationTrace* trace) {
  constexpr int kCount = static_cast<int>(std::size(kMotorRatings));
  // A NaN or an infinity is handed back as it came, and no trace step is added for it.
  if (!std::isfinite(P)) return P;  // no power, no rating
  int i = 1;
  // The quotient as a stored value holds it: a power of exactly 0.87 times a rating takes that
  // rating.
  Real required = Stored(P / 0.87L);
  while (required > kMotorRatings[i - 1] && i < kCount) ++i;
  // The loop stops at the last entry even when that is too small, so the returned rating alone
  // cannot show an overload; this test can.
  const bool above = !WithinMotorRatings(P);
  Trace(trace, {.Quantity = "MotorRating",
                .Formula = "rating({Pm})",
                .Inputs = {{"P", P}, {"Pm", required}},
                .Value = kMotorRatings[i - 1],
                .Unit = "HP",
                .Outside = above,
                .Note = above ? "P/0.87 is above the largest rating of the table: 600 HP shown"
                              : "the smallest standard rating not below Pm = P/0.87"});
  return kMotorRatings[i - 1];
}

// Rounds the quotient just as MotorRating does, so the two agree at the limit: 522 HP needs
// exactly 600 and still counts as within the table.
bool WithinMotorRatings(Real P) { return Stored(P / 0.87L) <= std::end(kMotorRatings)[-1]; }

HeatTransferInputs MixerHeatTransferInputs(const AgitatorData& agitator, const FluidData& fluid,
                                           const VesselData& vessel) {
  // The members are filled by position, and many share a type, so a swapped pair would still
  // compile. Keep this order in step with the declaration of HeatTransferInputs.
  return HeatTransferInputs{
      agitator.ReynoldsNumber,
      Real48(PrandtlNumber(fluid.MixtureViscosity, fluid.MixtureHeatCapacity,
                           fluid.MixtureConductivity)),
      agitator.ImpellerDiameter,
      vessel.VesselDiameter,
      fluid.MixtureConductivity,
      fluid.MixtureViscosity,
      fluid.LiquidVolume,
      vessel.HeadVolume,
      vessel.CrossSectionArea,
      vessel.HeadDepth,
  };
}
