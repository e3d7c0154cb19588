#include "mixer/fluid_properties.h"

#include <cmath>

#include "mixer/fluid_data.h"

Real DensityFromEntry(Real entered) {
  if (entered <= Stored(3.0)) return entered * 62.4;
  return entered;
}

std::string_view MixtureProblem(const FluidData& fluid) {
  if (fluid.DisperseVolume == 0) return {};
  if (fluid.BulkVolume + fluid.DisperseVolume <= 0)
    return " The phase volumes add up to 0 or less -- no mixture";
  if (fluid.BulkViscosity <= 0 || fluid.DisperseViscosity <= 0)
    return " Both phase viscosities must be above 0 cP -- no mixture";
  if (fluid.BulkVolume * fluid.BulkDensity + fluid.DisperseVolume * fluid.DisperseDensity <= 0)
    return " The phase masses add up to 0 or less -- no mixture";
  return {};
}

bool ComputeMixture(FluidData& fluid) {
  if (!MixtureProblem(fluid).empty()) return false;
  Real Vb = fluid.BulkVolume;
  Real Vd = fluid.DisperseVolume;
  if (Vd == 0) {
    fluid.LiquidVolume = fluid.BulkVolume;
    fluid.MixtureDensity = fluid.BulkDensity;
    fluid.MixtureViscosity = fluid.BulkViscosity;
    fluid.MixtureHeatCapacity = fluid.BulkHeatCapacity;
    fluid.MixtureConductivity = fluid.BulkConductivity;
  } else {
    fluid.LiquidVolume = Vb + Vd;
    Real V = fluid.LiquidVolume;
    Real massB = Vb * fluid.BulkDensity;
    Real massD = Vd * fluid.DisperseDensity;
    fluid.MixtureDensity = (massB + massD) / V;
    fluid.MixtureViscosity = std::exp(Vb / V * std::log(Real(fluid.BulkViscosity)) +
                                      Vd / V * std::log(Real(fluid.DisperseViscosity)));
    fluid.MixtureHeatCapacity =
        (massB * fluid.BulkHeatCapacity + massD * fluid.DisperseHeatCapacity) / (massB + massD);
    fluid.MixtureConductivity =
        (massB * fluid.BulkConductivity + massD * fluid.DisperseConductivity) / (massB + massD);
  }
  fluid.FluidEntered = true;
  return true;
}
