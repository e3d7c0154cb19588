#pragma once
// The operating window of a grid (explore/grid.h): the limits a design must keep, the user's
// (--max-blend-time, --min-kla, --max-power, --max-tip-speed, --max-torque, --max-speed-ratio)
// and the design's own (a stock shaft that holds, a motor within the ratings, not flooded),
// which of them each grid point fails, and the lines along which each limit is met, for a chart
// to draw. Nothing here draws: casetool's chart and the workbench draw from it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/units.h"
#include "explore/grid.h"

// The user's limits, in the grid's units; none set means not asked for.
struct WindowLimits {
  std::optional<Real> MaxBlendTime;   // s (the mixer)
  std::optional<Real> MinKla;         // 1/h, the agitated kLa of the system (the gas program)
  std::optional<Real> MaxPower;       // HP: the mixer's agitator power, the gassed power
  std::optional<Real> MaxTipSpeed;    // ft/min
  std::optional<Real> MaxTorque;      // ft·lbf: the shaft torque, the gassed torque
  std::optional<Real> MaxSpeedRatio;  // of the speed to the shaft's critical speed
};

// The ratio of speed to the top-supported shaft's critical speed kept when none is given.
constexpr Real kDefaultMaxSpeedRatio = 0.7;

// The option of each user limit ("--max-blend-time") and a description for --help.
struct WindowOption {
  std::string_view Option;
  std::optional<Real> WindowLimits::*Limit;
  std::string_view Meaning;  // with the US unit: "the most torque, ft·lbf"
  Unit Of;                   // the limit's unit (design/units.h)
};
std::vector<WindowOption> WindowOptions();
// The option's description in the unit system: the unit's label there in place of the US one
// ("the most torque, N·m").
std::string WindowOptionMeaning(const WindowOption& option, UnitSystem units);
// The number of a limit's option: empty when taken, otherwise why not, naming the option.
std::string ParseWindowLimit(std::string_view option, std::string_view text, WindowLimits& limits);
// The limits typed in the unit system, in the US units a grid holds (each through its unit in
// design/units.h: kW to HP, m/s to ft/min, N·m to ft·lbf; s, 1/h and the ratio as they are).
WindowLimits WindowLimitsInUs(UnitSystem units, WindowLimits limits);

// One limit as a grid checks it.
struct WindowLimit {
  enum class Kind {
    AtMost,   // the column's value not above Bound
    AtLeast,  // not below Bound
    Exists,   // the column has a value (a stock shaft)
    NotSet,   // the flag column is 0 (not flooded)
    Motor,    // a standard motor gives the column's power
  };
  std::string Name;    // "blend time ≤ 60 s", "stock shaft", "not flooded": the chart's label
  std::string Option;  // the user's option, empty for the design's own limits
  std::string Column;  // the grid column it reads
  Kind Check = Kind::AtMost;
  Real Bound = 0;
};

// Every column a limit of either program reads: a grid evaluated for a window needs no other.
std::vector<std::string_view> WindowColumns();

// The limits that apply to the grid: the user's given ones, then the design's own (the stock
// shaft and the speed ratio where the grid has a shaft, the motor for the mixer, flooding for
// the gas program). Empty when they do, otherwise why not: a limit the case cannot take (a
// shaft limit with no shaft, the kLa of a mixer, the blend time of the gas program), naming
// the option. The limits' names give their bounds in the unit system's units.
std::string WindowLimitsOf(const Grid& grid, const WindowLimits& given,
                           std::vector<WindowLimit>& limits, UnitSystem units = UnitSystem::Us);

// How far a point lies inside a limit: above 0 inside, below 0 outside, relative to the bound
// (a value with none counts as outside, at -1; the yes-or-no limits give +1 or -1).
Real LimitMargin(const Grid& grid, const WindowLimit& limit, std::size_t point);

struct Window {
  std::vector<WindowLimit> Limits;
  std::vector<std::uint32_t> Failed;  // per point: bit i set when Limits[i] fails there

  bool Feasible(std::size_t point) const { return Failed[point] == 0; }
  // The names of the limits the point fails, in the limits' order.
  std::vector<std::string> FailedNames(std::size_t point) const;
};

// The window of the grid under limits from WindowLimitsOf.
Window EvaluateWindow(const Grid& grid, std::vector<WindowLimit> limits);

// A piece of a line in the plane of a grid of two axes: (X, Y) are the first and the second
// axis's values.
struct Segment {
  Real X0, Y0, X1, Y1;
};
// A column's values as reals, NaN where a cell has none.
std::vector<Real> ColumnValues(const Grid& grid, int column);
// The line where values (one per point of a grid of two axes) cross level, by marching squares
// over the grid's cells and linear interpolation along their edges; cells with a NaN corner are
// left out.
std::vector<Segment> Contour(const Grid& grid, const std::vector<Real>& values, Real level);
// The boundary of a limit: where its margin is 0.
std::vector<Segment> LimitBoundary(const Grid& grid, const WindowLimit& limit);
// The values of the only axis of a grid of one where a limit's margin changes sign, found by
// linear interpolation between the points either side.
std::vector<Real> LimitCrossings(const Grid& grid, const WindowLimit& limit);
