#pragma once
// The batch liquid of the mixer program: a bulk phase, an optional disperse phase, and the
// mixture the agitator, heat-transfer and shaft calculations take as the batch.

#include "numcore/real48.h"

struct FluidData {
  Real48 BulkVolume;            // US gal
  Real48 BulkDensity;           // lb/ft3
  Real48 BulkViscosity;         // cP
  Real48 BulkHeatCapacity;      // Btu/(lb F)
  Real48 BulkConductivity;      // Btu/(h ft F)
  Real48 DisperseVolume;        // US gal
  Real48 DisperseDensity;       // lb/ft3
  Real48 DisperseViscosity;     // cP
  Real48 DisperseHeatCapacity;  // Btu/(lb F)
  Real48 DisperseConductivity;  // Btu/(h ft F)
  Real48 LiquidVolume;          // US gal, the batch: also the vessel's liquid level
  Real48 MixtureDensity;        // lb/ft3
  Real48 MixtureViscosity;      // cP
  Real48 MixtureHeatCapacity;   // Btu/(lb F)
  Real48 MixtureConductivity;   // Btu/(h ft F)
  bool FluidEntered = false;    // the mixture has been computed
};
