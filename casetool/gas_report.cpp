// The report of a gas mixer case: the case loaded as option 6 loads it and recomputed by its
// design (GasDesign), then the vessel, liquid, gas, gassed agitator and upper agitator pages,
// each filled by the fill function its menu uses and printed from its page record, in the order
// of the main menu, as far as the design's gates allow.

#include <cmath>
#include <string>

#include "casetool/case_report.h"
#include "casetool/report_fields.h"
#include "design/gas_design.h"
#include "forms/page_records.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_page.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/liquid_data.h"
#include "gasmixer/upper_design.h"
#include "gasmixer/upper_page.h"
#include "vessel/vessel_menu.h"

namespace {

// Turns the raw record bytes of a gas mixer case into a report of up to five pages. One design
// object is built from the record and recomputed in the order gas, agitator, upper; its blocks are
// copied out again after a stage, and the fill functions write them into one shared set of page
// records. CapturePage then joins a filled page with its trace and with a table of field numbers,
// names and units. A page whose gate answers with a text goes to the skipped list with that text
// instead. The same tables are also handed out by page number.
constexpr int kVesselPage = 2;

// The rows up to 18 go in threes: first liquid, second liquid, mixture or sum. The level has the
// shape Level here and on the gassed agitator page, while the gas table lists LiquidLevel as an
// ordinary value.
constexpr ReportField kLiquidFields[] = {
    {1, "FirstLiquid.Volume", "gal"},
    {2, "SecondLiquid.Volume", "gal"},
    {3, "LiquidVolume", "gal"},
    {4, "FirstLiquid.Density", "lb/ft³"},
    {5, "SecondLiquid.Density", "lb/ft³"},
    {6, "MixtureDensity", "lb/ft³"},
    {7, "FirstLiquid.Viscosity", "cP"},
    {8, "SecondLiquid.Viscosity", "cP"},
    {9, "MixtureViscosity", "cP"},
    {10, "FirstLiquid.HeatCapacity", "Btu/lb·°F"},
    {11, "SecondLiquid.HeatCapacity", "Btu/lb·°F"},
    {12, "MixtureHeatCapacity", "Btu/lb·°F"},
    {13, "FirstLiquid.Conductivity", "Btu/h·ft·°F"},
    {14, "SecondLiquid.Conductivity", "Btu/h·ft·°F"},
    {15, "MixtureConductivity", "Btu/h·ft·°F"},
    {16, "FirstLiquid.SurfaceTension", "dyn/cm"},
    {17, "SecondLiquid.SurfaceTension", "dyn/cm"},
    {18, "MixtureSurfaceTension", "dyn/cm"},
    {19, "TotalVolume", "gal"},
    {20, "LiquidLevel", "in", FieldShape::Level},
};

// Where a name carries a scale factor, the unit carries its inverse, so that value and unit
// together give the true quantity: a diffusivity of 2.1e-5 cm²/s is the value 2.1 with the unit
// 10⁻⁵ cm²/s. A change to one needs the same change to the other.
constexpr ReportField kGasFields[] = {
    {1, "GasTemperature", "°F"},
    {2, "BottomPressure", "psia"},
    {3, "TopPressure", "psia"},
    {4, "HenryConstantOver10000", "10⁴ atm·ft³/lb-mol"},
    {5, "InletMolePercent", "%"},
    {6, "OutletMolePercent", "%"},
    {7, "CompressibilityFactor", "-"},
    {8, "InletMolarFlow", "lb-mol/h"},
    {9, "OutletMolarFlow", "lb-mol/h"},
    {10, "GasDiffusivityTimes100000", "10⁻⁵ cm²/s"},
    {11, "InletMolWeight", "lb/lb-mol"},
    {12, "OutletMolWeight", "lb/lb-mol"},
    {13, "InletMassFlow", "lb/h"},
    {14, "OutletMassFlow", "lb/h"},
    {15, "MeanMassFlow", "lb/h"},
    {16, "InletStdFlow", "ft³/min"},
    {17, "OutletStdFlow", "ft³/min"},
    {18, "MeanStdFlow", "ft³/min"},
    {19, "InletActualFlow", "ft³/min"},
    {20, "OutletActualFlow", "ft³/min"},
    {21, "MeanActualFlow", "ft³/min"},
    {22, "InletPartialPressure", "psia"},
    {23, "OutletPartialPressure", "psia"},
    {24, "MeanPartialPressure", "psia"},
    {25, "InletGasVelocity", "ft/s"},
    {26, "OutletGasVelocity", "ft/s"},
    {27, "MeanGasVelocity", "ft/s"},
    {28, "InletGasPower", "HP/1000 gal"},
    {29, "OutletGasPower", "HP/1000 gal"},
    {30, "MeanGasPower", "HP/1000 gal"},
    {31, "GasHoldup", "-"},
    {32, "BubbleDiameter", "in"},
    {33, "LiquidLevel", "in"},
    {34, "UnagitatedGassedLevel", "in"},
    {35, "FlowRegime", "-"},
    {36, "InterfacialArea", "ft²/ft³"},
    {37, "RefKlaAdjusted", "1/h"},
    {38, "RefKla", "1/h"},
    {39, "RefTransferPerVolumeTimes100", "10⁻² lb-mol/h·ft³"},
    {40, "RefTransferRate", "lb-mol/h"},
    {41, "SysKlaPerHenry", "-"},
    {42, "SysKla", "1/h"},
    {43, "SysTransferPerVolumeTimes100", "10⁻² lb-mol/h·ft³"},
    {44, "SysTransferRate", "lb-mol/h"},
};

// One spelling of the film coefficient's unit, shared by the two agitator tables below.
constexpr const char* kFilm = "Btu/h·ft²·°F";
// A dash is the unit of texts and of pure numbers alike. It must not be left out, since the JSON
// report is expected to give a unit with each value.
constexpr ReportField kGassedAgitatorFields[] = {
    {1, "CaseTitle", "-"},
    {2, "PowerPerVolume", "HP/1000 gal"},
    {3, "AgitatedKlaBase", "-"},
    {4, "AgitatedKlaPerHenry", "-"},
    {5, "AgitatedRefKla", "1/h"},
    {6, "AgitatedSysKla", "1/h"},
    {7, "AgitatedRefRate", "lb-mol/h"},
    {8, "AgitatedSysRate", "lb-mol/h"},
    {9, "LiquidLevel", "in", FieldShape::Level},
    {10, "GassedLevel", "in", FieldShape::Level},
    {11, "ImpellerDescriptionShort", "-"},
    {12, "MinimumPowerPerVolume", "HP/1000 gal"},
    {13, "TripleMinimumPower", "HP/1000 gal"},
    {14, "DiameterRatio", "-"},
    {15, "ImpellerDiameter", "in"},
    {16, "ImpellerSpeed", "rpm"},
    {17, "GassedPowerPer1000Gallons", "HP/1000 gal"},
    {18, "UngassedPowerPer1000Gallons", "HP/1000 gal"},
    {19, "AgitatedHoldup", "-"},
    {20, "GassedPower", "HP"},
    {21, "UngassedPower", "HP"},
    {22, "GassedPowerRatio", "-"},
    {23, "GassedTorque", "ft·lbf"},
    {24, "UngassedTorque", "ft·lbf"},
    {25, "AerationNumber", "-"},
    {26, "DispersionIndex", "-"},
    {27, "TipSpeed", "ft/min"},
    {28, "ShearRate", "1/s"},
    {29, "MeanShearRate", "1/s"},
    {30, "ReynoldsNumber", "-"},
    {31, "MixturePrandtl", "-"},
    {32, "PowerNumber", "-"},
    {33, "PumpingNumber", "-"},
    {34, "PumpingCapacity", "ft³/min"},
    {35, "ProcessFilm", kFilm},
    {36, "ProcessFilmTimes1.65", kFilm},
    {37, "OverallCoolingReducedFilm", kFilm},
    {38, "OverallHeatingReducedFilm", kFilm},
    {39, "OverallCoolingFullFilm", kFilm},
    {40, "OverallHeatingFullFilm", kFilm},
};

// The JSON report keys a page's values by these names, so they must differ within a table: the
// counts at fields 1 and 4 therefore have two names.
constexpr ReportField kUpperFields[] = {
    {1, "UpperCount", "-"},
    {2, "UngassedPower", "HP"},
    {3, "GassedPower", "HP"},
    {4, "UpperCountOfTheTotals", "-"},
    {5, "UpperUngassedPowerAll", "HP"},
    {6, "UpperGassedPowerAll", "HP"},
    {7, "TotalUngassedPower", "HP"},
    {8, "TotalGassedPower", "HP"},
    {9, "UpperDescription", "-"},
    {10, "UpperDiameterRatio", "-"},
    {11, "UpperDiameter", "in"},
    {12, "ImpellerSpeed", "rpm"},
    {13, "UpperGassedPowerPerVolume", "HP/1000 gal"},
    {14, "UpperUngassedPowerPerVolume", "HP/1000 gal"},
    {15, "HoldupFactor", "-"},
    {16, "UpperGassedPower", "HP"},
    {17, "UpperUngassedPower", "HP"},
    {18, "UpperPowerNumber", "-"},
    {19, "UpperGassedTorque", "ft·lbf"},
    {20, "UpperUngassedTorque", "ft·lbf"},
    {21, "UpperTipSpeed", "ft/min"},
    {22, "UpperReynolds", "-"},
    {23, "UpperPumpingNumber", "-"},
    {24, "MixturePrandtl", "-"},
    {25, "UpperPumpingCapacity", "ft³/min"},
    {26, "ProcessFilm", kFilm},
    {27, "ProcessFilmTimes1.65", kFilm},
    {28, "OverallCoolingReducedFilm", kFilm},
    {29, "OverallHeatingReducedFilm", kFilm},
    {30, "OverallCoolingFullFilm", kFilm},
    {31, "OverallHeatingFullFilm", kFilm},
};

// The speed of the gassing impeller against the standard drive speeds.
void NoteStandardSpeed(CalculationTrace& trace, Real N) {
  bool within = true;
  // The distance of exactly 1000 rpm still counts as within: 1350 rpm gives 350 and leaves the
  // flag true, 1500 rpm also gives 350 but clears it.
  Real nearest = StandardSpeedFor(N, &within);
  // Kept in a named local because Note below is a view of its characters, which must live until
  // Add has returned.
  const std::string nearestText = "the nearest standard drive speed is " + TraceNumber(nearest) +
                                  " rpm" + (within ? "" : ", more than 1000 rpm away");
  // The match is exact, without a tolerance. A speed of 155 rpm is a standard one and gets no
  // note; 1350 rpm gets the note but is not flagged; 1500 rpm gets the note and is flagged as
  // outside.
  trace.Add({.Quantity = "ImpellerSpeed",
             .Formula = "{N}",
             .Inputs = {{"N", N}},
             .Value = N,
             .Unit = "rpm",
             .Branch = N == nearest ? "a standard drive speed" : "not a standard drive speed",
             .Outside = !within,
             .Note = N == nearest ? std::string_view() : std::string_view(nearestText)});
}

// When the design was sized from a power per volume, the sizing run again on a copy of the
// case for the power chosen then: its iterations, and whether they give the case's impeller.
void NoteSizing(CalculationTrace& trace, const GasCaseBlocks& s) {
  // Without the flag the diameter is an input in its own right. Running a sizing anyway would list
  // iterations that did not lead to the case's impeller.
  if (!s.Agitator.SizedByPower) {
    trace.Remark("ImpellerDiameter",
                 "as entered (D)iameter, R)pm or O)veride since the last sizing)");
    return;
  }
  // The sizing works on these four copies through the GassedCase, so the impeller it finds lands
  // in the local agitator. The blocks in s keep the case's own impeller, which the comparison
  // below needs.
  VesselBlock vessel = s.Vessel;
  LiquidBlock liquid = s.Liquid;
  GasBlock gas = s.Gas;
  AgitatorBlock agitator = s.Agitator;
  // The rerun must start from the power kept at the last sizing. PowerPerVolume may hold another
  // value by now and would lead to another impeller.
  agitator.PowerPerVolume = agitator.PowerPerVolumeCopy;
  GassedCase copy{vessel, liquid, gas, agitator};
  // A trace of its own, so that what the sizing records can be sifted before any of it reaches the
  // page's basis.
  CalculationTrace sizing;
  SizeGassingImpeller(copy, &sizing);
  // The iterations and the standard speed pass on to the page. Other entries of the rerun belong
  // to the copy and would stand beside the values the agitator stage records for the case itself.
  for (const TraceEntry& e : sizing.Entries)
    if (e.Quantity == "speed of the sizing" || e.Quantity == "standard speed" ||
        e.Quantity == "diameter of the sizing")
      trace.Entries.push_back(e);
  // Exact comparison is enough: the same sizing on the same data repeats its result to the last
  // digit, so a difference in diameter or speed means that the data it starts from have changed.
  bool same = Real(agitator.ImpellerDiameter) == Real(s.Agitator.ImpellerDiameter) &&
              Real(agitator.ImpellerSpeed) == Real(s.Agitator.ImpellerSpeed);
  // A different result changes the remark and nothing else; the page goes on with the diameter and
  // speed stored in the case.
  trace.Remark("ImpellerDiameter",
               same ? "sized for the power per volume chosen last (B)hp), as run again here"
                    : "sized for the power per volume chosen last (B)hp); run again on the "
                      "present gas data it gives another impeller: the case keeps its own");
}

}  // namespace

namespace {

// The pages the case's flags allow, each with the basis its calculations recorded: the case
// loaded and recomputed by the design, stage by stage, each page filled from the design's blocks
// after its stage by the menus' own fill functions.
CaseReport GasPages(const std::vector<std::uint8_t>& record, const ScreenLibrary& library,
                    UnitSystem units) {
  CaseReport report;
  report.Program = CaseProgram::Gas;
  // What the load records goes to the report's own Load trace, apart from the traces of the pages.
  GasDesign design = GasDesign::FromRecord(record, nullptr, &report.Load);
  GasCaseBlocks s;
  PageRecords forms(kGasRecordSize);  // the page records as the menus leave them, no screen
  forms.Library = library;
  forms.Units = units;
  // The blocks in s are a snapshot. After a Recompute they must be taken again before a page is
  // filled, or the page would show the values from before that stage.
  auto take = [&] { s = design.Blocks(); };
  take();
  // This fill has no trace and is not captured. The gas page of the report comes from the second
  // fill, after the gas stage.
  FillGasPage(forms, s.Gas, s.Vessel);  // as option 6 leaves the page records

  // An empty text from a gate means that the page may be shown; any other text is the reason,
  // passed on unchanged. The vessel page needs no stage of the design, as its fill records the
  // basis itself.
  if (std::string wait = design.VesselWait(); wait.empty()) {
    CalculationTrace basis;
    FillVesselPage(forms, s.Vessel, s.Liquid.FluidEntered, s.Liquid.LiquidVolume, &basis);
    report.Pages.push_back(CapturePage(forms, kVesselPage, "Vessel", VesselPageFields(), basis));
  } else {
    report.Skipped.push_back({kVesselPage, "Vessel", wait});
  }

  if (std::string wait = design.LiquidWait(); wait.empty()) {
    // The liquid fill takes no trace, so the remark is the whole basis of this page and points to
    // the load, where the mixture was computed.
    CalculationTrace basis;
    basis.Remark("mixture", "computed by the load from the two liquids (see the case load)");
    FillLiquidPage(forms, s.Liquid, s.Vessel);
    report.Pages.push_back(CapturePage(forms, kLiquidPage, "Liquid", kLiquidFields, basis));
  } else {
    report.Skipped.push_back({kLiquidPage, "Liquid", wait});
  }

  // Declared outside the branch because the stage writes to it before the gate is asked. If the
  // gate refuses, the trace is dropped.
  CalculationTrace gasBasis;
  design.Recompute({.Gas = &gasBasis}, GasDesign::Stage::Gas);
  take();
  if (std::string wait = design.GasWait(); wait.empty()) {
    // A problem with the inputs does not hold the page back; it becomes a flagged remark in the
    // basis. The text's first character is cut off, which needs the test for empty first:
    // substr(1) of an empty string throws.
    std::string problem = GasInputProblem(s.Gas, s.Liquid);
    if (!problem.empty()) gasBasis.Remark("gas results", problem.substr(1), true);
    // The fill adds to the trace the stage has already used, so the page's basis holds the entries
    // of both.
    FillGasPage(forms, s.Gas, s.Vessel, &gasBasis);
    report.Pages.push_back(CapturePage(forms, kGasPage, "Gas", kGasFields, gasBasis));
  } else {
    report.Skipped.push_back({kGasPage, "Gas", wait});
  }

  // A refusal here ends the page building, so the upper stage is not run and the upper page gets
  // no skipped entry of its own.
  if (std::string wait = design.AgitatorWait(); !wait.empty()) {
    report.Skipped.push_back({kGassedAgitatorPage, "Gassed agitator", wait});
    return report;
  }
  // Both notes come before the agitator stage, so they stand first in the page's basis. They read
  // s as taken after the gas stage, which makes the sizing rerun use the recomputed gas data.
  CalculationTrace agitatorBasis;
  NoteSizing(agitatorBasis, s);
  NoteStandardSpeed(agitatorBasis, s.Agitator.ImpellerSpeed);
  design.Recompute({.Agitator = &agitatorBasis}, GasDesign::Stage::Agitator);
  take();
  FillGassedAgitatorPage(GassedCase{s.Vessel, s.Liquid, s.Gas, s.Agitator}, forms);
  report.Pages.push_back(CapturePage(forms, kGassedAgitatorPage, "Gassed agitator",
                                     kGassedAgitatorFields, agitatorBasis));

  CalculationTrace upperBasis;
  // As with gas, the stage runs first and the gate is asked afterwards. On a refusal the pages
  // captured so far are still returned.
  design.Recompute({.Upper = &upperBasis}, GasDesign::Stage::Upper);
  if (std::string wait = design.UpperWait(); !wait.empty()) {
    report.Skipped.push_back({kUpperAgitatorPage, "Upper agitators", wait});
    return report;
  }
  take();
  FillUpperAgitatorPage(UpperCase{{s.Vessel, s.Liquid, s.Gas, s.Agitator}, s.Upper}, forms);
  report.Pages.push_back(
      CapturePage(forms, kUpperAgitatorPage, "Upper agitators", kUpperFields, upperBasis));
  return report;
}

}  // namespace

CaseReport ReportGasCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library,
                         UnitSystem units) {
  CaseReport report = GasPages(record, library, units);
  // Done here and not in GasPages, which can return early: a report that stops at the agitator
  // gate gets its case values too.
  RecordCaseValues(report, record);
  return report;
}

// Looks up the table behind a page number. The four tables of this file are constants with static
// storage, so a span of them stays valid after the call. A number that is not one of the five
// pages gives an empty span, not an error.
std::span<const ReportField> GasReportFields(int page) {
  switch (page) {
    case kVesselPage:
      return VesselPageFields();
    case kLiquidPage:
      return kLiquidFields;
    case kGasPage:
      return kGasFields;
    case kGassedAgitatorPage:
      return kGassedAgitatorFields;
    case kUpperAgitatorPage:
      return kUpperFields;
    default:
      return {};
  }
}
