// The report of a mixer case: the case loaded as L)oad loads it into a program just started
// (MixerDesign), the vessel page computed, then the design recomputed and its fluid, agitator
// and shaft pages filled as the menus fill them, in the order of the main menu, as far
// as the design's gates allow.

#include <cstring>
#include <string>

#include "casetool/case_report.h"
#include "casetool/report_fields.h"
#include "design/mixer_design.h"
#include "forms/case_file.h"
#include "forms/page_records.h"
#include "mixer/agitator_page.h"
#include "mixer/case_record.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_menu.h"
#include "mixer/impellers.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft_menu.h"
#include "numcore/real48.h"
#include "vessel/vessel_menu.h"

namespace {

// Turns the raw record bytes of a mixer case into a report of up to four pages. The design is
// built from the record and the vessel page is filled first; one Recompute call then works out
// fluid, agitator and shaft, with a separate trace for each. The pages are filled into one shared
// set of page records and captured with their trace and field table. Each page is decided on its
// own, so a skipped one leaves a fixed reason in the report and the next is still tried. The
// tables are also handed out by page number.
constexpr int kVesselPage = 2;
constexpr int kFluidPage = 5;
constexpr int kShaftPage = 14;

// The rows up to 15 go in threes: bulk phase, disperse phase, mixture or sum. The two volumes at
// the end stand outside this pattern.
constexpr ReportField kFluidFields[] = {
    {1, "BulkVolume", "gal"},
    {2, "DisperseVolume", "gal"},
    {3, "LiquidVolume", "gal"},
    {4, "BulkDensity", "lb/ft³"},
    {5, "DisperseDensity", "lb/ft³"},
    {6, "MixtureDensity", "lb/ft³"},
    {7, "BulkViscosity", "cP"},
    {8, "DisperseViscosity", "cP"},
    {9, "MixtureViscosity", "cP"},
    {10, "BulkHeatCapacity", "Btu/lb·°F"},
    {11, "DisperseHeatCapacity", "Btu/lb·°F"},
    {12, "MixtureHeatCapacity", "Btu/lb·°F"},
    {13, "BulkConductivity", "Btu/h·ft·°F"},
    {14, "DisperseConductivity", "Btu/h·ft·°F"},
    {15, "MixtureConductivity", "Btu/h·ft·°F"},
    {16, "TotalVolume", "gal"},
    {17, "StraightSideVesselVolume", "gal"},
};

constexpr const char* kFilm = "Btu/h·ft²·°F";
// The five film rows 25 to 29 come twice more, as 30 to 34 with the suffix Times1.5 and as 35 to
// 39 with Times1.3. The suffix keeps the names distinct, which the JSON report needs because it
// keys the values by name.
constexpr ReportField kAgitatorFields[] = {
    {1, "ImpellerDescription", "-"},
    {2, "ImpellerCount", "-"},
    {3, "ImpellerDiameter", "in"},
    {4, "ImpellerSpeed", "rpm"},
    {5, "DiameterRatio", "-"},
    {6, "ReynoldsNumber", "-"},
    {7, "PowerNumber", "-"},
    {8, "PrandtlNumber", "-"},
    {9, "PumpingNumber", "-"},
    {10, "BottomPositionFactor", "-"},
    {11, "TipSpeed", "ft/min"},
    {12, "PositionFactor", "-"},
    {13, "ShearRate", "1/s"},
    {14, "PumpingCapacity", "ft³/min"},
    {15, "MeanShearRate", "1/s"},
    {16, "BulkVelocity", "ft/min"},
    {17, "BlendTime", "s"},
    {18, "TurnoverTime", "s"},
    {19, "AgitatorPower", "HP"},
    {20, "ShaftTorque", "ft·lbf"},
    {21, "PowerTimesPositionFactor", "HP"},
    {22, "PowerPer1000Gallons", "HP/1000 gal"},
    {23, "MotorRating", "HP"},
    {24, "AgitationScale", "-"},
    {25, "ProcessFilm", kFilm},
    {26, "ReducedFilmHeating", kFilm},
    {27, "ReducedFilmCooling", kFilm},
    {28, "OverallCoolingReducedFilm", kFilm},
    {29, "OverallHeatingReducedFilm", kFilm},
    {30, "ProcessFilmTimes1.5", kFilm},
    {31, "ReducedFilmHeatingTimes1.5", kFilm},
    {32, "ReducedFilmCoolingTimes1.5", kFilm},
    {33, "OverallCoolingReducedFilmTimes1.5", kFilm},
    {34, "OverallHeatingReducedFilmTimes1.5", kFilm},
    {35, "ProcessFilmTimes1.3", kFilm},
    {36, "ReducedFilmHeatingTimes1.3", kFilm},
    {37, "ReducedFilmCoolingTimes1.3", kFilm},
    {38, "OverallCoolingReducedFilmTimes1.3", kFilm},
    {39, "OverallHeatingReducedFilmTimes1.3", kFilm},
};

// The table has six overhangs, although a case can hold up to ten impellers. From field 9 on the
// rows go in pairs, top supported and then with a steady bearing.
constexpr ReportField kShaftFields[] = {
    {1, "ImpellerOverhang[1]", "in"},
    {2, "ImpellerOverhang[2]", "in"},
    {3, "ImpellerOverhang[3]", "in"},
    {4, "ImpellerOverhang[4]", "in"},
    {5, "ImpellerOverhang[5]", "in"},
    {6, "ImpellerOverhang[6]", "in"},
    {7, "ShaftTorque", "ft·lbf"},
    {8, "BendingMoment", "in·lbf"},
    {9, "TopSupportedDiameter", "in"},
    {10, "SteadyBearingDiameter", "in"},
    {11, "TopSupportedImpellerWeight", "lb"},
    {12, "SteadyBearingImpellerWeight", "lb"},
    {13, "TopSupportedEquivalentWeight", "lb"},
    {14, "SteadyBearingEquivalentWeight", "lb"},
    {15, "TopSupportedCriticalSpeed", "rpm"},
    {16, "SteadyBearingCriticalSpeed", "rpm"},
};

// A count in the file the position arrays cannot hold: the load limited it.
void NoteCountAsLoaded(CalculationTrace& trace, const std::vector<std::uint8_t>& record,
                       const AgitatorData& agitator) {
  // The bytes are copied into the struct, not read through a cast pointer, so the vector's
  // alignment does not matter. The copy takes sizeof r bytes, so the record must be at least that
  // long.
  MixerCaseRecord r;
  std::memcpy(&r, record.data(), sizeof r);
  Real inFile = FileReal(r.ImpellerCount);
  // A count the load took over unchanged leaves no entry. With 12 in the file the loaded count
  // differs, and the entry below is written and flagged as outside.
  if (inFile == Real(agitator.ImpellerCount)) return;
  // The formula names the loaded count alone; the file's count is passed as a second input so that
  // the branch text can show it.
  trace.Add({.Quantity = "ImpellerCount",
             .Formula = "{n}",
             .Inputs = {{"n", agitator.ImpellerCount}, {"file", inFile}},
             .Value = agitator.ImpellerCount,
             .Branch = "count in the file: {file}",
             .Outside = true,
             .Note = "the position arrays hold 1 to 10 impellers: the load limited the count"});
}

}  // namespace

CaseReport ReportMixerCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library,
                           UnitSystem units) {
  CaseReport report;
  report.Program = CaseProgram::Mixer;
  std::string refusal;  // the caller has checked the record's size
  MixerDesign design = MixerDesign::FromRecord(record, refusal, &report.Load);
  // Must follow the load, since it compares the raw record with the count the load left. The entry
  // joins the load's trace, not that of the agitator page.
  NoteCountAsLoaded(report.Load, record, design.Case().Agitator);

  // The pages are filled as the menus fill them, into page records of their own.
  PageRecords forms(kMixerRecordSize);
  forms.Library = library;
  forms.Units = units;

  const MixerCase& blocks = design.Case();
  if (blocks.Vessel.VesselEntered) {
    CalculationTrace basis;
    FillVesselPage(forms, design.VesselForPage(), blocks.Fluid.FluidEntered,
                   blocks.Fluid.LiquidVolume, &basis);
    report.Pages.push_back(CapturePage(forms, kVesselPage, "Vessel", VesselPageFields(), basis));
  } else {
    report.Skipped.push_back(
        {kVesselPage, "Vessel", "no vessel in the case: V)essel would ask for one first"});
  }

  // All three traces exist before the single Recompute call that fills them. The remark is written
  // first and so heads the fluid basis. The trace of a page skipped below is dropped.
  CalculationTrace fluidBasis, agitatorBasis, shaftBasis;
  fluidBasis.Remark("mixture", "computed by the load from the phases (see the case load)");
  // Called whatever the case holds: one saved without a vessel passes through here too and still
  // gets its fluid page.
  design.Recompute(MixerDesign::Traces{&fluidBasis, &agitatorBasis, &shaftBasis});

  if (blocks.Fluid.FluidEntered) {
    // A copy the fill may change, as blocks is const; nothing done to it reaches the design's
    // case.
    FluidData fluid = blocks.Fluid;
    FillFluidPage(forms, fluid, design.Volumes());
    report.Pages.push_back(CapturePage(forms, kFluidPage, "Fluid", kFluidFields, fluidBasis));
  } else {
    report.Skipped.push_back({kFluidPage, "Fluid",
                              "no fluid with a mixture in the case: F)luid would ask for the "
                              "phases first"});
  }

  const AgitatorData& agitator = blocks.Agitator;
  // The order of the tests matters: the summary is a pointer that can be null, for a case without
  // an impeller type, and is dereferenced in the last branch alone.
  if (!AgitatorGate(blocks).empty()) {
    report.Skipped.push_back(
        {kAgitatorPage, "Agitator", "A)gitator needs the vessel and the fluid data first"});
  } else if (design.Summary() == nullptr) {
    report.Skipped.push_back({kAgitatorPage, "Agitator",
                              "no impeller type in the case: A)gitator would ask for one first"});
  } else {
    FillAgitatorPage(forms, agitator, *design.Summary());
    report.Pages.push_back(
        CapturePage(forms, kAgitatorPage, "Agitator", kAgitatorFields, agitatorBasis));
  }

  // Close-clearance impellers are tested before the shaft pointer, so an anchor or a ribbon gets
  // its own reason and not the one about missing positions. The last branch may dereference the
  // shaft because the null test stands before it.
  if (!ShaftGate(blocks).empty()) {
    report.Skipped.push_back(
        {kShaftPage, "Shaft", "D)esign of the shaft needs the agitator results first"});
  } else if (IsCloseClearance(agitator)) {
    report.Skipped.push_back(
        {kShaftPage, "Shaft", "anchors and helical ribbons have no shaft sizing (page 16)"});
  } else if (design.Shaft() == nullptr) {
    report.Skipped.push_back({kShaftPage, "Shaft",
                              "no impeller positions in the case: D)esign would ask for them "
                              "first (page 13)"});
  } else {
    FillShaftPage(forms, agitator, *design.Shaft());
    report.Pages.push_back(CapturePage(forms, kShaftPage, "Shaft", kShaftFields, shaftBasis));
  }
  // Reads the record itself, not the pages, and runs however many of them were skipped.
  RecordCaseValues(report, record);
  return report;
}

// The number selects one of the three tables above or the vessel table, which the gas report uses
// as well. Any other number gives an empty span, so a caller must be ready for no fields.
std::span<const ReportField> MixerReportFields(int page) {
  switch (page) {
    case kVesselPage:
      return VesselPageFields();
    case kFluidPage:
      return kFluidFields;
    case kAgitatorPage:
      return kAgitatorFields;
    case kShaftPage:
      return kShaftFields;
    default:
      return {};
  }
}
