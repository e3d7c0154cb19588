#pragma once
// The batch liquid of the gas mixer: up to two liquids combined into one mixture (volume,
// density, viscosity, heat capacity, conductivity, surface tension) and its Prandtl number.
// Pure functions of the liquid block: no console.

#include <string>

#include "gasmixer/case_blocks.h"
#include "numcore/real48.h"

class CalculationTrace;

// The mixture members of the block as a liquid record, and back.
LiquidRecord MixtureOf(const LiquidBlock& liquid);
void SetMixture(LiquidBlock& liquid, const LiquidRecord& mixture);

// The density of a page entry, lb/ft3: an entry of 3.0 or less (as stored) is a specific
// gravity and is multiplied by 63.3; a larger one is taken as lb/ft3.
Real DensityFromEntry(Real entry);

// Empty when the two liquids have a mixture; otherwise a message-line text saying why not:
// with a second volume other than 0, a viscosity of 0 or less (no logarithm), a mixture
// volume of 0 or a sum of volume x density of 0 (no weighting).
std::string LiquidMixtureProblem(const LiquidBlock& liquid);

// The mixture record and MixturePrandtl from the two liquids, and FluidEntered := true. A
// second volume of exactly 0 makes the mixture a copy of the first liquid. When the liquids
// have no mixture (LiquidMixtureProblem not empty) nothing changes and the result is false.
bool ComputeLiquidMixture(LiquidBlock& liquid, CalculationTrace* trace = nullptr);
