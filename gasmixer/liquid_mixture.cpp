/*
 * Decides whether the two liquids of a block can be combined, combines them and derives the
 * Prandtl number, writing the result back into the same block. ComputeLiquidMixture asks
 * LiquidMixtureProblem first and returns before any store when there is a message, so a refused
 * entry leaves the last mixture standing. Five properties travel through MixtureMember and the
 * shared mixture functions; surface tension is not passed along with them and is weighted, stored
 * and traced separately. The trace is optional, and a null pointer gives the same numbers without
 * a record.
 */
#include "gasmixer/liquid_mixture.h"

#include "design/constants.h"
#include "design/impeller_formulas.h"
#include "design/mixture.h"
#include "design/mixture_trace.h"
#include "numcore/calculation_trace.h"

namespace {

// The initializers are positional, so their order must follow the member order of MixtureMember.
MixtureMember MemberOf(const LiquidRecord& liquid) {
  return {liquid.Volume, liquid.Density, liquid.Viscosity, liquid.HeatCapacity,
          liquid.Conductivity};
}

// The weighted mixture of two liquids, each member with its rule.
void TraceMixture(CalculationTrace& trace, const LiquidBlock& liquid) {
  const LiquidRecord& a = liquid.FirstLiquid;
  const LiquidRecord& b = liquid.SecondLiquid;
  // The keys must match the names in braces in the formula texts below; both trace entries use
  // this one list.
  const std::initializer_list<TraceInput> liquids = {
      {"V1", a.Volume},       {"V2", b.Volume},         {"r1", a.Density},
      {"r2", b.Density},      {"m1", a.Viscosity},      {"m2", b.Viscosity},
      {"c1", a.HeatCapacity}, {"c2", b.HeatCapacity},   {"k1", a.Conductivity},
      {"k2", b.Conductivity}, {"s1", a.SurfaceTension}, {"s2", b.SurfaceTension}};
  // This calls the overload that takes labels and inputs, not this function again.
  TraceMixture(trace, liquid, "1", "2", liquids,
               "two liquids: weighted by volume (density, surface tension), by mass "
               "(heat capacity, conductivity), logarithmic viscosity",
               "exp(x1 * ln({m1}) + x2 * ln({m2})), x = V / (V1 + V2)");
  trace.Add({.Quantity = "MixtureSurfaceTension",
             .Formula = "({s1}*{V1} + {s2}*{V2}) / ({V1} + {V2})",
             .Inputs = liquids,
             .Value = liquid.MixtureSurfaceTension,
             .Unit = "dyn/cm"});
}

}  // namespace

LiquidRecord MixtureOf(const LiquidBlock& liquid) {
  LiquidRecord m;
  m.Volume = liquid.LiquidVolume;
  m.Density = liquid.MixtureDensity;
  m.Viscosity = liquid.MixtureViscosity;
  m.HeatCapacity = liquid.MixtureHeatCapacity;
  m.Conductivity = liquid.MixtureConductivity;
  m.SurfaceTension = liquid.MixtureSurfaceTension;
  return m;
}

// StoreMixture is also called with a MixtureMember, hence the separate line for surface tension.
void SetMixture(LiquidBlock& liquid, const LiquidRecord& m) {
  StoreMixture(liquid, m);
  liquid.MixtureSurfaceTension = m.SurfaceTension;
}

Real DensityFromEntry(Real entry) { return EnteredDensity(kGasConstants, entry); }

std::string LiquidMixtureProblem(const LiquidBlock& liquid) {
  const LiquidRecord& a = liquid.FirstLiquid;
  const LiquidRecord& b = liquid.SecondLiquid;
  // Returning here skips the viscosity checks, so a blank second liquid of 0 cP is accepted.
  if (b.Volume == 0) return {};
  const MixtureFaults faults = MixtureFaultsOf(MemberOf(a), MemberOf(b));
  // Only the first fault found is reported: viscosities, then volume, then mass.
  if (faults.FirstViscosity) return " No mixture: the first liquid's viscosity must be above 0 cP";
  if (faults.SecondViscosity)
    return " No mixture: the second liquid's viscosity must be above 0 cP";
  if (faults.Volume) {
    // One fault flag covers both signs: -100 + 100 gal gives the first text, -150 + 100 gal the
    // second.
    return a.Volume + b.Volume == 0 ? " No mixture: the two volumes add up to 0 gal"
                                    : " No mixture: the two volumes add up to less than 0 gal";
  }
  if (faults.Mass) {
    return a.Volume * a.Density + b.Volume * b.Density == 0
               ? " No mixture: volume x density of the two liquids adds up to 0"
               : " No mixture: volume x density of the two liquids adds up to less than 0";
  }
  return {};
}

bool ComputeLiquidMixture(LiquidBlock& liquid, CalculationTrace* trace) {
  if (std::string problem = LiquidMixtureProblem(liquid); !problem.empty()) {
    TraceRemark(trace, "mixture", problem, true);
    return false;
  }
  const LiquidRecord& a = liquid.FirstLiquid;
  const LiquidRecord& b = liquid.SecondLiquid;
  if (b.Volume == 0) {
    SetMixture(liquid, a);
    TraceRemark(trace, "mixture", "no second liquid (its volume is 0): the first liquid itself");
  } else {
    // This branch needs both logarithms, which the check above has made sure of.
    const MixtureMember m = MixtureOf(MemberOf(a), MemberOf(b));
    StoreMixture(liquid, m);
    liquid.MixtureSurfaceTension =
        VolumeWeighted(a.SurfaceTension, a.Volume, b.SurfaceTension, b.Volume, m.Volume);
    // The trace reads the mixture values from the block, so it has to follow the stores.
    if (trace != nullptr) TraceMixture(*trace, liquid);
  }
  // Both branches end here because the number is built from the stored mixture: 1 x 1 x 2.42 /
  // 0.32 = 7.5625 for water.
  liquid.MixturePrandtl = liquid.MixtureHeatCapacity * liquid.MixtureViscosity * kPrandtlFactor /
                          liquid.MixtureConductivity;
  Trace(trace, {.Quantity = "MixturePrandtl",
                .Formula = "{c} * {mu} * 2.42 / {k}",
                .Inputs = {{"c", liquid.MixtureHeatCapacity},
                           {"mu", liquid.MixtureViscosity},
                           {"k", liquid.MixtureConductivity}},
                .Value = liquid.MixturePrandtl});
  // Set last, so the flag is raised only with a complete mixture behind it.
  liquid.FluidEntered = true;
  return true;
}
