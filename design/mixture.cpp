/*
 * Tests whether two liquids can be blended and computes the blend; MixtureOf repeats none of the
 * tests, so its divisions and logarithms rely on MixtureFaultsOf having found no fault.
 */
#include "design/mixture.h"

#include <cmath>

MixtureFaults MixtureFaultsOf(const MixtureMember& first, const MixtureMember& second) {
  MixtureFaults faults;
  // Negated comparisons make a NaN count as a fault too.
  faults.FirstViscosity = !(first.Viscosity > 0);
  faults.SecondViscosity = !(second.Viscosity > 0);
  faults.Volume = !(first.Volume + second.Volume > 0);
  faults.Mass = !(first.Volume * first.Density + second.Volume * second.Density > 0);
  return faults;
}

Real VolumeWeighted(Real x1, Real V1, Real x2, Real V2, Real V) { return (x1 * V1 + x2 * V2) / V; }

MixtureMember MixtureOf(const MixtureMember& a, const MixtureMember& b) {
  MixtureMember m;
  m.Volume = Real48(a.Volume + b.Volume);
  const Real V = m.Volume;
  const Real mass1 = a.Volume * a.Density;
  const Real mass2 = b.Volume * b.Density;
  m.Density = (mass1 + mass2) / V;
  // A volume-weighted geometric mean: equal volumes of 1 and 100 cP give 10 cP, not 50.5. Even a
  // liquid of zero volume needs a viscosity above 0, since 0 times log(0) is NaN.
  m.Viscosity =
      std::exp(a.Volume / V * std::log(a.Viscosity) + b.Volume / V * std::log(b.Viscosity));
  m.HeatCapacity = (mass1 * a.HeatCapacity + mass2 * b.HeatCapacity) / (mass1 + mass2);
  m.Conductivity = (mass1 * a.Conductivity + mass2 * b.Conductivity) / (mass1 + mass2);
  return m;
}
