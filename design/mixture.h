#pragma once
// The batch as a mixture of two liquids (the mixer's bulk and disperse phases, the gas mixer's
// first and second liquid): volume-weighted density, logarithmic viscosity, mass-weighted heat
// capacity and conductivity. No state and no trace.

#include "numcore/real48.h"

// One liquid as the mixture takes it: V gal, rho lb/ft3, mu cP, c Btu/lb F, k Btu/h ft F.
struct MixtureMember {
  Real Volume;
  Real Density;
  Real Viscosity;
  Real HeatCapacity;
  Real Conductivity;
};

// What keeps two liquids (the second with a volume other than 0) from a mixture; each program
// words these, in its own order, on its message line.
struct MixtureFaults {
  bool FirstViscosity = false;   // the first viscosity is not above 0 cP: no logarithm
  bool SecondViscosity = false;  // the second viscosity is not above 0 cP
  bool Volume = false;           // the volumes add up to 0 gal or less: no batch
  bool Mass = false;             // volume x density adds up to 0 or less: no mass weighting
  bool Any() const { return FirstViscosity || SecondViscosity || Volume || Mass; }
};
MixtureFaults MixtureFaultsOf(const MixtureMember& first, const MixtureMember& second);

// The mixture of two liquids without faults. Its volume is the sum as a 6-byte real stores it,
// and the volume weights are taken of that stored volume.
MixtureMember MixtureOf(const MixtureMember& first, const MixtureMember& second);

// A mixture (a MixtureMember, or a program's record of one liquid with the same member names)
// into a program's batch block, which names its members LiquidVolume, MixtureDensity,
// MixtureViscosity, MixtureHeatCapacity and MixtureConductivity.
template <class Batch, class Member>
void StoreMixture(Batch& batch, const Member& m) {
  batch.LiquidVolume = m.Volume;
  batch.MixtureDensity = m.Density;
  batch.MixtureViscosity = m.Viscosity;
  batch.MixtureHeatCapacity = m.HeatCapacity;
  batch.MixtureConductivity = m.Conductivity;
}

// (x1 V1 + x2 V2) / V, the volume-weighted mean of a property x over the stored volume V.
Real VolumeWeighted(Real x1, Real V1, Real x2, Real V2, Real V);
