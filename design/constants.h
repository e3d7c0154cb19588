#pragma once
// Physical and unit constants of both programs, each with its unit. Where the two programs
// take a constant at a different value or precision on purpose, both are named here: a stored
// result depends on the exact long double each one uses.

#include "numcore/real48.h"

// US gallons in a cubic foot (the rounded 7.48 of every volume the programs store).
inline constexpr Real kGallonsPerCubicFoot = 7.48;
// cP to lb/ft h: the factor of a Prandtl number c mu / k with mu in cP.
inline constexpr Real kPrandtlFactor = 2.42;
// pi to the long double's full precision: the mixer's agitator calculations.
inline constexpr Real kPiLong = 3.14159265358979323846L;
// pi as a double, widened: the vessel geometry and the gas mixer. A different long double from
// kPiLong, kept where the stored results were computed with it.
inline constexpr Real kPiDouble = 3.141592653589793;
// lb/ft3 of water: the divisor that makes a density a specific gravity in the impeller formulas
// of both programs, and the gas mixer's factor of an entered specific gravity.
inline constexpr Real kWaterDensity = 63.3;
// lb/ft3 of water: the mixer's factor of an entered specific gravity.
inline constexpr Real kMixerWaterDensity = 62.4;
