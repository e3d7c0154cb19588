/*
 * Runs a mixer case by name instead of through menus. Set checks a value, stores it and marks in
 * Pending_ or FluidChanged_ which steps it calls for; vessel entries wait in VesselEntries_.
 * Recompute then runs the marked steps from vessel to fluid to agitator to shaft, each stage
 * behind its gate, and drops the results cached before. Get, Summary and Shaft read the outcome,
 * sizing or summarizing on first request and keeping the result until the next Recompute. A stage
 * that cannot answer gives a null pointer or, from Get, a reason in words.
 */
#include "design/mixer_design.h"

#include <iterator>
#include <optional>
#include <string>

#include "mixer/agitator_correlations.h"
#include "mixer/case_record.h"
#include "mixer/fluid_properties.h"

namespace {

constexpr std::string_view kFilm = "Btu/h·ft²·°F";

// The fluid page's values, in field order (one column of each row, then the vessel volumes).
constexpr DesignQuantity kFluidResults[] = {
    {"BulkVolume", "gal"},
    {"DisperseVolume", "gal"},
    {"LiquidVolume", "gal"},
    {"BulkDensity", "lb/ft³"},
    {"DisperseDensity", "lb/ft³"},
    {"MixtureDensity", "lb/ft³"},
    {"BulkViscosity", "cP"},
    {"DisperseViscosity", "cP"},
    {"MixtureViscosity", "cP"},
    {"BulkHeatCapacity", "Btu/lb·°F"},
    {"DisperseHeatCapacity", "Btu/lb·°F"},
    {"MixtureHeatCapacity", "Btu/lb·°F"},
    {"BulkConductivity", "Btu/h·ft·°F"},
    {"DisperseConductivity", "Btu/h·ft·°F"},
    {"MixtureConductivity", "Btu/h·ft·°F"},
    {"TotalVolume", "gal"},
    {"StraightSideVesselVolume", "gal"},
};

// Fields 2-39 of the agitator page (index + 2 = field).
constexpr DesignQuantity kAgitatorResults[] = {
    {"ImpellerCount", "-"},
    {"ImpellerDiameter", "in"},
    {"ImpellerSpeed", "rpm"},
    {"DiameterRatio", "-"},
    {"ReynoldsNumber", "-"},
    {"PowerNumber", "-"},
    {"PrandtlNumber", "-"},
    {"PumpingNumber", "-"},
    {"BottomPositionFactor", "-"},
    {"TipSpeed", "ft/min"},
    {"PositionFactor", "-"},
    {"ShearRate", "1/s"},
    {"PumpingCapacity", "ft³/min"},
    {"MeanShearRate", "1/s"},
    {"BulkVelocity", "ft/min"},
    {"BlendTime", "s"},
    {"TurnoverTime", "s"},
    {"AgitatorPower", "HP"},
    {"ShaftTorque", "ft·lbf"},
    {"PowerTimesPositionFactor", "HP"},
    {"PowerPer1000Gallons", "HP/1000 gal"},
    {"MotorRating", "HP"},
    {"AgitationScale", "-"},
    {"ProcessFilm", kFilm},
    {"ReducedFilmHeating", kFilm},
    {"ReducedFilmCooling", kFilm},
    {"OverallCoolingReducedFilm", kFilm},
    {"OverallHeatingReducedFilm", kFilm},
    {"ProcessFilmTimes1.5", kFilm},
    {"ReducedFilmHeatingTimes1.5", kFilm},
    {"ReducedFilmCoolingTimes1.5", kFilm},
    {"OverallCoolingReducedFilmTimes1.5", kFilm},
    {"OverallHeatingReducedFilmTimes1.5", kFilm},
    {"ProcessFilmTimes1.3", kFilm},
    {"ReducedFilmHeatingTimes1.3", kFilm},
    {"ReducedFilmCoolingTimes1.3", kFilm},
    {"OverallCoolingReducedFilmTimes1.3", kFilm},
    {"OverallHeatingReducedFilmTimes1.3", kFilm},
};

// Fields 7-16 of the shaft page (index + 7 = field); the overhangs are the inputs' results.
constexpr DesignQuantity kShaftResults[] = {
    {"ShaftTorque", "ft·lbf"},
    {"BendingMoment", "in·lbf"},
    {"TopSupportedDiameter", "in"},
    {"SteadyBearingDiameter", "in"},
    {"TopSupportedImpellerWeight", "lb"},
    {"SteadyBearingImpellerWeight", "lb"},
    {"TopSupportedEquivalentWeight", "lb"},
    {"SteadyBearingEquivalentWeight", "lb"},
    {"TopSupportedCriticalSpeed", "rpm"},
    {"SteadyBearingCriticalSpeed", "rpm"},
};

// The ten phase values must stay first and in this order: PhaseInput uses the row number as an
// index into its own array of pointers.
constexpr DesignQuantity kInputs[] = {
    {"BulkVolume", "gal", true},
    {"BulkDensity", "lb/ft³", true},
    {"BulkViscosity", "cP", true},
    {"BulkHeatCapacity", "Btu/lb·°F", true},
    {"BulkConductivity", "Btu/h·ft·°F", true},
    {"DisperseVolume", "gal", true},
    {"DisperseDensity", "lb/ft³", true},
    {"DisperseViscosity", "cP", true},
    {"DisperseHeatCapacity", "Btu/lb·°F", true},
    {"DisperseConductivity", "Btu/h·ft·°F", true},
    {"ImpellerCount", "-", true},
    {"ImpellerDiameter", "in", true},
    {"ImpellerSpeed", "rpm", true},
    {"PowerNumber", "-", true},
    {"PumpingNumber", "-", true},
    {"ImpellerElevation[1]", "in", true},
    {"ImpellerElevation[2]", "in", true},
    {"ImpellerElevation[3]", "in", true},
    {"ImpellerElevation[4]", "in", true},
    {"ImpellerElevation[5]", "in", true},
    {"ImpellerElevation[6]", "in", true},
    {"ImpellerType", "-", true},  // the code of page 8, 0 to 7
    {"BladeCount", "-", true},
    {"BladeRatio", "-", true},  // W/D, or the pitch ratio of the propeller
    {"AnchorHeightRatio", "-", true},
    {"RibbonPitchRatio", "-", true},
};

// The results: the fluid page, the agitator page, the overhangs, the shaft page.
const std::vector<DesignQuantity>& AllResults() {
  // Built once, on the first call, and kept for the life of the program, so the span that Results
  // hands out stays valid.
  static const std::vector<DesignQuantity> all = [] {
    std::vector<DesignQuantity> v(std::begin(kFluidResults), std::end(kFluidResults));
    v.insert(v.end(), std::begin(kAgitatorResults), std::end(kAgitatorResults));
    for (const char* name : {"ImpellerOverhang[1]", "ImpellerOverhang[2]", "ImpellerOverhang[3]",
                             "ImpellerOverhang[4]", "ImpellerOverhang[5]", "ImpellerOverhang[6]"})
      v.push_back({name, "in"});
    // ShaftTorque stays in kShaftResults although it is skipped here, because Get turns a row into
    // a page field by adding 7. Removing the row would shift the fields after it.
    for (const DesignQuantity& q : kShaftResults)
      if (q.Name != "ShaftTorque") v.push_back(q);  // the agitator page's torque is the same
    for (const DesignQuantity& q : VesselResultNames())
      if (q.Name != "TotalVolume") v.push_back(q);  // the fluid page's total is the same
    return v;
  }();
  return all;
}

// The array length is deduced from the table. The match is exact and the first one wins; a name
// not in the table gives -1.
template <std::size_t N>
int IndexOf(const DesignQuantity (&table)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].Name == name) return static_cast<int>(i);
  return -1;
}

// The phase value of an input name of the fluid page, or null.
Real48* PhaseInput(FluidData& fluid, std::string_view name) {
  // Same order as the first ten rows of kInputs. The pointers lead into the caller's fluid, so a
  // write through the result changes that block, be it the case or a copy.
  Real48* const values[10] = {
      &fluid.BulkVolume,           &fluid.BulkDensity,       &fluid.BulkViscosity,
      &fluid.BulkHeatCapacity,     &fluid.BulkConductivity,  &fluid.DisperseVolume,
      &fluid.DisperseDensity,      &fluid.DisperseViscosity, &fluid.DisperseHeatCapacity,
      &fluid.DisperseConductivity,
  };
  const int i = IndexOf(kInputs, name);
  // kInputs goes on past the phases: ImpellerCount is row 10 and must give null here, not an index
  // beyond the array.
  return i >= 0 && i < 10 ? values[i] : nullptr;
}

// An empty reason marks a usable value; an invalid Real48 is passed on with a reason beside it.
DesignValue ValueOf(Real48 value) {
  if (!value.IsValid()) return {value, "no value"};
  return {value, ""};
}

}  // namespace

// The vessel is copied as the baseline that the next Recompute compares with, so the start values
// themselves do not count as a change of vessel.
MixerDesign MixerDesign::AtStart() {
  MixerDesign d;
  SetStartValues(d.Case_);
  d.VesselAsComputed_ = d.Case_.Vessel;
  return d;
}

// ResetCase works on top of the start values, so the baseline is copied again after it.
MixerDesign MixerDesign::NewCase() {
  MixerDesign d = AtStart();
  ResetCase(d.Case_);
  d.VesselAsComputed_ = d.Case_.Vessel;
  return d;
}

MixerDesign MixerDesign::FromCase(const MixerCase& blocks) {
  MixerDesign d;
  d.Case_ = blocks;
  d.VesselAsComputed_ = blocks.Vessel;
  return d;
}

// A refused record still returns a usable design, the start state, so the caller has to look at
// refusal to tell the two apart. The size is checked before any byte is taken.
MixerDesign MixerDesign::FromRecord(const std::vector<std::uint8_t>& record, std::string& refusal,
                                    CalculationTrace* trace) {
  MixerDesign d = AtStart();
  refusal.clear();
  if (record.size() != static_cast<std::size_t>(kMixerCaseRecordSize)) {
    refusal = "not a mixer case: " + std::to_string(record.size()) + " bytes, not " +
              std::to_string(kMixerCaseRecordSize);
    return d;
  }
  TakeLoadedCase(record, d.Case_, trace);
  d.VesselAsComputed_ = d.Case_.Vessel;
  return d;
}

// The vessel's names come first, then kInputs. The joined list is static because the returned span
// only points into it.
std::span<const DesignQuantity> MixerDesign::Inputs() {
  static const std::vector<DesignQuantity> all = JoinQuantities(VesselInputs::Names(), kInputs);
  return all;
}
std::span<const DesignQuantity> MixerDesign::Results() { return AllResults(); }

// An empty optional from the vessel entries means that the name is not theirs, which becomes the
// refusal here; an empty string means the text was taken.
std::string MixerDesign::SetText(std::string_view name, std::string_view text) {
  return VesselEntries_.SetText(name, text).value_or("no text input named " + std::string(name));
}

// The vessel's entries see the name first, then the phases, the type and its blades, and the other
// agitator inputs. Apart from the type, which starts at once, values are only stored and marked
// here; the calculations wait for Recompute.
std::string MixerDesign::Set(std::string_view name, Real value) {
  if (std::optional<std::string> vessel = VesselEntries_.Set(name, value)) return *vessel;
  AgitatorData& a = Case_.Agitator;
  if (Real48* phase = PhaseInput(Case_.Fluid, name)) {
    // The new value is tried on a copy of the fluid, so a mixture that is refused leaves the case
    // untouched. Only the one accepted value is then written back.
    FluidData changed = Case_.Fluid;
    const bool density = name == "BulkDensity" || name == "DisperseDensity";
    *PhaseInput(changed, name) = density ? Real48(DensityFromEntry(value)) : Real48(value);
    if (std::string_view problem = MixtureProblem(changed); !problem.empty())
      return std::string(problem);
    *phase = *PhaseInput(changed, name);
    FluidChanged_ = true;
    return "";
  }
  if (name == "ImpellerType") {
    // The range is tested before the cast, and the comparison with the cast value refuses
    // fractions: 2.5 becomes 2 and no longer matches.
    if (value < 0 || value > 7 || value != static_cast<int>(value))
      return "the impeller type is a code of 0 to 7";
    if (std::string_view gate = AgitatorGate(Case_); !gate.empty()) return std::string(gate);
    // A)gitator's first entry, or its T)ype: the pages of the type offer their values, which
    // the blade inputs then change.
    if (!a.TypeEntered) FirstEntryDefaults(a, Case_.Vessel);
    // The old positions do not carry over to a new type. Unless the type is an anchor or a ribbon,
    // Recompute adds the count step, which proposes new ones.
    a.ElevationsValid = false;
    // The type is held as a digit character, so 6 is stored as '6'; AgitatorInputValue subtracts
    // '0' to give the number back.
    StartImpellerType(a, Case_.Vessel, static_cast<char>('0' + static_cast<int>(value)));
    // Kept because the blade inputs may still change before Recompute, which completes the
    // description from this stem.
    TypeStem_ = a.ImpellerDescription.Get();
    Pending_ |= kType;
    return "";
  }
  if (name == "BladeCount" || name == "BladeRatio" || name == "AnchorHeightRatio" ||
      name == "RibbonPitchRatio") {
    // The type's bit lasts until a Recompute gets through the agitator stage. Setting
    // ImpellerType, then BladeCount, then recomputing works; another BladeCount after that is
    // refused until the type is set again.
    if (!(Pending_ & kType)) return "the blades are entered with the type: set ImpellerType first";
    if (name == "BladeCount") {
      // BladeCount is a 16-bit field, so a value such as 40000 is refused here instead of being
      // changed by the cast below.
      if (value < -32768 || value > 32767 || value != static_cast<int>(value))
        return "the blade count is a whole number";
      a.BladeCount = static_cast<std::int16_t>(value);
    } else {
      (name == "BladeRatio"          ? a.BladeRatio
       : name == "AnchorHeightRatio" ? a.AnchorHeightRatio
                                     : a.RibbonPitchRatio) = value;
    }
    return "";
  }
  if (name == "ImpellerCount") {
    if (value < 1 || value > kMostPlacedImpellers || value != static_cast<int>(value))
      return std::string(kCountRefused);
    // Only a different count makes the positions stale, but the count step is marked either way,
    // so entering the same count again still has Recompute propose positions.
    if (a.ImpellerCount != Real48(value)) a.ElevationsValid = false;
    a.ImpellerCount = value;
    Pending_ |= kCount;
  } else if (name == "ImpellerDiameter") {
    a.ImpellerDiameter = value;
    Pending_ |= kDiameter;
  } else if (name == "ImpellerSpeed") {
    a.ImpellerSpeed = value;
    Pending_ |= kSpeed;
  } else if (name == "PowerNumber" || name == "PumpingNumber") {
    // The first override since the last Recompute saves both numbers, so the one not entered keeps
    // its present value. With 0.79 held as the pumping number, entering a power number of 1.3
    // gives the pair 1.3 and 0.79; a later pumping number replaces only the second.
    if (!(Pending_ & kOverride)) {
      Override_[0] = a.PowerNumber;
      Override_[1] = a.PumpingNumber;
    }
    Override_[name == "PowerNumber" ? 0 : 1] = value;
    (name == "PowerNumber" ? a.PowerNumber : a.PumpingNumber) = value;
    Pending_ |= kOverride;
  } else if (name.starts_with("ImpellerElevation[") && name.size() == 20 && name[19] == ']' &&
             name[18] >= '1' && name[18] <= '6') {
    // "ImpellerElevation[" is 18 characters long, so name[18] is the digit, and '3' gives index 2.
    // No step is marked, as the correlations do not depend on this entry; a shaft already sized is
    // kept until Recompute drops it.
    a.ImpellerElevation[name[18] - '1'] = value;
    TakePositions(a);  // as typed on the positions page; only the shaft follows
  } else {
    return "no input named " + std::string(name);
  }
  return "";
}

// The order matters: each stage reads what the earlier ones left in the case. Marks are cleared
// only when the agitator stage is reached, so an input set while its gate is closed waits for a
// later Recompute.
void MixerDesign::Recompute(const Traces& traces) {
  MixerCase& c = Case_;
  AgitatorData& a = c.Agitator;
  VesselEntries_.Run(c.Vessel, c.Fluid.FluidEntered, c.Fluid.LiquidVolume);
  // The copy takes the vessel of the last Recompute, so changes made directly through
  // VesselForPage are noticed as well as those made by Set.
  MixerCase before = c;
  before.Vessel = VesselAsComputed_;
  if (FluidChanged_) {
    // Set has already stored the new phases in the case, so this copy holds them too and cannot
    // show the change by their values; the flag is turned over to mark it.
    before.Fluid.FluidEntered = !before.Fluid.FluidEntered;  // the phases have changed
    ComputeMixture(c.Fluid, traces.Fluid);  // Set took only phases that make a mixture
    FluidChanged_ = false;
  }
  ClearAgitatorOnChange(before, c);
  // Has to follow the clearing above, which can leave the agitator to be run again after a change
  // of vessel or fluid.
  if (!a.AgitatorDone) Pending_ |= kEntry;  // A)gitator runs the correlations on entry
  VesselAsComputed_ = c.Vessel;
  Volumes_ = VesselVolumesOf(c.Vessel, traces.Fluid);
  // Summary, shaft and preview all belong to the previous state, so they are dropped together,
  // before any stage can return early results.
  AgitatorShown_ = HasSummary_ = false;
  ShaftReady_ = HasShaft_ = HasPreview_ = false;
  if ((Pending_ & kType) && AgitatorGate(c).empty()) {
    // The rest of T)ype: the description, the count and positions (not for an anchor or a
    // ribbon), the speed, the correlations.
    DescribeImpeller(a, TypeStem_);
    // The count step brings the positions with it. Setting TypeEntered below lets the next block
    // run in this same call.
    if (!IsCloseClearance(a)) Pending_ |= kCount;
    Pending_ |= kSpeed;
    a.TypeEntered = true;
  }
  if (AgitatorGate(c).empty() && a.TypeEntered) {
    if (Pending_ & kCount) {  // N)umber: the positions as proposed
      ProposePositions(a, c.Fluid, c.Vessel);
      TakePositions(a);
    }
    if (Pending_ & kSpeed) TakeSpeed(a, c.Vessel);
    // An override alone does not run the correlations. The type needs no bit in this mask, since
    // it has already added the speed step.
    if (Pending_ & (kEntry | kSpeed | kDiameter | kCount))
      RecomputeAgitator(a, c.Fluid, c.Vessel, traces.Agitator);
    // Comes after the correlations so that the entered numbers stand whatever RecomputeAgitator
    // left in these two fields.
    if (Pending_ & kOverride) {
      a.PowerNumber = Override_[0];
      a.PumpingNumber = Override_[1];
      RecomputeFromOverride(a, c.Fluid, c.Vessel);
    }
    AgitatorShown_ = true;
    // Summary() passes no trace when it works the page out later, so a caller who wants the basis
    // recorded must get it here.
    if (traces.Agitator != nullptr) {
      Summary_ = SummarizeAgitator(a, c.Fluid, c.Vessel, traces.Agitator);
      HasSummary_ = true;
    }
    a.AgitatorDone = true;  // the agitator page has been shown
    Pending_ = 0;
  }
  // Tested after AgitatorDone is set, so a first pass through the agitator can open the shaft
  // stage in the same call.
  ShaftReady_ = ShaftGate(c).empty() && !IsCloseClearance(a) && a.ElevationsValid;
  if (ShaftReady_ && traces.Shaft != nullptr) {
    Shaft_ = DesignShaft(a, c.Vessel, traces.Shaft);
    HasShaft_ = true;
  }
}

// A const call may fill the mutable cache. The pointer leads to a member, so its contents change
// once a later Recompute leads to a new summary.
const AgitatorSummary* MixerDesign::Summary() const {
  if (!AgitatorShown_) return nullptr;
  if (!HasSummary_) {
    Summary_ = SummarizeAgitator(Case_.Agitator, Case_.Fluid, Case_.Vessel);
    HasSummary_ = true;
  }
  return &Summary_;
}

// Not const, because DesignShaft works on the case's own agitator and stores the overhangs there.
// Get sizes a copy when this has not run.
const ShaftDesign* MixerDesign::Shaft() {
  if (!ShaftReady_) return nullptr;
  if (!HasShaft_) {
    Shaft_ = DesignShaft(Case_.Agitator, Case_.Vessel);
    HasShaft_ = true;
  }
  return &Shaft_;
}

namespace {

// The agitator's inputs that no page result gives back, as the agitator holds them: the type and
// its blades once a type is entered, the elevations once the positions are.
std::optional<DesignValue> AgitatorInputValue(const AgitatorData& a, std::string_view name) {
  // No value at all means the name is not an agitator input, and Get goes on searching; a value
  // with a reason means the name is known but its stage waits.
  const bool blades = name == "BladeCount" || name == "BladeRatio" || name == "AnchorHeightRatio" ||
                      name == "RibbonPitchRatio";
  if (name == "ImpellerType" || blades) {
    if (!a.TypeEntered) return DesignValue{{}, "waits for the impeller type"};
    if (name == "ImpellerType") return DesignValue{Real48(a.ImpellerType - '0'), ""};
    if (name == "BladeCount") return DesignValue{Real48(a.BladeCount), ""};
    return DesignValue{name == "BladeRatio"          ? a.BladeRatio
                       : name == "AnchorHeightRatio" ? a.AnchorHeightRatio
                                                     : a.RibbonPitchRatio,
                       ""};
  }
  for (int n = 1; n <= kMostPlacedImpellers; ++n) {
    if (name != "ImpellerElevation[" + std::to_string(n) + "]") continue;
    if (!a.ElevationsValid) return DesignValue{{}, "waits for the impeller positions"};
    // With three impellers, ImpellerElevation[3] reads index 2 and ImpellerElevation[4] is
    // answered with this reason, even though the array has room for it.
    if (n > static_cast<Real>(a.ImpellerCount)) return DesignValue{{}, "no such impeller"};
    return DesignValue{a.ImpellerElevation[n - 1], ""};
  }
  return std::nullopt;
}

}  // namespace

// The first table that holds the name answers. ImpellerDiameter, both an input and a result,
// therefore comes from the agitator page and waits with it, while names found in no result table
// fall through to the inputs.
DesignValue MixerDesign::Get(std::string_view name) const {
  const MixerCase& c = Case_;
  if (int i = IndexOf(kFluidResults, name); i >= 0) {
    // Rows 15 and 16 are the total and straight-side volumes. They need only the vessel, so they
    // are answered before the fluid is asked for, from the volumes of the last Recompute.
    if (i == 15 || i == 16) {
      if (!c.Vessel.VesselEntered) return {{}, "waits for the vessel"};
      return ValueOf(i == 15 ? Volumes_.Total : Volumes_.StraightSide);
    }
    if (!c.Fluid.FluidEntered) return {{}, "waits for the fluid: F)luid asks for the phases"};
    FluidData fluid = c.Fluid;
    // Must follow rows 0 to 14 of kFluidResults, which go property by property, unlike the phase
    // by phase order in PhaseInput.
    const Real48* const byField[15] = {
        &fluid.BulkVolume,       &fluid.DisperseVolume,       &fluid.LiquidVolume,
        &fluid.BulkDensity,      &fluid.DisperseDensity,      &fluid.MixtureDensity,
        &fluid.BulkViscosity,    &fluid.DisperseViscosity,    &fluid.MixtureViscosity,
        &fluid.BulkHeatCapacity, &fluid.DisperseHeatCapacity, &fluid.MixtureHeatCapacity,
        &fluid.BulkConductivity, &fluid.DisperseConductivity, &fluid.MixtureConductivity,
    };
    return ValueOf(*byField[i]);
  }
  if (std::optional<DesignValue> vessel =
          VesselResult(c.Vessel, c.Fluid.FluidEntered, c.Fluid.LiquidVolume, name))
    return *vessel;
  if (int i = IndexOf(kAgitatorResults, name); i >= 0) {
    if (!AgitatorGate(c).empty()) return {{}, "waits for the vessel and the fluid"};
    if (!c.Agitator.TypeEntered) return {{}, "waits for the impeller type"};
    const AgitatorSummary* summary = Summary();
    if (summary == nullptr) return {{}, "waits for Recompute"};
    // The count comes from its own whole-number member. Other rows are offset by 2: ImpellerSpeed
    // is row 2 and reads Field[4].
    if (i == 0) return {Real48(summary->WholeCount), ""};
    return ValueOf(summary->Field[i + 2]);
  }
  if (std::optional<DesignValue> input = VesselInputValue(c.Vessel, name)) return *input;
  if (std::optional<DesignValue> input = AgitatorInputValue(c.Agitator, name)) return *input;
  const bool overhang = name.starts_with("ImpellerOverhang[");
  const int shaftIndex = IndexOf(kShaftResults, name);
  if (!overhang && shaftIndex < 0) return {{}, "no result named " + std::string(name)};
  if (!ShaftGate(c).empty()) return {{}, "waits for the agitator"};
  if (IsCloseClearance(c.Agitator)) return {{}, "anchors and helical ribbons have no shaft sizing"};
  if (!ShaftReady_) return {{}, "waits for the impeller positions"};
  const AgitatorData* agitator = &c.Agitator;
  const ShaftDesign* shaft = &Shaft_;
  // Once Shaft() has run, its result and the case's overhangs are used. Otherwise the shaft is
  // sized on a copy, which holds the overhangs that go with it, and the pair is reused until the
  // next Recompute.
  if (!HasShaft_) {
    if (!HasPreview_) {
      PreviewAgitator_ = c.Agitator;
      Preview_ = DesignShaft(PreviewAgitator_, c.Vessel);
      HasPreview_ = true;
    }
    agitator = &PreviewAgitator_;
    shaft = &Preview_;
  }
  if (overhang) {
    // The overhangs are fields 1 to 6 of the shaft page, so the number in the brackets is the
    // field itself.
    for (int field = 1; field <= kMostPlacedImpellers; ++field)
      if (name == "ImpellerOverhang[" + std::to_string(field) + "]")
        return ValueOf(ShaftPageValue(*agitator, *shaft, field));
    return {{}, "no result named " + std::string(name)};
  }
  // BendingMoment is row 1 of kShaftResults and so reads field 8.
  return ValueOf(ShaftPageValue(*agitator, *shaft, shaftIndex + 7));
}

// Writes the case as it stands. Vessel entries set since the last Recompute are not in it yet, and
// a changed phase is there without its new mixture, so Recompute should come first.
std::vector<std::uint8_t> MixerDesign::Record() const {
  return BuildCaseRecord(Case_.Vessel, Case_.Fluid, Case_.Agitator);
}
