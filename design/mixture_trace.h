#pragma once
// The trace of a two-liquid mixture as both programs record it: the volume with the rule as its
// branch, then density, viscosity, heat capacity and conductivity, each weighted as
// design/mixture.h computes it. The members' symbols are V, r, m, c, k followed by each member's
// suffix ("1" and "2", or "b" and "d").

#include <initializer_list>
#include <string>
#include <string_view>

#include "numcore/calculation_trace.h"

// A batch block that names its mixture LiquidVolume, MixtureDensity, MixtureViscosity,
// MixtureHeatCapacity and MixtureConductivity; the viscosity's formula is the program's own.
template <class Batch>
void TraceMixture(CalculationTrace& trace, const Batch& batch, std::string_view a,
                  std::string_view b, std::initializer_list<TraceInput> inputs,
                  std::string_view rule, std::string_view viscosityFormula) {
  auto s = [](std::string_view symbol, std::string_view member) {
    return "{" + std::string(symbol) + std::string(member) + "}";
  };
  const std::string Va = s("V", a), Vb = s("V", b), ra = s("r", a), rb = s("r", b);
  const std::string massA = Va + "*" + ra, massB = Vb + "*" + rb;
  trace.Add({.Quantity = "LiquidVolume",
             .Formula = Va + " + " + Vb,
             .Inputs = inputs,
             .Value = batch.LiquidVolume,
             .Unit = "gal",
             .Branch = rule});
  trace.Add({.Quantity = "MixtureDensity",
             .Formula = "(" + massA + " + " + massB + ") / (" + Va + " + " + Vb + ")",
             .Inputs = inputs,
             .Value = batch.MixtureDensity,
             .Unit = "lb/ft3"});
  trace.Add({.Quantity = "MixtureViscosity",
             .Formula = viscosityFormula,
             .Inputs = inputs,
             .Value = batch.MixtureViscosity,
             .Unit = "cP"});
  // Weighted by mass.
  auto byMass = [&](std::string_view symbol) {
    return "(" + massA + "*" + s(symbol, a) + " + " + massB + "*" + s(symbol, b) + ") / (" + massA +
           " + " + massB + ")";
  };
  trace.Add({.Quantity = "MixtureHeatCapacity",
             .Formula = byMass("c"),
             .Inputs = inputs,
             .Value = batch.MixtureHeatCapacity,
             .Unit = "Btu/lb F"});
  trace.Add({.Quantity = "MixtureConductivity",
             .Formula = byMass("k"),
             .Inputs = inputs,
             .Value = batch.MixtureConductivity,
             .Unit = "Btu/h ft F"});
}
