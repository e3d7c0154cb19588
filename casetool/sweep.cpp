#include "casetool/sweep.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "casetool/case_commands.h"
#include "casetool/case_report.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"

namespace {

// A sweep name and the design's input it sets, as the command that takes it sets it.
struct SweepInput {
  std::string_view Name;
  std::string_view Input;
};

// R)pm, D)iameter (the speed kept), N)umber, and the bulk phase's volume of F)luid.
constexpr SweepInput kMixerInputs[] = {{"speed", "ImpellerSpeed"},
                                       {"diameter", "ImpellerDiameter"},
                                       {"count", "ImpellerCount"},
                                       {"volume", "BulkVolume"}};
// The gassing turbine's R)pm and D)iameter, the inlet molar flow of the gas page (option 3) and
// the first liquid's volume of the liquid page (option 2).
constexpr SweepInput kGasInputs[] = {{"speed", "ImpellerSpeed"},
                                     {"diameter", "ImpellerDiameter"},
                                     {"gasflow", "InletMolarFlow"},
                                     {"volume", "FirstLiquid.Volume"}};

std::span<const SweepInput> InputsOf(CaseProgram program) {
  if (program == CaseProgram::Mixer) return kMixerInputs;
  return kGasInputs;
}

std::string NamesOf(std::span<const SweepInput> inputs) {
  std::string names;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    names += std::string(i == 0                   ? ""
                         : i + 1 == inputs.size() ? " or "
                                                  : ", ") +
             std::string(inputs[i].Name);
  return names;
}

// The shaft of the mixer: each variant's diameter and critical speed, and the ratio of the
// speed to that critical speed.
constexpr std::string_view kShaftColumns[] = {
    "TopSupportedDiameter",  "TopSupportedCriticalSpeed",  "TopSupportedSpeedRatio",
    "SteadyBearingDiameter", "SteadyBearingCriticalSpeed", "SteadyBearingSpeedRatio"};
constexpr std::string_view kRatioSuffix = "SpeedRatio";

// Whether the gassing turbine floods: the gassed power per volume below the flooding limit.
constexpr std::string_view kFlooded = "Flooded";
// The gas page's dispersion that the gas feed changes.
constexpr std::string_view kGasColumns[] = {"BubbleDiameter", "InterfacialArea"};

struct Column {
  std::string Name;
  std::string Unit;
};

// A cell: a stored real, or a yes-or-no (Flooded); Reason when it has no value.
struct Cell {
  DesignValue Value;
  bool IsFlag = false;
};

std::string UnitOf(std::span<const DesignQuantity> a, std::span<const DesignQuantity> b,
                   std::string_view name) {
  for (auto list : {a, b})
    for (const DesignQuantity& q : list)
      if (q.Name == name) return std::string(q.Unit);
  return "-";
}

template <typename Design>
std::vector<Column> ColumnsOf(const std::vector<std::string_view>& names) {
  std::vector<Column> columns;
  for (std::string_view name : names)
    columns.push_back({std::string(name), name.ends_with(kRatioSuffix) || name == kFlooded
                                              ? std::string("-")
                                              : UnitOf(Design::Results(), Design::Inputs(), name)});
  return columns;
}

void AddUnlessListed(std::vector<std::string_view>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return;
  names.push_back(name);
}

// The mixer's columns after the varied inputs: the agitator page's numbers, then the shaft
// when the case has one.
std::vector<std::string_view> MixerColumns(std::vector<std::string_view> names, bool shaft) {
  bool agitator = false;
  for (const DesignQuantity& q : MixerDesign::Results()) {
    if (q.Name == "ImpellerCount") agitator = true;
    if (q.Name.starts_with("ImpellerOverhang")) break;
    if (agitator) AddUnlessListed(names, q.Name);
  }
  if (shaft)
    for (std::string_view name : kShaftColumns) names.push_back(name);
  return names;
}

std::vector<std::string_view> GasColumns(std::vector<std::string_view> names) {
  for (const GasDesign::PageNumber& n : GasDesign::PageNumbers(8)) {
    AddUnlessListed(names, n.Name);
    if (std::string_view(n.Name) == "MinimumPowerPerVolume") names.push_back(kFlooded);
  }
  for (std::string_view name : kGasColumns) AddUnlessListed(names, name);
  return names;
}

Cell CellOf(const MixerDesign& d, std::string_view name) {
  if (!name.ends_with(kRatioSuffix)) return {d.Get(name)};
  std::string variant(name.substr(0, name.size() - kRatioSuffix.size()));
  DesignValue critical = d.Get(variant + "CriticalSpeed");
  if (!critical.HasValue()) return {critical};
  if (static_cast<Real>(critical.Value) == 0) return {{{}, "no critical speed"}};
  return {
      {Real48(static_cast<Real>(d.Get("ImpellerSpeed").Value) / static_cast<Real>(critical.Value)),
       ""}};
}

Cell CellOf(const GasDesign& d, std::string_view name) {
  if (name != kFlooded) return {d.Get(name)};
  DesignValue power = d.Get("GassedPowerPer1000Gallons");
  DesignValue limit = d.Get("MinimumPowerPerVolume");
  if (!power.HasValue()) return {power, true};
  if (!limit.HasValue()) return {limit, true};
  return {{Real48(static_cast<Real>(power.Value) < static_cast<Real>(limit.Value) ? 1 : 0), ""},
          true};
}

// What a command's Set and recalculation refuse: empty when the point was taken.
std::string Apply(MixerDesign& d, std::string_view input, Real value) {
  std::string refusal = d.Set(input, value);
  if (refusal.empty()) d.Recompute();
  return refusal;
}
std::string Apply(GasDesign& d, std::string_view input, Real value) {
  std::string refusal = d.Set(input, value);
  return refusal.empty() ? d.Recompute() : refusal;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Header(const Column& c) {
  return c.Unit == "-" ? c.Name : c.Name + " [" + c.Unit + "]";
}

std::string CellText(const Cell& c, bool json) {
  if (!c.Value.HasValue()) return json ? "null" : "";
  if (c.IsFlag) {
    const bool flooded = static_cast<Real>(c.Value.Value) != 0;
    return json ? (flooded ? "true" : "false") : (flooded ? "1" : "0");
  }
  return JsonReal(c.Value.Value);
}

// The reasons of empty cells, each once in the order first met, with how many cells have it.
class Reasons {
 public:
  void Add(const std::string& column, const std::string& reason) {
    std::string line = column + ": " + reason;
    auto [at, added] = Count_.try_emplace(line, 0);
    if (added) Order_.push_back(line);
    ++at->second;
  }
  void Write(std::ostream& err, const std::string& path) const {
    for (const std::string& line : Order_)
      err << "casetool: " << path << ": no value for " << line << " (" << Count_.at(line)
          << (Count_.at(line) == 1 ? " point" : " points") << ")\n";
  }

 private:
  std::vector<std::string> Order_;
  std::map<std::string, int> Count_;
};

template <typename Design>
int Sweep(const Design& base, const std::vector<std::string_view>& inputs,
          const std::vector<Column>& columns, const SweepRequest& request, const std::string& path,
          CaseProgram program, std::ostream& out, std::ostream& err) {
  const std::vector<SweepAxis>& axes = request.Axes;
  const int outer = axes[0].Points;
  const int inner = axes.size() > 1 ? axes[1].Points : 1;
  Reasons reasons;
  std::string text;
  if (request.Json) {
    bool replaced = false;
    text = "{\"file\": " + JsonUtf8(path, &replaced) + ", \"program\": \"" +
           std::string(ProgramName(program)) + "\", \"units\": {";
    for (std::size_t i = 0; i < columns.size(); ++i)
      text += (i == 0 ? "" : ", ") + JsonUtf8(columns[i].Name) + ": " + JsonUtf8(columns[i].Unit);
    text += "}, \"rows\": [";
  } else {
    for (std::size_t i = 0; i < columns.size(); ++i)
      text += (i == 0 ? "" : ",") + CsvField(Header(columns[i]));
    text += '\n';
  }
  for (int i = 0; i < outer; ++i) {
    for (int j = 0; j < inner; ++j) {
      const Real point[2] = {SweepPoint(axes[0], i), inner > 1 ? SweepPoint(axes[1], j) : 0};
      Design d = base;
      std::string refusal;
      for (std::size_t a = 0; a < axes.size() && refusal.empty(); ++a) {
        refusal = Apply(d, inputs[a], point[a]);
        if (!refusal.empty()) refusal = axes[a].Name + " refused: " + refusal;
      }
      std::vector<Cell> row;
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c < axes.size() && !refusal.empty())
          row.push_back({{Real48(point[c]), ""}});  // the value asked for
        else if (!refusal.empty())
          row.push_back({{{}, refusal}, columns[c].Name == kFlooded});
        else
          row.push_back(CellOf(d, columns[c].Name));
        if (!row.back().Value.HasValue()) reasons.Add(columns[c].Name, row.back().Value.Reason);
      }
      if (request.Json) {
        text += (i == 0 && j == 0 ? "\n  {" : ",\n  {");
        for (std::size_t c = 0; c < columns.size(); ++c)
          text += (c == 0 ? "" : ", ") + JsonUtf8(columns[c].Name) + ": " + CellText(row[c], true);
        text += "}";
      } else {
        for (std::size_t c = 0; c < columns.size(); ++c)
          text += (c == 0 ? "" : ",") + CellText(row[c], false);
        text += '\n';
      }
    }
  }
  if (request.Json) text += "\n]}\n";
  out << text;
  reasons.Write(err, path);
  return kExitOk;
}

int SweepError(std::ostream& err, const std::string& path, const std::string& reason) {
  err << "casetool: " << path << ": " << reason << '\n';
  return kExitUsage;
}

}  // namespace

std::string ParseSweepAxis(std::string_view text, SweepAxis& axis) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0)
    return "--vary " + std::string(text) + ": NAME=FROM:TO:N expected";
  axis.Name = std::string(text.substr(0, equals));
  const std::string what = "--vary " + axis.Name + ": ";
  std::string_view range = text.substr(equals + 1);
  std::string_view parts[3];
  for (int k = 0; k < 3; ++k) {
    const std::size_t colon = range.find(':');
    if ((k < 2) != (colon != std::string_view::npos))
      return what + "FROM:TO:N expected, not '" + std::string(text.substr(equals + 1)) + "'";
    parts[k] = range.substr(0, colon);
    range = k < 2 ? range.substr(colon + 1) : std::string_view();
  }
  Real ends[2];
  for (int k = 0; k < 2; ++k) {
    // strtold takes a number with its sign and exponent; the whole part must be the number.
    std::string number(parts[k]);
    char* end = nullptr;
    ends[k] = number.empty() ? 0 : std::strtold(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(ends[k]))
      return what + (k == 0 ? "FROM" : "TO") + " '" + number + "' is not a number";
  }
  long points = 0;
  auto [end, error] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), points);
  if (error != std::errc() || end != parts[2].data() + parts[2].size() || parts[2].empty())
    return what + "N '" + std::string(parts[2]) + "' is not a whole number";
  if (points < 2 || points > kMostSweepPoints)
    return what + "N is " + std::string(parts[2]) + ": from 2 to " +
           std::to_string(kMostSweepPoints) + " points, both ends included";
  if (!(ends[0] < ends[1]))
    return what + (ends[0] == ends[1] ? "an empty range" : "a reversed range") +
           ": FROM must lie below TO";
  axis.From = ends[0];
  axis.To = ends[1];
  axis.Points = static_cast<int>(points);
  return {};
}

Real SweepPoint(const SweepAxis& axis, int i) {
  if (i == axis.Points - 1) return axis.To;
  return axis.From + (axis.To - axis.From) * i / (axis.Points - 1);
}

int RunSweep(CaseProgram program, const std::vector<std::uint8_t>& record,
             const SweepRequest& request, const std::string& path, std::ostream& out,
             std::ostream& err) {
  const std::span<const SweepInput> known = InputsOf(program);
  const std::span<const SweepInput> other =
      program == CaseProgram::Mixer ? std::span<const SweepInput>(kGasInputs) : kMixerInputs;
  std::vector<std::string_view> inputs;
  for (const SweepAxis& axis : request.Axes) {
    const SweepInput* found = nullptr;
    for (const SweepInput& in : known)
      if (in.Name == axis.Name) found = &in;
    if (found == nullptr) {
      bool ofOther = false;
      for (const SweepInput& in : other) ofOther = ofOther || in.Name == axis.Name;
      const std::string kind = std::string(ProgramName(program)) + " case";
      return SweepError(err, path,
                        "--vary " + axis.Name + ": " +
                            (ofOther ? "an input of " +
                                           std::string(ProgramName(program == CaseProgram::Mixer
                                                                       ? CaseProgram::Gas
                                                                       : CaseProgram::Mixer)) +
                                           " cases, not of a " + kind
                                     : "unknown input") +
                            " (a " + kind + " varies " + NamesOf(known) + ")");
    }
    for (std::string_view taken : inputs)
      if (taken == found->Input)
        return SweepError(err, path, "--vary " + axis.Name + " is given twice");
    inputs.push_back(found->Input);
  }

  if (program == CaseProgram::Mixer) {
    std::string refusal;
    MixerDesign base = MixerDesign::FromRecord(record, refusal);
    base.Recompute();
    if (base.Summary() == nullptr)
      return SweepError(err, path,
                        "the agitator is not designed yet (A)gitator would ask for the vessel, "
                        "the fluid or the impeller type first): nothing to sweep");
    MixerDesign probe = base;
    const bool shaft = probe.Shaft() != nullptr;
    return Sweep(base, inputs, ColumnsOf<MixerDesign>(MixerColumns(inputs, shaft)), request, path,
                 program, out, err);
  }
  GasDesign base = GasDesign::FromRecord(record);
  base.Recompute();
  if (std::string wait = base.AgitatorWait(); !wait.empty())
    return SweepError(err, path,
                      "the gassing impeller is not designed yet (" + wait + "): nothing to sweep");
  return Sweep(base, inputs, ColumnsOf<GasDesign>(GasColumns(inputs)), request, path, program, out,
               err);
}
