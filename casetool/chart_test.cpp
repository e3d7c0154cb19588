// casetool chart on the example cases: the charts written in each format with every limit
// named and the design marked, no label over another, and the refusals of bad input (status
// 2, the argument named, no file written).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "casetool/case_tool_test_support.h"
#include "casetool/chart_render.h"
#include "explore/example_cases.h"
#include "forms/case_file.h"

namespace {

// Runs the chart command on two saved example cases and checks the files and error text it leaves.
// The fixture writes both cases before a test body starts; the tests then hand arguments to Tool,
// compare its exit status, and read the output back through Bytes or look for part of a message in
// err. The overlap test bypasses the command: it builds the grid, limits and window itself and
// calls RenderChart, because the label boxes come back in ChartImage and not in the written file.
class ChartTest : public CaseToolTest {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without its two case
  // files.
  void SetUp() override {
    CaseToolTest::SetUp();
    ASSERT_TRUE(WriteCaseFile(PathOf("REACTOR.MIX"), ReactorExample().Record()).Ok());
    ASSERT_TRUE(WriteCaseFile(PathOf("AERATOR.GAS"), AeratorExample().Record()).Ok());
  }
  // Binary mode keeps PNG and PDF bytes unchanged. A file that cannot be opened reads as an empty
  // string, so the checks on the content fail instead of this call.
  std::string Bytes(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ChartTest, ChartsNameEveryLimitAndMarkTheDesign) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::vector<std::string> texts;  // in the SVG's text
  } const cases[] = {
      {{"--x", "speed", "--y", "diameter=14:36", "--max-blend-time", "150", "--max-power", "5"},
       "window.svg",
       {"REACTOR.MIX: Reactor", "blend time ≤ 150 s", "power ≤ 5 HP", "speed ≤ 0.7 × critical",
        "stock shaft", "motor in ratings", "design", "impeller speed [rpm]",
        "impeller diameter [in]"}},
      {{"--x", "speed=40:240", "--max-tip-speed", "900", "--points", "50"},
       "speed.svg",
       {"tip speed ≤ 900 ft/min", "design 90 rpm", "turbulent", "motor rating", "blend time [s]"}},
      {{"--x", "speed", "--min-kla", "300"},
       "aerator.svg",
       {"AERATOR.GAS: Aerator", "kLa ≥ 300 1/h", "gassed power", "gas holdup [-]",
        "flooding speed"}},
      {{"--x", "speed", "--y", "diameter", "--min-kla", "300", "--points", "60"},
       "plane.svg",
       {"not flooded", "kLa ≥ 300 1/h", "design", "gassed power, HP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    std::vector<std::string> args{"chart"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The case file follows from the first letter of the output name: aerator.svg and plane.svg
    // take AERATOR.GAS, window.svg and speed.svg take REACTOR.MIX. A new row must be named to
    // suit.
    args.insert(
        args.end(),
        {"--out", PathOf(c.out),
         PathOf(c.out.starts_with("a") || c.out.starts_with("p") ? "AERATOR.GAS" : "REACTOR.MIX")});
    ASSERT_EQ(Tool(args), kExitOk) << err;
    const std::string svg = Bytes(c.out);
    ASSERT_TRUE(svg.find("<svg") != std::string::npos);
    // The texts are looked for up to the end of the description, where they stand as plain
    // characters.
    const std::string desc = svg.substr(0, svg.find("</desc>"));
    for (const std::string& text : c.texts) EXPECT_NE(desc.find(text), std::string::npos) << text;
  }
  // PNG and PDF by the name's extension.
  for (const char* name : {"window.png", "window.PDF"}) {
    ASSERT_EQ(Tool({"chart", "--x", "speed", "--y", "diameter", "--points", "20", "--out",
                    PathOf(name), PathOf("REACTOR.MIX")}),
              kExitOk)
        << err;
    const std::string bytes = Bytes(name);
    // The first four bytes tell the format. The hex escape ends at the P, which is no hex digit,
    // so the PNG literal is four characters long. The upper-case PDF name also shows that the
    // extension's case does not matter.
    EXPECT_EQ(bytes.substr(0, 4), std::string(name).ends_with("png") ? "\x89PNG" : "%PDF");
  }
}

// Whatever the fonts' sizes, no two texts of a chart overlap.
TEST_F(ChartTest, NoLabelLiesOverAnother) {
  const MixerDesign reactor = ReactorExample();
  for (int axes : {1, 2}) {
    std::vector<GridAxis> grid = {AxisFromRange("speed", 40, 240, 60)};
    if (axes == 2) grid.push_back(AxisFromRange("diameter", 14, 36, 60));
    const Grid g = EvaluateGrid(reactor, grid);
    std::vector<WindowLimit> limits;
    WindowLimits given;
    given.MaxBlendTime = 150;
    given.MaxPower = 5;
    ASSERT_EQ(WindowLimitsOf(g, given, limits), "");
    const Window w = EvaluateWindow(g, limits);
    // The input holds only pointers to the grid and the window, so both must outlive the
    // RenderChart call. Units stays at its default, US, which makes the design 90 rpm and, with a
    // second axis, 22 in.
    ChartInput input{"REACTOR.MIX: Reactor", DesignProgram::Mixer, &g, &w, 90, std::nullopt};
    if (axes == 2) input.DesignY = 22;
    const ChartImage image = RenderChart(input, ChartFormat::Svg);
    ASSERT_FALSE(image.Bytes.empty());
    // Each pair is compared once, the later label against the earlier ones.
    for (std::size_t i = 0; i < image.Labels.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        const ChartLabel& a = image.Labels[i];
        const ChartLabel& b = image.Labels[j];
        // Two boxes overlap only if they do so both across and down, and by more than half a
        // point. Spans 0 to 10 and 9.6 to 20 share 0.4 and pass, as 9.6 is not below 9.5.
        EXPECT_FALSE(a.X0 < b.X1 - 0.5 && b.X0 < a.X1 - 0.5 && a.Y0 < b.Y1 - 0.5 &&
                     b.Y0 < a.Y1 - 0.5)
            << a.Text << " over " << b.Text;
      }
  }
}

// The shaded cells where every limit is kept: each path's coordinates, in the order drawn.
std::vector<std::vector<double>> FeasibleCells(const std::string& svg) {
  std::vector<std::vector<double>> cells;
  // The shaded cells are recognised by their fill colour as written in the SVG, so a change of
  // that colour in the renderer must be made here too. With no match the result is empty.
  for (std::size_t at = 0; (at = svg.find("fill:rgb(78%,92%,78%)", at)) != std::string::npos;) {
    const std::size_t d = svg.find("d=\"", at) + 3;
    std::istringstream path(svg.substr(d, svg.find('"', d) - d));
    std::vector<double> numbers;
    // Only the commands M, L and Z are dropped: "M 10 20 L 30 20 Z" gives 10, 20, 30, 20. Another
    // command, such as a curve, would make stod throw and fail the test.
    for (std::string word; path >> word;)
      if (word != "M" && word != "L" && word != "Z") numbers.push_back(std::stod(word));
    cells.push_back(numbers);
    // Going on from this path's data moves the search past the fill just found, so the loop ends.
    at = d;
  }
  return cells;
}

// In SI the ranges and the limits are typed in SI units and the chart names them so; the window
// is the one of the same limits in US units. TESSALY_UNITS is the default; --units overrides it.
TEST_F(ChartTest, ChartInSiNamesSiUnitsAndKeepsTheWindow) {
  // 14:36 in is 355.6:914.4 mm; 5 HP = 5 x 0.745699872 kW; 900 ft/min = 900 x 0.00508 m/s.
  ASSERT_EQ(Tool({"chart", "--x", "speed=40:240", "--y", "diameter=14:36", "--max-blend-time",
                  "150", "--max-power", "5", "--max-tip-speed", "900", "--points", "40", "--out",
                  PathOf("us.svg"), PathOf("REACTOR.MIX")}),
            kExitOk)
      << err;
  ASSERT_EQ(Tool({"chart", "--units", "si", "--x", "speed=40:240", "--y", "diameter=355.6:914.4",
                  "--max-blend-time", "150", "--max-power", "3.72849936", "--max-tip-speed",
                  "4.572", "--points", "40", "--out", PathOf("si.svg"), PathOf("REACTOR.MIX")}),
            kExitOk)
      << err;
  const std::string us = Bytes("us.svg"), si = Bytes("si.svg");
  const std::string desc = si.substr(0, si.find("</desc>"));
  for (const char* text :
       {"impeller diameter [mm]", "power ≤ 3.7285 kW", "tip speed ≤ 4.572 m/s",
        "blend time ≤ 150 s", "agitator power, kW", "(90 rpm, 558.8 mm)", " kW\n"})
    EXPECT_NE(desc.find(text), std::string::npos) << text;
  // A US unit left anywhere in the description means that some text was not converted.
  for (const char* text : {"HP", "[in]", "ft/min"})
    EXPECT_EQ(desc.find(text), std::string::npos) << text;
  const auto usCells = FeasibleCells(us), siCells = FeasibleCells(si);
  // Without this, two charts with no shaded cell would count as equal.
  ASSERT_FALSE(usCells.empty());
  ASSERT_EQ(siCells.size(), usCells.size());
  for (std::size_t i = 0; i < usCells.size(); ++i) {
    ASSERT_EQ(siCells[i].size(), usCells[i].size());
    // Both ranges cover the same lengths and speeds, so the cells must fall on the same places of
    // the page whichever units label the axes.
    for (std::size_t k = 0; k < usCells[i].size(); ++k)
      EXPECT_NEAR(siCells[i][k], usCells[i][k], 0.01) << "cell " << i;
  }

  // Over one input, from the environment: the panels, the design and the torque in SI.
  ::setenv("TESSALY_UNITS", "si", 1);
  // The statuses are kept and asserted after unsetenv, because a failing ASSERT leaves the test at
  // once and would leave the variable set for later tests.
  const int status = Tool({"chart", "--x", "diameter=400:800", "--max-torque", "200", "--out",
                           PathOf("diameter.svg"), PathOf("REACTOR.MIX")});
  // The range 14:30 holds the 22 in design only if read as inches, so this run shows the option
  // winning over the environment.
  const int usStatus = Tool({"chart", "--units", "us", "--x", "diameter=14:30", "--out",
                             PathOf("us-diameter.svg"), PathOf("REACTOR.MIX")});
  ::unsetenv("TESSALY_UNITS");
  ASSERT_EQ(status, kExitOk) << err;
  ASSERT_EQ(usStatus, kExitOk) << err;
  const std::string one = Bytes("diameter.svg");
  for (const char* text : {"power [kW]", "torque ≤ 200 N·m", "impeller diameter [mm]",
                           "design 558.8 mm", "blend time [s]"})
    EXPECT_NE(one.find(text), std::string::npos) << text;
  const std::string usOne = Bytes("us-diameter.svg");
  // The same design as above: 22 in x 25.4 = 558.8 mm.
  EXPECT_NE(usOne.find("design 22 in"), std::string::npos);
  EXPECT_NE(usOne.find("power [HP]"), std::string::npos);

  // A unit system the suite does not know, by the option or the environment.
  EXPECT_EQ(Tool({"chart", "--units", "metric", "--x", "speed", "--out", PathOf("bad.svg"),
                  PathOf("REACTOR.MIX")}),
            kExitUsage);
  // The message names where the bad value came from, here the option and below the variable.
  EXPECT_NE(err.find("--units: unknown unit system 'metric'"), std::string::npos) << err;
  ::setenv("TESSALY_UNITS", "cgs", 1);
  const int envStatus =
      Tool({"chart", "--x", "speed", "--out", PathOf("bad.svg"), PathOf("REACTOR.MIX")});
  ::unsetenv("TESSALY_UNITS");
  EXPECT_EQ(envStatus, kExitUsage);
  EXPECT_NE(err.find("TESSALY_UNITS: unknown unit system 'cgs'"), std::string::npos) << err;
  // One check serves both refused runs, as they were given the same output name.
  EXPECT_FALSE(std::filesystem::exists(PathOf("bad.svg")));
}

TEST_F(ChartTest, BadInputIsRefusedAndNoFileWritten) {
  struct Case {
    std::vector<std::string> args;
    std::string file;
    // Only a part of the expected error text, so the rest of the wording can change.
    std::string message;
  } const cases[] = {
      {{"--x", "rpm"}, "REACTOR.MIX", "--x rpm: unknown input"},
      {{"--x", "speed", "--y", "gasflow"}, "REACTOR.MIX", "--y gasflow: an input of sparvane"},
      {{"--x", "speed=90:40"}, "REACTOR.MIX", "--x speed: a reversed range"},
      {{"--x", "speed=40:40"}, "REACTOR.MIX", "--x speed: an empty range"},
      {{"--x", "speed", "--points", "1"}, "REACTOR.MIX", "--points is 1: from 2 to 2000"},
      {{"--x", "speed", "--points", "2001"}, "REACTOR.MIX", "--points is 2001"},
      {{"--x", "speed", "--min-kla", "20"}, "REACTOR.MIX", "--min-kla: a vortane case has no kLa"},
      {{"--x", "speed", "--max-speed-ratio", "0.6"},
       "AERATOR.GAS",
       "--max-speed-ratio: a sparvane"},
      {{"--x", "speed", "--max-blend-time", "0"}, "REACTOR.MIX", "--max-blend-time: 0: a limit"},
      {{"--x", "speed", "--max-power", "lots"}, "REACTOR.MIX", "--max-power: 'lots' is not"},
      {{"--y", "speed"}, "REACTOR.MIX", "chart needs --x"},
      {{"--x", "speed", "--frobnicate", "1"}, "REACTOR.MIX", "unknown option '--frobnicate'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"chart"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A valid output name and an existing case are added to each row, which leaves the row's own
    // arguments as the reason for the refusal. The limits of --points are tried just outside, at 1
    // and 2001.
    args.insert(args.end(), {"--out", PathOf("bad.svg"), PathOf(c.file)});
    EXPECT_EQ(Tool(args), kExitUsage) << c.message;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The rows share one output name, so a file written by one row would also fail the rows after
    // it.
    EXPECT_FALSE(std::filesystem::exists(PathOf("bad.svg"))) << c.message;
  }
  EXPECT_EQ(Tool({"chart", "--x", "speed", "--out", PathOf("chart.jpg"), PathOf("REACTOR.MIX")}),
            kExitUsage);
  // The message repeats the path as it was given, so the expected text is built with PathOf.
  EXPECT_NE(err.find("--out " + PathOf("chart.jpg") + ": .svg, .png or .pdf expected"),
            std::string::npos);
  EXPECT_EQ(Tool({"chart", "--x", "speed", PathOf("REACTOR.MIX")}), kExitUsage);
  EXPECT_NE(err.find("chart needs --out"), std::string::npos);
  // A directory that does not exist: the output cannot be written.
  EXPECT_EQ(
      Tool({"chart", "--x", "speed", "--out", PathOf("none/chart.svg"), PathOf("REACTOR.MIX")}),
      kExitOutput);
}

}  // namespace
