#include "gasmixer/liquid_mixture.h"

#include <cmath>

namespace {

constexpr Real kWaterDensity = 63.3;  // lb/ft3 of a specific gravity of 1
constexpr Real kCentipoise = 2.42;    // lb/ft h per cP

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

void SetMixture(LiquidBlock& liquid, const LiquidRecord& m) {
  liquid.LiquidVolume = m.Volume;
  liquid.MixtureDensity = m.Density;
  liquid.MixtureViscosity = m.Viscosity;
  liquid.MixtureHeatCapacity = m.HeatCapacity;
  liquid.MixtureConductivity = m.Conductivity;
  liquid.MixtureSurfaceTension = m.SurfaceTension;
}

Real DensityFromEntry(Real entry) {
  if (entry <= Stored(3.0)) return entry * kWaterDensity;
  return entry;
}

std::string LiquidMixtureProblem(const LiquidBlock& liquid) {
  const LiquidRecord& a = liquid.FirstLiquid;
  const LiquidRecord& b = liquid.SecondLiquid;
  if (b.Volume == 0) return {};
  if (!(a.Viscosity > 0)) return " No mixture: the first liquid's viscosity must be above 0 cP";
  if (!(b.Viscosity > 0)) return " No mixture: the second liquid's viscosity must be above 0 cP";
  if (a.Volume + b.Volume == 0) return " No mixture: the two volumes add up to 0 gal";
  if (a.Volume * a.Density + b.Volume * b.Density == 0)
    return " No mixture: volume x density of the two liquids adds up to 0";
  return {};
}

bool ComputeLiquidMixture(LiquidBlock& liquid) {
  if (!LiquidMixtureProblem(liquid).empty()) return false;
  const LiquidRecord& a = liquid.FirstLiquid;
  const LiquidRecord& b = liquid.SecondLiquid;
  if (b.Volume == 0) {
    SetMixture(liquid, a);
  } else {
    liquid.LiquidVolume = a.Volume + b.Volume;
    const Real Vm = liquid.LiquidVolume;
    const Real mass1 = a.Volume * a.Density;
    const Real mass2 = b.Volume * b.Density;
    liquid.MixtureDensity = (mass1 + mass2) / Vm;
    const Real x1 = a.Volume / Vm;
    const Real x2 = b.Volume / Vm;
    liquid.MixtureViscosity =
        std::exp(x1 * std::log(Real{a.Viscosity}) + x2 * std::log(Real{b.Viscosity}));
    liquid.MixtureHeatCapacity =
        (mass1 * a.HeatCapacity + mass2 * b.HeatCapacity) / (mass1 + mass2);
    liquid.MixtureConductivity =
        (mass1 * a.Conductivity + mass2 * b.Conductivity) / (mass1 + mass2);
    liquid.MixtureSurfaceTension = (a.SurfaceTension * a.Volume + b.SurfaceTension * b.Volume) / Vm;
  }
  liquid.MixturePrandtl = liquid.MixtureHeatCapacity * liquid.MixtureViscosity * kCentipoise /
                          liquid.MixtureConductivity;
  liquid.FluidEntered = true;
  return true;
}
