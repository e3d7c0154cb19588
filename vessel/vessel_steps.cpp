/*
 * Applies entered values to a vessel record and derives from it the figures that the vessel page
 * and the named results show. A vessel gets its dimensions by sizing from a volume and a ratio, or
 * by rating given dimensions; both paths then take the head type at the diameter and reset the
 * pressure of a flat bottom. ComputeVesselSummary works from the record and also refreshes parts
 * of it, so it has to run after a change before derived values are read. VesselInputs collects
 * values by name and applies them in one Run, in a fixed order: title, design, pressure and plate,
 * then rating.
 */
#include "vessel/vessel_steps.h"

#include <iterator>

#include "design/constants.h"
#include "numcore/calculation_trace.h"
#include "vessel/head_geometry.h"
#include "vessel/thickness.h"
#include "vessel/vessel_data.h"

namespace {

// The head of code at the present diameter, the cross-section at it.
void TakeHeadType(VesselData& vessel, char code) {
  // VesselDiameter must be set before this is called, since the head and the cross-section are
  // both worked at it: 61 in gives 0.785398 x (61 / 12)^2 = 20.295 ft2.
  SetHeadType(vessel, code);
  vessel.CrossSectionArea = CrossSection(vessel.VesselDiameter);
  vessel.HeadTypeCode = code;
}

constexpr DesignQuantity kVesselInputs[] = {
    {"CaseTitle", "-", true},
    {"TotalVolume", "gal", true},
    {"StraightSideOverDiameter", "-", true},
    {"HeadTypeCode", "-", true},
    {"DesignPressure", "psi", true},
    {"AllowableStress", "psi", true},
    {"JointEfficiency", "-", true},
    {"CorrosionAllowance", "in", true},
    {"PlateDensity", "lb/in³", true},
    {"VesselDiameter", "in", true},
    {"StraightSide", "in", true},
};
// Index of AllowableStress in kVesselInputs. The four plate entries from here on stand in the same
// order as Plate_ and as the plate arrays in VesselInputValue and Run, so a new input placed
// before them shifts this number.
constexpr int kFirstPlateInput = 5;
constexpr int kPlateInputs = 4;

// The order is tied to the values array in VesselResult, which is read by the index found here.
// The static_assert there compares the lengths, so two swapped entries would still compile and
// return the wrong figure.
constexpr DesignQuantity kVesselResults[] = {
    {"DesignPressure", "psi"},
    {"VesselDiameter", "in"},
    {"TotalVolume", "gal"},
    {"StraightSide", "in"},
    {"StraightSideOverDiameter", "-"},
    {"CrossSectionArea", "ft²"},
    {"HeadsVolumeCubicFeet", "ft³"},
    {"HeadsVolume", "gal"},
    {"HeadsArea", "ft²"},
    {"ShellVolume", "ft³"},
    {"ShellVolumeGallons", "gal"},
    {"ShellArea", "ft²"},
    {"TotalVolumeCubicFeet", "ft³"},
    {"TotalVolumeGallons", "gal"},
    {"TotalArea", "ft²"},
    {"HeadDepth", "in"},
    {"ShellThickness", "in"},
    {"VesselWeight", "lb"},
    {"HeadThickness", "in"},
    {"BaffleWidth", "in"},
    {"BaffleClearance", "in"},
};

}  // namespace

// The former pressure is overwritten, not kept: a vessel changed from a flat bottom to another
// head stays at this value until a pressure is entered again.
void UnpressuriseFlatBottom(VesselData& vessel) {
  if (vessel.HeadTypeCode == '1') vessel.DesignPressure = kFlatBottomPressure;
}

// Starts the dimensions at small values above zero, so that a division such as H / D has a
// divisor. The plate values, head type code, liquid level text and VesselEntered are left as they
// are, which lets a program's own plate values serve as the start of the first entry.
void ResetVesselValues(VesselData& vessel) {
  vessel.DesignPressure = 0.01;
  vessel.ShellVolume = 0.00001;
  vessel.HeadVolume = 0.00001;
  vessel.ShellArea = 0.000001;
  vessel.VesselDiameter = 1.0;
  vessel.HeadArea = 0.0001;
  vessel.HeadDepth = 0.00001;
  vessel.StraightSide = 1.0;
  vessel.CrossSectionArea = 1.0;
  vessel.HeadTypeName = kNoHeadName;
  vessel.CaseTitle = "";
}

void TakeCaseTitle(VesselData& vessel, std::string_view title) { vessel.CaseTitle = title; }

// Returns the height ratio the sizing arrived at, which can differ from the wanted one: 1000 gal
// at 1.0 with 2:1 heads ends at 59 / 61 = 0.9672. DesignVolume keeps the 1000 as entered, while
// the summary reports the reached total.
Real DesignVessel(VesselData& vessel, Real totalVolume, Real ratio, char headCode) {
  vessel.DesignVolume = totalVolume;
  // The first estimate, all of the volume in the shell, is the diameter the head type is
  // chosen at; the passes of the sizing then settle it.
  vessel.ShellVolume = totalVolume / kGallonsPerCubicFoot;
  // For 1000 gal the shell volume just set is 1000 / 7.48 = 133.69 ft3. It has to be stored first,
  // as the diameter is estimated from it.
  vessel.VesselDiameter = SizingDiameter(vessel.ShellVolume, ratio);
  TakeHeadType(vessel, headCode);
  Real actual = SizeVessel(vessel, totalVolume, ratio, headCode);
  // Comes after the sizing, when HeadTypeCode holds the new code; tested earlier, it would go by
  // the previous head.
  UnpressuriseFlatBottom(vessel);
  return actual;
}

// Sets the dimensions first because the head and the cross-section follow from the diameter. The
// shell's volume and area are brought up to date by the next ComputeVesselSummary, and
// DesignVolume keeps the volume of the last design.
void RateVessel(VesselData& vessel, Real diameter, Real straightSide, char headCode) {
  vessel.VesselDiameter = diameter;
  vessel.StraightSide = straightSide;
  TakeHeadType(vessel, headCode);
  UnpressuriseFlatBottom(vessel);
}

void TakeDesignPressure(VesselData& vessel, Real pressure) {
  // Before the vessel is defined the pressure is dropped without a message, so a first entry must
  // set VesselEntered before it calls this.
  if (vessel.VesselEntered) vessel.DesignPressure = pressure;
}

PlateData PlateDataOf(const VesselData& vessel) {
  return {vessel.AllowableStress, vessel.JointEfficiency, vessel.CorrosionAllowance,
          vessel.PlateDensity};
}

void TakePlateData(VesselData& vessel, const PlateData& plate) {
  vessel.AllowableStress = plate.AllowableStress;
  vessel.JointEfficiency = plate.JointEfficiency;
  vessel.CorrosionAllowance = plate.CorrosionAllowance;
  vessel.PlateDensity = plate.PlateDensity;
  // Takes the same head again with the new plate values in the record, so this has to follow the
  // four assignments.
  SetHeadType(vessel, vessel.HeadTypeCode);
  // Also undoes a pressure entered for a flat bottom just before, since both the menu and
  // VesselInputs take the pressure first and the plate after it.
  UnpressuriseFlatBottom(vessel);
}

// Follows the order of the menu's first definition. Without a pressure in the entry the vessel
// keeps the 0.01 psi of the reset, or the flat bottom value for head type 1.
void EnterVessel(VesselData& vessel, const VesselEntry& entry) {
  ResetVesselValues(vessel);
  TakeCaseTitle(vessel, entry.CaseTitle);
  DesignVessel(vessel, entry.TotalVolume, entry.HeightRatio, entry.HeadType);
  vessel.VesselEntered = true;
  if (entry.DesignPressure) TakeDesignPressure(vessel, *entry.DesignPressure);
  TakePlateData(vessel, entry.Plate);
}

VesselSummary ComputeVesselSummary(VesselData& vessel, bool fluidEntered, Real liquidVolume,
                                   CalculationTrace* trace) {
  VesselSummary r{};
  // Runs first because the totals, and the liquid level after them, are worked from the shell's
  // volume and the vessel's present dimensions.
  ComputeShellGeometry(vessel, trace);
  r.DesignPressure = vessel.DesignPressure;
  if (vessel.HeadTypeCode == '1') {
    // Every step that chooses the head or takes the pressure has left it here already; a
    // record made elsewhere is worked at it too.
    r.DesignPressure = Real48(kFlatBottomPressure);
    TraceRemark(trace, "DesignPressure", "0.00001 psi: a flat-bottomed vessel is unpressurised");
  }
  Real S = vessel.AllowableStress;
  Real E = vessel.JointEfficiency;
  Real CA = vessel.CorrosionAllowance;
  // Taken from the summary and not from the record, so the shell thickness and the weight of a
  // flat-bottomed vessel are worked at the same pressure the page shows.
  Real P = r.DesignPressure;
  r.ShellThickness = ShellThickness(vessel, S, E, CA, P, trace);
  if (fluidEntered) {
    UpdateLiquidLevel(vessel, liquidVolume, trace);
  } else {
    TraceRemark(trace, "LiquidLevelText", "kept as it was: no liquid has been entered");
  }

  Real D = vessel.VesselDiameter;
  Real H = vessel.StraightSide;
  // HeadVolume is in gallons and ShellVolume in cubic feet, so the shell alone is multiplied by
  // 7.48. The cubic feet total below does the reverse and divides the heads: 257.260 / 7.48 +
  // 99.783 = 134.18 ft3.
  Real totalGallons = 2.0 * vessel.HeadVolume + kGallonsPerCubicFoot * vessel.ShellVolume;
  const Real Vh = vessel.HeadVolume, Vs = vessel.ShellVolume, Ah = vessel.HeadArea,
             As = vessel.ShellArea;
  // Shared by the steps that work with heads and shell; a formula names the inputs it uses, so "2
  // * {Vh}" leaves the other three aside. The list's elements live as long as this variable, so a
  // step built from it must not outlive the function.
  const std::initializer_list<TraceInput> heads = {{"Vh", Vh}, {"Vs", Vs}, {"Ah", Ah}, {"As", As}};
  auto total = [&](std::string_view name) {
    return TraceStep{.Quantity = name,
                     .Formula = "2 * {Vh} + 7.48 * {Vs}",
                     .Inputs = heads,
                     .Value = totalGallons,
                     .Unit = "gal"};
  };
  // Traced hands back the step's value, also when trace is null, so the summary gets the same
  // figures with and without a trace.
  r.TotalVolume = Traced(trace, total("TotalVolume"));
  // D must not be zero here; the reset's diameter of 1 sees to that for a new vessel.
  r.HeightRatio = Traced(trace, {.Quantity = "StraightSideOverDiameter",
                                 .Formula = "{H} / {D}",
                                 .Inputs = {{"H", H}, {"D", D}},
                                 .Value = H / D});
  r.HeadsVolumeCubicFeet = Traced(trace, {.Quantity = "HeadsVolumeCubicFeet",
                                          .Formula = "2 * {Vh} / 7.48",
                                          .Inputs = heads,
                                          .Value = 2.0 * Vh / kGallonsPerCubicFoot,
                                          .Unit = "ft3"});
  r.HeadsVolume = Traced(trace, {.Quantity = "HeadsVolume",
                                 .Formula = "2 * {Vh}",
                                 .Inputs = heads,
                                 .Value = 2.0 * Vh,
                                 .Unit = "gal"});
  r.HeadsArea = Traced(trace, {.Quantity = "HeadsArea",
                               .Formula = "2 * {Ah}",
                               .Inputs = heads,
                               .Value = 2.0 * Ah,
                               .Unit = "ft2"});
  r.ShellVolumeGallons = Traced(trace, {.Quantity = "ShellVolumeGallons",
                                        .Formula = "7.48 * {Vs}",
                                        .Inputs = heads,
                                        .Value = kGallonsPerCubicFoot * Vs,
                                        .Unit = "gal"});
  r.TotalVolumeCubicFeet = Traced(trace, {.Quantity = "TotalVolumeCubicFeet",
                                          .Formula = "2 * {Vh} / 7.48 + {Vs}",
                                          .Inputs = heads,
                                          .Value = 2.0 * Vh / kGallonsPerCubicFoot + Vs,
                                          .Unit = "ft3"});
  Traced(trace, total("TotalVolumeGallons"));  // the same sum, as the page's field 17 shows it
  r.TotalArea = Traced(trace, {.Quantity = "TotalArea",
                               .Formula = "2 * {Ah} + {As}",
                               .Inputs = heads,
                               .Value = 2.0 * Ah + As,
                               .Unit = "ft2"});
  r.Weight = VesselWeight(vessel, S, E, CA, P, trace);
  // Both baffle figures are plain fractions of the inside diameter and stay in inches: 60 in gives
  // a width of 5 in and a clearance of 0.833 in.
  r.BaffleWidth = Traced(trace, {.Quantity = "BaffleWidth",
                                 .Formula = "{D} / 12",
                                 .Inputs = {{"D", D}},
                                 .Value = D / 12.0,
                                 .Unit = "in"});
  r.BaffleClearance = Traced(trace, {.Quantity = "BaffleClearance",
                                     .Formula = "{D} / 72",
                                     .Inputs = {{"D", D}},
                                     .Value = D / 72.0,
                                     .Unit = "in"});
  return r;
}

std::span<const DesignQuantity> VesselResultNames() { return kVesselResults; }

// Has three outcomes: no value at all for an unknown name, an empty value with a waiting text
// while the vessel is undefined, and otherwise the figure with an empty text.
std::optional<DesignValue> VesselResult(const VesselData& vessel, bool fluidEntered,
                                        Real liquidVolume, std::string_view name) {
  int i = 0;
  while (i < static_cast<int>(std::size(kVesselResults)) && kVesselResults[i].Name != name) ++i;
  if (i == static_cast<int>(std::size(kVesselResults))) return std::nullopt;
  if (!vessel.VesselEntered) return DesignValue{{}, "waits for the vessel"};
  // The summary writes into the vessel it works on, so it gets a copy and the caller's record
  // stays as it was. Fields such as HeadDepth are then read from the copy, not from the original.
  VesselData v = vessel;
  const VesselSummary r = ComputeVesselSummary(v, fluidEntered, liquidVolume);
  const Real values[] = {r.DesignPressure,
                         v.VesselDiameter,
                         r.TotalVolume,
                         v.StraightSide,
                         r.HeightRatio,
                         v.CrossSectionArea,
                         r.HeadsVolumeCubicFeet,
                         r.HeadsVolume,
                         r.HeadsArea,
                         v.ShellVolume,
                         r.ShellVolumeGallons,
                         v.ShellArea,
                         r.TotalVolumeCubicFeet,
                         r.TotalVolume,
                         r.TotalArea,
                         v.HeadDepth,
                         r.ShellThickness,
                         r.Weight,
                         v.HeadThickness,
                         r.BaffleWidth,
                         r.BaffleClearance};
  static_assert(std::size(values) == std::size(kVesselResults));
  // Rounded to the six-byte real, the precision at which the record itself holds its values.
  return DesignValue{Real48(values[i]), ""};
}

// Answers for the head type and the four plate values; other names, including inputs such as
// TotalVolume, give no value.
std::optional<DesignValue> VesselInputValue(const VesselData& vessel, std::string_view name) {
  if (name == "HeadTypeCode") {
    if (!IsHeadTypeCode(vessel.HeadTypeCode)) return DesignValue{{}, "waits for the head type"};
    // The record holds a digit character, the caller gets its number: '3' - '0' = 3.
    return DesignValue{Real48(vessel.HeadTypeCode - '0'), ""};
  }
  const Real48 plate[kPlateInputs] = {vessel.AllowableStress, vessel.JointEfficiency,
                                      vessel.CorrosionAllowance, vessel.PlateDensity};
  for (int i = 0; i < kPlateInputs; ++i)
    if (kVesselInputs[kFirstPlateInput + i].Name == name) return DesignValue{plate[i], ""};
  return std::nullopt;
}

std::span<const DesignQuantity> VesselInputs::Names() { return kVesselInputs; }

// An empty text means the value was taken, other text is the reason for a refusal, and no value
// means the name is not a numeric input, as with CaseTitle. Nothing reaches the vessel before Run.
std::optional<std::string> VesselInputs::Set(std::string_view name, Real value) {
  if (name == "TotalVolume" || name == "StraightSideOverDiameter" || name == "VesselDiameter" ||
      name == "StraightSide") {
    // Written as a negated test so that a value that is not a number is refused too, along with
    // zero and negative ones.
    if (!(value > 0)) return std::string(name) + " must be above zero";
    (name == "TotalVolume"                ? Volume_
     : name == "StraightSideOverDiameter" ? Ratio_
     : name == "VesselDiameter"           ? Diameter_
                                          : StraightSide_) = Real48(value);
  } else if (name == "HeadTypeCode") {
    // The head type page takes a code 1 to 4, and nothing else.
    if (value != static_cast<int>(value) || !IsHeadTypeCode(static_cast<char>('0' + value)))
      return "the head type is a code of 1 to 4";
    // Here the value is a whole code, so 3 is kept as '3'. A 2.5 has already failed against its
    // whole part 2, and a 7 has failed IsHeadTypeCode.
    Head_ = static_cast<char>('0' + static_cast<int>(value));
  } else if (name == "DesignPressure") {
    Pressure_ = Real48(value);
  } else {
    for (int i = kFirstPlateInput; i < kFirstPlateInput + kPlateInputs; ++i) {
      if (kVesselInputs[i].Name != name) continue;
      // The table index less the first plate index gives the slot: CorrosionAllowance at 7 goes
      // into Plate_[2].
      Plate_[i - kFirstPlateInput] = Real48(value);
      PlateSet_ = true;
      return "";
    }
    return std::nullopt;
  }
  return "";
}

std::optional<std::string> VesselInputs::SetText(std::string_view name, std::string_view text) {
  if (name != "CaseTitle") return std::nullopt;
  if (text.size() > kCaseTitleWidth)
    return "the case title takes at most " + std::to_string(kCaseTitleWidth) + " characters";
  // An empty title counts as given, so Run replaces the vessel's title with it, while a title
  // never set leaves the old one.
  Title_ = std::string(text);
  return "";
}

// Names what a first entry cannot do without; the title, pressure and plate values may be absent.
// With the volume alone given, the text ends in "StraightSideOverDiameter, HeadTypeCode". A
// diameter does not stand in for the volume.
std::string VesselInputs::Waiting() const {
  std::string missing;
  auto need = [&](bool given, std::string_view name) {
    if (given) return;
    missing += missing.empty() ? "" : ", ";
    missing += name;
  };
  need(Volume_.has_value(), "TotalVolume");
  need(Ratio_.has_value(), "StraightSideOverDiameter");
  need(Head_.has_value(), "HeadTypeCode");
  return missing.empty() ? "" : "the vessel's first entry waits for " + missing;
}

// Returns false just when a first entry still lacks a value, and then keeps what was collected so
// that more can be added. After a completed run the inputs are emptied, so the same values are not
// applied twice.
bool VesselInputs::Run(VesselData& vessel, bool fluidEntered, Real liquidVolume,
                       CalculationTrace* trace) {
  if (!Pending()) return true;
  auto plate = [&] {
    // Starts from the vessel's present plate values and overlays those given, so setting the
    // stress alone leaves the other three unchanged.
    PlateData p = PlateDataOf(vessel);
    Real* values[] = {&p.AllowableStress, &p.JointEfficiency, &p.CorrosionAllowance,
                      &p.PlateDensity};
    for (int i = 0; i < 4; ++i)
      if (Plate_[i]) *values[i] = *Plate_[i];
    return p;
  };
  if (!vessel.VesselEntered) {
    if (!Waiting().empty()) return false;
    EnterVessel(vessel,
                {.CaseTitle = Title_ ? *Title_ : "",
                 .TotalVolume = *Volume_,
                 .HeightRatio = *Ratio_,
                 .HeadType = *Head_,
                 .DesignPressure = Pressure_ ? std::optional<Real>(*Pressure_) : std::nullopt,
                 .Plate = plate()});
  } else {
    UnpressuriseFlatBottom(vessel);  // as the menu's entry leaves a loaded vessel
    if (Title_) TakeCaseTitle(vessel, *Title_);
    if (Volume_ || Ratio_ || (Head_ && !Rating())) {
      // D)esign starts from the page as the summary left it.
      const VesselSummary shown = ComputeVesselSummary(vessel, fluidEntered, liquidVolume);
      // With a ratio alone, the volume is the total the vessel reached, such as 1003.6 gal, not
      // the 1000 first asked for. Real48 rounds the figures as a page field would hold them. A new
      // head type alone also sizes the vessel again from the shown volume and ratio.
      DesignVessel(vessel, Volume_ ? *Volume_ : Real48(shown.TotalVolume),
                   Ratio_ ? *Ratio_ : Real48(shown.HeightRatio),
                   Head_ ? *Head_ : vessel.HeadTypeCode);
    }
    // A pressure by itself also goes through TakePlateData, which takes the head again and resets
    // the pressure if the bottom is flat.
    if (Pressure_ || PlateSet_) {
      if (Pressure_) TakeDesignPressure(vessel, *Pressure_);
      TakePlateData(vessel, plate());
    }
  }
  // Comes last, so a given diameter or straight side overrides what a design in the same run has
  // set. If a volume or ratio was given, that design has already stored the new head type, and the
  // vessel's own code is used.
  if (Rating()) {
    // R)ating: what was not given as the page shows it, the head type asked anew.
    RateVessel(vessel, Diameter_.value_or(vessel.VesselDiameter),
               StraightSide_.value_or(vessel.StraightSide),
               Head_ && !(Volume_ || Ratio_) ? *Head_ : vessel.HeadTypeCode);
  }
  // Leaves the record's derived values in step with the inputs just applied. Of the summaries in
  // this function this one alone gets the trace, so the figures worked out before a new design do
  // not appear in it.
  ComputeVesselSummary(vessel, fluidEntered, liquidVolume, trace);
  *this = VesselInputs();
  return true;
}
