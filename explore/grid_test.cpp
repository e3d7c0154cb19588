// The grid engine: each point is the design after the same Set and Recompute, the grid the same
// whatever the number of threads, refused points and their reasons, and the parsing and axis
// checks casetool's command lines use.

#include "explore/grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "explore/example_cases.h"

namespace {

bool Same(const DesignValue& a, const DesignValue& b) {
  return a.Reason == b.Reason && std::memcmp(a.Value.Bytes, b.Value.Bytes, 6) == 0;
}

void ExpectSameGrids(const Grid& a, const Grid& b) {
  ASSERT_EQ(a.Cells.size(), b.Cells.size());
  for (std::size_t i = 0; i < a.Cells.size(); ++i)
    ASSERT_TRUE(Same(a.Cells[i], b.Cells[i])) << "cell " << i;
  EXPECT_EQ(a.Reasons, b.Reasons);
}

// Every cell of a point against the design after R)pm then D)iameter (or the gas feed), each
// input set and recomputed in turn as the commands do.
template <typename Design>
void ExpectPointsAreTheCommands(const Design& base, const std::vector<GridAxis>& axes) {
  const Grid grid = EvaluateGrid(base, axes, 2);
  const DesignProgram program =
      grid.Column("Flooded") >= 0 ? DesignProgram::Gas : DesignProgram::Mixer;
  for (std::size_t p = 0; p < grid.PointCount(); ++p) {
    const auto [i, j] = grid.AxisIndices(p);
    Design d = base;
    for (std::size_t a = 0; a < axes.size(); ++a) {
      ASSERT_EQ(d.Set(GridInput(program, axes[a].Name), axes[a].Points[a == 0 ? i : j]), "");
      d.Recompute();
    }
    for (std::size_t c = axes.size(); c < grid.Columns.size(); ++c) {
      const std::string& name = grid.Columns[c].Name;
      if (name.ends_with("SpeedRatio") || name == "Flooded") continue;
      ASSERT_TRUE(Same(grid.At(p, static_cast<int>(c)), d.Get(name))) << p << " " << name;
    }
  }
}

TEST(GridTest, EachPointIsTheDesignAfterTheSameEntries) {
  const MixerDesign base = ReactorExample();
  const std::vector<GridAxis> axes = {AxisFromRange("speed", 0, 400, 21),
                                      AxisFromRange("diameter", 8, 40, 17)};
  ExpectPointsAreTheCommands(base, axes);
  ExpectPointsAreTheCommands(base, {axes[1], axes[0]});
  ExpectPointsAreTheCommands(base, {AxisFromRange("count", 1, 3, 3), axes[0]});
  const GasDesign gas = AeratorExample();
  ExpectPointsAreTheCommands(gas, {AxisFromRange("speed", 10, 300, 15), axes[1]});
  ExpectPointsAreTheCommands(gas, {AxisFromRange("gasflow", 5, 80, 4), axes[0]});

  const Grid grid = EvaluateGrid(base, axes, 1);
  EXPECT_EQ(grid.Columns[0].Name, "ImpellerSpeed");
  EXPECT_EQ(grid.Columns[1].Name, "ImpellerDiameter");
  EXPECT_EQ(grid.Columns[static_cast<std::size_t>(grid.Column("AgitatorPower"))].Unit, "HP");
  EXPECT_EQ(grid.Column("Flooded"), -1);
  for (std::size_t p = 0; p < grid.PointCount(); ++p) {
    const DesignValue critical = grid.At(p, grid.Column("TopSupportedCriticalSpeed"));
    const DesignValue ratio = grid.At(p, grid.Column("TopSupportedSpeedRatio"));
    ASSERT_EQ(critical.HasValue(), ratio.HasValue());
    if (critical.HasValue())
      EXPECT_EQ(ratio.Value,
                Real48(static_cast<Real>(grid.At(p, 0).Value) / static_cast<Real>(critical.Value)));
  }
  // The ends of an axis are exactly its range's.
  EXPECT_EQ(axes[0].Points.front(), 0);
  EXPECT_EQ(axes[0].Points.back(), 400);
  EXPECT_EQ(axes[0].Points[1], 20);
}

TEST(GridTest, TheGridIsTheSameOnAnyNumberOfThreads) {
  const MixerDesign mixer = ReactorExample();
  // Large impellers at high speeds need shafts above the stock sizes: cells with no value, so
  // the reasons' order is held too.
  const std::vector<GridAxis> axes = {AxisFromRange("diameter", 10, 40, 7),
                                      AxisFromRange("speed", 0, 900, 13)};
  const Grid one = EvaluateGrid(mixer, axes, 1);
  ASSERT_FALSE(one.Reasons.empty());
  for (int threads : {2, 5, 0, 200}) ExpectSameGrids(one, EvaluateGrid(mixer, axes, threads));

  const GasDesign gas = AeratorExample();
  const std::vector<GridAxis> gasAxes = {AxisFromRange("speed", 20, 260, 9),
                                         AxisFromRange("gasflow", 5, 80, 4)};
  const Grid gasOne = EvaluateGrid(gas, gasAxes, 1);
  const int flooded = gasOne.Column("Flooded");
  ASSERT_GE(flooded, 0);
  EXPECT_TRUE(gasOne.Columns[static_cast<std::size_t>(flooded)].IsFlag);
  EXPECT_EQ(gasOne.At(0, flooded).Value, Real48(1));  // 20 rpm cannot disperse the gas
  for (int threads : {3, 0}) ExpectSameGrids(gasOne, EvaluateGrid(gas, gasAxes, threads));
}

// A point the input refuses keeps the value asked for and gives its refusal as each result's
// reason, counted once per cell.
TEST(GridTest, ARefusedPointKeepsItsInputAndGivesTheRefusal) {
  const Grid grid = EvaluateGrid(ReactorExample(), {{"count", {1, 9}}}, 2);
  EXPECT_EQ(grid.At(1, 0).Value, Real48(9));
  const DesignValue& power = grid.At(1, grid.Column("AgitatorPower"));
  EXPECT_NE(power.Reason.find("count refused: "), std::string::npos) << power.Reason;
  ASSERT_FALSE(grid.Reasons.empty());
  EXPECT_EQ(grid.Reasons[0].first, grid.Columns[1].Name + ": " + grid.At(1, 1).Reason);
  EXPECT_EQ(grid.Reasons[0].second, 1);
  EXPECT_TRUE(grid.At(0, grid.Column("AgitatorPower")).HasValue());
}

TEST(GridTest, AxesAreParsedAndCheckedWithTheOptionNamed) {
  struct Case {
    const char* text;
    const char* reason;  // empty: taken
  } const cases[] = {
      {"speed=10:20:3", ""},
      {"speed", "--vary speed: NAME=FROM:TO:N expected"},
      {"speed=10:20", "--vary speed: FROM:TO:N expected, not '10:20'"},
      {"speed=a:20:3", "--vary speed: FROM 'a' is not a number"},
      {"speed=10:20:x", "--vary speed: N 'x' is not a whole number"},
      {"speed=10:20:1", "--vary speed: N is 1: from 2 to 2000 points, both ends included"},
      {"speed=20:10:2001", "--vary speed: N is 2001: from 2 to 2000 points, both ends included"},
      {"speed=20:10:3", "--vary speed: a reversed range: FROM must lie below TO"},
      {"speed=10:10:3", "--vary speed: an empty range: FROM must lie below TO"},
  };
  for (const Case& c : cases) {
    GridAxis axis;
    EXPECT_EQ(ParseGridAxis(c.text, axis), c.reason) << c.text;
  }
  Real from = 0, to = 0;
  EXPECT_EQ(ParseGridRange("--x", "speed", "30:60", from, to), "");
  EXPECT_EQ(to, 60);
  EXPECT_EQ(ParseGridRange("--x", "speed", "60:30", from, to),
            "--x speed: a reversed range: FROM must lie below TO");

  const std::string_view options[] = {"--x", "--y"};
  EXPECT_EQ(CheckAxes(DesignProgram::Mixer, {{"speed", {}}, {"gasflow", {}}}, options),
            "--y gasflow: an input of sparvane cases, not of a vortane case (a vortane case "
            "varies speed, diameter, count or volume)");
  EXPECT_EQ(CheckAxes(DesignProgram::Gas, {{"speed", {}}, {"speed", {}}}),
            "--vary speed is given twice");
  EXPECT_EQ(CheckAxes(DesignProgram::Gas, {{"rpm", {}}}),
            "--vary rpm: unknown input (a sparvane case varies speed, diameter, gasflow or "
            "volume)");
  EXPECT_EQ(CheckAxes(DesignProgram::Gas, {{"gasflow", {}}, {"diameter", {}}}), "");
}

}  // namespace
