// The operating window: which limits apply to which case and their refusals, the margins and
// failures at each point, the crossings and boundaries found on fields whose answer is known.

#include "explore/window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "explore/example_cases.h"
#include "mixer/design_steps.h"

namespace {

// A grid of hand-made cells: speed 10..40 by 10 (and diameter 1..3 when two), one column
// "BlendTime" of the given values, NaN for no value.
Grid MadeGrid(const std::vector<Real>& blend, bool twoAxes) {
  Grid g;
  g.Axes.push_back(AxisFromRange("speed", 10, 40, 4));
  if (twoAxes) g.Axes.push_back(AxisFromRange("diameter", 1, 3, 3));
  g.Columns = {{"ImpellerSpeed", "rpm"}, {"BlendTime", "s"}};
  for (std::size_t p = 0; p < blend.size(); ++p) {
    g.Cells.push_back({Real48(g.Axes[0].Points[g.AxisIndices(p).first]), ""});
    g.Cells.push_back(std::isnan(blend[p]) ? DesignValue{{}, "no flow"}
                                           : DesignValue{Real48(blend[p]), ""});
  }
  return g;
}

TEST(WindowTest, LimitsApplyWhereTheCaseHasTheirQuantity) {
  const Grid mixer = EvaluateGrid(ReactorExample(), {AxisFromRange("speed", 45, 135, 3)}, 1);
  std::vector<WindowLimit> limits;
  WindowLimits given;
  given.MaxBlendTime = 60;
  given.MaxPower = 7.5;
  ASSERT_EQ(WindowLimitsOf(mixer, given, limits), "");
  std::vector<std::string> names;
  for (const WindowLimit& l : limits) names.push_back(l.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"blend time ≤ 60 s", "power ≤ 7.5 HP",
                                             "speed ≤ 0.7 × critical", "stock shaft",
                                             "motor in ratings"}));
  given.MinKla = 20;
  EXPECT_EQ(WindowLimitsOf(mixer, given, limits), "--min-kla: a vortane case has no kLa");

  const Grid gas = EvaluateGrid(AeratorExample(), {AxisFromRange("speed", 45, 135, 3)}, 1);
  WindowLimits kla;
  kla.MinKla = 20;
  ASSERT_EQ(WindowLimitsOf(gas, kla, limits), "");
  ASSERT_EQ(limits.size(), 2u);
  EXPECT_EQ(limits[0].Column, "AgitatedSysKla");
  EXPECT_EQ(limits[1].Name, "not flooded");
  WindowLimits ratio;
  ratio.MaxSpeedRatio = 0.5;
  EXPECT_EQ(WindowLimitsOf(gas, ratio, limits),
            "--max-speed-ratio: a sparvane case has no speed ratio: it has no shaft");
  WindowLimits blend;
  blend.MaxBlendTime = 30;
  EXPECT_EQ(WindowLimitsOf(gas, blend, limits),
            "--max-blend-time: a sparvane case has no blend time");

  WindowLimits parsed;
  EXPECT_EQ(ParseWindowLimit("--max-torque", "250.5", parsed), "");
  EXPECT_EQ(*parsed.MaxTorque, 250.5L);
  EXPECT_EQ(ParseWindowLimit("--max-torque", "-3", parsed),
            "--max-torque: -3: a limit above zero expected");
  EXPECT_EQ(ParseWindowLimit("--min-kla", "x", parsed), "--min-kla: 'x' is not a number");
}

TEST(WindowTest, MarginsFailuresAndCrossings) {
  // Blend times 80, 60, 30, none: at most 60 s holds at 20 and 30 rpm, and is met at 20 rpm
  // exactly; the point with no value fails.
  const Grid g = MadeGrid({80, 60, 30, NAN}, false);
  const WindowLimit limit{"blend time ≤ 60 s", "--max-blend-time", "BlendTime",
                          WindowLimit::Kind::AtMost, 60};
  EXPECT_DOUBLE_EQ(static_cast<double>(LimitMargin(g, limit, 0)), -20.0 / 60);
  EXPECT_EQ(LimitMargin(g, limit, 1), 0);
  const Window w = EvaluateWindow(g, {limit});
  EXPECT_EQ(w.FailedNames(0), std::vector<std::string>{"blend time ≤ 60 s"});
  EXPECT_TRUE(w.Feasible(1));
  EXPECT_TRUE(w.Feasible(2));
  EXPECT_FALSE(w.Feasible(3));
  // From 80 to 60 the margin reaches 0 at 20 rpm; from 30 to no value it drops from +0.5 to -1:
  // a third of the way.
  const std::vector<Real> crossings = LimitCrossings(g, limit);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_EQ(crossings[0], 20);
  EXPECT_NEAR(static_cast<double>(crossings[1]), 30 + 10.0 / 3, 1e-12);

  // The largest motor is 600 HP at an efficiency of 0.87: 522 HP is the most it gives.
  EXPECT_TRUE(WithinMotorRatings(522));
  EXPECT_FALSE(WithinMotorRatings(522.01L));
}

TEST(WindowTest, ContoursOfAPlaneAreItsLevelLines) {
  // Blend time = speed + 10 x diameter: the line of 50 s runs from (40, 1) to (20, 3).
  std::vector<Real> blend;
  for (Real s : {10, 20, 30, 40})
    for (Real d : {1, 2, 3}) blend.push_back(s + 10 * d);
  const Grid g = MadeGrid(blend, true);
  const std::vector<Segment> line = Contour(g, ColumnValues(g, 1), 50);
  ASSERT_FALSE(line.empty());
  for (const Segment& s : line) {
    EXPECT_NEAR(static_cast<double>(s.X0 + 10 * s.Y0), 50, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.X1 + 10 * s.Y1), 50, 1e-9);
  }
  Real lowest = 100, highest = 0;
  for (const Segment& s : line) {
    lowest = std::min({lowest, s.X0, s.X1});
    highest = std::max({highest, s.X0, s.X1});
  }
  EXPECT_NEAR(static_cast<double>(lowest), 20, 1e-9);
  EXPECT_NEAR(static_cast<double>(highest), 40, 1e-9);
  // A level no cell reaches has no line.
  EXPECT_TRUE(Contour(g, ColumnValues(g, 1), 500).empty());
}

}  // namespace
