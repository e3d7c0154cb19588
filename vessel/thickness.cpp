#include "vessel/thickness.h"

#include "numcore/calculation_trace.h"
#include "numcore/power.h"
#include "vessel/vessel_data.h"

namespace {

Real AtLeastMinimum(Real t) { return t < kMinimumThickness ? kMinimumThickness : t; }

// A thickness with its formula; a result below the minimum is noted as raised to it.
Real Thickness(CalculationTrace* trace, std::string_view quantity, Real t, std::string_view formula,
               std::string_view branch, std::initializer_list<TraceInput> inputs,
               bool beyondPlate) {
  Real result = AtLeastMinimum(t);
  Trace(trace, {.Quantity = quantity,
                .Formula = formula,
                .Inputs = inputs,
                .Value = Real48(result),
                .Unit = "in",
                .Branch = branch,
                .Outside = beyondPlate,
                .Note = beyondPlate ? "the design pressure is at or above the plate's S x E: the "
                                      "formula has no physical answer"
                        : t < kMinimumThickness ? "below 0.25 in: raised to the 0.25 in minimum"
                                                : ""});
  return result;
}

// Ellipsoidal and hemispherical heads: t = P L / (2 (S E - 0.1 P)) + CA, L = D for the 2:1
// elliptical head and D/2 for the hemisphere.
Real DishedHeadThickness(Real L, Real S, Real E, Real CA, Real P) {
  return P * L / (2.0 * (S * E - 0.1 * P)) + CA;
}

}  // namespace

// Thin wall (P <= 0.385 S E): t = P R / (S E - 0.6 P) + CA. Thick wall above it:
// Z = (S E + P) / (S E - P), t = R (Z^0.5 - 1) + CA. R = D/2 in; then at least 0.25 in.
Real ShellThickness(const VesselData& vessel, Real S, Real E, Real CA, Real P,
                    CalculationTrace* trace) {
  Real R = vessel.VesselDiameter / 2.0;
  Real t;
  const bool thick = P > Stored(0.385 * S * E);
  if (thick) {
    Real Z = (S * E + P) / (S * E - P);
    t = R * (Power(Z, 0.5) - 1.0) + CA;
  } else {
    t = P * R / (S * E - 0.6 * P) + CA;
  }
  return Thickness(
      trace, "ShellThickness", t,
      thick ? "{R} * (sqrt(({S}*{E} + {P}) / ({S}*{E} - {P})) - 1) + {CA}"
            : "{P} * {R} / ({S}*{E} - 0.6*{P}) + {CA}",
      thick ? "thick wall: {P} > {0.385 S E}" : "thin wall: {P} <= {0.385 S E}",
      {{"R", R}, {"S", S}, {"E", E}, {"P", P}, {"CA", CA}, {"0.385 S E", Stored(0.385 * S * E)}},
      PressureBeyondPlate(S, E, P));
}

Real RequiredHeadThickness(const VesselData& vessel, char code, Real S, Real E, Real CA, Real P,
                           CalculationTrace* trace) {
  Real D = vessel.VesselDiameter;
  const bool beyond = P >= 10.0 * S * E;
  switch (code) {
    case '2': {  // F & D: the shell thickness (after its minimum) less CA, times 10.6/6
      Real shell = ShellThickness(vessel, S, E, CA, P, trace);
      return Thickness(trace, "HeadThickness", (shell - CA) * 10.6 / 6.0 + CA,
                       "({ts} - {CA}) * 10.6 / 6 + {CA}", "ASME F & D head",
                       {{"ts", shell}, {"CA", CA}}, PressureBeyondPlate(S, E, P));
    }
    case '3':
      return Thickness(trace, "HeadThickness", DishedHeadThickness(D, S, E, CA, P),
                       "{P} * {D} / (2 * ({S}*{E} - 0.1*{P})) + {CA}", "2 to 1 elliptical head",
                       {{"P", P}, {"D", D}, {"S", S}, {"E", E}, {"CA", CA}}, beyond);
    case '4':
      return Thickness(trace, "HeadThickness", DishedHeadThickness(D / 2.0, S, E, CA, P),
                       "{P} * ({D}/2) / (2 * ({S}*{E} - 0.1*{P})) + {CA}", "hemispherical head",
                       {{"P", P}, {"D", D}, {"S", S}, {"E", E}, {"CA", CA}}, beyond);
    default:  // the flat bottom carries no pressure
      TraceRemark(trace, "HeadThickness", "0.25 in: a flat bottom carries no pressure");
      return kMinimumThickness;
  }
}

// The shell is weighed as a ring of thickness t around D, the heads on their inside area
// (ft2 x 144 to in2); the corrosion allowance is part of both thicknesses.
Real VesselWeight(const VesselData& vessel, Real S, Real E, Real CA, Real P,
                  CalculationTrace* trace) {
  Real t = ShellThickness(vessel, S, E, CA, P, trace);
  Real D = vessel.VesselDiameter;
  Real shell = (0.7853981633974483 * (D + 2.0 * t) * (D + 2.0 * t) - 0.7853981633974483 * D * D) *
               vessel.StraightSide * vessel.PlateDensity;
  Real heads = vessel.HeadArea * 2.0 * 144.0 * vessel.HeadThickness * vessel.PlateDensity;
  Trace(trace, {.Quantity = "VesselWeight",
                .Formula = "(pi/4 * ({D} + 2*{t})^2 - pi/4 * {D}^2) * {H} * {rho} + {Ah} * 2 * 144 "
                           "* {th} * {rho}",
                .Inputs = {{"D", D},
                           {"t", t},
                           {"H", vessel.StraightSide},
                           {"rho", vessel.PlateDensity},
                           {"Ah", vessel.HeadArea},
                           {"th", vessel.HeadThickness}},
                .Value = Real48(shell + heads),
                .Unit = "lb",
                .Note = "the shell as a ring of the shell thickness, the two heads on their inside "
                        "area"});
  return shell + heads;
}

// The same product the formulas divide by: below it every formula has a finite answer.
bool PressureBeyondPlate(Real S, Real E, Real P) { return P >= S * E; }
