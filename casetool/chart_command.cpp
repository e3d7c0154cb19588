/*
 * Draws a chart of a case over one or two of its inputs and writes it as SVG, PNG or PDF. RunChart
 * parses the command line, opens the case, checks the axis names against its program and rebuilds
 * the design; Chart then turns the axes into points, evaluates the grid and the window on it,
 * renders and writes. The parsing and axis helpers return a reason as text, empty for success,
 * which the caller prints with an exit status. Typed ranges and limits are converted to US units
 * before they are used.
 */
#include "casetool/chart_command.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include "casetool/case_commands.h"
#include "casetool/case_records.h"
#include "casetool/chart_render.h"
#include "casetool/sweep.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "explore/grid.h"
#include "explore/window.h"
#include "forms/case_file.h"

namespace {

// The default range of an input around the case's value.
constexpr Real kDefaultFrom = 0.5;
constexpr Real kDefaultTo = 1.5;

// kChartUsage is printed from its seventh character on, after the "Usage:" written here, so a
// change to the start of that text must be matched by the offset.
int ChartError(std::ostream& err, const std::string& reason) {
  err << "casetool: " << reason << "\nUsage:" << (kChartUsage + 6);
  return kExitUsage;
}

// For a problem with this case rather than with the form of the command: the message names the
// file and leaves the usage out.
int CaseError(std::ostream& err, const std::string& path, const std::string& reason) {
  err << "casetool: " << path << ": " << reason << '\n';
  return kExitUsage;
}

// NAME or NAME=FROM:TO of --x or --y.
struct AxisRequest {
  std::string Option;
  std::string Name;
  // Stays empty for a bare NAME, which makes AxisOf build the range from the case's own value.
  std::optional<std::pair<Real, Real>> Range;
};

// Splits at the first '=': count=2:5 gives the name count and the text 2:5 for ParseGridRange,
// while =2:5 has no name and is refused. The numbers stay in the units they were typed in.
std::string ParseAxisRequest(const std::string& option, const std::string& text,
                             AxisRequest& axis) {
  axis.Option = option;
  const std::size_t equals = text.find('=');
  axis.Name = text.substr(0, equals);
  if (axis.Name.empty()) return option + " " + text + ": NAME or NAME=FROM:TO expected";
  if (equals == std::string::npos) return {};
  Real from = 0, to = 0;
  if (std::string reason = ParseGridRange(option, axis.Name, text.substr(equals + 1), from, to);
      !reason.empty())
    return reason;
  axis.Range = {from, to};
  return {};
}

// The format the name's extension asks for.
std::optional<ChartFormat> FormatOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Lower case first, so that CHART.SVG is accepted too; tolower is undefined for negative char
  // values, hence the cast to unsigned char.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".svg") return ChartFormat::Svg;
  if (extension == ".png") return ChartFormat::Png;
  if (extension == ".pdf") return ChartFormat::Pdf;
  return std::nullopt;
}

// The SVG's title and description: the chart's texts, so that they can be read (and searched)
// as text; cairo draws every text as glyph outlines.
void AddSvgText(std::vector<std::uint8_t>& svg, const std::string& title,
                const std::vector<ChartLabel>& labels) {
  // The text goes between tags, where a raw & or < would make the file invalid XML; quotes need no
  // escape there.
  auto escaped = [](const std::string& text) {
    std::string e;
    for (char c : text)
      e += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return e;
  };
  std::string text = "\n<title>" + escaped(title) + "</title>\n<desc>";
  for (const ChartLabel& l : labels) text += escaped(l.Text) + "\n";
  text += "</desc>";
  const std::string bytes(svg.begin(), svg.end());
  const std::size_t open = bytes.find("<svg");
  // Looking for '>' from the <svg tag on passes over an XML declaration before it, and the text
  // becomes the first content of the root element. Bytes without such a tag are left as they are.
  const std::size_t end = open == std::string::npos ? open : bytes.find('>', open);
  if (end == std::string::npos) return;
  svg.insert(svg.begin() + static_cast<std::ptrdiff_t>(end + 1), text.begin(), text.end());
}

// The points of one axis: FROM to TO (typed in the unit system), or around the case's value;
// whole numbers for the count. The points in the US units the design takes.
std::string AxisOf(DesignProgram program, const AxisRequest& request, Real value, int points,
                   UnitSystem units, GridAxis& axis) {
  // Without a typed range, a case value of 60 gives 30 to 90.
  Real from = value * kDefaultFrom, to = value * kDefaultTo;
  if (request.Range) std::tie(from, to) = *request.Range;
  // Written as a negation so that NaN, an input without a value, is refused along with zero and
  // negative values. Scaling zero gives an axis of no width, and scaling a negative value one that
  // runs backwards.
  if (!request.Range && !(value > 0))
    return request.Option + " " + request.Name + ": the case's " + request.Name + " is " +
           (std::isfinite(value) ? std::to_string(static_cast<double>(value)) : "not set") +
           ": give the range as " + request.Name + "=FROM:TO";
  if (request.Name == "count") {
    axis.Name = request.Name;
    // Starts at the first whole number not below FROM, and at 1 at the least; points is not used.
    // A case count of 2 gives the range 1 to 3, so 1, 2 and 3; a count of 1 gives 0.5 to 1.5,
    // which holds just 1 and is refused.
    for (Real n = std::max<Real>(1, std::ceil(from)); n <= to; ++n) axis.Points.push_back(n);
    if (axis.Points.size() < 2)
      return request.Option + " count: from " + std::to_string(static_cast<double>(from)) + " to " +
             std::to_string(static_cast<double>(to)) + " holds fewer than 2 whole counts";
    return {};
  }
  axis = AxisFromRange(request.Name, from, to, points);
  // A default range comes from the case's value, which is in US units already, so converting it
  // would scale it twice.
  if (request.Range) axis = AxesInUsUnits(program, {axis}, units)[0];
  return {};
}

// axes and design run in step, x first and then y if asked for. The axis names must have passed
// CheckAxes before they are looked up here.
template <typename Design>
int Chart(const Design& base, DesignProgram program, const std::vector<AxisRequest>& requests,
          int points, const WindowLimits& given, UnitSystem units, const std::string& path,
          const std::string& out, ChartFormat format, const std::string& title, std::ostream& err) {
  if (std::string wait = GridWait(base); !wait.empty())
    return CaseError(err, path, wait + ": nothing to chart");
  std::vector<GridAxis> axes;
  std::vector<Real> design;
  for (const AxisRequest& r : requests) {
    const DesignValue value = base.Get(GridInput(program, r.Name));
    // NaN stands for an input without a value; AxisOf then insists on a typed range.
    design.push_back(value.HasValue() ? static_cast<Real>(value.Value) : NAN);
    GridAxis axis;
    if (std::string reason = AxisOf(program, r, design.back(), points, units, axis);
        !reason.empty())
      return CaseError(err, path, reason);
    axes.push_back(std::move(axis));
  }
  std::vector<std::string_view> columns = WindowColumns();
  for (std::string_view c : ChartColumns(program)) columns.push_back(c);
  // The limits and the window are both worked out from this grid, and ChartInput keeps pointers to
  // grid and window, so both must live until RenderChart returns.
  const Grid grid = EvaluateGrid(base, axes, columns);
  std::vector<WindowLimit> limits;
  if (std::string reason = WindowLimitsOf(grid, WindowLimitsInUs(units, given), limits, units);
      !reason.empty())
    return CaseError(err, path, reason);
  const Window window = EvaluateWindow(grid, std::move(limits));
  ChartInput input{title, program, &grid, &window, design[0], std::nullopt, units};
  if (design.size() > 1) input.DesignY = design[1];
  ChartImage image = RenderChart(input, format);
  // Checked before anything is written, so a failed drawing leaves a file already at that path as
  // it was.
  if (image.Bytes.empty()) {
    err << "casetool: " << out << ": the chart cannot be drawn\n";
    return kExitFailure;
  }
  if (format == ChartFormat::Svg) AddSvgText(image.Bytes, title, image.Labels);
  const IoOutcome written = WriteCaseFile(out, image.Bytes);
  if (!written.Ok()) {
    err << "casetool: " << out << ": cannot be written"
        << (written.Reason.empty() ? std::string() : ": " + written.Reason) << '\n';
    return kExitOutput;
  }
  // The chart is written by now: points without a value are reported as messages, and the status
  // stays kExitOk.
  for (const auto& [line, count] : grid.Reasons)
    err << "casetool: " << path << ": no value for " << line << " (" << count
        << (count == 1 ? " point" : " points") << ")\n";
  return kExitOk;
}

}  // namespace

// The form of the command is checked before the case is opened; the axis names have to wait,
// because they are checked against the case's program.
int RunChart(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  // getopt_long takes the first element as the program's name and starts reading after it.
  std::vector<std::string> words{"casetool"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers go into the strings of words, which must not grow or change from here on.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // Values from 1000 up cannot collide with the characters getopt_long returns, ':' and '?'.
  // kLimit stays last, since limit option i gets the value kLimit + i.
  enum { kX = 1000, kY, kPoints, kOut, kUnits, kLimit };
  const std::vector<WindowOption> limitOptions = WindowOptions();
  std::vector<std::string> limitNames;
  for (const WindowOption& o : limitOptions) limitNames.push_back(std::string(o.Option.substr(2)));
  std::vector<option> options = {{"x", required_argument, nullptr, kX},
                                 {"y", required_argument, nullptr, kY},
                                 {"points", required_argument, nullptr, kPoints},
                                 {"out", required_argument, nullptr, kOut},
                                 {"units", required_argument, nullptr, kUnits}};
  // A second loop, once limitNames is complete: while it grows, its strings can move and leave the
  // c_str pointers dangling.
  for (std::size_t i = 0; i < limitNames.size(); ++i)
    options.push_back(
        {limitNames[i].c_str(), required_argument, nullptr, kLimit + static_cast<int>(i)});
  options.push_back({nullptr, 0, nullptr, 0});
  std::vector<AxisRequest> axes(2);
  bool hasY = false, hasX = false;
  int points = kChartDefaultPoints;
  std::optional<std::string> out, unitsGiven;
  WindowLimits limits;
  // Zero makes getopt_long start afresh, so the command can run more than once in a process.
  optind = 0;
  opterr = 0;
  const int argc = static_cast<int>(words.size());
  // The leading ':' makes a missing value come back as ':' instead of '?', which gives it a
  // message of its own.
  for (int o; (o = getopt_long(argc, argv.data(), ":", options.data(), nullptr)) != -1;) {
    const std::string word = argv[optind - 1] != nullptr ? argv[optind - 1] : "";
    std::string reason;
    if (o == kX || o == kY) {
      (o == kX ? hasX : hasY) = true;
      reason = ParseAxisRequest(o == kX ? "--x" : "--y", optarg, axes[o == kX ? 0 : 1]);
    } else if (o == kPoints) {
      const std::string_view text = optarg;
      long n = 0;
      // The number must use up the whole word: 50 passes, 50x does not.
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
      if (error != std::errc() || end != text.data() + text.size() || text.empty())
        reason = "--points '" + std::string(text) + "' is not a whole number";
      else if (n < kFewestAxisPoints || n > kMostAxisPoints)
        reason = "--points is " + std::string(text) + ": from 2 to " +
                 std::to_string(kMostAxisPoints) + " points per axis";
      points = static_cast<int>(n);
    } else if (o == kOut) {
      out = optarg;
    } else if (o == kUnits) {
      unitsGiven = optarg;
    } else if (o >= kLimit && o < kLimit + static_cast<int>(limitOptions.size())) {
      reason = ParseWindowLimit(limitOptions[static_cast<std::size_t>(o - kLimit)].Option, optarg,
                                limits);
    } else if (o == ':') {
      reason = word.substr(0, word.find('=')) + " needs a value";
    } else {
      reason = "unknown option '" + word.substr(0, word.find('=')) + "' of chart";
    }
    if (!reason.empty()) return ChartError(err, reason);
  }
  // getopt_long has moved the words that are not options to the end, so optind stands at "chart";
  // the last element is the closing null pointer.
  std::vector<std::string> files(argv.begin() + optind + 1, argv.end() - 1);  // after "chart"
  if (files.empty()) return ChartError(err, "chart needs a case file");
  if (files.size() > 1) return ChartError(err, "chart takes one case file");
  if (!hasX) return ChartError(err, "chart needs --x NAME[=FROM:TO]");
  if (!out) return ChartError(err, "chart needs --out CHART.svg|.png|.pdf");
  const std::optional<ChartFormat> format = FormatOf(*out);
  if (!format) return ChartError(err, "--out " + *out + ": .svg, .png or .pdf expected");
  if (!hasY) axes.pop_back();
  UnitSystem units = UnitSystem::Us;
  if (std::string reason = ChooseUnitSystem(unitsGiven ? unitsGiven->c_str() : nullptr, units);
      !reason.empty())
    return ChartError(err, reason);

  const std::string& path = files[0];
  std::vector<std::uint8_t> bytes;
  CaseProgram caseProgram;
  if (!OpenValidCase(path, err, bytes, caseProgram)) return kExitNotACase;
  const DesignProgram program =
      caseProgram == CaseProgram::Mixer ? DesignProgram::Mixer : DesignProgram::Gas;
  // CheckAxes is given the names alone, with no points yet; optionNames follows the same order, so
  // that a message can name the option.
  std::vector<GridAxis> named;
  for (const AxisRequest& a : axes) named.push_back({a.Name, {}});
  const std::string_view optionNames[] = {"--x", "--y"};
  if (std::string reason = CheckAxes(program, named, optionNames); !reason.empty())
    return CaseError(err, path, reason);
  const std::string file = std::filesystem::path(path).filename().string();
  if (program == DesignProgram::Mixer) {
    std::string refusal;
    MixerDesign base = MixerDesign::FromRecord(bytes, refusal);
    // Recomputed before Chart asks the design whether it is waiting for something and reads its
    // values.
    base.Recompute();
    const std::string title = base.Case().Vessel.CaseTitle.Get();
    return Chart(base, program, axes, points, limits, units, path, *out, *format,
                 title.empty() ? file : file + ": " + title, err);
  }
  GasDesign base = GasDesign::FromRecord(bytes);
  base.Recompute();
  const std::string title = base.Blocks().Vessel.CaseTitle.Get();
  return Chart(base, program, axes, points, limits, units, path, *out, *format,
               title.empty() ? file : file + ": " + title, err);
}
