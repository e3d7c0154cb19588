/*
 * Holds one mixer or gas-liquid case for a window and describes how its values are laid out,
 * converted, typed and explained. CaseSections turns the static section tables, the report's page
 * fields and the screen libraries into items; ShownNumber and ReadTyped then use an item to
 * convert between the US values of the design and the text in the window's unit system.
 * WorkbenchCase keeps the design in a variant: a change is made on a copy, recomputed, and stored
 * only when nothing was refused. Reports and the basis of a value are built from the saved record
 * of the case, not from the design directly.
 */
#include "launcher/workbench_case.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "casetool/report_fields.h"
#include "forms/cp437.h"
#include "forms/field_units.h"
#include "forms/screen_library.h"
#include "numcore/real_text.h"

namespace {

// A section: its inputs in the order of their page, then the fields first..last of its page.
struct SectionSpec {
  const char* Title;
  // Names as the designs know them. The lists' backing arrays live as long as the static tables
  // below, so the names can be handed out as views.
  std::initializer_list<std::string_view> Inputs;
  int Page;
  // Field numbers count from 1 and the range includes both ends. They select the results only; an
  // input is listed even if its page field lies outside the range or does not exist.
  int FirstField;
  int LastField;
};

// Shared by both tables, so the vessel section asks for the same inputs in the same order in
// either program.
#define VESSEL_INPUTS                                                                         \
  {                                                                                           \
    "CaseTitle", "TotalVolume", "StraightSideOverDiameter", "HeadTypeCode", "DesignPressure", \
        "AllowableStress", "JointEfficiency", "CorrosionAllowance", "PlateDensity",           \
        "VesselDiameter", "StraightSide"                                                      \
  }

const SectionSpec kMixerSections[] = {
    {"Vessel", VESSEL_INPUTS, 2, 1, 25},
    {"Batch",
     {"BulkVolume", "BulkDensity", "BulkViscosity", "BulkHeatCapacity", "BulkConductivity",
      "DisperseVolume", "DisperseDensity", "DisperseViscosity", "DisperseHeatCapacity",
      "DisperseConductivity"},
     5,
     1,
     17},
    {"Agitator and heat transfer",
     {"ImpellerType", "BladeCount", "BladeRatio", "AnchorHeightRatio", "RibbonPitchRatio",
      "ImpellerCount", "ImpellerDiameter", "ImpellerSpeed", "PowerNumber", "PumpingNumber"},
     6,
     1,
     39},
    {"Shaft",
     {"ImpellerElevation[1]", "ImpellerElevation[2]", "ImpellerElevation[3]",
      "ImpellerElevation[4]", "ImpellerElevation[5]", "ImpellerElevation[6]"},
     14,
     1,
     16},
};

// Two sections may share a page by splitting its fields: on page 6 the gas takes fields 1 to 30
// and the dispersion 31 to 44. Ranges that overlapped would show a result in both sections, since
// duplicates are looked for within one section only.
const SectionSpec kGasSections[] = {
    {"Vessel", VESSEL_INPUTS, 2, 1, 25},
    {"Liquid",
     {"FirstLiquid.Volume", "FirstLiquid.Density", "FirstLiquid.Viscosity",
      "FirstLiquid.HeatCapacity", "FirstLiquid.Conductivity", "FirstLiquid.SurfaceTension",
      "SecondLiquid.Volume", "SecondLiquid.Density", "SecondLiquid.Viscosity",
      "SecondLiquid.HeatCapacity", "SecondLiquid.Conductivity", "SecondLiquid.SurfaceTension"},
     5,
     1,
     20},
    {"Gas",
     {"GasTemperature", "TopPressure", "HenryConstantOver10000", "InletMolePercent",
      "OutletMolePercent", "CompressibilityFactor", "InletMolarFlow", "OutletMolarFlow",
      "GasDiffusivityTimes100000", "InletMolWeight", "OutletMolWeight", "GasSolubility",
      "HenryTemperature", "DiffusionTemperature", "SolventViscosity", "AssociationFactor",
      "SolventMolWeight", "SoluteMolarVolume"},
     6,
     1,
     30},
    {"Dispersion and mass transfer", {"BubbleDiameter", "HoldupMethod"}, 6, 31, 44},
    {"Gassed agitator",
     {"PowerPerVolume", "BladeCount", "BladeRatio", "ImpellerDiameter", "ImpellerSpeed",
      "PowerNumber", "PumpingNumber"},
     8,
     1,
     40},
    {"Upper agitators",
     {"UpperType", "UpperBladeCount", "UpperBladeRatio", "UpperDiameter", "UpperCount",
      "UpperPowerNumber", "UpperPumpingNumber"},
     12,
     1,
     19},
};

// The upper impellers' type: SetUpperType's code, '1'..'4', typed as a number.
constexpr std::string_view kUpperType = "UpperType";

// The text items the window shows beside the numbers.
bool IsTextItem(std::string_view name) {
  // These items carry no unit or decimals, and their content comes from WorkbenchCase::Text
  // instead of Get.
  return name == "CaseTitle" || name == "HeadTypeName" || name == "ImpellerDescription";
}

std::span<const SectionSpec> SpecsOf(CaseProgram program) {
  if (program == CaseProgram::Mixer) return kMixerSections;
  return kGasSections;
}

std::span<const ReportField> FieldsOf(CaseProgram program, int page) {
  return program == CaseProgram::Mixer ? MixerReportFields(page) : GasReportFields(page);
}

std::span<const DesignQuantity> InputsOf(CaseProgram program) {
  return program == CaseProgram::Mixer ? MixerDesign::Inputs() : GasDesign::Inputs();
}
std::span<const DesignQuantity> ResultsOf(CaseProgram program) {
  return program == CaseProgram::Mixer ? MixerDesign::Results() : GasDesign::Results();
}

// Null when the name is not in the list; callers use that as the test for whether the design knows
// a quantity.
const DesignQuantity* Find(std::span<const DesignQuantity> quantities, std::string_view name) {
  for (const DesignQuantity& q : quantities)
    if (q.Name == name) return &q;
  return nullptr;
}

// The real or integer field of the page that shows name: on the section's own page, else on
// the first of the program's pages that shows it; none when no page does or the library lacks
// the page.
std::optional<FieldDescriptor> PageField(CaseProgram program, const ScreenLibrary& library,
                                         std::string_view name, int ownPage) {
  // The own page goes first so that its format wins over that of other pages. It turns up again in
  // table order, which costs a second look but changes nothing: a gas item of page 8 tries 8, 2,
  // 5, 6, 6, 8, 12.
  std::vector<int> pages{ownPage};
  for (const SectionSpec& spec : SpecsOf(program)) pages.push_back(spec.Page);
  for (int page : pages) {
    if (!library.HasPage(page)) continue;
    const FieldTable& table = library.PageFields[static_cast<std::size_t>(page)];
    for (const ReportField& f : FieldsOf(program, page)) {
      // Field counts from 1 while the table is indexed from 0. A number beyond the table of this
      // library is skipped, which keeps the index in range when the library's page has fewer
      // fields than the report expects.
      if (f.Name != name || f.Field > FieldCount(table)) continue;
      const FieldDescriptor& d = table.Fields[f.Field - 1];
      // A field of another kind does not end the search; a later field or page may still show the
      // name as a number.
      if (d.Kind == kRealField || d.Kind == kIntegerField) return d;
    }
  }
  return std::nullopt;
}

// -1 means that no page shows the quantity, which ShownNumber answers by choosing the digits
// itself. An integer field has 0 decimals.
int DecimalsOf(const std::optional<FieldDescriptor>& field) {
  if (!field) return -1;
  return field->Kind == kRealField ? field->Decimals : 0;
}

CaseItem MakeItem(CaseProgram program, const ScreenLibrary& library, const ScreenLibrary* siLibrary,
                  int page, std::string_view name, std::string_view unit, bool input) {
  CaseItem item;
  item.Name = name;
  item.Unit = unit;
  item.Input = input;
  item.Text = IsTextItem(name);
  // Text items stop here: there is no number to look up a page field for.
  if (item.Text) return item;
  item.Decimals = DecimalsOf(PageField(program, library, name, page));
  if (siLibrary != nullptr) {
    // The whole SI field is kept, not just its decimals, because ShownNumber and ReadTyped convert
    // through it.
    item.SiField = PageField(program, *siLibrary, name, page);
    item.SiDecimals = DecimalsOf(item.SiField);
  }
  return item;
}

}  // namespace

std::vector<CaseSection> CaseSections(CaseProgram program, const ScreenLibrary& library,
                                      const ScreenLibrary* siLibrary) {
  // The inputs of all sections are gathered before any section is built, so a quantity typed in
  // one section is not listed as a result in another, whichever comes first.
  std::vector<std::string_view> inputs;
  for (const SectionSpec& spec : SpecsOf(program))
    inputs.insert(inputs.end(), spec.Inputs.begin(), spec.Inputs.end());
  auto isInput = [&](std::string_view name) {
    return std::find(inputs.begin(), inputs.end(), name) != inputs.end();
  };
  std::vector<CaseSection> sections;
  for (const SectionSpec& spec : SpecsOf(program)) {
    CaseSection section{spec.Title, spec.Page, {}};
    for (std::string_view name : spec.Inputs) {
      // The design's own input list supplies the unit; a name it does not have gets "-".
      const DesignQuantity* q = Find(InputsOf(program), name);
      section.Items.push_back(
          MakeItem(program, library, siLibrary, spec.Page, name, q ? q->Unit : "-", true));
    }
    for (const ReportField& f : FieldsOf(program, spec.Page)) {
      if (f.Field < spec.FirstField || f.Field > spec.LastField || isInput(f.Name)) continue;
      // A page field that is neither a text item nor one of the design's results is left out of
      // the window.
      const bool known = IsTextItem(f.Name) || Find(ResultsOf(program), f.Name) != nullptr;
      // A page can show the same quantity in more than one field; the first one makes the item and
      // the later ones are dropped.
      const bool twice = std::any_of(section.Items.begin(), section.Items.end(),
                                     [&](const CaseItem& i) { return i.Name == f.Name; });
      if (known && !twice)
        section.Items.push_back(
            MakeItem(program, library, siLibrary, spec.Page, f.Name, f.Unit, false));
    }
    sections.push_back(std::move(section));
  }
  return sections;
}

namespace {

// The decimals of the system's page; without an SI page, those an SI value needs to keep the
// digits of the US page: one more for each power of ten the SI unit is larger by.
int SystemDecimals(UnitSystem system, const CaseItem& item) {
  if (system == UnitSystem::Si && item.SiDecimals >= 0) return item.SiDecimals;
  if (item.Decimals < 0 || system == UnitSystem::Us) return item.Decimals;
  const Unit unit = UnitOf(item.Name, item.Unit);
  // The logarithm needs a positive factor. Written as a negation, the test also catches a factor
  // that is not a number.
  if (!(unit.Factor > 0)) return item.Decimals;
  // A factor of 0.3048 has the logarithm -0.52, rounded to -1, so 2 US decimals become 3. A factor
  // of 1000 gives a shift of 3, and 2 - 3 is raised to 0 by the clamp.
  const int shift = static_cast<int>(std::lround(std::log10(static_cast<double>(unit.Factor))));
  return std::clamp(item.Decimals - shift, 0, 9);
}

}  // namespace

std::string ShownNumber(UnitSystem system, const CaseItem& item, Real us) {
  // With an SI page the field itself converts the value, as the page would show it; otherwise the
  // unit's conversion is used. ReadTyped makes the same choice, so a number is read back by the
  // rule it was shown by.
  const bool page = system == UnitSystem::Si && item.SiField;
  const Real value = page ? ShownFieldValue(*item.SiField, us)
                          : ToSystem(system, UnitOf(item.Name, item.Unit), us);
  const int decimals = SystemDecimals(system, item);
  if (decimals >= 0) return FixedText(value, decimals);
  // No page field: as few digits as the value needs, up to six after the point.
  std::string text = FixedText(value, 6);
  // 2.500000 becomes 2.5, and 3.000000 becomes "3." and then 3. The test for a point protects the
  // zeros of a whole number such as 100.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value rounds to -0.000000, which the trimming turns into "-0".
  return text == "-0" ? "0" : text;
}

std::string ShownUnit(UnitSystem system, const CaseItem& item) {
  const std::string label(Label(system, UnitOf(item.Name, item.Unit)));
  // "-" is the label of a quantity without a unit; the window shows nothing for it.
  return label == "-" ? std::string() : label;
}

// The counterpart of ShownNumber: text is in the window's system, and us receives the value in the
// US units the design works in. An empty result means the value was taken; any other is the
// refusal to show.
std::string ReadTyped(UnitSystem system, const CaseItem& item, const std::string& text, Real& us) {
  std::size_t end = 0;
  long double value = 0;
  try {
    value = std::stold(text, &end);
  } catch (const std::exception&) {
    end = 0;
  }
  while (end < text.size() && text[end] == ' ') ++end;
  if (end == 0 || end != text.size() || !std::isfinite(value))
    return "\"" + text + "\" is not a number";
  if (system == UnitSystem::Si && item.SiField) {
    // As the SI page takes it.
    if (!StoredFieldValue(*item.SiField, value, us))
      return text + " would be stored as a specific gravity (3 or less): type the gravity";
    return "";
  }
  // Also the way for SI when no SI page shows the item, matching the conversion in ShownNumber.
  us = FromSystem(system, UnitOf(item.Name, item.Unit), value);
  return "";
}

// Both branches name the variant type because a conditional expression needs one common type. A
// mixer starts from NewCase, a gas case from a default design.
WorkbenchCase::WorkbenchCase(CaseProgram program)
    : Program_(program),
      Design_(program == CaseProgram::Mixer
                  ? std::variant<MixerDesign, GasDesign>(MixerDesign::NewCase())
                  : std::variant<MixerDesign, GasDesign>(GasDesign())) {}

std::optional<WorkbenchCase> WorkbenchCase::FromRecord(CaseProgram program,
                                                       const std::vector<std::uint8_t>& record,
                                                       std::string& refusal) {
  // refusal doubles as the success flag, so text left over from an earlier call must go first.
  refusal.clear();
  // All problems are collected, one to a line, so the user sees them together and not one per
  // attempt.
  for (const std::string& problem : RecordProblems(program, record))
    refusal += (refusal.empty() ? "" : "\n") + problem;
  if (!refusal.empty()) return std::nullopt;
  // The gas design reports further problems as a list, joined in the same way, while the mixer
  // design below writes straight into refusal.
  if (program == CaseProgram::Gas) {
    std::vector<std::string> problems;
    GasDesign design = GasDesign::FromRecord(record, &problems);
    for (const std::string& problem : problems) refusal += (refusal.empty() ? "" : "\n") + problem;
    if (!refusal.empty()) return std::nullopt;
    // As option 6 leaves it: option 7 then saves what the program would.
    return WorkbenchCase(program, std::move(design));
  }
  MixerDesign design = MixerDesign::FromRecord(record, refusal);
  if (!refusal.empty()) return std::nullopt;
  WorkbenchCase c(program, std::move(design));
  // As loaded: the shaft the file holds (D)esign is not run), so that the file saves back as
  // it was read.
  std::get<MixerDesign>(c.Design_).Recompute();
  return c;
}

// Runs after each accepted change to a mixer case. FromRecord calls Recompute alone, so a loaded
// shaft stays as filed until the first change.
void WorkbenchCase::RecomputeMixer(MixerDesign& design) {
  design.Recompute();
  // The window shows the shaft whenever it can be sized: D)esign's shaft, its overhangs stored.
  design.Shaft();
}

// a refers into design, so the blade values are copied to kept before the type is set again; read
// afterwards, they could be the ones that setting the type left behind. Without an entered type
// the name goes straight to the design, which decides whether to take it.
std::string WorkbenchCase::SetMixer(MixerDesign& design, std::string_view name, Real value) {
  const AgitatorData& a = design.Case().Agitator;
  const bool blade = name == "BladeCount" || name == "BladeRatio" || name == "AnchorHeightRatio" ||
                     name == "RibbonPitchRatio";
  if (!blade || !a.TypeEntered) return design.Set(name, value);
  // The blades are entered on the type's pages: T)ype again with the present type, the other
  // blade values as they stand, this one as typed.
  const Real kept[] = {Real(a.BladeCount), a.BladeRatio, a.AnchorHeightRatio, a.RibbonPitchRatio};
  // Must stay in the order of kept, as the loop pairs the two by index.
  const char* const names[] = {"BladeCount", "BladeRatio", "AnchorHeightRatio", "RibbonPitchRatio"};
  // The type is held as a digit character, so '3' - '0' gives the number 3 that Set takes.
  std::string refusal = design.Set("ImpellerType", a.ImpellerType - '0');
  // Ends at the first refusal, possibly with some blades already set. That does no harm because
  // Set works on a copy and drops it.
  for (int i = 0; i < 4 && refusal.empty(); ++i)
    refusal = design.Set(names[i], names[i] == name ? value : kept[i]);
  return refusal;
}

std::string WorkbenchCase::Set(std::string_view name, Real value) {
  // On a copy: a refusal leaves the case as it was.
  std::variant<MixerDesign, GasDesign> changed = Design_;
  std::string refusal;
  if (auto* mixer = std::get_if<MixerDesign>(&changed)) {
    refusal = SetMixer(*mixer, name, value);
    if (refusal.empty()) RecomputeMixer(*mixer);
  } else {
    auto& gas = std::get<GasDesign>(changed);
    if (name == kUpperType) {
      // The range and whole-number tests come before the cast: 2.5 differs from its floor and is
      // refused, and 3 becomes '3'.
      refusal = value >= 1 && value <= 4 && value == std::floor(value)
                    ? gas.SetUpperType(static_cast<char>('0' + static_cast<int>(value)))
                    : "the upper impellers' type is a code of 1 to 4";
    } else {
      refusal = gas.Set(name, value);
    }
    // A gas case can also be refused while it is recomputed, although the value itself was
    // accepted; the change is then dropped as a whole.
    if (refusal.empty()) refusal = gas.Recompute();
  }
  // The only point at which the case changes; everything above worked on the copy.
  if (refusal.empty()) Design_ = std::move(changed);
  return refusal;
}

std::string WorkbenchCase::SetText(std::string_view name, std::string_view text) {
  std::string cp437;  // the pages' characters
  // Checked before the copy is made, since the designs hold text in the pages' character set.
  if (!Utf8ToCp437(text, cp437)) return "a character the pages cannot show";
  std::variant<MixerDesign, GasDesign> changed = Design_;
  std::string refusal = std::visit([&](auto& d) { return d.SetText(name, cp437); }, changed);
  if (!refusal.empty()) return refusal;
  if (auto* mixer = std::get_if<MixerDesign>(&changed))
    RecomputeMixer(*mixer);
  else
    refusal = std::get<GasDesign>(changed).Recompute();
  if (refusal.empty()) Design_ = std::move(changed);
  return refusal;
}

namespace {

// The vessel's inputs that no page field shows: as the case holds them.
std::optional<DesignValue> VesselInput(const VesselData& v, std::string_view name) {
  // nullopt means that the name is not handled here and the caller should ask the design. The code
  // is a digit character, so '2' gives 2.
  if (name == "HeadTypeCode") return DesignValue{Real48(v.HeadTypeCode - '0'), ""};
  if (name == "AllowableStress") return DesignValue{v.AllowableStress, ""};
  if (name == "JointEfficiency") return DesignValue{v.JointEfficiency, ""};
  if (name == "CorrosionAllowance") return DesignValue{v.CorrosionAllowance, ""};
  if (name == "PlateDensity") return DesignValue{v.PlateDensity, ""};
  return std::nullopt;
}

// The same of the mixer's agitator: the type, the blades and the positions.
std::optional<DesignValue> MixerInput(const MixerCase& c, std::string_view name) {
  if (std::optional<DesignValue> vessel = VesselInput(c.Vessel, name)) return vessel;
  const AgitatorData& a = c.Agitator;
  const bool blade = name == "ImpellerType" || name == "BladeCount" || name == "BladeRatio" ||
                     name == "AnchorHeightRatio" || name == "RibbonPitchRatio";
  // Until a type is entered the blade fields hold nothing the user chose, so a reason is returned
  // in place of a number.
  if (blade && !a.TypeEntered) return DesignValue{{}, "no impeller type chosen yet"};
  if (name == "ImpellerType") return DesignValue{Real48(a.ImpellerType - '0'), ""};
  if (name == "BladeCount") return DesignValue{Real48(Real(a.BladeCount)), ""};
  if (name == "BladeRatio") return DesignValue{a.BladeRatio, ""};
  if (name == "AnchorHeightRatio") return DesignValue{a.AnchorHeightRatio, ""};
  if (name == "RibbonPitchRatio") return DesignValue{a.RibbonPitchRatio, ""};
  // The prefix has 18 characters, so a length of 20 leaves one digit and the closing bracket, and
  // name[18] is the digit. "ImpellerElevation[3]" gives index 2.
  if (name.starts_with("ImpellerElevation[") && name.size() == 20) {
    const int i = name[18] - '1';
    // Keeps the index inside the six elevations; a digit 0 would give -1.
    if (i < 0 || i >= 6) return std::nullopt;
    // The index counts from 0, so with 2 impellers index 1 is the last one valid and index 2
    // answers "no impeller 3".
    if (!a.TypeEntered || Real(i) >= Real(a.ImpellerCount))
      return DesignValue{{}, "no impeller " + std::to_string(i + 1)};
    return DesignValue{a.ImpellerElevation[i], ""};
  }
  return std::nullopt;
}

// A text of a page (CP437) as UTF-8, without the blanks that fill its field.
std::string Utf8OfPageText(const std::string& text) {
  std::string out = Cp437ToUtf8(text);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

DesignValue WorkbenchCase::Get(std::string_view name) const {
  // The inputs kept in the case's data blocks are tried first; whatever they do not cover goes to
  // the design's own Get.
  if (const MixerDesign* mixer = Mixer()) {
    if (std::optional<DesignValue> input = MixerInput(mixer->Case(), name)) return *input;
    return mixer->Get(name);
  }
  const GasDesign& gas = *Gas();
  if (std::optional<DesignValue> input = VesselInput(gas.Blocks().Vessel, name)) return *input;
  if (name == kUpperType) {
    const char type = gas.Blocks().Upper.UpperType;
    // Any character outside '1' to '4' counts as not chosen, the same range that Set accepts.
    if (type < '1' || type > '4') return {{}, "no upper impeller type chosen"};
    return {Real48(type - '0'), ""};
  }
  return gas.Get(name);
}

std::string WorkbenchCase::Text(std::string_view name) const {
  const VesselData& vessel = Mixer() ? Mixer()->Case().Vessel : Gas()->Blocks().Vessel;
  if (name == "CaseTitle") return Utf8OfPageText(vessel.CaseTitle.Get());
  if (name == "HeadTypeName") return Utf8OfPageText(vessel.HeadTypeName.Get());
  // The description belongs to the entered type. A gas case, a mixer without a type and an unknown
  // name all give an empty text.
  if (name == "ImpellerDescription" && Mixer() && Mixer()->Case().Agitator.TypeEntered)
    return Utf8OfPageText(Mixer()->Case().Agitator.ImpellerDescription.Get());
  return "";
}

// Tells why a section shows no results yet. One result with a value is enough for an empty answer;
// otherwise the first reason given by a result is returned. Inputs and texts do not count, so a
// section without results also gives an empty answer.
std::string WorkbenchCase::Wait(const CaseSection& section) const {
  std::string first;
  for (const CaseItem& item : section.Items) {
    if (item.Input || item.Text) continue;
    const DesignValue value = Get(item.Name);
    if (value.HasValue()) return "";
    if (first.empty()) first = value.Reason;
  }
  return first;
}

std::vector<std::uint8_t> WorkbenchCase::Record() const {
  return std::visit([](const auto& d) { return d.Record(); }, Design_);
}

CaseReport WorkbenchCase::Report(const ScreenLibrary& library, UnitSystem units) const {
  // The report is made from the record, so it shows what a saved file of this case would give.
  return Program_ == CaseProgram::Mixer ? ReportMixerCase(Record(), library, units)
                                        : ReportGasCase(Record(), library, units);
}

// Builds the complete report on each call and then keeps the trace entries of one quantity, so it
// costs as much as a report.
std::string WorkbenchCase::Basis(std::string_view name, const ScreenLibrary& library) const {
  // The entries of the quantity in the report's basis, under the part that recorded each.
  const CaseReport report = Report(library);
  std::ostringstream out;
  auto part = [&](const std::string& heading, const CalculationTrace& trace) {
    CalculationTrace mine;
    for (const TraceEntry& e : trace.Entries)
      if (e.Quantity == name) mine.Entries.push_back(e);
    // A part without an entry for the quantity gets no heading, which leaves the text empty when
    // no part has one.
    if (mine.Entries.empty()) return;
    // The heading is underlined to its own length: "Case load" gets nine dashes.
    out << heading << '\n' << std::string(heading.size(), '-') << '\n' << mine << '\n';
  };
  part("Case load", report.Load);
  for (const ReportedPage& page : report.Pages)
    part(page.Title + " (page " + std::to_string(page.Page) + ")", page.Basis);
  const std::string text = out.str();
  if (text.empty())
    return std::string(name) +
           ": no calculation recorded (an input, or a value the case holds "
           "as it is)";
  return text;
}
