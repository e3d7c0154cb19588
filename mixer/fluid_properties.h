#pragma once
// The batch liquid's properties: densities entered as specific gravities, and the mixture of
// the bulk and the disperse phase that the agitator, heat-transfer and shaft calculations
// take as the batch. No screen.

#include <string_view>

#include "numcore/real48.h"

class CalculationTrace;
struct FluidData;

// The mixer's own rule, apart from the gas mixer's (which takes 63.3): both programs link into
// one tool, so each keeps its rule under its own name.
namespace vortane {
// A density as entered: 3.0 or less is a specific gravity and becomes x 62.4 lb/ft3; above
// that it is lb/ft3 already.
Real DensityFromEntry(Real entered);
}  // namespace vortane
using vortane::DensityFromEntry;

// Why the phases have no mixture, or empty when they have one: with a disperse phase the
// logarithmic viscosity rule needs both viscosities above 0, and the volume and mass
// weightings need positive totals.
std::string_view MixtureProblem(const FluidData& fluid);

// LiquidVolume and the four mixture properties from the phases, then FluidEntered. Without a
// disperse phase (its volume 0) the mixture is the bulk phase. Otherwise, V = Vb + Vd:
//   density      rho_m = (Vb rho_b + Vd rho_d) / V                 (by volume)
//   viscosity    mu_m  = exp(Vb/V ln mu_b + Vd/V ln mu_d)           (logarithmic)
//   heat capacity, conductivity: (Vb rho_b x_b + Vd rho_d x_d) / (Vb rho_b + Vd rho_d) (by mass)
// Phases with no mixture (MixtureProblem) change nothing: the last mixture and FluidEntered
// stay as they were, and the result is false.
bool ComputeMixture(FluidData& fluid, CalculationTrace* trace = nullptr);
