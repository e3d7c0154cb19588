// Every field of the result pages across the designs the programs are used for: vessels of 10
// to 100,000 gal, batches of 1 to 100,000 cP, speeds of 5 to 3,600 rpm, each impeller type of
// the mixer; a design is one a plant would run when its blade tip moves at up to 6,000 ft/min
// (a high-speed disperser) and it draws up to 100 HP per 1000 gal. Each design runs through the
// program's own calculation and page filling; a value may show in full or, where it has none,
// as stars, but never cut to its leading characters (which read as a different number). The
// pages are those of both libraries: US units, and the SI units of the same page sources.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/screen_library.h"
#include "forms/show_page.h"
#include "vessel/head_geometry.h"
#include "vessel/vessel_data.h"

namespace {

constexpr double kVolumes[] = {10, 100, 1000, 10000, 100000};                 // US gal, the vessel
constexpr double kSpeeds[] = {5, 16.5, 45, 100, 230, 350, 1150, 1750, 3600};  // rpm
constexpr double kFastestTip = 6000;  // ft/min: a high-speed disperser's blade tip
constexpr double kMostPower = 100;    // HP per 1000 gal: a disperser's, of a small batch

struct Liquid {
  double Viscosity;     // cP
  double Density;       // lb/ft3
  double HeatCapacity;  // Btu/lb F
  double Conductivity;  // Btu/h ft F
};
// Water, then oils, syrups, polymer solutions and pastes.
constexpr Liquid kLiquids[] = {
    {1, 62.4, 1.0, 0.35},  {10, 58, 0.5, 0.08},     {100, 58, 0.5, 0.08},
    {1000, 62, 0.5, 0.08}, {10000, 62, 0.45, 0.08}, {100000, 65, 0.4, 0.08},
};

bool TooFast(double D, double N) { return D / 12.0 * N * 3.141592653589793 > kFastestTip; }
// Beyond the power any plant puts into its batch (P in HP, V in gal).
bool TooStrong(double P, double V) { return P * 1000.0 / V > kMostPower; }

// The fields whose value did not fit, each with the widest value and its design.
class Overflows {
 public:
  void Check(const FormsState& forms, int page, const std::string& design) {
    const FieldTable& table = forms.Library.PageFields[page];
    for (int field = 1; field <= FieldCount(table); ++field) {
      if (!FieldFits(table, field, forms.RecordSize())) continue;
      const FieldDescriptor& d = table.Fields[field - 1];
      bool overflow = false;
      std::string text =
          FieldValueText(d, &forms.ScreenDataRecord[FieldOffset(table, field)], overflow);
      if (!overflow) continue;
      Overflow& o = Fields[{page, field}];
      ++o.Count;
      if (text.size() <= o.Widest.size()) continue;
      o.Widest = text;
      o.Design = design;
      o.Width = d.Width;
      o.Decimals = d.Decimals;
    }
  }
  void Report() const {
    for (const auto& [at, o] : Fields)
      ADD_FAILURE() << "page " << at.first << " field " << at.second << " (width " << o.Width
                    << ", " << o.Decimals << " decimals) cut " << o.Count << " values, widest "
                    << o.Widest << " shown as " << o.Widest.substr(0, o.Width) << ": " << o.Design;
  }

 private:
  struct Overflow {
    int Count = 0;
    std::string Widest, Design;
    int Width = 0, Decimals = 0;
  };
  std::map<std::pair<int, int>, Overflow> Fields;
};

// The screen library of each unit system, read into the forms' records.
class FieldWidthsTest : public testing::TestWithParam<const char*> {
 protected:
  void Read(FormsState& forms) {
    ASSERT_EQ(ReadScreenFile(forms.Library, GetParam(), TESSALY_PAGES), "");
    if (std::string(GetParam()) == TESSALY_SI_PIC) forms.Units = UnitSystem::Si;
  }
};
INSTANTIATE_TEST_SUITE_P(UsAndSi, FieldWidthsTest, testing::Values(TESSALY_PIC, TESSALY_SI_PIC));

std::string Design(double V, const Liquid& l, double N) {
  std::ostringstream text;
  text << V << " gal, " << l.Viscosity << " cP, " << N << " rpm";
  return text.str();
}

// The vessel for V gal at H/D 1.2 with 2:1 heads, on the plate the programs offer, at 50 psi.
VesselData VesselFor(double V) {
  VesselData vessel{};
  SizeVessel(vessel, V, 1.2, '3');
  vessel.AllowableStress = 17500.0;
  vessel.JointEfficiency = 0.85;
  vessel.CorrosionAllowance = 0.06;
  vessel.PlateDensity = 0.283;
  vessel.DesignPressure = 50.0;
  return vessel;
}

// A batch of 85 % of the vessel: the mixer's fluid and the gas mixer's liquid name it alike.
template <typename Batch>
void FillBatch(Batch& batch, const Liquid& l, double V) {
  batch.LiquidVolume = 0.85 * V;
  batch.MixtureDensity = l.Density;
  batch.MixtureViscosity = l.Viscosity;
  batch.MixtureHeatCapacity = l.HeatCapacity;
  batch.MixtureConductivity = l.Conductivity;
}

}  // namespace

#if defined(TESSALY_PROGRAM_mixer)

#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/agitator_page.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_data.h"
#include "mixer/fluid_menu.h"
#include "mixer/impellers.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

namespace {

constexpr int kVesselPage = 2;
constexpr int kFluidPage = 5;
constexpr int kAgitatorPage = 6;
constexpr int kShaftPage = 14;

// The impeller as type selection leaves it with the data it offers: one impeller at a third of
// the liquid depth, D = T/3 (anchor and ribbon 0.95 T).
void ChooseImpeller(AgitatorData& a, char type, const FluidData& fluid, const VesselData& v) {
  ResetAgitatorResults(a);
  a.ImpellerType = type;
  a.TypeEntered = true;
  a.ImpellerCount = 1.0;
  a.BladeCount = type == '1' ? 4 : type == '5' ? 3 : 6;
  a.BladeRatio = type == '2' ? 1.0 : 0.2;
  a.AnchorHeightRatio = v.StraightSide / v.VesselDiameter;
  a.RibbonPitchRatio = 1.0;
  a.ImpellerDiameter =
      type == '6' || type == '7' ? 0.95 * v.VesselDiameter : v.VesselDiameter / 3.0;
  Real level = (fluid.LiquidVolume - v.HeadVolume) / 7.48 * 12.0 / v.CrossSectionArea;
  DefaultElevations(a, level + v.HeadDepth, v.VesselDiameter);
  a.VesselOverallHeight = v.StraightSide + 2.0 * v.HeadDepth;
  a.ImpellerOverhang[0] = a.VesselOverallHeight - a.ImpellerElevation[0];
  a.ElevationsValid = true;
}

TEST_P(FieldWidthsTest, MixerAgitatorAndShaftPagesHoldEveryValue) {
  FakeConsole console;
  FormsState forms(console, 293);
  Read(forms);
  Overflows overflows;
  int designs = 0;
  for (double V : kVolumes) {
    VesselData vessel = VesselFor(V);
    // The vessel page is the same in both programs.
    ShowVesselPage(forms, vessel, true, 0.85 * V);
    overflows.Check(forms, kVesselPage, std::to_string(V) + " gal");
    for (const Liquid& l : kLiquids) {
      FluidData fluid{};
      FillBatch(fluid, l, V);
      {  // the batch as one phase on the fluid page, beside the vessel's volumes
        FluidData page = fluid;
        page.BulkVolume = fluid.LiquidVolume;
        page.BulkDensity = l.Density;
        page.BulkViscosity = l.Viscosity;
        page.BulkHeatCapacity = l.HeatCapacity;
        page.BulkConductivity = l.Conductivity;
        FillFluidPage(forms, page, VesselVolumesOf(vessel));
        overflows.Check(forms, kFluidPage, Design(V, l, 0));
      }
      for (char type = '1'; type <= '7'; ++type) {
        for (double N : kSpeeds) {
          AgitatorData a{};
          ChooseImpeller(a, type, fluid, vessel);
          if (TooFast(a.ImpellerDiameter, N)) continue;
          a.ImpellerSpeed = N;
          const std::string design = Design(V, l, N) + ", type " + type;
          RecomputeAgitator(a, fluid, vessel);
          if (TooStrong(a.AgitatorPower, fluid.LiquidVolume)) continue;
          FillAgitatorPage(forms, a, SummarizeAgitator(a, fluid, vessel));
          DisplayPage(forms, kAgitatorPage, false);
          overflows.Check(forms, kAgitatorPage, design);
          if (type <= '5') {
            FillShaftPage(forms, a, DesignShaft(a, vessel));
            DisplayPage(forms, kShaftPage, false);
            overflows.Check(forms, kShaftPage, design);
          }
          ++designs;
        }
      }
    }
  }
  EXPECT_GT(designs, 1000);
  overflows.Report();
}

}  // namespace

#else

#include "forms/page_values.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/gassed_correlations.h"
#include "gasmixer/gassed_page.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/upper_design.h"
#include "gasmixer/upper_page.h"

namespace {

constexpr int kUpperPage = 12;
constexpr double kGasVelocities[] = {0.002, 0.01, 0.05, 0.2};  // ft/s, superficial

// The worked example's gas (2 psia of solute, Henry's constant 2043.09, 2e-5 cm2/s) at the
// velocity v through the vessel's cross section.
void Sparge(GasBlock& gas, const LiquidBlock& liquid, const VesselData& vessel, double v) {
  gas.MeanGasVelocity = v;
  gas.InletActualFlow = v * 60.0 * vessel.CrossSectionArea;
  gas.MeanGasPower = liquid.MixtureDensity * v * 0.2431;
  gas.MeanPartialPressure = 2.0;
  gas.HenryConstant = 2043.09;
  gas.GasDiffusivity = 0.00002;
  gas.RefKlaAdjusted = 40;
}

TEST_P(FieldWidthsTest, GassedAndUpperAgitatorPagesHoldEveryValue) {
  FakeConsole console;
  FormsState forms(console, 345);
  Read(forms);
  Overflows overflows;
  int designs = 0;
  for (double V : kVolumes) {
    VesselData vessel = VesselFor(V);
    vessel.CaseTitle = "Field widths";
    for (const Liquid& l : kLiquids) {
      LiquidBlock liquid{};
      FillBatch(liquid, l, V);
      liquid.MixturePrandtl = l.HeatCapacity * l.Viscosity * 2.42 / l.Conductivity;
      for (double v : kGasVelocities) {
        GasBlock gas{};
        Sparge(gas, liquid, vessel, v);
        AgitatorBlock a{};
        ResetAgitatorDefaults(a);
        a.ImpellerType = '4';
        a.BladeCount = 6;
        a.BladeRatio = 0.2;
        a.ImpellerDescription = "Disk Type with  6 Blades at W/D = 0.200";
        // The first design's offer: twice the flooding limit at D/T 0.45.
        a.PowerPerVolume = 2.0 * FloodingMinimumPower(0.45, v);
        GassedCase c{vessel, liquid, gas, a};
        SizeGassingImpeller(c);
        std::vector<double> speeds = {
            static_cast<double>(Real(a.ImpellerSpeed))};  // as sized, then as R)pm sets it
        speeds.insert(speeds.end(), std::begin(kSpeeds), std::end(kSpeeds));
        for (double N : speeds) {
          if (TooFast(a.ImpellerDiameter, N)) continue;
          a.ImpellerSpeed = N;
          std::ostringstream design;
          design << Design(V, l, N) << ", " << v << " ft/s";
          RecomputeGassedDesign(c);
          UpdateGassedLevel(c);
          ComputeAgitatedTransfer(c);
          ComputeDispersionIndex(c);
          RecomputeGassedDesign(c);
          if (TooStrong(a.UngassedPower, liquid.LiquidVolume)) continue;
          {
            PageValues page(forms, kGassedAgitatorPage, forms.ScreenDataRecord);
            FillGassedAgitatorPage(c, page);
          }
          overflows.Check(forms, kGassedAgitatorPage, design.str());
          for (char type : {'1', '2', '3', '4'}) {
            UpperBlock u{};
            u.UpperType = type;
            u.UpperBladeCount = type == '1' ? 4 : 6;
            u.UpperBladeRatio = type == '2' ? 1.0 : 0.2;
            u.UpperLevelRatio = vessel.StraightSide / vessel.VesselDiameter;
            UpperCase upper{c, u};
            ProposeUpperCount(u);
            DesignUpperAgitator(upper);
            PageValues page(forms, kUpperPage, forms.ScreenDataRecord);
            FillUpperAgitatorPage(upper, page);
            overflows.Check(forms, kUpperPage, design.str() + ", upper type " + type);
          }
          ++designs;
        }
      }
    }
  }
  EXPECT_GT(designs, 500);
  overflows.Report();
}

// The input and data pages of the gas mixer, field by field over the values they take: the
// liquids of the vessels above (10 to 100,000 gal, 0.5 to 100,000 cP), gas streams of up to
// 10,000 lb-mol/h at 0 to 400 F and 1 to 500 psia, bubbles of 0.05 to 1 in, levels up to 2000 in.
TEST_P(FieldWidthsTest, GasDataPagesHoldTheirRanges) {
  FakeConsole console;
  FormsState forms(console, 345);
  Read(forms);
  struct Range {
    int Page, First, Last;  // fields First..Last
    double Low, High;
  };
  const Range kRanges[] = {
      {5, 1, 3, 1, 100000},       // gal
      {5, 4, 6, 40, 120},         // lb/ft3 (and specific gravities of 0.5 to 3)
      {5, 4, 6, 0.5, 3},          //
      {5, 7, 9, 0.2, 100000},     // cP
      {5, 10, 12, 0.2, 1.2},      // Btu/lb F
      {5, 13, 15, 0.05, 0.4},     // Btu/h ft F
      {5, 16, 18, 10, 80},        // dyn/cm
      {5, 19, 19, 10, 120000},    // gal, the vessel
      {6, 1, 1, 0, 400},          // F
      {6, 2, 3, 1, 500},          // psia
      {6, 4, 4, 0.001, 10},       // Henry / 1E4
      {6, 8, 9, 0.01, 10000},     // lb-mol/h
      {6, 10, 10, 0.1, 10},       // D x 1E5 cm2/s
      {6, 13, 15, 0.1, 1000000},  // lb/h
      {6, 16, 21, 0.05, 100000},  // ft3/min
      {6, 22, 24, 0.001, 500},    // psia
      {6, 25, 27, 0.0001, 1},     // ft/s
      {6, 28, 30, 0.0001, 10},    // HP/1000 gal
      {6, 32, 32, 0.05, 1},       // in
      {6, 33, 34, 1, 2000},       // in
      {6, 36, 36, 0.1, 500},      // ft2/ft3
      {7, 1, 1, 0.05, 1},         // in
      {9, 1, 1, 1, 200},          // in
      {10, 1, 19, 0.01, 100},     // HP/1000 gal
      {14, 1, 1, 0, 400},         // F
      {14, 2, 2, 0.2, 100},       // cP
      {14, 5, 5, 10, 500},        // cm3/g-mol
      {14, 6, 6, 0.1, 10},        // x 1E5 cm2/s
      {15, 2, 2, 0, 400},         // F
      {15, 3, 3, 10, 100000000},  // atm ft3/lb-mol
  };
  for (const Range& r : kRanges) {
    const FieldTable& table = forms.Library.PageFields[r.Page];
    for (int field = r.First; field <= r.Last; ++field) {
      ASSERT_TRUE(FieldFits(table, field, forms.RecordSize())) << r.Page << " " << field;
      for (double value : {r.Low, r.High}) {
        PageValues(table, forms.ScreenDataRecord).SetReal(field, Real48(value));
        bool overflow = false;
        std::string text = FieldValueText(
            table.Fields[field - 1], &forms.ScreenDataRecord[FieldOffset(table, field)], overflow);
        EXPECT_FALSE(overflow) << "page " << r.Page << " field " << field << ": " << value
                               << " shows as " << text;
      }
    }
  }
}

}  // namespace

#endif
