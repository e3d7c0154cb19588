/*
 * Turns the batch as entered into the properties the design calculations use. MixtureProblem
 * decides whether the two phases can be mixed, and ComputeMixture asks it first, so a refused
 * batch returns before any field of FluidData is written. An accepted batch is either the bulk
 * phase copied over or the two-phase mixture, and FluidEntered is set after that. An optional
 * trace records which way was taken.
 */
#include "mixer/fluid_properties.h"

#include "design/impeller_formulas.h"
#include "design/mixture.h"
#include "design/mixture_trace.h"
#include "mixer/fluid_data.h"
#include "numcore/calculation_trace.h"

namespace {

// The values are positional: volume, density, viscosity, heat capacity, conductivity.
// DispersePhase must keep the same order.
MixtureMember BulkPhase(const FluidData& fluid) {
  return {fluid.BulkVolume, fluid.BulkDensity, fluid.BulkViscosity, fluid.BulkHeatCapacity,
          fluid.BulkConductivity};
}

MixtureMember DispersePhase(const FluidData& fluid) {
  return {fluid.DisperseVolume, fluid.DisperseDensity, fluid.DisperseViscosity,
          fluid.DisperseHeatCapacity, fluid.DisperseConductivity};
}

}  // namespace

Real vortane::DensityFromEntry(Real entered) { return EnteredDensity(kMixerConstants, entered); }

std::string_view MixtureProblem(const FluidData& fluid) {
  // A bulk phase alone passes before the checks, so leftover disperse values cannot refuse it. A
  // negative disperse volume still goes through them.
  if (fluid.DisperseVolume == 0) return {};
  const MixtureFaults faults = MixtureFaultsOf(BulkPhase(fluid), DispersePhase(fluid));
  // The first fault tested gives the message, so volume comes before viscosity and viscosity
  // before mass.
  if (faults.Volume) return " The phase volumes add up to 0 or less -- no mixture";
  if (faults.FirstViscosity || faults.SecondViscosity)
    return " Both phase viscosities must be above 0 cP -- no mixture";
  if (faults.Mass) return " The phase masses add up to 0 or less -- no mixture";
  return {};
}

bool ComputeMixture(FluidData& fluid, CalculationTrace* trace) {
  if (std::string_view problem = MixtureProblem(fluid); !problem.empty()) {
    TraceRemark(trace, "mixture", problem, true);
    return false;
  }
  Real Vb = fluid.BulkVolume;
  Real Vd = fluid.DisperseVolume;
  if (Vd == 0) {
    fluid.LiquidVolume = fluid.BulkVolume;
    fluid.MixtureDensity = fluid.BulkDensity;
    fluid.MixtureViscosity = fluid.BulkViscosity;
    fluid.MixtureHeatCapacity = fluid.BulkHeatCapacity;
    fluid.MixtureConductivity = fluid.BulkConductivity;
    TraceRemark(trace, "mixture", "no disperse phase (its volume is 0): the bulk phase itself");
  } else {
    // Equal volumes at 1 and 100 cP give exp(0.5 ln 1 + 0.5 ln 100) = 10 cP.
    StoreMixture(fluid, MixtureOf(BulkPhase(fluid), DispersePhase(fluid)));
    // The names listed here must match the placeholders in the viscosity formula below, such as
    // {Vb} and {md}.
    if (trace != nullptr) {
      const std::initializer_list<TraceInput> phases = {{"Vb", Vb},
                                                        {"Vd", Vd},
                                                        {"rb", fluid.BulkDensity},
                                                        {"rd", fluid.DisperseDensity},
                                                        {"mb", fluid.BulkViscosity},
                                                        {"md", fluid.DisperseViscosity},
                                                        {"cb", fluid.BulkHeatCapacity},
                                                        {"cd", fluid.DisperseHeatCapacity},
                                                        {"kb", fluid.BulkConductivity},
                                                        {"kd", fluid.DisperseConductivity}};
      TraceMixture(*trace, fluid, "b", "d", phases,
                   "two phases: volume-weighted density, logarithmic viscosity, mass-weighted "
                   "heat capacity and conductivity",
                   "exp({Vb}/({Vb} + {Vd}) * ln({mb}) + {Vd}/({Vb} + {Vd}) * ln({md}))");
    }
  }
  fluid.FluidEntered = true;
  return true;
}
