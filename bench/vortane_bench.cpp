// The mixer's own benchmarks: its start-up headless, and complete designs on one core from
// fixed inputs through the calculation modules in the order the menus run them (vessel sizing,
// thickness and weight, the mixture, the impeller positions, the agitator correlations, the
// wall heat-transfer coefficients and the motor, the shaft).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "bench/bench_support.h"
#include "bench/design_support.h"
#include "bench/headless_start.h"
#include "design/mixer_design.h"
#include "forms/fake_console.h"
#include "forms/page_values.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/agitator_menu.h"
#include "mixer/agitator_page.h"
#include "mixer/case_record.h"
#include "mixer/fluid_data.h"
#include "mixer/fluid_properties.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft.h"
#include "mixer/shaft_menu.h"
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

struct CompleteDesign {
  Real Weight = 0;  // lb
  Real Motor = 0;   // HP
  Real48 Coefficients[5]{};
  ShaftDesign Shaft;
};

CompleteDesign DesignMixer(const MixerInputs& in, VesselData& vessel, FluidData& fluid,
                           AgitatorData& agitator) {
  CompleteDesign out;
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
                    const CompleteDesign& out) {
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

// The example's case as the agitator menu leaves it: the vessel and batch entered, the turbine
// chosen and its page shown, so that R)pm is the next command.
MixerCase ExampleCase() {
  const MixerInputs in = MixerExample();
  MixerCase c;
  DesignMixer(in, c.Vessel, c.Fluid, c.Agitator);
  c.Vessel.VesselEntered = true;
  c.Agitator.TypeEntered = true;
  c.Agitator.AgitatorDone = true;
  return c;
}

// A random case of the kind the menus make: a vessel of 20 to 20,000 gal at H/D 0.6 to 2.5, a
// batch of a bulk phase (and sometimes a disperse one) filling 30 to 95 % of it, any impeller
// type with 1 to 6 impellers at their proposed positions, its correlations run and its page
// shown. The speed to type is a multiple of 0.5 rpm, so that the page's one decimal is its exact
// value.
struct RandomCase {
  MixerCase Case;
  Real Speed = 0;
};

RandomCase MakeRandomCase(std::mt19937_64& random) {
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto logUniform = [&](double low, double high) {
    return std::exp(uniform(std::log(low), std::log(high)));
  };
  RandomCase r;
  MixerCase& c = r.Case;
  bench::SetExamplePlate(c.Vessel, uniform(15.0, 300.0));
  const Real total = logUniform(20.0, 20000.0);
  bench::DesignVessel(c.Vessel, total, uniform(0.6, 2.5));
  c.Vessel.VesselEntered = true;
  FluidData& f = c.Fluid;
  const Real batch = total * uniform(0.3, 0.95);
  const bool disperse = uniform(0, 1) < 0.3;
  const Real share = disperse ? uniform(0.02, 0.3) : 0.0;
  f.BulkVolume = batch * (1 - share);
  f.BulkDensity = DensityFromEntry(uniform(0.7, 1.6));
  f.BulkViscosity = logUniform(0.3, 50000.0);
  f.BulkHeatCapacity = uniform(0.3, 1.0);
  f.BulkConductivity = uniform(0.05, 0.4);
  f.DisperseVolume = batch * share;
  f.DisperseDensity = DensityFromEntry(uniform(0.6, 1.4));
  f.DisperseViscosity = logUniform(0.3, 1000.0);
  f.DisperseHeatCapacity = uniform(0.3, 1.0);
  f.DisperseConductivity = uniform(0.05, 0.4);
  ComputeMixture(f);
  UpdateLiquidLevel(c.Vessel, f.LiquidVolume);
  AgitatorData& a = c.Agitator;
  a.ImpellerType = static_cast<char>('1' + random() % 7);
  const Real T = c.Vessel.VesselDiameter;
  a.BladeCount = static_cast<std::int16_t>(2 + random() % 7);
  a.BladeRatio = uniform(0.1, 0.35);
  a.AnchorHeightRatio = uniform(0.5, 1.2);
  a.RibbonPitchRatio = uniform(0.5, 1.5);
  if (IsCloseClearance(a)) {
    a.ImpellerCount = 1.0;
    a.ImpellerDiameter = 0.95 * T;
  } else {
    a.ImpellerCount = static_cast<Real>(1 + random() % kMostPlacedImpellers);
    a.ImpellerDiameter = T * uniform(0.2, 0.6);
  }
  a.ImpellerSpeed = std::floor(logUniform(5.0, 1200.0) * 4) / 4;
  TakeSpeed(a, c.Vessel);
  ProposePositions(a, c.Fluid, c.Vessel);
  TakePositions(a);
  a.TypeEntered = true;
  RecomputeAgitator(a, c.Fluid, c.Vessel);
  a.AgitatorDone = true;
  r.Speed = std::floor(logUniform(5.0, 1200.0) * 2) / 2;
  return r;
}

bool SameImage(Real48 a, Real48 b) { return std::memcmp(a.Bytes, b.Bytes, 6) == 0; }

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
  const CompleteDesign first = DesignMixer(in, vessel, fluid, agitator);
  TimeDesigns(state, Outcome(vessel, agitator, first),
              [&] { return DesignMixer(in, vessel, fluid, agitator); });
}

// A speed changed on the fixed vessel and batch of the example, as R)pm does, through the
// design with no trace: the correlations (Reynolds number, power and pumping numbers, power,
// flow, blend time, shear); the page's derived values wait until they are asked for.
void AgitatorEvaluations(benchmark::State& state) {
  MixerDesign design = MixerDesign::FromCase(ExampleCase());
  design.Recompute();
  TimeSpeedEvaluations(state, design, 60.0, 300.0,
                       [&] { return design.Case().Agitator.AgitatorPower; });
}

// The menus' values against the design's on random cases: R)pm typed on the agitator menu and
// A)ccept, then D)esign's shaft page accepted, each page's stored values compared byte for byte
// with the design's after the same speed. Reports the cases compared and those identical.
IdentityCount IdentityWithTheMenus(benchmark::State& state) {
  FakeConsole console;
  FormsState forms(console, kMixerRecordSize);
  if (std::string problem = LoadProgramLibrary(kVortane, forms.Library); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return {};
  }
  constexpr int kCases = 100000;
  std::mt19937_64 random(20261226);
  IdentityCount count;
  for (int i = 0; i < kCases; ++i) {
    const RandomCase r = MakeRandomCase(random);
    MixerDesign design = MixerDesign::FromCase(r.Case);
    design.Set("ImpellerSpeed", r.Speed);
    design.Recompute();

    MixerCase menus = r.Case;
    char keys[64];
    std::snprintf(keys, sizeof keys, "R%.1f\rA", static_cast<double>(r.Speed));
    console.Keys.clear();
    console.Type(keys);
    AgitatorMenu(forms, menus.Agitator, menus.Fluid, menus.Vessel);
    bool same = design.Summary() != nullptr;
    PageValues agitatorPage(forms.Library.PageFields[kAgitatorPage], forms.ScreenDataRecord);
    for (int field = 3; same && field <= 39; ++field)
      same = SameImage(agitatorPage.GetReal48(field), design.Summary()->Field[field]);
    same = same && agitatorPage.GetInteger(2) == design.Summary()->WholeCount;
    if (same && !IsCloseClearance(menus.Agitator)) {
      console.Keys.clear();
      console.Type("AA");  // the second for the notice of a shaft with no stock size
      ShaftMenu(forms, menus.Agitator, menus.Fluid, menus.Vessel);
      PageValues shaftPage(forms.Library.PageFields[14], forms.ScreenDataRecord);
      same = design.Shaft() != nullptr;
      for (int field = 1; same && field <= 16; ++field)
        same = SameImage(shaftPage.GetReal48(field),
                         ShaftPageValue(design.Case().Agitator, *design.Shaft(), field));
    }
    same = same && design.Record() == BuildCaseRecord(menus.Vessel, menus.Fluid, menus.Agitator);
    ++count.Compared;
    if (same) ++count.Identical;
  }
  return count;
}

// Registered with the file: only this program's binary has them.
[[maybe_unused]] const bool kDesignInterfaceRegistered = [] {
  RegisterDesignInterface(kVortane, AgitatorEvaluations, IdentityWithTheMenus);
  return true;
}();

}  // namespace bench
