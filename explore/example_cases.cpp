/*
 * Two sample designs are built here as a user's entries would build them, in groups of inputs with
 * a recalculation after each group. SetAll feeds one group and throws on the first refused entry,
 * so a finished example has taken all its inputs. The group order matters: the vessel comes first,
 * then the liquid, then the gas or the impeller, and each Recompute runs before the next group is
 * set.
 */
#include "explore/example_cases.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Entries = std::initializer_list<std::pair<const char*, Real>>;

// The entries set in order; a refused one is a fault of this file.
template <typename Design>
void SetAll(Design& d, Entries entries) {
  // Set answers with an empty string when it takes the value; any other text ends the loop with
  // the entry's name in the exception, and the later entries are not tried.
  for (auto [name, value] : entries)
    if (std::string refusal = d.Set(name, value); !refusal.empty())
      throw std::logic_error(std::string(name) + " refused: " + refusal);
}

}  // namespace

MixerDesign ReactorExample() {
  MixerDesign d = MixerDesign::AtStart();
  d.SetText("CaseTitle", "Reactor");
  SetAll(d, {{"TotalVolume", 1500},
             {"StraightSideOverDiameter", 1.2},
             {"HeadTypeCode", 3},
             {"DesignPressure", 100},
             {"AllowableStress", 17500},
             {"JointEfficiency", 0.85},
             {"CorrosionAllowance", 0.125},
             {"PlateDensity", 0.283}});
  d.Recompute();
  SetAll(d, {{"BulkVolume", 1200},
             {"BulkDensity", 1.05},
             {"BulkViscosity", 40},
             {"BulkHeatCapacity", 0.6},
             {"BulkConductivity", 0.08}});
  d.Recompute();
  SetAll(d, {{"ImpellerType", 4}, {"ImpellerSpeed", 90}});
  d.Recompute();
  // A null shaft means the sizing gave none, and an example without it is useless, so this throws
  // instead of returning the design.
  if (d.Shaft() == nullptr) throw std::logic_error("the reactor has no shaft");
  return d;
}

GasDesign AeratorExample() { return Aerator({"Aerator", 3000, 2500, 25, 24.4}); }

GasDesign Aerator(const AeratorSize& size) {
  GasDesign d;
  d.SetText("CaseTitle", size.Title);
  SetAll(d, {{"TotalVolume", size.TotalVolume},
             {"StraightSideOverDiameter", 1.5},
             {"HeadTypeCode", 3},
             {"DesignPressure", 50}});
  d.Recompute();
  SetAll(d, {{"FirstLiquid.Volume", size.WaterVolume},
             {"FirstLiquid.Density", 1.0},
             {"FirstLiquid.Viscosity", 1.0}});
  d.Recompute();
  SetAll(d, {{"GasTemperature", 68},
             {"TopPressure", 14.7},
             {"HenryConstantOver10000", 0.5},
             {"InletMolePercent", 21},
             {"OutletMolePercent", 19},
             {"CompressibilityFactor", 1.0},
             {"InletMolarFlow", size.InletMolarFlow},
             {"OutletMolarFlow", size.OutletMolarFlow},
             {"GasDiffusivityTimes100000", 2.1},
             {"InletMolWeight", 28.97},
             {"OutletMolWeight", 28.9}});
  d.Recompute();
  SetAll(d, {{"PowerPerVolume", 3.0}});
  // This refusal is read because the power entry is what sizes the turbine.
  if (std::string refusal = d.Recompute(); !refusal.empty()) throw std::logic_error(refusal);
  return d;
}
