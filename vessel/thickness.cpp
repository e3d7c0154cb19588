#include "vessel/thickness.h"

#include "forms/power.h"
#include "vessel/vessel_data.h"

namespace {

Real AtLeastMinimum(Real t) { return t < kMinimumThickness ? kMinimumThickness : t; }

// Ellipsoidal and hemispherical heads: t = P L / (2 (S E - 0.1 P)) + CA, L = D for the 2:1
// elliptical head and D/2 for the hemisphere.
Real DishedHeadThickness(Real L, Real S, Real E, Real CA, Real P) {
  return P * L / (2.0 * (S * E - 0.1 * P)) + CA;
}

}  // namespace

// Thin wall (P <= 0.385 S E): t = P R / (S E - 0.6 P) + CA. Thick wall above it:
// Z = (S E + P) / (S E - P), t = R (Z^0.5 - 1) + CA. R = D/2 in; then at least 0.25 in.
Real ShellThickness(const VesselData& vessel, Real S, Real E, Real CA, Real P) {
  Real R = vessel.VesselDiameter / 2.0;
  Real t;
  if (P > Stored(0.385 * S * E)) {
    Real Z = (S * E + P) / (S * E - P);
    t = R * (Power(Z, 0.5) - 1.0) + CA;
  } else {
    t = P * R / (S * E - 0.6 * P) + CA;
  }
  return AtLeastMinimum(t);
}

Real RequiredHeadThickness(const VesselData& vessel, char code, Real S, Real E, Real CA, Real P) {
  Real D = vessel.VesselDiameter;
  switch (code) {
    case '2':  // F & D: the shell thickness (after its minimum) less CA, times 10.6/6
      return AtLeastMinimum((ShellThickness(vessel, S, E, CA, P) - CA) * 10.6 / 6.0 + CA);
    case '3':
      return AtLeastMinimum(DishedHeadThickness(D, S, E, CA, P));
    case '4':
      return AtLeastMinimum(DishedHeadThickness(D / 2.0, S, E, CA, P));
    default:  // the flat bottom carries no pressure
      return kMinimumThickness;
  }
}

// The shell is weighed as a ring of thickness t around D, the heads on their inside area
// (ft2 x 144 to in2); the corrosion allowance is part of both thicknesses.
Real VesselWeight(const VesselData& vessel, Real S, Real E, Real CA, Real P) {
  Real t = ShellThickness(vessel, S, E, CA, P);
  Real D = vessel.VesselDiameter;
  Real shell = (0.7853981633974483 * (D + 2.0 * t) * (D + 2.0 * t) - 0.7853981633974483 * D * D) *
               vessel.StraightSide * vessel.PlateDensity;
  Real heads = vessel.HeadArea * 2.0 * 144.0 * vessel.HeadThickness * vessel.PlateDensity;
  return shell + heads;
}

// The same product the formulas divide by: below it every formula has a finite answer.
bool PressureBeyondPlate(Real S, Real E, Real P) { return P >= S * E; }
