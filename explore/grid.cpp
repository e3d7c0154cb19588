/*
 * A base design is evaluated here over a grid of one or two varied inputs, giving a table with one
 * row per point. Axis texts are parsed and their names checked first; EvaluateGrid then picks the
 * columns and hands both to Evaluate. Each point gets its own copy of the base, has its axis
 * values set and recalculated, and has its columns read into a row of cells. Threads take separate
 * runs of rows, so they share the grid without locks. Refusals travel as strings, empty for
 * success, and an empty cell carries its reason.
 */
#include "explore/grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>

#include "design/gas_design.h"
#include "design/mixer_design.h"

namespace {

// A grid name and the design's input it sets, as the command that takes it sets it.
struct GridInputOf {
  std::string_view Name;
  std::string_view Input;
};

// R)pm, D)iameter (the speed kept), N)umber, and the bulk phase's volume of F)luid.
constexpr GridInputOf kMixerInputs[] = {{"speed", "ImpellerSpeed"},
                                        {"diameter", "ImpellerDiameter"},
                                        {"count", "ImpellerCount"},
                                        {"volume", "BulkVolume"}};
// The gassing turbine's R)pm and D)iameter, the inlet molar flow of the gas page (option 3) and
// the first liquid's volume of the liquid page (option 2).
constexpr GridInputOf kGasInputs[] = {{"speed", "ImpellerSpeed"},
                                      {"diameter", "ImpellerDiameter"},
                                      {"gasflow", "InletMolarFlow"},
                                      {"volume", "FirstLiquid.Volume"}};

// The spans point into the constant tables above, so they stay valid for the whole run. A program
// other than Mixer gets the gas table.
std::span<const GridInputOf> InputsOf(DesignProgram program) {
  if (program == DesignProgram::Mixer) return kMixerInputs;
  return kGasInputs;
}

std::string_view ProgramOf(DesignProgram program) {
  return program == DesignProgram::Mixer ? "vortane" : "sparvane";
}

// Joins the names for a message, with a comma between them and "or" before the last: the mixer's
// table reads "speed, diameter, count or volume".
std::string NamesOf(std::span<const GridInputOf> inputs) {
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

// The first match wins and list a is searched before b, so a quantity that is both result and
// input shows the unit of its result. A name in neither list gets "-".
std::string UnitOf(std::span<const DesignQuantity> a, std::span<const DesignQuantity> b,
                   std::string_view name) {
  for (auto list : {a, b})
    for (const DesignQuantity& q : list)
      if (q.Name == name) return std::string(q.Unit);
  return "-";
}

// The speed ratios and Flooded are worked out by CellOf and not looked up in the design's lists,
// so their unit is set to "-" directly. The last field marks Flooded alone.
template <typename Design>
std::vector<GridColumn> ColumnsOf(const std::vector<std::string_view>& names) {
  std::vector<GridColumn> columns;
  for (std::string_view name : names)
    columns.push_back({std::string(name),
                       name.ends_with(kRatioSuffix) || name == kFlooded
                           ? std::string("-")
                           : UnitOf(Design::Results(), Design::Inputs(), name),
                       name == kFlooded});
  return columns;
}

// A name already present keeps its earlier place. This is how a varied input that is also a result
// stays among the leading axis columns and is not shown twice.
void AddUnlessListed(std::vector<std::string_view>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return;
  names.push_back(name);
}

// One design input per axis, in axis order. The same list serves as the leading columns and as the
// names given to Set, so column c belongs to axis c for every c below the axis count.
std::vector<std::string_view> InputColumns(DesignProgram program,
                                           const std::vector<GridAxis>& axes) {
  std::vector<std::string_view> names;
  for (const GridAxis& axis : axes) names.push_back(GridInput(program, axis.Name));
  return names;
}

// The design has no ratio of its own to read, so it is derived from the name:
// "TopSupportedSpeedRatio" loses its suffix, and "TopSupported" plus "CriticalSpeed" names the
// divisor. At 90 rpm with a critical speed of 120 the cell is 0.75.
DesignValue CellOf(const MixerDesign& d, std::string_view name) {
  if (!name.ends_with(kRatioSuffix)) return d.Get(name);
  std::string variant(name.substr(0, name.size() - kRatioSuffix.size()));
  DesignValue critical = d.Get(variant + "CriticalSpeed");
  // A missing critical speed passes its own reason on to the ratio; a zero one would divide by
  // zero and becomes an empty cell instead.
  if (!critical.HasValue()) return critical;
  if (static_cast<Real>(critical.Value) == 0) return {{}, "no critical speed"};
  return {
      Real48(static_cast<Real>(d.Get("ImpellerSpeed").Value) / static_cast<Real>(critical.Value)),
      ""};
}

// The comparison is strict: with a limit of 2, a power of 1.9 gives 1 and a power of exactly 2
// gives 0. If either number is missing the cell is empty with that number's reason, the power's
// first.
DesignValue CellOf(const GasDesign& d, std::string_view name) {
  if (name != kFlooded) return d.Get(name);
  DesignValue power = d.Get("GassedPowerPer1000Gallons");
  DesignValue limit = d.Get("MinimumPowerPerVolume");
  if (!power.HasValue()) return power;
  if (!limit.HasValue()) return limit;
  return {Real48(static_cast<Real>(power.Value) < static_cast<Real>(limit.Value) ? 1 : 0), ""};
}

// What a command's Set and recalculation refuse: empty when the point was taken. Without
// recompute the recalculation is left to the next input's Apply.
std::string Apply(MixerDesign& d, std::string_view input, Real value, bool recompute) {
  // For the mixer only Set can refuse a point; what the recalculation could not work out shows up
  // later as cells without a value.
  std::string refusal = d.Set(input, value);
  if (refusal.empty() && recompute) d.Recompute();
  return refusal;
}
std::string Apply(GasDesign& d, std::string_view input, Real value, bool recompute) {
  std::string refusal = d.Set(input, value);
  // Unlike the mixer's, the gas design's recalculation can refuse too, and its text then counts as
  // the refusal of the whole point.
  return refusal.empty() && recompute ? d.Recompute() : refusal;
}

// R)pm and D)iameter change only the impeller's speed and diameter, and the agitator's stage
// works out every result from them afresh: the two set together and recomputed once give what
// the commands give one after the other (the grid's tests hold them to it), at half the cost.
bool SpeedAndDiameter(const std::vector<std::string_view>& inputs) {
  // One other input, such as the volume, makes this false, and each axis is then recalculated
  // before the next is set.
  for (std::string_view input : inputs)
    if (input != "ImpellerSpeed" && input != "ImpellerDiameter") return false;
  return true;
}

// The reasons of empty cells, each once in the order first met, with how many cells have it.
class ReasonCount {
 public:
  void Add(const std::string& line, int count = 1) {
    // The map holds positions in Lines_, not pointers, because the vector may move as it grows. A
    // new line takes the current size as its position, which is where the push puts it; a known
    // line yields its old position and only its count rises.
    auto [at, added] = Index_.try_emplace(line, Lines_.size());
    if (added) Lines_.push_back({line, 0});
    Lines_[at->second].second += count;
  }
  // Moves the list out of an expiring counter, which must not be used afterwards; a counter that
  // lives on gives a reference instead.
  std::vector<std::pair<std::string, int>> Lines() && { return std::move(Lines_); }
  const std::vector<std::pair<std::string, int>>& Lines() const& { return Lines_; }

 private:
  std::vector<std::pair<std::string, int>> Lines_;
  std::map<std::string, std::size_t> Index_;
};

// The points [first, last) of the grid into its cells; the reasons met, in order.
template <typename Design>
void EvaluatePoints(const Design& base, const std::vector<std::string_view>& inputs, Grid& grid,
                    std::size_t first, std::size_t last, ReasonCount& reasons) {
  const std::size_t width = grid.Columns.size();
  const std::size_t axes = grid.Axes.size();
  const bool together = SpeedAndDiameter(inputs);
  for (std::size_t p = first; p < last; ++p) {
    const auto [i, j] = grid.AxisIndices(p);
    // Room for two axes. With a single axis the second value is a filler that is never applied,
    // since the loop below runs over the real axes only.
    const Real point[2] = {grid.Axes[0].Points[i], axes > 1 ? grid.Axes[1].Points[j] : 0};
    // Starting each point from the base keeps one point's entries and refusals out of the next, so
    // the result does not depend on how the points are shared among threads.
    Design d = base;
    std::string refusal;
    for (std::size_t a = 0; a < axes && refusal.empty(); ++a) {
      // When speed and diameter go together, only the last axis recalculates; otherwise each one
      // does. The loop ends at the first refusal, which is reported under the grid's name for the
      // axis, such as "speed", not the design's input name.
      refusal = Apply(d, inputs[a], point[a], !together || a + 1 == axes);
      if (!refusal.empty()) refusal = grid.Axes[a].Name + " refused: " + refusal;
    }
    // Rows lie one after another: with 5 columns, point 3 starts at cell 15. No two threads get
    // the same p, so their writes never meet.
    DesignValue* row = &grid.Cells[p * width];
    for (std::size_t c = 0; c < width; ++c) {
      // A refused point still shows the axis values, so its row can be placed in the grid, while
      // every other cell carries the refusal. A point that was taken shows the values the design
      // itself holds.
      if (c < axes && !refusal.empty())
        row[c] = {Real48(point[c]), ""};  // the value asked for
      else if (!refusal.empty())
        row[c] = {{}, refusal};
      else
        row[c] = CellOf(d, grid.Columns[c].Name);
      // Reasons are counted per column, so one refused point adds a line for each of its result
      // columns.
      if (!row[c].HasValue()) reasons.Add(grid.Columns[c].Name + ": " + row[c].Reason);
    }
  }
}

template <typename Design>
Grid Evaluate(const Design& base, DesignProgram program, const std::vector<GridAxis>& axes,
              std::vector<GridColumn> columns, int threads) {
  Grid grid;
  grid.Axes = axes;
  grid.Columns = std::move(columns);
  const std::size_t points = grid.PointCount();
  // The cells get their full size before a thread starts; growing the vector later would move it
  // under the threads writing to it.
  grid.Cells.resize(points * grid.Columns.size());
  const std::vector<std::string_view> inputs = InputColumns(program, axes);
  std::size_t workers = threads > 0 ? static_cast<std::size_t>(threads)
                                    : std::max(1u, std::thread::hardware_concurrency());
  // A thread count of zero or less means one per hardware thread, and that query may itself answer
  // 0, hence the floor of 1. More workers than points would only get empty shares.
  workers = std::max<std::size_t>(1, std::min(workers, points));
  // Contiguous shares in order: the reasons of each share, merged in share order, come in the
  // order one thread would meet them.
  std::vector<ReasonCount> shares(workers);
  std::vector<std::thread> running;
  for (std::size_t w = 0; w < workers; ++w) {
    // Rounding down at both ends leaves no gap or overlap: 10 points for 3 workers give [0, 3),
    // [3, 6) and [6, 10).
    const std::size_t first = points * w / workers, last = points * (w + 1) / workers;
    // The last share runs on the calling thread, so a single worker starts no thread at all. The
    // others copy w, first and last, which change or end before the thread may read them.
    if (w + 1 == workers)
      EvaluatePoints(base, inputs, grid, first, last, shares[w]);
    else
      running.emplace_back(
          [&, w, first, last] { EvaluatePoints(base, inputs, grid, first, last, shares[w]); });
  }
  // The shares may be read only after all threads have ended.
  for (std::thread& t : running) t.join();
  ReasonCount all;
  for (const ReasonCount& share : shares)
    for (const auto& [line, count] : share.Lines()) all.Add(line, count);
  grid.Reasons = std::move(all).Lines();
  return grid;
}

}  // namespace

// The last point is set to the upper end itself, so rounding cannot miss it; this also keeps n = 1
// from dividing by zero. From 60 to 120 with n = 4 gives 60, 80, 100, 120.
GridAxis AxisFromRange(std::string name, Real from, Real to, int n) {
  GridAxis axis{std::move(name), {}};
  for (int i = 0; i < n; ++i)
    axis.Points.push_back(i == n - 1 ? to : from + (to - from) * i / (n - 1));
  return axis;
}

namespace {

// FROM and TO of a range read as numbers: empty, or which end is no number.
std::string ReadEnds(const std::string& what, std::string_view from, std::string_view to,
                     Real ends[2]) {
  const std::string_view parts[2] = {from, to};
  for (int k = 0; k < 2; ++k) {
    // strtold takes a number with its sign and exponent; the whole part must be the number.
    std::string number(parts[k]);
    char* end = nullptr;
    ends[k] = number.empty() ? 0 : std::strtold(number.c_str(), &end);
    // "90rpm" fails because reading stops before the end of the text. Infinities, NaN and numbers
    // too large to hold do parse, so the finite test turns them away.
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(ends[k]))
      return what + (k == 0 ? "FROM" : "TO") + " '" + number + "' is not a number";
  }
  return {};
}

// Expects ends that ReadEnds has accepted: a NaN would fail both comparisons and be called
// reversed.
std::string CheckOrder(const std::string& what, const Real ends[2]) {
  if (ends[0] < ends[1]) return {};
  return what + (ends[0] == ends[1] ? "an empty range" : "a reversed range") +
         ": FROM must lie below TO";
}

}  // namespace

std::string ParseGridRange(std::string_view option, std::string_view name, std::string_view range,
                           Real& from, Real& to) {
  const std::string what = std::string(option) + " " + std::string(name) + ": ";
  const std::size_t colon = range.find(':');
  // Exactly one colon is allowed, so an axis text with a point count is refused here.
  if (colon == std::string_view::npos || range.find(':', colon + 1) != std::string_view::npos)
    return what + "FROM:TO expected, not '" + std::string(range) + "'";
  Real ends[2];
  std::string reason = ReadEnds(what, range.substr(0, colon), range.substr(colon + 1), ends);
  if (reason.empty()) reason = CheckOrder(what, ends);
  if (!reason.empty()) return reason;
  // The caller's values are written only after all checks, so a refused range leaves them as they
  // were.
  from = ends[0];
  to = ends[1];
  return {};
}

// Splits "speed=60:120:4" at the equals sign into the name and "60:120:4", whose colons at 2 and 6
// separate FROM, TO and N. The axis is replaced only on success.
std::string ParseGridAxis(std::string_view text, GridAxis& axis, std::string_view option) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0)
    return std::string(option) + " " + std::string(text) + ": NAME=FROM:TO:N expected";
  const std::string name(text.substr(0, equals));
  const std::string what = std::string(option) + " " + name + ": ";
  const std::string_view value = text.substr(equals + 1);
  const std::size_t first = value.find(':');
  // With no first colon the second is missing as well, so the one test below covers both cases.
  const std::size_t second = first == std::string_view::npos ? first : value.find(':', first + 1);
  if (second == std::string_view::npos || value.find(':', second + 1) != std::string_view::npos)
    return what + "FROM:TO:N expected, not '" + std::string(value) + "'";
  Real ends[2];
  if (std::string reason =
          ReadEnds(what, value.substr(0, first), value.substr(first + 1, second - first - 1), ends);
      !reason.empty())
    return reason;
  const std::string_view count = value.substr(second + 1);
  long points = 0;
  auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), points);
  // The whole text must be used up: "4.0" stops at the point and is refused, and so is a number
  // too large for a long.
  if (error != std::errc() || end != count.data() + count.size() || count.empty())
    return what + "N '" + std::string(count) + "' is not a whole number";
  // This check comes before the cast to int and before the points are made, so an oversized count
  // builds nothing.
  if (points < kFewestAxisPoints || points > kMostAxisPoints)
    return what + "N is " + std::string(count) + ": from 2 to " + std::to_string(kMostAxisPoints) +
           " points, both ends included";
  if (std::string reason = CheckOrder(what, ends); !reason.empty()) return reason;
  axis = AxisFromRange(name, ends[0], ends[1], static_cast<int>(points));
  return {};
}

std::vector<std::string_view> GridInputNames(DesignProgram program) {
  std::vector<std::string_view> names;
  for (const GridInputOf& in : InputsOf(program)) names.push_back(in.Name);
  return names;
}

// An empty view means that this program does not vary the name; CheckAxes relies on that for both
// programs.
std::string_view GridInput(DesignProgram program, std::string_view name) {
  for (const GridInputOf& in : InputsOf(program))
    if (in.Name == name) return in.Input;
  return {};
}

// Reports the first problem found, under the option that gave the axis; options runs parallel to
// axes, and "--vary" stands in where it is shorter. Run it before EvaluateGrid, which looks names
// up without checking them.
std::string CheckAxes(DesignProgram program, const std::vector<GridAxis>& axes,
                      std::span<const std::string_view> options) {
  const DesignProgram other =
      program == DesignProgram::Mixer ? DesignProgram::Gas : DesignProgram::Mixer;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const std::string option(a < options.size() ? options[a] : "--vary");
    const std::string& name = axes[a].Name;
    // An unknown name is also looked up in the other program, so "gasflow" on a mixer case is
    // explained as an input of the other kind of case.
    if (GridInput(program, name).empty()) {
      const std::string kind = std::string(ProgramOf(program)) + " case";
      return option + " " + name + ": " +
             (!GridInput(other, name).empty()
                  ? "an input of " + std::string(ProgramOf(other)) + " cases, not of a " + kind
                  : std::string("unknown input")) +
             " (a " + kind + " varies " + NamesOf(InputsOf(program)) + ")";
    }
    // Comparing with the earlier axes only is enough to meet each pair once, and the later of the
    // two gets the blame.
    for (std::size_t b = 0; b < a; ++b)
      if (axes[b].Name == name) return option + " " + name + " is given twice";
  }
  return {};
}

// The product of the axis lengths, 4 and 3 giving 12. No axes means 0 points, not the 1 of an
// empty product.
std::size_t Grid::PointCount() const {
  std::size_t points = Axes.empty() ? 0 : 1;
  for (const GridAxis& axis : Axes) points *= axis.Points.size();
  return points;
}

int Grid::Column(std::string_view name) const {
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].Name == name) return static_cast<int>(i);
  return -1;
}

// The second axis runs fastest: with 3 points on it, point 7 is index 2 on the first axis and 1 on
// the second. A single axis uses the point number directly.
std::pair<std::size_t, std::size_t> Grid::AxisIndices(std::size_t point) const {
  if (Axes.size() < 2) return {point, 0};
  const std::size_t inner = Axes[1].Points.size();
  return {point / inner, point % inner};
}

// Empty when the base can be varied, otherwise why not. Here a missing summary is the sign of an
// undesigned agitator; the gas version passes on the design's own wait text.
std::string GridWait(const MixerDesign& base) {
  if (base.Summary() != nullptr) return {};
  return "the agitator is not designed yet (A)gitator would ask for the vessel, the fluid or the "
         "impeller type first)";
}

std::string GridWait(const GasDesign& base) {
  std::string wait = base.AgitatorWait();
  if (wait.empty()) return {};
  return "the gassing impeller is not designed yet (" + wait + ")";
}

// The columns are the axes, then the results from ImpellerCount up to the first ImpellerOverhang
// name, so they depend on the order of Results(). A quantity added between those two appears in
// the grid by itself.
std::vector<GridColumn> GridColumns(const MixerDesign& base, const std::vector<GridAxis>& axes) {
  std::vector<std::string_view> names = InputColumns(DesignProgram::Mixer, axes);
  bool agitator = false;
  for (const DesignQuantity& q : MixerDesign::Results()) {
    if (q.Name == "ImpellerCount") agitator = true;
    if (q.Name.starts_with("ImpellerOverhang")) break;
    if (agitator) AddUnlessListed(names, q.Name);
  }
  // The shaft is asked of a copy, leaving the base alone. The answer decides the columns for the
  // whole grid; a point without these values gets empty cells with reasons.
  MixerDesign probe = base;
  if (probe.Shaft() != nullptr)
    for (std::string_view name : kShaftColumns) names.push_back(name);
  return ColumnsOf<MixerDesign>(names);
}

std::vector<GridColumn> GridColumns(const GasDesign&, const std::vector<GridAxis>& axes) {
  std::vector<std::string_view> names = InputColumns(DesignProgram::Gas, axes);
  for (const GasDesign::PageNumber& n : GasDesign::PageNumbers(8)) {
    AddUnlessListed(names, n.Name);
    // Flooded stands right after the limit it is judged by.
    if (std::string_view(n.Name) == "MinimumPowerPerVolume") names.push_back(kFlooded);
  }
  for (std::string_view name : kGasColumns) AddUnlessListed(names, name);
  return ColumnsOf<GasDesign>(names);
}

namespace {

// The first columns, one per axis, are kept by position, whatever the list says. The rest keep
// their original order, not that of the list, and a listed name that matches no column is ignored.
std::vector<GridColumn> Only(std::vector<GridColumn> columns, std::size_t inputs,
                             std::span<const std::string_view> only) {
  std::vector<GridColumn> kept;
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (c < inputs || std::find(only.begin(), only.end(), columns[c].Name) != only.end())
      kept.push_back(std::move(columns[c]));
  return kept;
}

}  // namespace

// Columns outside the list are dropped before the evaluation, so their cells are never read and
// their reasons never counted.
Grid EvaluateGrid(const MixerDesign& base, const std::vector<GridAxis>& axes,
                  std::span<const std::string_view> only, int threads) {
  return Evaluate(base, DesignProgram::Mixer, axes,
                  Only(GridColumns(base, axes), axes.size(), only), threads);
}

Grid EvaluateGrid(const GasDesign& base, const std::vector<GridAxis>& axes,
                  std::span<const std::string_view> only, int threads) {
  return Evaluate(base, DesignProgram::Gas, axes, Only(GridColumns(base, axes), axes.size(), only),
                  threads);
}

Grid EvaluateGrid(const MixerDesign& base, const std::vector<GridAxis>& axes, int threads) {
  return Evaluate(base, DesignProgram::Mixer, axes, GridColumns(base, axes), threads);
}

Grid EvaluateGrid(const GasDesign& base, const std::vector<GridAxis>& axes, int threads) {
  return Evaluate(base, DesignProgram::Gas, axes, GridColumns(base, axes), threads);
}
