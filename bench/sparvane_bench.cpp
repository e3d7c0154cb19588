// The gas mixer's own benchmarks: its start-up headless, and complete designs on one core from
// fixed inputs through the calculation modules in the order the menus run them (vessel,
// liquid, gas dispersion and mass transfer, the flooding limits, the gassing impeller's sizing
// iterations and results with its wall coefficients, the upper impellers).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "bench/bench_support.h"
#include "bench/design_support.h"
#include "bench/headless_start.h"
#include "design/gas_design.h"
#include "forms/fake_console.h"
#include "forms/page_values.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/gassed_correlations.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/liquid_mixture.h"
#include "gasmixer/main_menu.h"
#include "gasmixer/upper_design.h"
#include "heattransfer/heat_transfer.h"
#include "numcore/real48.h"
#include "vessel/head_geometry.h"

namespace {

struct GasInputs {
  VesselBlock Vessel{};
  LiquidBlock Liquid{};
  GasBlock Gas{};
  AgitatorBlock Agitator{};
  UpperBlock Upper{};
  Real TotalVolume = 0;  // US gal
  Real Ratio = 0;        // H/D
};

// The gassed agitator's worked example: about 1690 gal at H/D 1.0 with 2:1 heads (the 72 in
// vessel), 1500 gal of a water-like liquid (62.4 lb/ft3, 1 cP, k 0.35, 72 dyn/cm), air at
// 100 F sparged at 14 lb-mol/h under 14.7 psia (about 0.05 ft/s), oxygen 21 % in and 18.7 %
// out, Henry's constant 2043.09 (a solubility of 0.2 at 100 F), diffusivity 2e-5 cm2/s; a six
// bladed disk turbine at W/D 0.2 sized for 3 HP per 1000 gal; axial turbines of four blades at
// W/D 0.2 above it.
GasInputs GasExample() {
  GasInputs in;
  bench::SetExamplePlate(in.Vessel, 50.0);
  in.TotalVolume = 1690.0;
  in.Ratio = 1.0;
  LiquidRecord& water = in.Liquid.FirstLiquid;
  water.Volume = 1500.0;
  water.Density = DensityFromEntry(62.4);
  water.Viscosity = 1.0;
  water.HeatCapacity = 1.0;
  water.Conductivity = 0.35;
  water.SurfaceTension = 72.0;
  in.Liquid.SecondLiquid.Volume = 0.0;
  GasBlock& g = in.Gas;
  g.GasTemperature = 100.0;
  g.TopPressure = 14.7;
  g.HenryConstant = HenryConstantOf(0.2, 100.0);
  g.InletMoleFraction = 0.21;
  g.OutletMoleFraction = 0.187;
  g.CompressibilityFactor = 1.0;
  g.InletMolarFlow = 14.0;
  g.OutletMolarFlow = 13.6;
  g.GasDiffusivity = 0.00002;
  g.InletMolWeight = 28.96;
  g.OutletMolWeight = 28.7;
  AgitatorBlock& a = in.Agitator;
  ResetAgitatorDefaults(a);
  a.ImpellerType = '4';
  a.BladeCount = 6;
  a.BladeRatio = 0.2;
  a.ImpellerDescription = "Disk Type with  6 Blades at W/D = 0.200";
  a.PowerPerVolume = 3.0;
  UpperBlock& u = in.Upper;
  u.UpperType = '1';
  u.UpperBladeCount = 4;
  u.UpperBladeRatio = 0.2;
  return in;
}

struct WallCoefficients {
  Real48 Values[5]{};  // h0, overall cooling and heating with the reduced and the full film
};

WallCoefficients GassedWallCoefficients(GassedCase& c, Real Re, Real D) {
  const HeatTransferInputs in = GassedHeatInputs(c, Re, D);
  WallCoefficients w;
  w.Values[0] = ProcessFilmBase(in);
  c.Vessel.LiquidLevel =
      LiquidLevelAboveTangent(in.LiquidVolume, in.HeadVolume, in.CrossSectionArea);
  w.Values[1] = OverallCooling(in, 1.0, OverallVariant::Reduced);
  w.Values[2] = OverallHeating(in, 1.0, OverallVariant::Reduced);
  w.Values[3] = OverallCooling(in, 1.0, OverallVariant::Full);
  w.Values[4] = OverallHeating(in, 1.0, OverallVariant::Full);
  return w;
}

struct CompleteGasDesign {
  Real Weight = 0;  // lb
  Real48 Flooding[6]{};
  SizingOutcome Sizing;
  WallCoefficients Gassing;
  WallCoefficients Upper;
};

CompleteGasDesign DesignGasMixer(const GasInputs& in, VesselBlock& vessel, LiquidBlock& liquid,
                                 GasBlock& gas, AgitatorBlock& agitator, UpperBlock& upper) {
  CompleteGasDesign out;
  vessel = in.Vessel;
  liquid = in.Liquid;
  gas = in.Gas;
  agitator = in.Agitator;
  upper = in.Upper;
  out.Weight = bench::DesignVessel(vessel, in.TotalVolume, in.Ratio);
  ComputeLiquidMixture(liquid);
  UpdateLiquidLevel(vessel, liquid.LiquidVolume);

  // The gas inputs as the gas page takes them, then the dispersion.
  gas.GasTemperatureR = gas.GasTemperature + 460.0;
  gas.BottomPressure = BottomPressureOf(gas.TopPressure, liquid, vessel);
  gas.BubbleDiameter = BubbleDiameterOf(liquid.MixtureSurfaceTension, liquid.MixtureDensity);
  if (gas.BubbleDiameter < Stored(0.125)) gas.BubbleDiameter = 0.125;
  ComputeGasDispersion(gas, liquid, vessel);

  // The gassing impeller's first design: the flooding table, the sizing, then the menu's
  // recalculation of its page with the wall coefficients.
  for (int r = 0; r < 6; ++r)
    out.Flooding[r] = FloodingMinimumPower(kFloodingTableRatios[r], gas.MeanGasVelocity);
  GassedCase c{vessel, liquid, gas, agitator};
  out.Sizing = SizeGassingImpeller(c);
  UpdateGassedLevel(c);
  ComputeAgitatedTransfer(c);
  ComputeDispersionIndex(c);
  RecomputeGassedDesign(c);
  out.Gassing = GassedWallCoefficients(c, agitator.ReynoldsNumber, agitator.ImpellerDiameter);

  // The upper impellers: count proposed from H/D, designed for the gassed power, their page.
  StartUpperDescription(upper);
  upper.UpperLevelRatio = vessel.StraightSide / vessel.VesselDiameter;
  ProposeUpperCount(upper);
  upper.UpperSpeed = agitator.ImpellerSpeed;
  UpperCase uc{c, upper};
  DesignUpperAgitator(uc);
  upper.UpperReynolds = ReynoldsOf(upper.UpperSpeed, upper.UpperDiameter, liquid.MixtureDensity,
                                   liquid.MixtureViscosity);
  out.Upper = GassedWallCoefficients(c, upper.UpperReynolds, upper.UpperDiameter);
  return out;
}

// What the design came out as, for the benchmark's label; empty when it is not a complete
// design (the sizing settled and every result has a value).
std::string Outcome(const VesselBlock& vessel, const GasBlock& gas, const AgitatorBlock& agitator,
                    const UpperBlock& upper, const CompleteGasDesign& out) {
  if (!out.Sizing.Converged || !gas.SysKla.IsValid() || !agitator.GassedPower.IsValid() ||
      !upper.UpperGassedPower.IsValid() || !out.Upper.Values[4].IsValid())
    return "";
  char text[200];
  std::snprintf(text, sizeof text,
                "T %.0f in; v %.4f ft/s, kLa %.1f /h; D %.2f in at %.0f rpm in %d+%d passes, "
                "Pg %.2f HP; %d upper of %.2f in",
                static_cast<double>(vessel.VesselDiameter),
                static_cast<double>(gas.MeanGasVelocity), static_cast<double>(gas.SysKla),
                static_cast<double>(agitator.ImpellerDiameter),
                static_cast<double>(agitator.ImpellerSpeed), out.Sizing.SpeedPasses,
                out.Sizing.DiameterPasses, static_cast<double>(agitator.GassedPower),
                static_cast<int>(upper.UpperCount.Get()), static_cast<double>(upper.UpperDiameter));
  return text;
}

// The example's case as option 4 leaves it after its first design: vessel, liquid and gas
// entered, the gassing impeller sized and its page shown, so that R)pm or D)iameter is next.
GasCaseBlocks CaseOf(const GasInputs& in) {
  GasCaseBlocks b;
  DesignGasMixer(in, b.Vessel, b.Liquid, b.Gas, b.Agitator, b.Upper);
  b.Upper = UpperBlock{};
  b.Vessel.VesselEntered = true;
  b.Liquid.FluidEntered = true;
  b.Gas.GasEntered = true;
  b.Agitator.AgitatorEntered = true;
  return b;
}

// A random case of the kind the menus make: the example's vessel of 200 to 20,000 gal at H/D
// 0.8 to 2.5 filled 40 to 90 %, 1 to 200 lb-mol/h of air, sized for 0.5 to 8 HP per 1000 gal;
// then a speed (a multiple of 0.5 rpm, 10 to 400) or a diameter (a multiple of 0.25 in, 0.15 to
// 0.6 of the vessel's) to type, so that the page's entry is the value itself.
struct RandomGasCase {
  GasCaseBlocks Case;
  bool ByDiameter = false;
  Real Value = 0;
};

RandomGasCase MakeRandomGasCase(std::mt19937_64& random) {
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  GasInputs in = GasExample();
  in.TotalVolume = std::exp(uniform(std::log(200.0), std::log(20000.0)));
  in.Ratio = uniform(0.8, 2.5);
  in.Liquid.FirstLiquid.Volume = in.TotalVolume * uniform(0.4, 0.9);
  in.Gas.InletMolarFlow = uniform(1.0, 200.0);
  in.Gas.OutletMolarFlow = in.Gas.InletMolarFlow * 0.97;
  in.Agitator.PowerPerVolume = uniform(0.5, 8.0);
  RandomGasCase r;
  r.Case = CaseOf(in);
  r.ByDiameter = uniform(0, 1) < 0.5;
  r.Value = r.ByDiameter ? std::round(uniform(0.15, 0.6) * r.Case.Vessel.VesselDiameter * 4.0) / 4.0
                         : std::round(uniform(10.0, 400.0) * 2.0) / 2.0;
  return r;
}

bool SameImage(Real48 a, Real48 b) { return std::memcmp(a.Bytes, b.Bytes, 6) == 0; }

}  // namespace

namespace bench {

const Program& ThisProgram() { return kSparvane; }

void HeadlessStartUp(benchmark::State& state) {
  TimeHeadlessStartUp<GasMixerState>(
      state, kSparvane,
      [](GasMixerState& s, const std::string& inp, const std::string& pic) {
        StartGasMixer(s, inp, pic);
      },
      [](GasMixerState& s) { MainMenu(s, GasDesignModules()); });
}

void CompleteDesigns(benchmark::State& state) {
  const GasInputs in = GasExample();
  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  AgitatorBlock agitator{};
  UpperBlock upper{};
  const CompleteGasDesign first = DesignGasMixer(in, vessel, liquid, gas, agitator, upper);
  TimeDesigns(state, Outcome(vessel, gas, agitator, upper, first),
              [&] { return DesignGasMixer(in, vessel, liquid, gas, agitator, upper); });
}

// The gassed agitator at a given diameter and speed through the design with no trace, as R)pm
// does on the example's sized impeller: the aeration number, power ratio, Reynolds number,
// power, torque, shear, flooding limit, holdup, pumping, gassed level, transfer and dispersion
// index; page 8's derived values and wall coefficients wait until they are asked for.
void GassedAgitatorEvaluations(benchmark::State& state) {
  GasDesign design = GasDesign::AsLeft(CaseOf(GasExample()));
  TimeSpeedEvaluations(state, design, 30.0, 300.0,
                       [&] { return design.Blocks().Agitator.GassedPower; });
}

// The menus' values against the design's on random cases: R)pm or D)iameter typed on the
// gassed agitator menu and A)ccept, page 8's stored values and the case record compared byte for
// byte with the design's after the same entry. Reports the cases compared and those identical.
IdentityCount IdentityWithTheMenus(benchmark::State& state) {
  FakeConsole console;
  GasMixerState menus(console);
  if (std::string problem = LoadProgramLibrary(kSparvane, menus.Forms.Library); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return {};
  }
  constexpr int kCases = 100000;
  std::mt19937_64 random(20261226);
  IdentityCount count;
  for (int i = 0; i < kCases; ++i) {
    const RandomGasCase r = MakeRandomGasCase(random);
    GasDesign design = GasDesign::AsLeft(r.Case);
    design.Revisit(GasDesign::Stage::Agitator);  // option 4 again, as the menu is called
    design.Set(r.ByDiameter ? "ImpellerDiameter" : "ImpellerSpeed", r.Value);
    design.Recompute();

    static_cast<GasCaseBlocks&>(menus) = r.Case;
    char keys[64];
    std::snprintf(keys, sizeof keys, r.ByDiameter ? "D%.2f\r\rA" : "R%.1f\rA",
                  static_cast<double>(r.Value));
    console.Keys.clear();
    console.Type(keys);
    GassedAgitatorMenu(menus);
    PageValues page(menus.Forms.Library.PageFields[kGassedAgitatorPage],
                    menus.Forms.ScreenDataRecord);
    bool same = design.Record() == GasCaseRecord(GasCaseOf(menus));
    for (const auto& [field, name] : GasDesign::PageNumbers(kGassedAgitatorPage))
      same = same && SameImage(page.GetReal48(field), design.Get(name).Value);
    ++count.Compared;
    if (same) ++count.Identical;
  }
  return count;
}

// Registered with the file: only this program's binary has them.
[[maybe_unused]] const bool kDesignInterfaceRegistered = [] {
  RegisterDesignInterface(kSparvane, GassedAgitatorEvaluations, IdentityWithTheMenus);
  return true;
}();

}  // namespace bench
