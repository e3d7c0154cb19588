// The mixer's own benchmarks: its start-up headless, and complete designs on one core from
// fixed inputs through the calculation modules in the order the menus run them (vessel sizing,
// thickness and weight, the mixture, the impeller positions, the agitator correlations, the
// wall heat-transfer coefficients and the motor, the shaft).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "bench/design_support.h"
#include "bench/headless_start.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/agitator_page.h"
#include "mixer/fluid_data.h"
#include "mixer/fluid_properties.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft.h"
#include "vessel/head_geometry.h"
#include "vessel/vessel_data.h"

namespace {

struct MixerInputs {
  VesselData Vessel{};
  FluidData Fluid{};
  AgitatorData Agitator{};
  Real TotalVolume = 0;  // US gal
  Real Ratio = 0;        // H/D
};

// 1000 gal at H/D 1.0 with 2:1 heads at 150 psi (about the 61 in vessel of the worked example);
// 900 gal of water with 100 gal of a 20 cP oil dispersed in it; one 45 degree axial turbine
// of four blades at W/D 0.2, D = T/3 as proposed, at 125 rpm.
MixerInputs MixerExample() {
  MixerInputs in;
  bench::SetExamplePlate(in.Vessel, 150.0);
  in.TotalVolume = 1000.0;
  in.Ratio = 1.0;
  FluidData& f = in.Fluid;
  f.BulkVolume = 900.0;
  f.BulkDensity = DensityFromEntry(1.0);
  f.BulkViscosity = 1.0;
  f.BulkHeatCapacity = 1.0;
  f.BulkConductivity = 0.35;
  f.DisperseVolume = 100.0;
  f.DisperseDensity = DensityFromEntry(0.88);
  f.DisperseViscosity = 20.0;
  f.DisperseHeatCapacity = 0.5;
  f.DisperseConductivity = 0.08;
  AgitatorData& a = in.Agitator;
  a.ImpellerType = '1';
  a.BladeCount = 4;
  a.BladeRatio = 0.2;
  a.ImpellerSpeed = 125.0;
  a.ImpellerCount = 1.0;
  return in;
}

struct MixerDesign {
  Real Weight = 0;  // lb
  Real Motor = 0;   // HP
  Real48 Coefficients[5]{};
  ShaftDesign Shaft;
};

MixerDesign DesignMixer(const MixerInputs& in, VesselData& vessel, FluidData& fluid,
                        AgitatorData& agitator) {
  MixerDesign out;
  vessel = in.Vessel;
  fluid = in.Fluid;
  agitator = in.Agitator;
  out.Weight = bench::DesignVessel(vessel, in.TotalVolume, in.Ratio);
  ComputeMixture(fluid);
  UpdateLiquidLevel(vessel, fluid.LiquidVolume);

  const Real T = vessel.VesselDiameter;
  agitator.ImpellerDiameter = T * 0.3333;
  agitator.DiameterRatio = agitator.ImpellerDiameter / T;
  const Real Z =
      LiquidLevelAboveTangent(fluid.LiquidVolume, vessel.HeadVolume, vessel.CrossSectionArea) +
      vessel.HeadDepth;
  agitator.VesselOverallHeight = vessel.StraightSide + 2.0 * vessel.HeadDepth;
  DefaultElevations(agitator, Z, T);
  const int n = ImpellerLoopCount(agitator.ImpellerCount);
  for (int i = 0; i < n; ++i)
    agitator.ImpellerOverhang[i] = agitator.VesselOverallHeight - agitator.ImpellerElevation[i];
  agitator.ElevationsValid = true;
  RecomputeAgitator(agitator, fluid, vessel);

  const HeatTransferInputs heat = MixerHeatTransferInputs(agitator, fluid, vessel);
  out.Coefficients[0] = ProcessFilmBase(heat);
  out.Coefficients[1] = ReducedFilmHeating(heat);
  out.Coefficients[2] = ReducedFilmCooling(heat);
  out.Coefficients[3] = OverallCooling(heat, 1.0, OverallVariant::Reduced);
  out.Coefficients[4] = OverallHeating(heat, 1.0, OverallVariant::Reduced);
  out.Motor = MotorRating(agitator.AgitatorPower);
  agitator.AgitatorDone = true;
  out.Shaft = ComputeShaft(agitator);
  return out;
}

// What the design came out as, for the benchmark's label; empty when it is not a complete
// design (every result with a value, the shaft with a stock size).
std::string Outcome(const VesselData& vessel, const AgitatorData& agitator,
                    const MixerDesign& out) {
  if (!agitator.AgitatorPower.IsValid() || !out.Coefficients[4].IsValid() ||
      out.Shaft.TopIndex == kNoStockSize)
    return "";
  char text[160];
  std::snprintf(text, sizeof text,
                "T %.0f in, H %.0f in, %.0f lb; P %.2f HP, %.0f HP motor; "
                "shaft %.1f in",
                static_cast<double>(vessel.VesselDiameter),
                static_cast<double>(vessel.StraightSide), static_cast<double>(out.Weight),
                static_cast<double>(agitator.AgitatorPower), static_cast<double>(out.Motor),
                static_cast<double>(out.Shaft.TopDiameter));
  return text;
}

}  // namespace

namespace bench {

const Program& ThisProgram() { return kVortane; }

void HeadlessStartUp(benchmark::State& state) {
  TimeHeadlessStartUp<MixerState>(
      state, kVortane,
      [](MixerState& s, const std::string& inp, const std::string& pic) {
        StartProgram(s, inp, pic);
      },
      [](MixerState& s) { MainMenu(s, DesignModules()); });
}

void CompleteDesigns(benchmark::State& state) {
  const MixerInputs in = MixerExample();
  VesselData vessel{};
  FluidData fluid{};
  AgitatorData agitator{};
  const MixerDesign first = DesignMixer(in, vessel, fluid, agitator);
  TimeDesigns(state, Outcome(vessel, agitator, first),
              [&] { return DesignMixer(in, vessel, fluid, agitator); });
}

}  // namespace bench
