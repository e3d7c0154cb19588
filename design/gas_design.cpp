/*
 * Runs the gas mixer's calculations from named inputs, following the order of the program's menu
 * options. Set checks an entry and either holds it or writes it into the blocks B, marking the
 * command it belongs to; Recompute then runs the vessel, liquid, gas, agitator and upper stages in
 * turn, a change in one making the later ones recalculate. Get reads inputs and results back by
 * name, with a reason where a stage has not been entered or a value cannot be made. The values of
 * pages 8 and 12 are made from the blocks and kept apart from them, so they must be renewed or
 * marked stale when the blocks change.
 */
#include "design/gas_design.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "gasmixer/gas_case_fields.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/liquid_mixture.h"
#include "numcore/calculation_trace.h"
#include "vessel/head_geometry.h"

namespace {

// The stage a result comes from.
enum class From { Vessel, Liquid, Gas, Agitator, Upper };

// The liquid inputs of page 5 in its row order (the members of a packed record by address: a
// pointer to a member of one does not survive GCC 12's optimiser).
Real48* LiquidMember(LiquidRecord& record, int row) {
  // The pointers lead into the caller's record and are good as long as that record lives. The
  // order is that of kLiquidNames, and row must be 0 to 5: there is no check.
  Real48* members[] = {&record.Volume,       &record.Density,      &record.Viscosity,
                       &record.HeatCapacity, &record.Conductivity, &record.SurfaceTension};
  return members[row];
}
// The index of a name is the row LiquidMember takes, so the two lists must change together. Set
// also counts on Density being row 1, the row it passes through DensityFromEntry.
constexpr std::string_view kLiquidNames[] = {"Volume",       "Density",      "Viscosity",
                                             "HeatCapacity", "Conductivity", "SurfaceTension"};

// The gas page's inputs (fields 1 and 3 to 12; field 2, the bottom pressure, is computed).
constexpr std::string_view kGasInputNames[12] = {
    "GasTemperature",        "",
    "TopPressure",           "HenryConstantOver10000",
    "InletMolePercent",      "OutletMolePercent",
    "CompressibilityFactor", "InletMolarFlow",
    "OutletMolarFlow",       "GasDiffusivityTimes100000",
    "InletMolWeight",        "OutletMolWeight"};

// The inputs of option 3's calculator pages: F2's (Henry's constant) and F1's (the
// diffusivity), in the order of GasAuxMember.
Real48* GasAuxMember(GasAuxBlock& aux, int i) {
  // The order is shared with kGasAuxNames, and the two inputs of the Henry page must stay in front
  // because kHenryInputs splits the list by position.
  Real48* members[] = {&aux.GasSolubility,    &aux.HenryTemperature,  &aux.DiffusionTemperature,
                       &aux.SolventViscosity, &aux.AssociationFactor, &aux.SolventMolWeight,
                       &aux.SoluteMolarVolume};
  return members[i];
}
constexpr std::string_view kGasAuxNames[] = {
    "GasSolubility",     "HenryTemperature", "DiffusionTemperature", "SolventViscosity",
    "AssociationFactor", "SolventMolWeight", "SoluteMolarVolume"};
// Set uses this to choose the calculation: places 0 and 1 run ComputeHenryStep, places 2 to 6
// ComputeDiffusivityStep.
constexpr int kHenryInputs = 2;  // the first two are F2's

// Inputs() gives these after the vessel's. Listing a name here does not make it work: Set needs a
// branch that takes it and Get needs it in one of the tables behind kWhere. BubbleDiameter is
// listed here and also among the results, since the stored diameter is read back as a result.
constexpr DesignQuantity kInputs[] = {
    {"FirstLiquid.Volume", "gal", true},
    {"FirstLiquid.Density", "lb/ft³", true},
    {"FirstLiquid.Viscosity", "cP", true},
    {"FirstLiquid.HeatCapacity", "Btu/lb·°F", true},
    {"FirstLiquid.Conductivity", "Btu/h·ft·°F", true},
    {"FirstLiquid.SurfaceTension", "dyn/cm", true},
    {"SecondLiquid.Volume", "gal", true},
    {"SecondLiquid.Density", "lb/ft³", true},
    {"SecondLiquid.Viscosity", "cP", true},
    {"SecondLiquid.HeatCapacity", "Btu/lb·°F", true},
    {"SecondLiquid.Conductivity", "Btu/h·ft·°F", true},
    {"SecondLiquid.SurfaceTension", "dyn/cm", true},
    {"GasTemperature", "°F", true},
    {"TopPressure", "psia", true},
    {"HenryConstantOver10000", "10⁴ atm·ft³/lb-mol", true},
    {"InletMolePercent", "%", true},
    {"OutletMolePercent", "%", true},
    {"CompressibilityFactor", "-", true},
    {"InletMolarFlow", "lb-mol/h", true},
    {"OutletMolarFlow", "lb-mol/h", true},
    {"GasDiffusivityTimes100000", "10⁻⁵ cm²/s", true},
    {"InletMolWeight", "lb/lb-mol", true},
    {"OutletMolWeight", "lb/lb-mol", true},
    {"GasSolubility", "-", true},  // F2: ft³ of gas (1 atm) per ft³ of liquid
    {"HenryTemperature", "°F", true},
    {"DiffusionTemperature", "°F", true},  // F1, which starts from the gas and the mixture
    {"SolventViscosity", "cP", true},
    {"AssociationFactor", "-", true},
    {"SolventMolWeight", "lb/lb-mol", true},
    {"SoluteMolarVolume", "cm³/g-mol", true},
    {"BubbleDiameter", "in", true},  // B)ubble size; 0 is taken as 0.125 in
    {"HoldupMethod", "-", true},     // S)ystem: 0 the air-water curve, 1 the liquid's properties
    {"PowerPerVolume", "HP/1000 gal", true},
    {"BladeCount", "-", true},
    {"BladeRatio", "-", true},
    {"ImpellerDiameter", "in", true},
    {"ImpellerSpeed", "rpm", true},
    {"PowerNumber", "-", true},
    {"PumpingNumber", "-", true},
    {"UpperBladeCount", "-", true},
    {"UpperBladeRatio", "-", true},
    {"UpperDiameter", "in", true},
    {"UpperCount", "-", true},
    {"UpperPowerNumber", "-", true},
    {"UpperPumpingNumber", "-", true},
};

// A result: its name and unit, the stage that gives it and where its value is.
struct ResultEntry {
  // An entry whose Input is true can be read through Get but is left out of Results().
  DesignQuantity Quantity;
  // Get asks for the wait of this stage first and calls Value when there is none.
  From Stage;
  // A plain function pointer is enough because the lambdas that fill it capture nothing.
  Real48 (*Value)(const GasCaseBlocks&, const GassedPageValues&, const UpperPageValues&);
};

// Makes one table entry whose lambda evaluates expr with b, p and q in scope: the blocks, the
// values of page 8 and the values of page 12. The casts to void keep the compiler quiet about the
// parameters an expression does not use, and the Real48 around expr lets integer counts and stored
// reals share one return type.
#define ENTRY(stage, name, unit, input, expr)                                             \
  ResultEntry {                                                                           \
    {name, unit, input}, From::stage,                                                     \
        [](const GasCaseBlocks& b, const GassedPageValues& p, const UpperPageValues& q) { \
          (void)b;                                                                        \
          (void)p;                                                                        \
          (void)q;                                                                        \
          return Real48(expr);                                                            \
        }                                                                                 \
  }

#define BLOCK(stage, name, unit, expr) ENTRY(stage, name, unit, false, expr)
#define INPUT(stage, name, unit, expr) ENTRY(stage, name, unit, true, expr)

constexpr const char* kFilm = "Btu/h·ft²·°F";
// The results, and the inputs of the gassing and the upper impellers (those of the liquids and
// the gas page are Get as the pages hold them).
const ResultEntry kResults[] = {
    INPUT(Gas, "HoldupMethod", "-", b.Gas.HoldupMethod),
    INPUT(Agitator, "PowerPerVolume", "HP/1000 gal", b.Agitator.PowerPerVolume),
    INPUT(Agitator, "BladeCount", "-", b.Agitator.BladeCount.Get()),
    INPUT(Agitator, "BladeRatio", "-", b.Agitator.BladeRatio),
    INPUT(Agitator, "ImpellerDiameter", "in", b.Agitator.ImpellerDiameter),
    INPUT(Agitator, "ImpellerSpeed", "rpm", b.Agitator.ImpellerSpeed),
    INPUT(Agitator, "PowerNumber", "-", b.Agitator.PowerNumber),
    INPUT(Agitator, "PumpingNumber", "-", b.Agitator.PumpingNumber),
    INPUT(Upper, "UpperBladeCount", "-", b.Upper.UpperBladeCount.Get()),
    INPUT(Upper, "UpperBladeRatio", "-", b.Upper.UpperBladeRatio),
    INPUT(Upper, "UpperDiameter", "in", b.Upper.UpperDiameter),
    INPUT(Upper, "UpperCount", "-", b.Upper.UpperCount.Get()),
    INPUT(Upper, "UpperPowerNumber", "-", b.Upper.UpperPowerNumber),
    INPUT(Upper, "UpperPumpingNumber", "-", b.Upper.UpperPumpingNumber),
    BLOCK(Vessel, "LiquidLevel", "in", b.Vessel.LiquidLevel),
    BLOCK(Liquid, "LiquidVolume", "gal", b.Liquid.LiquidVolume),
    BLOCK(Liquid, "MixtureDensity", "lb/ft³", b.Liquid.MixtureDensity),
    BLOCK(Liquid, "MixtureViscosity", "cP", b.Liquid.MixtureViscosity),
    BLOCK(Liquid, "MixtureHeatCapacity", "Btu/lb·°F", b.Liquid.MixtureHeatCapacity),
    BLOCK(Liquid, "MixtureConductivity", "Btu/h·ft·°F", b.Liquid.MixtureConductivity),
    BLOCK(Liquid, "MixtureSurfaceTension", "dyn/cm", b.Liquid.MixtureSurfaceTension),
    BLOCK(Liquid, "MixturePrandtl", "-", b.Liquid.MixturePrandtl),
    BLOCK(Gas, "BottomPressure", "psia", b.Gas.BottomPressure),
    BLOCK(Gas, "InletMassFlow", "lb/h", b.Gas.InletMassFlow),
    BLOCK(Gas, "OutletMassFlow", "lb/h", b.Gas.OutletMassFlow),
    BLOCK(Gas, "MeanMassFlow", "lb/h", b.Gas.MeanMassFlow),
    BLOCK(Gas, "InletStdFlow", "ft³/min", b.Gas.InletStdFlow),
    BLOCK(Gas, "OutletStdFlow", "ft³/min", b.Gas.OutletStdFlow),
    BLOCK(Gas, "MeanStdFlow", "ft³/min", b.Gas.MeanStdFlow),
    BLOCK(Gas, "InletActualFlow", "ft³/min", b.Gas.InletActualFlow),
    BLOCK(Gas, "OutletActualFlow", "ft³/min", b.Gas.OutletActualFlow),
    BLOCK(Gas, "MeanActualFlow", "ft³/min", b.Gas.MeanActualFlow),
    BLOCK(Gas, "InletPartialPressure", "psia", b.Gas.InletPartialPressure),
    BLOCK(Gas, "OutletPartialPressure", "psia", b.Gas.OutletPartialPressure),
    BLOCK(Gas, "MeanPartialPressure", "psia", b.Gas.MeanPartialPressure),
    BLOCK(Gas, "InletGasVelocity", "ft/s", b.Gas.InletGasVelocity),
    BLOCK(Gas, "OutletGasVelocity", "ft/s", b.Gas.OutletGasVelocity),
    BLOCK(Gas, "MeanGasVelocity", "ft/s", b.Gas.MeanGasVelocity),
    BLOCK(Gas, "InletGasPower", "HP/1000 gal", b.Gas.InletGasPower),
    BLOCK(Gas, "OutletGasPower", "HP/1000 gal", b.Gas.OutletGasPower),
    BLOCK(Gas, "MeanGasPower", "HP/1000 gal", b.Gas.MeanGasPower),
    BLOCK(Gas, "GasHoldup", "-", b.Gas.GasHoldup),
    BLOCK(Gas, "BubbleDiameter", "in", b.Gas.BubbleDiameter),
    BLOCK(Gas, "InterfacialArea", "ft²/ft³", b.Gas.InterfacialArea),
    BLOCK(Gas, "RefKlaAdjusted", "1/h", b.Gas.RefKlaAdjusted),
    BLOCK(Gas, "RefKla", "1/h", b.Gas.RefKla),
    BLOCK(Gas, "RefTransferRate", "lb-mol/h", b.Gas.RefTransferRate),
    BLOCK(Gas, "SysKlaPerHenry", "-", b.Gas.SysKlaPerHenry),
    BLOCK(Gas, "SysKla", "1/h", b.Gas.SysKla),
    BLOCK(Gas, "SysTransferRate", "lb-mol/h", b.Gas.SysTransferRate),
    BLOCK(Agitator, "AgitatedKlaBase", "-", b.Agitator.AgitatedKlaBase),
    BLOCK(Agitator, "AgitatedKlaPerHenry", "-", b.Agitator.AgitatedKlaPerHenry),
    BLOCK(Agitator, "AgitatedRefKla", "1/h", b.Agitator.AgitatedRefKla),
    BLOCK(Agitator, "AgitatedSysKla", "1/h", b.Agitator.AgitatedSysKla),
    BLOCK(Agitator, "AgitatedRefRate", "lb-mol/h", b.Agitator.AgitatedRefRate),
    BLOCK(Agitator, "AgitatedSysRate", "lb-mol/h", b.Agitator.AgitatedSysRate),
    BLOCK(Agitator, "MinimumPowerPerVolume", "HP/1000 gal", b.Agitator.MinimumPowerPerVolume),
    BLOCK(Agitator, "TripleMinimumPower", "HP/1000 gal", b.Agitator.TripleMinimumPower),
    BLOCK(Agitator, "DiameterRatio", "-", b.Agitator.DiameterRatio),
    BLOCK(Agitator, "GassedPowerPer1000Gallons", "HP/1000 gal", p.GassedPowerPer1000Gallons),
    BLOCK(Agitator, "UngassedPowerPer1000Gallons", "HP/1000 gal", p.UngassedPowerPer1000Gallons),
    BLOCK(Agitator, "AgitatedHoldup", "-", p.AgitatedHoldup),
    BLOCK(Agitator, "GassedPower", "HP", p.GassedPower),
    BLOCK(Agitator, "UngassedPower", "HP", b.Agitator.UngassedPower),
    BLOCK(Agitator, "GassedPowerRatio", "-", b.Agitator.GassedPowerRatio),
    BLOCK(Agitator, "GassedTorque", "ft·lbf", p.GassedTorque),
    BLOCK(Agitator, "UngassedTorque", "ft·lbf", p.UngassedTorque),
    BLOCK(Agitator, "AerationNumber", "-", b.Agitator.AerationNumber),
    BLOCK(Agitator, "DispersionIndex", "-", b.Agitator.DispersionIndex),
    BLOCK(Agitator, "TipSpeed", "ft/min", b.Agitator.TipSpeed),
    BLOCK(Agitator, "ShearRate", "1/s", b.Agitator.ShearRate),
    BLOCK(Agitator, "MeanShearRate", "1/s", p.MeanShearRate),
    BLOCK(Agitator, "ReynoldsNumber", "-", b.Agitator.ReynoldsNumber),
    BLOCK(Agitator, "PumpingCapacity", "ft³/min", b.Agitator.PumpingCapacity),
    BLOCK(Agitator, "BulkVelocity", "ft/min", b.Agitator.BulkVelocity),
    BLOCK(Agitator, "GassedVolume", "gal", b.Agitator.GassedVolume),
    BLOCK(Agitator, "HoldupVolume", "gal", b.Agitator.HoldupVolume),
    BLOCK(Agitator, "ProcessFilm", kFilm, p.Heat.ProcessFilm),
    BLOCK(Agitator, "ProcessFilmTimes1.65", kFilm, p.Heat.ProcessFilmTimes165),
    BLOCK(Agitator, "OverallCoolingReducedFilm", kFilm, p.Heat.OverallCoolingReduced),
    BLOCK(Agitator, "OverallHeatingReducedFilm", kFilm, p.Heat.OverallHeatingReduced),
    BLOCK(Agitator, "OverallCoolingFullFilm", kFilm, p.Heat.OverallCoolingFull),
    BLOCK(Agitator, "OverallHeatingFullFilm", kFilm, p.Heat.OverallHeatingFull),
    BLOCK(Upper, "UpperUngassedPowerAll", "HP", q.UpperUngassedPowerAll),
    BLOCK(Upper, "UpperGassedPowerAll", "HP", q.UpperGassedPowerAll),
    BLOCK(Upper, "TotalUngassedPower", "HP", q.TotalUngassedPower),
    BLOCK(Upper, "TotalGassedPower", "HP", q.TotalGassedPower),
    BLOCK(Upper, "UpperDiameterRatio", "-", b.Upper.UpperDiameterRatio),
    BLOCK(Upper, "UpperGassedPowerPerVolume", "HP/1000 gal", b.Upper.UpperGassedPowerPerVolume),
    BLOCK(Upper, "UpperUngassedPowerPerVolume", "HP/1000 gal", q.UpperUngassedPowerPerVolume),
    BLOCK(Upper, "HoldupFactor", "-", b.Upper.HoldupFactor),
    BLOCK(Upper, "UpperGassedPower", "HP", b.Upper.UpperGassedPower),
    BLOCK(Upper, "UpperUngassedPower", "HP", b.Upper.UpperUngassedPower),
    BLOCK(Upper, "UpperGassedTorque", "ft·lbf", q.UpperGassedTorque),
    BLOCK(Upper, "UpperUngassedTorque", "ft·lbf", q.UpperUngassedTorque),
    BLOCK(Upper, "UpperTipSpeed", "ft/min", b.Upper.UpperTipSpeed),
    BLOCK(Upper, "UpperReynolds", "-", b.Upper.UpperReynolds),
    BLOCK(Upper, "UpperPumpingCapacity", "ft³/min", b.Upper.UpperPumpingCapacity),
    BLOCK(Upper, "UpperVelocity", "ft/min", b.Upper.UpperVelocity),
    // Page 12's wall heat transfer, under the names of page 8's with "Upper" before them.
    BLOCK(Upper, "UpperProcessFilm", kFilm, q.Heat.ProcessFilm),
    BLOCK(Upper, "UpperProcessFilmTimes1.65", kFilm, q.Heat.ProcessFilmTimes165),
    BLOCK(Upper, "UpperOverallCoolingReducedFilm", kFilm, q.Heat.OverallCoolingReduced),
    BLOCK(Upper, "UpperOverallHeatingReducedFilm", kFilm, q.Heat.OverallHeatingReduced),
    BLOCK(Upper, "UpperOverallCoolingFullFilm", kFilm, q.Heat.OverallCoolingFull),
    BLOCK(Upper, "UpperOverallHeatingFullFilm", kFilm, q.Heat.OverallHeatingFull),
};
#undef INPUT
#undef BLOCK
#undef ENTRY

// Collects the names for Results(): the table's entries without the inputs, then the vessel's
// results. Get finds the vessel's results through VesselResult, so they have no entry in kResults.
std::vector<DesignQuantity> ResultQuantities() {
  std::vector<DesignQuantity> q;
  for (const ResultEntry& r : kResults)
    if (!r.Quantity.Input) q.push_back(r.Quantity);
  q.insert(q.end(), VesselResultNames().begin(), VesselResultNames().end());
  return q;
}

// The liquid as page 5 holds it at its first entry: a cleared page with the first liquid's
// heat capacity, conductivity and surface tension offered.
LiquidBlock FirstLiquidPage(const LiquidBlock& liquid) {
  // Works on a copy, so the stored block is untouched until Recompute takes the page. The three
  // offered properties are read from the stored liquid, since the page's own first liquid has just
  // been cleared.
  LiquidBlock page = liquid;
  page.FirstLiquid = LiquidRecord{};
  page.FirstLiquid.HeatCapacity = liquid.FirstLiquid.HeatCapacity;
  page.FirstLiquid.Conductivity = liquid.FirstLiquid.Conductivity;
  page.FirstLiquid.SurfaceTension = liquid.FirstLiquid.SurfaceTension;
  page.SecondLiquid = LiquidRecord{};
  // The mixture is set from an empty record as well, so the page does not carry the figures of the
  // block it was copied from.
  SetMixture(page, LiquidRecord{});
  return page;
}

// The numbers of pages 8 and 12 by the design's names.
constexpr GasDesign::PageNumber kPage8[] = {
    {2, "PowerPerVolume"},
    {3, "AgitatedKlaBase"},
    {4, "AgitatedKlaPerHenry"},
    {5, "AgitatedRefKla"},
    {6, "AgitatedSysKla"},
    {7, "AgitatedRefRate"},
    {8, "AgitatedSysRate"},
    {12, "MinimumPowerPerVolume"},
    {13, "TripleMinimumPower"},
    {14, "DiameterRatio"},
    {15, "ImpellerDiameter"},
    {16, "ImpellerSpeed"},
    {17, "GassedPowerPer1000Gallons"},
    {18, "UngassedPowerPer1000Gallons"},
    {19, "AgitatedHoldup"},
    {20, "GassedPower"},
    {21, "UngassedPower"},
    {22, "GassedPowerRatio"},
    {23, "GassedTorque"},
    {24, "UngassedTorque"},
    {25, "AerationNumber"},
    {26, "DispersionIndex"},
    {27, "TipSpeed"},
    {28, "ShearRate"},
    {29, "MeanShearRate"},
    {30, "ReynoldsNumber"},
    {31, "MixturePrandtl"},
    {32, "PowerNumber"},
    {33, "PumpingNumber"},
    {34, "PumpingCapacity"},
    {35, "ProcessFilm"},
    {36, "ProcessFilmTimes1.65"},
    {37, "OverallCoolingReducedFilm"},
    {38, "OverallHeatingReducedFilm"},
    {39, "OverallCoolingFullFilm"},
    {40, "OverallHeatingFullFilm"},
};
// UngassedPower, GassedPower, ImpellerSpeed and MixturePrandtl are on page 8 too, under the same
// names, so either page's field is held against the same value of Get.
constexpr GasDesign::PageNumber kPage12[] = {
    {2, "UngassedPower"},
    {3, "GassedPower"},
    {5, "UpperUngassedPowerAll"},
    {6, "UpperGassedPowerAll"},
    {7, "TotalUngassedPower"},
    {8, "TotalGassedPower"},
    {10, "UpperDiameterRatio"},
    {11, "UpperDiameter"},
    {12, "ImpellerSpeed"},
    {13, "UpperGassedPowerPerVolume"},
    {14, "UpperUngassedPowerPerVolume"},
    {15, "HoldupFactor"},
    {16, "UpperGassedPower"},
    {17, "UpperUngassedPower"},
    {18, "UpperPowerNumber"},
    {19, "UpperGassedTorque"},
    {20, "UpperUngassedTorque"},
    {21, "UpperTipSpeed"},
    {22, "UpperReynolds"},
    {23, "UpperPumpingNumber"},
    {24, "MixturePrandtl"},
    {25, "UpperPumpingCapacity"},
    {26, "UpperProcessFilm"},
    {27, "UpperProcessFilmTimes1.65"},
    {28, "UpperOverallCoolingReducedFilm"},
    {29, "UpperOverallHeatingReducedFilm"},
    {30, "UpperOverallCoolingFullFilm"},
    {31, "UpperOverallHeatingFullFilm"},
};

}  // namespace

GasDesign::GasDesign() { NewCaseBlocks(B); }

// Loads a case record into a design without recalculating it; the caller runs Recompute. A record
// shorter than kGasCaseRecordSize gives the design of a new case.
GasDesign GasDesign::FromRecord(const std::vector<std::uint8_t>& record,
                                std::vector<std::string>* problems, CalculationTrace* load) {
  GasDesign d;
  // The size is tested before anything reads the record; a longer record passes. Here the message
  // is added to problems, while the check of a full record replaces what problems held.
  if (record.size() < static_cast<std::size_t>(kGasCaseRecordSize)) {
    if (problems != nullptr) problems->push_back("Unexpected end-of-file");
    return d;
  }
  // Problems found in a full record are reported but do not stop the load: the blocks are taken
  // either way.
  if (problems != nullptr) *problems = GasCaseProblems(record);
  TakeLoadedBlocks(record, d.B, load);
  return d;
}

// With a trace the page is made at once, so that its steps land in the trace. This must follow a
// recalculation of the gassed design: otherwise GassedPage would go on returning the values of the
// earlier blocks.
void GasDesign::KeepGassedPage(CalculationTrace* trace) {
  // Without a trace page 8's values wait until they are asked for: they are made from the
  // blocks alone.
  GassedStale = trace == nullptr;
  if (!GassedStale) Gassed = GassedPageValuesOf(GassedOf(), trace);
}

// Makes page 8's values at the first read after a change and returns the kept ones afterwards.
// With no gassing impeller nothing is made and the kept values come back as they are, which is why
// Get checks the stage's wait first.
const GassedPageValues& GasDesign::GassedPage() const {
  if (GassedStale && B.Agitator.AgitatorEntered) {
    GasCaseBlocks& b = const_cast<GasCaseBlocks&>(B);  // read only
    Gassed = GassedPageValuesOf({b.Vessel, b.Liquid, b.Gas, b.Agitator});
    GassedStale = false;
  }
  return Gassed;
}

// The same for page 12. RecomputeUpper keeps a page of its own, so values are made here when the
// blocks already hold upper agitators and no such page has been kept yet.
const UpperPageValues& GasDesign::UpperPage() const {
  if (UpperStale && B.Upper.UpperEntered) {
    GasCaseBlocks& b = const_cast<GasCaseBlocks&>(B);  // read only
    Upper = UpperPageValuesOf({{b.Vessel, b.Liquid, b.Gas, b.Agitator}, b.Upper});
    UpperStale = false;
  }
  return Upper;
}

// Wraps blocks whose calculations have already been run. With Fresh off, the first Recompute does
// not count everything as changed, and a stage with no entry and no change before it is left as it
// stands.
GasDesign GasDesign::AsLeft(const GasCaseBlocks& blocks) {
  GasDesign d(blocks);
  d.Fresh = false;
  return d;
}

// The joined list is built at the first call and kept for the life of the program, so the returned
// span does not dangle.
std::span<const DesignQuantity> GasDesign::Inputs() {
  static const std::vector<DesignQuantity> all = JoinQuantities(VesselInputs::Names(), kInputs);
  return all;
}

// Pages other than 8 and 12 give an empty span.
std::span<const GasDesign::PageNumber> GasDesign::PageNumbers(int page) {
  if (page == kGassedAgitatorPage) return kPage8;
  if (page == kUpperAgitatorPage) return kPage12;
  return {};
}

std::span<const DesignQuantity> GasDesign::Results() {
  static const auto quantities = ResultQuantities();
  return quantities;
}

// The leading :: reaches the free function; without it the name would be this member again.
std::string_view GasDesign::LiquidGate() const { return ::LiquidGate(B); }
std::string_view GasDesign::GasGate() const { return ::GasGate(B); }
std::string_view GasDesign::AgitatorGate() const { return ::AgitatorGate(B); }

// Each of these Wait functions returns an empty string when its stage has data, and otherwise a
// sentence for the user. They read the blocks alone, so an entry that is still held counts after
// Recompute has taken it.
std::string GasDesign::VesselWait() const {
  return B.Vessel.VesselEntered ? "" : "no vessel in the case: option 1 would ask for one first";
}

std::string GasDesign::LiquidWait() const {
  if (!B.Vessel.VesselEntered) return "option 2 needs the vessel data first";
  if (!B.Liquid.FluidEntered)
    return "no liquid data in the case: option 2 would ask for them first";
  return "";
}

std::string GasDesign::GasWait() const {
  if (!GasGate().empty()) return "option 3 needs the vessel and the liquid data first";
  if (!B.Gas.GasEntered) return "no gas data in the case: option 3 would ask for them first";
  return "";
}

std::string GasDesign::AgitatorWait() const {
  if (!AgitatorGate().empty()) return "option 4 needs the gas data first";
  if (!B.Agitator.AgitatorEntered)
    return "no gassing impeller in the case: option 4 would design one first";
  return "";
}

// The gassing impeller comes first: while it is missing, its message is given in place of the
// upper agitators' own.
std::string GasDesign::UpperWait() const {
  std::string wait = AgitatorWait();
  if (!wait.empty()) return wait;
  if (!B.Upper.UpperEntered)
    return "no upper agitators in the case: U)pper would design them first";
  return "";
}

// Text inputs belong to the vessel, so a name that VesselEntries does not know is refused here.
std::string GasDesign::SetText(std::string_view name, std::string_view text) {
  return VesselEntries.SetText(name, text).value_or("no text input named " + std::string(name));
}

// Takes one input and returns an empty string, or the reason it was refused. The families of names
// are tried in turn: vessel, liquids, gas page, calculator pages, gas menu, gassing impeller,
// upper agitators. The results of the stages follow at the next Recompute; the calculator pages
// are the exception and run their step here.
std::string GasDesign::Set(std::string_view name, Real value) {
  if (std::optional<std::string> vessel = VesselEntries.Set(name, value)) return *vessel;
  // The liquids: page 5 as the command shows it (cleared at its first entry), the density an
  // entry of 3 or less being a specific gravity.
  for (int column = 0; column < 2; ++column) {
    const std::string_view prefix = column == 0 ? "FirstLiquid." : "SecondLiquid.";
    if (!name.starts_with(prefix)) continue;
    for (int row = 0; row < 6; ++row) {
      if (name.substr(prefix.size()) != kLiquidNames[row]) continue;
      if (!LiquidGate().empty()) return std::string(LiquidGate());
      if (!LiquidTyped) LiquidPage = B.Liquid.FluidEntered ? B.Liquid : FirstLiquidPage(B.Liquid);
      LiquidBlock taken = LiquidPage;
      // Going through Real48 first gives the entry the precision of a stored number before the
      // density rule looks at it.
      Real entry = Real48(value).Get();
      if (row == 1) entry = DensityFromEntry(entry);
      *LiquidMember(column == 0 ? taken.FirstLiquid : taken.SecondLiquid, row) = entry;
      // After the first entry the page holds a whole mixture: a change that leaves none is
      // refused as F10 refuses it.
      if (B.Liquid.FluidEntered) {
        // The trial is made on the copy, so a refused change leaves LiquidPage and the entries
        // typed before it alone. At the first entry the page is still incomplete, and the check
        // waits for Recompute.
        std::string problem = LiquidMixtureProblem(taken);
        if (!problem.empty()) return problem;
      }
      LiquidPage = taken;
      LiquidTyped = true;
      return "";
    }
  }
  for (int n = 1; n <= 12; ++n) {
    // Field 2 has an empty name in the table and must be passed over, or an empty name would match
    // it.
    if (n == 2 || name != kGasInputNames[n - 1]) continue;
    if (!GasGate().empty()) return std::string(GasGate());
    // The first entry starts on a cleared page 6, R)epeat on the stored values.
    if (!GasTyped) GasFields = B.Gas.GasEntered ? GasPageInputs(B.Gas) : GasInputFields{};
    // Fields are numbered from 1 and the array from 0: TopPressure, field 3, goes to index 2.
    GasFields[n - 1] = value;
    GasTyped = true;
    return "";
  }
  // F2 and F1 on page 6: the value typed on the calculator page, the page passed through (its
  // result into the gas, and onto page 6 as F10 brings it back).
  for (int i = 0; i < static_cast<int>(std::size(kGasAuxNames)); ++i) {
    if (name != kGasAuxNames[i]) continue;
    if (!GasGate().empty()) return std::string(GasGate());
    // The calculator's result goes into a single field of page 6, but Recompute takes the whole
    // page, so the other fields have to be filled first.
    if (!GasTyped) GasFields = B.Gas.GasEntered ? GasPageInputs(B.Gas) : GasInputFields{};
    // Set before the step runs: even if the step gives no result, the next Recompute treats option
    // 3 as entered.
    GasTyped = true;
    GasAuxBlock& aux = B.GasAux;
    if (i < kHenryInputs) {
      *GasAuxMember(aux, i) = value;
      // The page shows the constant divided by 10000, so a constant of 25000 appears as 2.5. The
      // field keeps its value when the step returns false.
      if (ComputeHenryStep(aux, B.Gas.HenryConstant))
        GasFields[kHenryField - 1] = B.Gas.HenryConstant * 0.0001;
      return "";
    }
    // F1 opens with the gas's temperature and the mixture's viscosity.
    if (!DiffusivityPageOpen) {
      // These two are copied once, until the next gas recalculation. Copying them at each entry
      // would put the gas temperature back over a DiffusionTemperature just typed.
      aux.DiffusionTemperature = B.Gas.GasTemperature;
      aux.SolventViscosity = B.Liquid.MixtureViscosity;
      DiffusivityPageOpen = true;
    }
    *GasAuxMember(aux, i) = value;
    // The page's field is the diffusivity times 100000: 0.000021 is shown as 2.1.
    if (ComputeDiffusivityStep(aux, B.Gas))
      GasFields[kDiffusivityField - 1] = B.Gas.GasDiffusivity * 100000.0;
    return "";
  }

  // These two are menu commands that follow option 3, so they need gas data already in the blocks.
  // GasEntered is set by Recompute, so after the very first gas inputs a Recompute has to come
  // before them.
  if (name == "BubbleDiameter" || name == "HoldupMethod") {
    if (!GasGate().empty()) return std::string(GasGate());
    if (!B.Gas.GasEntered) return GasWait();
    if (name == "BubbleDiameter") {
      BubbleEntry = Real48(value);
    } else {
      if (value != 0 && value != 1) return " The holdup method is 0 (air-water) or 1 (system)";
      HoldupEntry = static_cast<int>(value);
    }
    return "";
  }

  AgitatorBlock& a = B.Agitator;
  // The inputs of the gassing impeller share one gate. PowerPerVolume, BladeCount and BladeRatio
  // can be set before there is an impeller, as they feed its first design; the other four change
  // an existing one.
  const bool gassing = name == "PowerPerVolume" || name == "BladeCount" || name == "BladeRatio" ||
                       name == "ImpellerDiameter" || name == "ImpellerSpeed" ||
                       name == "PowerNumber" || name == "PumpingNumber";
  if (gassing && !AgitatorGate().empty()) return std::string(AgitatorGate());
  if (name == "PowerPerVolume") {
    // No power sizes no impeller: the sizing would come out as a meaningless giant.
    if (!(Real48(value).Get() > 0)) return " The power per volume must be above zero";
    ChosenPowerPerVolume = value;
    // Sizing takes precedence: it replaces a waiting diameter, speed or override step, and those
    // do not replace it.
    Agitator = AgitatorEntry::Sizing;
    return "";
  }
  if (name == "BladeCount") {
    // Blades alone start no calculation. They are held for the next sizing, and until then Get
    // still returns the blades of the present impeller. The cast drops a fraction: 6.9 becomes 6.
    BladeCount = static_cast<int>(value);
    return "";
  }
  if (name == "BladeRatio") {
    BladeRatio = value;
    return "";
  }
  if (gassing && !a.AgitatorEntered) return AgitatorWait();
  if (name == "ImpellerDiameter" || name == "ImpellerSpeed" || name == "PowerNumber" ||
      name == "PumpingNumber") {
    const Real48 entered = value;
    if (name == "ImpellerDiameter") {
      if (!(entered.Get() > 0)) return " The diameter must be above zero";
      a.ImpellerDiameter = entered;
    } else if (name == "ImpellerSpeed") {
      if (!(entered.Get() >= 0)) return " The speed cannot be negative";
      a.ImpellerSpeed = entered;
      // A speed of 0 is stored as 50 rpm, so Get gives 50 back and a sweep over 0 and 50 has two
      // equal rows.
      if (a.ImpellerSpeed == 0) a.ImpellerSpeed = 50.0;
    } else {
      (name == "PowerNumber" ? a.PowerNumber : a.PumpingNumber) = entered;
      // An override is the weakest step: it is marked when nothing else waits, so a diameter or
      // speed entered before it keeps its own recalculation.
      if (Agitator == AgitatorEntry::None) Agitator = AgitatorEntry::Override;
      return "";
    }
    // Diameter or speed takes over from a waiting override but leaves a waiting sizing in place.
    if (Agitator != AgitatorEntry::Sizing) Agitator = AgitatorEntry::DiameterOrSpeed;
    return "";
  }

  UpperBlock& u = B.Upper;
  const bool upper = name == "UpperBladeCount" || name == "UpperBladeRatio" ||
                     name == "UpperDiameter" || name == "UpperCount" ||
                     name == "UpperPowerNumber" || name == "UpperPumpingNumber";
  // This is the last family, so a name that reaches this point unmatched is unknown.
  if (!upper) return "no input is named " + std::string(name);
  if (!B.Agitator.AgitatorEntered) return AgitatorWait();
  if (name == "UpperBladeCount") {
    // Held until a type is chosen, since only the type step uses it. A negative count reads as
    // none given, and the type's offered count is then used.
    UpperBladeEntry = static_cast<int>(value);
    return "";
  }
  if (name == "UpperBladeRatio") {
    UpperRatio = value;
    return "";
  }
  if (!u.UpperEntered) return UpperWait();
  const Real48 entered = value;
  if (name == "UpperDiameter") {
    if (!(entered.Get() > 0)) return " The diameter must be above zero";
    u.UpperDiameter = entered;
    // Remembered apart from the step, because a typed diameter also clears UpperSized in
    // RecomputeUpper while a count or a number does not.
    UpperDiameterTyped = true;
  } else if (name == "UpperCount") {
    u.UpperCount = static_cast<int>(value);
  } else {
    (name == "UpperPowerNumber" ? u.UpperPowerNumber : u.UpperPumpingNumber) = entered;
  }
  // A type chosen before this stays the step to run; the values just written into the block are
  // there when it does.
  if (UpperStep == UpperEntry::None) UpperStep = UpperEntry::DiameterCountOrNumbers;
  return "";
}

// Type is the digit as a character, '0' to '4', not a number. The type and the blades held for it
// reach the block at the next Recompute.
std::string GasDesign::SetUpperType(char type) {
  if (!B.Agitator.AgitatorEntered) return AgitatorWait();
  if (type < '0' || type > '4') return " The type must be 0, 1, 2, 3 or 4";
  UpperType = type;
  UpperStep = UpperEntry::Type;
  return "";
}

// Runs the stages with one trace shared by the four that take it.
std::string GasDesign::Recompute(CalculationTrace* trace) {
  return Recompute(StageTraces{trace, trace, trace, trace});
}

// Runs the stages up to last and can be continued: Next, Upstream and Revisited keep the place
// between calls. After a call that ends at the gas, the next one starts at the agitator and still
// knows whether something before it changed. The returned text is the reason a liquid page was
// refused, or empty.
std::string GasDesign::Recompute(const StageTraces& traces, Stage last) {
  // The vessel's entries are run at each call, before the stages and wherever Next stands.
  VesselEntries.Run(B.Vessel, B.Liquid.FluidEntered, B.Liquid.LiquidVolume);
  std::string refusal;
  bool upstream = Fresh || Upstream;
  // A stage entered again counts as a change for itself and for those after it: with Revisited at
  // the gas, the gas, agitator and upper stages all recalculate. This relies on kNoStage comparing
  // above every stage.
  auto revisit = [&](Stage stage) {
    if (Revisited <= stage) upstream = true;
  };
  if (Next == Stage::Liquid) {
    if (LiquidTyped) {
      // Cleared before the check, so a refused page is dropped: the stored liquids stay and the
      // next liquid entry starts from them again.
      LiquidTyped = false;
      refusal = LiquidMixtureProblem(LiquidPage);
      if (refusal.empty()) {
        // The liquid command: the liquids taken, their mixture and the level.
        B.Liquid = LiquidPage;
        // The mixture comes before the level, which reads LiquidVolume from the block just
        // computed.
        ComputeLiquidMixture(B.Liquid, traces.Liquid);
        UpdateLiquidLevel(B.Vessel, B.Liquid.LiquidVolume, traces.Liquid);
        upstream = true;
      }
    } else if (Revisited == Stage::Liquid && LiquidGate().empty() && B.Liquid.FluidEntered) {
      // Option 2 entered again: the level of the liquid as it stands.
      UpdateLiquidLevel(B.Vessel, B.Liquid.LiquidVolume, traces.Liquid);
      upstream = true;
    }
    // Moves on after a refusal too, so the later stages still run, on the liquids as they were.
    Next = Stage::Gas;
  }
  if (Next == Stage::Gas && last >= Stage::Gas) {
    revisit(Stage::Gas);
    // The call stands on the left of the || on purpose: with upstream first, a true value would
    // skip the stage altogether. The result stays true once anything before has changed.
    upstream = RecomputeGas(upstream, traces.Gas) || upstream;
    Next = Stage::Agitator;
  }
  if (Next == Stage::Agitator && last >= Stage::Agitator) {
    revisit(Stage::Agitator);
    upstream = RecomputeAgitator(upstream, traces.Agitator) || upstream;
    Next = Stage::Upper;
  }
  if (Next == Stage::Upper && last >= Stage::Upper) {
    revisit(Stage::Upper);
    RecomputeUpper(upstream, traces.Upper);
    // A full pass ends here: the next call starts again at the liquid, and the marks of a fresh
    // case and of a stage entered again are used up. A pass that stops earlier keeps them.
    Next = Stage::Liquid;
    Fresh = false;
    Revisited = kNoStage;
    upstream = false;
  }
  // Kept for a call that resumes at a later stage; after a full pass it is false.
  Upstream = upstream;
  return refusal;
}

// Returns true when the gas block was recalculated, which makes the stages after it follow.
// Entries are copied and cleared before the first return, so those that cannot be used are dropped
// and do not wait for a later pass.
bool GasDesign::RecomputeGas(bool upstream, CalculationTrace* trace) {
  const bool menu = BubbleEntry.has_value() || HoldupEntry.has_value();
  const std::optional<Real48> bubble = BubbleEntry;
  const std::optional<int> holdup = HoldupEntry;
  BubbleEntry.reset();
  HoldupEntry.reset();
  const bool typed = GasTyped;
  GasTyped = false;
  DiffusivityPageOpen = false;
  // Nothing typed, no menu command and no change before this stage: the block is already up to
  // date.
  if (!typed && !menu && !upstream) return false;
  if (!GasGate().empty()) return false;
  if (!B.Gas.GasEntered && !typed) return false;
  // Option 3's entry: the first input on a cleared page, or the stored values retaken (and
  // R)epeat's fields as typed); then B)ubble size and S)ystem.
  if (!B.Gas.GasEntered) B.Gas.HoldupMethod = 0;
  // The trace goes to one calculation only: when fields were typed, the calculation from those
  // fields records it and this one runs without.
  if (B.Gas.GasEntered) RetakeStoredGasBlock(B.Gas, B.Liquid, B.Vessel, typed ? nullptr : trace);
  if (typed) {
    // Set after the retake above has been decided. Setting it earlier would make a first entry
    // retake a block that holds no gas data yet.
    B.Gas.GasEntered = true;
    TakeGasInputFields(GasFields, B.Gas, B.Liquid, B.Vessel, trace);
  }
  // Bubble size and system come after the typed fields, so they act on the gas block those fields
  // have produced.
  if (bubble) TakeBubbleDiameter(B.Gas, *bubble, B.Liquid, B.Vessel);
  if (holdup) TakeHoldupMethod(B.Gas, *holdup, B.Liquid, B.Vessel);
  return true;
}

// Runs the step the entries asked for, then the recalculation the menu makes before its prompt.
// Returns true when the gassed design was recalculated, so that the upper agitators follow.
bool GasDesign::RecomputeAgitator(bool upstream, CalculationTrace* trace) {
  const AgitatorEntry entry = Agitator;
  // The step is used up even when the gate below is closed.
  Agitator = AgitatorEntry::None;
  if (!AgitatorGate().empty()) return false;
  AgitatorBlock& a = B.Agitator;
  GassedCase c = GassedOf();
  // Option 4 entered again after a change before it: its recalculation before the first prompt,
  // then the entry.
  if (upstream && a.AgitatorEntered && entry != AgitatorEntry::None) RecomputeGassedDesign(c);
  if (entry == AgitatorEntry::Sizing) {
    // Option 4's first design or B)hp: the power per volume and the blades of pages 10 and 13.
    const bool first = !a.AgitatorEntered;
    if (first) StartFirstDesign(a);
    a.PowerPerVolume = ChosenPowerPerVolume;
    // The two power fields are set together, so the copy holds the chosen value before the sizing
    // runs.
    a.PowerPerVolumeCopy = a.PowerPerVolume;
    TakeDiskBlades(a, BladeCount, BladeRatio);
    a.SizedByPower = true;
    // Outcome keeps how the sizing ended. It is not tested here: the design goes on to the
    // recalculation either way.
    Outcome = SizeForPowerPerVolume(c);
    if (first)
      FinishFirstDesign(c);
    else
      RecomputeGassedDesign(c);
  } else if (!a.AgitatorEntered) {
    // With no impeller and no sizing asked for there is nothing to recalculate, and false keeps
    // the upper stage from seeing a change.
    return false;
  } else if (entry == AgitatorEntry::DiameterOrSpeed) {
    RecomputeAfterEntry(c);
  } else if (entry == AgitatorEntry::Override) {
    RecomputeAfterOverride(c);
  } else if (!upstream) {
    // Neither an entry nor a change before this stage, so the blocks and page 8's values stay as
    // they are.
    return false;
  }
  // The recalculation before the menu's prompt, and the page it shows.
  RecomputeGassedDesign(c, trace);
  KeepGassedPage(trace);
  return true;
}

// Designs the upper agitators for a newly chosen type, or recalculates them after an entry or a
// change before them. Since page 12 is kept before the gassed design is recalculated, the order of
// the last steps matters.
void GasDesign::RecomputeUpper(bool upstream, CalculationTrace* trace) {
  const UpperEntry entry = UpperStep;
  UpperStep = UpperEntry::None;
  if (!B.Agitator.AgitatorEntered) return;
  UpperBlock& u = B.Upper;
  UpperCase c = UpperOf();
  if (entry == UpperEntry::Type) {
    // Read before UpperEntered is set below, as it decides between starting a design and redoing
    // one.
    const bool first = !u.UpperEntered;
    if (first) u.UpperSized = true;
    // A type brings its own offered blades. A typed count or ratio replaces the offered one, each
    // by itself: a count alone is combined with the offered ratio.
    const UpperBlades offered = OfferedUpperBlades(u, UpperType);
    TakeUpperType(u, UpperType, UpperBladeEntry >= 0 ? UpperBladeEntry : offered.Count,
                  UpperRatio.IsValid() ? UpperRatio : offered.Ratio);
    if (first)
      StartUpperDesign(c, trace);
    else
      DesignUpperAgitator(c, trace);
    u.UpperEntered = true;  // A)ccept
  } else if (!u.UpperEntered) {
    return;
  } else if (entry == UpperEntry::DiameterCountOrNumbers || upstream) {
    RecomputeUpperAgitator(c, trace);
    // Cleared after the recalculation, which therefore still sees the earlier UpperSized.
    if (UpperDiameterTyped) u.UpperSized = false;
  } else {
    return;
  }
  // The entries are used up here. The early returns above do not come this far, so a blade count
  // or ratio typed with no type yet goes on waiting for one.
  UpperDiameterTyped = false;
  UpperBladeEntry = -1;
  UpperRatio = Real48::Invalid();
  // The upper page as shown before A)ccept: kept now, since the agitator's recalculation below
  // changes what it is made from.
  Upper = UpperPageValuesOf(c, trace);
  // Marks the page as made, or UpperPage would make it again from the recalculated blocks.
  UpperStale = false;
  // A)ccept returns to the agitator menu, which recalculates before its prompt.
  GassedCase gassed = GassedOf();
  RecomputeGassedDesign(gassed);
  // The gassed design has just been recalculated, so page 8 is marked stale and made again at the
  // next read.
  KeepGassedPage(nullptr);
}

// Takes the stage as an int because From is local to the unnamed namespace above. The upper stage
// leaves the switch for the final return, so every value of stage gets an answer.
std::string GasDesign::WaitOf(int stage) const {
  switch (static_cast<From>(stage)) {
    case From::Vessel:
      return VesselWait();
    case From::Liquid:
      return LiquidWait();
    case From::Gas:
      return GasWait();
    case From::Agitator:
      return AgitatorWait();
    case From::Upper:
      break;
  }
  return UpperWait();
}

// Looks a name up among the vessel's results, then the vessel's inputs, then the table of places
// below. An unknown name comes back as an invalid value with a reason.
DesignValue GasDesign::Get(std::string_view name) const {
  if (std::optional<DesignValue> vessel =
          VesselResult(B.Vessel, B.Liquid.FluidEntered, B.Liquid.LiquidVolume, name))
    return *vessel;
  if (std::optional<DesignValue> input = VesselInputValue(B.Vessel, name)) return *input;
  // Every name once: a liquid input (row + 6 x column), a gas page input (100 + field), an
  // input of F1's or F2's page (200 + its place) or a result (1000 + its place).
  static const std::unordered_map<std::string_view, int> kWhere = [] {
    // The map's keys are views into these strings, so they must live as long as the map. All
    // twelve are added before the first view is taken: a vector that grows moves its strings, and
    // views of short ones would be left dangling.
    static std::vector<std::string> liquidNames;
    std::unordered_map<std::string_view, int> where;
    for (int column = 0; column < 2; ++column)
      for (int row = 0; row < 6; ++row)
        liquidNames.push_back(std::string(column == 0 ? "FirstLiquid." : "SecondLiquid.") +
                              std::string(kLiquidNames[row]));
    for (int i = 0; i < 12; ++i) where.emplace(liquidNames[i], i);
    for (int n = 1; n <= 12; ++n)
      if (n != 2) where.emplace(kGasInputNames[n - 1], 100 + n);
    for (std::size_t i = 0; i < std::size(kGasAuxNames); ++i)
      where.emplace(kGasAuxNames[i], 200 + static_cast<int>(i));
    for (std::size_t i = 0; i < std::size(kResults); ++i)
      where.emplace(kResults[i].Quantity.Name, 1000 + static_cast<int>(i));
    return where;
  }();
  const auto found = kWhere.find(name);
  if (found == kWhere.end())
    return {Real48::Invalid(), "no quantity is named " + std::string(name)};
  const int at = found->second;
  if (at < 12) {
    // LiquidMember wants a record it may change, so a copy is used here. Place 7 is the second
    // liquid, row 1: its density. The stored value is returned along with the wait, so check
    // HasValue before using it.
    LiquidRecord liquid = at < 6 ? B.Liquid.FirstLiquid : B.Liquid.SecondLiquid;
    return {*LiquidMember(liquid, at % 6), LiquidWait()};
  }
  if (at >= 200 && at < 1000) {
    // The calculator inputs have no wait: their stored values are returned at any stage.
    GasAuxBlock aux = B.GasAux;
    return {*GasAuxMember(aux, at - 200), ""};
  }
  // Places 101 to 112 are fields 1 to 12, so 101 is taken off to get the index. This test has to
  // follow the one for 200 and above.
  if (at < 1000) return {GasPageInputs(B.Gas)[at - 101], GasWait()};
  const ResultEntry& r = kResults[at - 1000];
  std::string wait = WaitOf(static_cast<int>(r.Stage));
  // Asked before the value is read, since the pages are not made for a stage that has not been
  // entered.
  if (!wait.empty()) return {Real48::Invalid(), wait};
  // Both pages are passed whichever one the entry reads, so a stale page is brought up to date
  // here.
  const Real48 value = r.Value(B, GassedPage(), UpperPage());
  if (value.IsValid()) return {value, ""};
  std::string why =
      r.Stage == From::Gas ? GasInputProblem(B.Gas, B.Liquid) : GassedPowerProblem(B.Agitator);
  if (why.empty()) why = " no value from the present inputs";
  // The problem texts start with a space, as the fallback above does, and the first character is
  // cut off.
  return {Real48::Invalid(), why.substr(1)};
}

// Builds the record from the blocks alone. Entries still held outside them, such as a typed liquid
// page, gas fields or a chosen power per volume, are missing until Recompute has taken them.
std::vector<std::uint8_t> GasDesign::Record() const {
  GasCaseBlocks copy = B;
  return GasCaseRecord(GasCaseOf(copy));
}
