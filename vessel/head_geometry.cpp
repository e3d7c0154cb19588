/*
 * Works out a vessel's head, shell, liquid level and overall size, keeping its results in the
 * VesselData the caller passes in. SetHeadType depends on the diameter and plate fields being set,
 * and finishes by asking RequiredHeadThickness for the plate. SizeVessel alternates SizingDiameter
 * with SetHeadType, because the diameter and the head volume depend on each other.
 * UpdateLiquidLevel then reads the head volume, cross-section and straight side, so those must be
 * current before it runs.
 */
#include "vessel/head_geometry.h"

#include <cmath>
#include <cstdio>

#include "design/constants.h"
#include "numcore/calculation_trace.h"
#include "numcore/power.h"
#include "vessel/thickness.h"
#include "vessel/vessel_data.h"

namespace {

constexpr Real kQuarterPi = 0.7853981633974483;

// Inside area, ft2, of a dished head whose depth is k times the vessel radius (D/24 ft):
// pi (D/24)^2 (1 + k^2 (2 - k)).
Real DishedHeadArea(Real D, Real k) {
  // The bracket runs from 1 for a flat disc (k = 0) to 2 for a hemisphere (k = 1). At D = 61 and k
  // = 0.5 it is 1.375, giving 27.905 ft2.
  return kPiDouble * (D / 24.0) * (D / 24.0) * (1.0 + k * k * (2.0 - k));
}

}  // namespace

bool IsHeadTypeCode(char code) { return code >= '1' && code <= '4'; }

Real CrossSection(Real D) { return (D / 12.0) * (D / 12.0) * kQuarterPi; }

// Nothing here tracks later changes: call it again whenever the diameter, pressure or plate data
// change. HeadVolume is that of one head, so callers double it for a vessel with two.
void SetHeadType(VesselData& vessel, char code, CalculationTrace* trace) {
  Real D = vessel.VesselDiameter;
  switch (code) {
    case '1':  // volume and depth tiny but not zero, so that no later division fails
      vessel.HeadTypeName = kFlatBottomName;
      vessel.HeadVolume = 0.000000001;
      vessel.HeadArea = CrossSection(D);
      vessel.HeadDepth = 0.0000001;
      TraceRemark(trace, "HeadVolume", "flat bottom: 0.000000001 gal, depth 0.0000001 in");
      Trace(trace, {.Quantity = "HeadArea",
                    .Formula = "pi/4 * ({D}/12)^2",
                    .Inputs = {{"D", D}},
                    .Value = vessel.HeadArea,
                    .Unit = "ft2",
                    .Branch = "flat bottom"});
      break;
    case '2': {
      Real k = Stored(0.3334);  // knuckle depth over radius, as the stored real holds it
      vessel.HeadTypeName = kFlangedDishedName;
      // D/24 is the radius in feet, so the cube gives ft3 before the change to gallons: 61 in
      // gives 85.80 gal.
      vessel.HeadVolume = Power(D / 24.0, 3) * 0.6986204628014603 * kGallonsPerCubicFoot;
      vessel.HeadArea = DishedHeadArea(D, k);
      vessel.HeadDepth = k * D / 2.0;
      Trace(trace, {.Quantity = "HeadVolume",
                    .Formula = "({D}/24)^3 * 0.6986204628014603 * 7.48",
                    .Inputs = {{"D", D}},
                    .Value = vessel.HeadVolume,
                    .Unit = "gal",
                    .Branch = "ASME F & D head"});
      break;
    }
    case '3': {
      Real k = 0.5;
      vessel.HeadTypeName = kEllipticalName;
      // This coefficient goes straight from cubic inches to gallons, with no ft3 step: 226981 x
      // 0.0005667 = 128.63 gal.
      vessel.HeadVolume = Power(D, 3) * 0.0005667;
      vessel.HeadArea = DishedHeadArea(D, k);
      vessel.HeadDepth = k * D / 2.0;
      Trace(trace, {.Quantity = "HeadVolume",
                    .Formula = "{D}^3 * 0.0005667",
                    .Inputs = {{"D", D}},
                    .Value = vessel.HeadVolume,
                    .Unit = "gal",
                    .Branch = "2 to 1 elliptical head"});
      break;
    }
    case '4':
      vessel.HeadTypeName = kHemisphericalName;
      vessel.HeadVolume = Power(D, 3) * 0.0011335;
      vessel.HeadArea = (D / 12.0) * (D / 12.0) * 1.5708;
      vessel.HeadDepth = D / 2.0;
      Trace(trace, {.Quantity = "HeadVolume",
                    .Formula = "{D}^3 * 0.0011335",
                    .Inputs = {{"D", D}},
                    .Value = vessel.HeadVolume,
                    .Unit = "gal",
                    .Branch = "hemispherical head"});
      Trace(trace, {.Quantity = "HeadArea",
                    .Formula = "({D}/12)^2 * 1.5708",
                    .Inputs = {{"D", D}},
                    .Value = vessel.HeadArea,
                    .Unit = "ft2"});
      break;
    default:
      TraceRemark(trace, "HeadTypeCode", "no head type '1'..'4': the head values stay as they are",
                  true);
      // Returning here also skips the thickness step, which would overwrite HeadThickness with the
      // 0.25 in minimum.
      return;
  }
  if (code == '2' || code == '3') {
    // Used for the trace only. It must match the k of the case above, or the traced inputs would
    // not reproduce the traced values.
    Real k = code == '2' ? Stored(0.3334) : 0.5;
    Trace(trace, {.Quantity = "HeadArea",
                  .Formula = "pi * ({D}/24)^2 * (1 + {k}^2 * (2 - {k}))",
                  .Inputs = {{"D", D}, {"k", k}},
                  .Value = vessel.HeadArea,
                  .Unit = "ft2"});
    Trace(trace, {.Quantity = "HeadDepth",
                  .Formula = "{k} * {D} / 2",
                  .Inputs = {{"D", D}, {"k", k}},
                  .Value = vessel.HeadDepth,
                  .Unit = "in"});
  }
  vessel.HeadThickness =
      RequiredHeadThickness(vessel, code, vessel.AllowableStress, vessel.JointEfficiency,
                            vessel.CorrosionAllowance, vessel.DesignPressure, trace);
}

// Replaces the ShellVolume left by SizeVessel, which predates the rounding of the straight side:
// 100.96 ft3 becomes 99.78 ft3 at 61 x 59 in.
void ComputeShellGeometry(VesselData& vessel, CalculationTrace* trace) {
  Real D = vessel.VesselDiameter;
  Real H = vessel.StraightSide;
  vessel.ShellVolume = (D / 12.0) * (D / 12.0) * kQuarterPi * H / 12.0;
  vessel.ShellArea = (D / 12.0) * kPiDouble * H / 12.0;
  Trace(trace, {.Quantity = "ShellVolume",
                .Formula = "({D}/12)^2 * 0.7853981633974483 * {H}/12",
                .Inputs = {{"D", D}, {"H", H}},
                .Value = vessel.ShellVolume,
                .Unit = "ft3"});
  Trace(trace, {.Quantity = "ShellArea",
                .Formula = "({D}/12) * pi * {H}/12",
                .Inputs = {{"D", D}, {"H", H}},
                .Value = vessel.ShellArea,
                .Unit = "ft2"});
}

void UpdateLiquidLevel(VesselData& vessel, Real liquidVolume, CalculationTrace* trace) {
  // The bottom head fills first, so its volume comes off; gallons become ft3, then feet of height,
  // then inches. A batch smaller than the head gives a negative level.
  Real level =
      (liquidVolume - vessel.HeadVolume) / kGallonsPerCubicFoot * 12.0 / vessel.CrossSectionArea;
  // With a zero cross-section, only a batch equal to HeadVolume gives 0/0 and ends here; other
  // volumes give infinity, which the limits below hold. NaN would pass both limit tests and reach
  // the integer cast.
  if (std::isnan(level)) {  // no vessel to speak of (a case with no cross-section)
    vessel.LiquidLevel = Real48::Invalid();
    vessel.LiquidLevelText = "******";
    TraceRemark(trace, "LiquidLevel", "no value: the vessel has no cross-section", true);
    return;
  }
  // Tenths of an inch as a 16-bit count: a level beyond it is held at the limit.
  Real tenths = std::round(level * 10.0);
  // Taken before the clamp, which would hide that the limit was passed.
  const bool held = tenths > 32767 || tenths < -32768;
  if (tenths > 32767) tenths = 32767;
  if (tenths < -32768) tenths = -32768;
  vessel.LiquidLevel = static_cast<int>(tenths) / 10.0L;
  char text[16];  // the level is a whole count of tenths: one decimal shows it exactly
  std::snprintf(text, sizeof text, "%6.1Lf", vessel.LiquidLevel.Get());
  vessel.LiquidLevelText = text;
  // Compares the rounded level: 58.96 in becomes 59.0 and reads full at a 59 in side. Empty is
  // tested last, so it wins when both hold, as with a 1 in side at level 1.0.
  if (vessel.StraightSide <= vessel.LiquidLevel) vessel.LiquidLevelText = "Full";
  if (vessel.LiquidLevel <= 1.0) vessel.LiquidLevelText = "Empty";
  if (trace == nullptr) return;
  const std::string shown = vessel.LiquidLevelText.Get();
  Trace(trace,
        {.Quantity = "LiquidLevel",
         .Formula = "round1(({V} - {Vh}) / 7.48 * 12 / {A})",
         .Inputs = {{"V", liquidVolume},
                    {"Vh", vessel.HeadVolume},
                    {"A", vessel.CrossSectionArea},
                    {"L", vessel.LiquidLevel},
                    {"H", vessel.StraightSide}},
         .Value = vessel.LiquidLevel,
         .Unit = "in",
         .Branch = shown == "Empty"  ? "level text \"Empty\": {L} <= 1.0 in"
                   : shown == "Full" ? "level text \"Full\": {L} >= {H}"
                                     : "level text: the level",
         .Outside = held,
         .Note = held ? "beyond the 16-bit count of tenths: held at -3276.8 or 3276.7 in" : ""});
}

// 12 (k Vs)^0.33333333 to the nearest inch, k = 4 / (pi ratio); the exponent is the stored
// real 0.33333333, not an exact third.
Real SizingDiameter(Real shellVolume, Real ratio) {
  // From V = pi/4 D^2 H with H = ratio x D, so D^3 = k V. At ratio 1, 133.69 ft3 gives 66.504,
  // rounded to 67 in.
  Real k = 1.2732395447351628 / ratio;
  return std::round(12.0 * Power(k * shellVolume, Stored(0.33333333)));
}

Real SizeVessel(VesselData& vessel, Real totalVolume, Real ratio, char headCode) {
  vessel.ShellVolume = totalVolume / kGallonsPerCubicFoot;  // at first all of it in the shell
  vessel.VesselDiameter = SizingDiameter(vessel.ShellVolume, ratio);
  // The count is fixed, with no test for convergence: 1000 gal with elliptical heads at ratio 1
  // goes 67, 58, 61, 60, 61.
  for (int pass = 1; pass <= 5; ++pass) {
    vessel.VesselDiameter = SizingDiameter(vessel.ShellVolume, ratio);
    SetHeadType(vessel, headCode);
    // Comes after SetHeadType so that the last pass leaves the shell volume matching the final
    // diameter's heads.
    vessel.ShellVolume =
        totalVolume / kGallonsPerCubicFoot - 2.0 * vessel.HeadVolume / kGallonsPerCubicFoot;
  }
  vessel.CrossSectionArea = CrossSection(vessel.VesselDiameter);
  // Heads that hold more than the total leave a negative shell volume, and so a straight side of
  // zero or less.
  vessel.StraightSide = std::round(vessel.ShellVolume / vessel.CrossSectionArea * 12.0);
  return vessel.StraightSide / vessel.VesselDiameter;
}
