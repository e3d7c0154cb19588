/*
 * Turns the table of an evaluated grid into an operating window. A single table of user limits
 * drives the parsing of options, the conversion of units, the list of columns to evaluate and the
 * limits applied to a grid. WindowLimitsOf must come first, since it binds each limit to a column;
 * LimitMargin then reduces a limit at a point to one signed number. EvaluateWindow turns the signs
 * of these margins into failure bits, and LimitBoundary and LimitCrossings interpolate the same
 * margins to zero, so the lines drawn agree with the points marked as failed.
 */
#include "explore/window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "mixer/design_steps.h"

namespace {

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// A bound as a label shows it: at most six significant digits, no trailing zeros.
std::string Number(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6Lg", value);
  return text;
}

// A user's limit: its option, the column it reads in each program's grid (empty when that
// program has no such quantity), what it bounds and its unit.
struct UserLimit {
  // The pointer to member lets the loops below read or set the field without a branch for each
  // limit.
  std::optional<Real> WindowLimits::*Limit;
  std::string_view Option;
  std::string_view MixerColumn;
  std::string_view GasColumn;
  WindowLimit::Kind Check;
  std::string_view Quantity;
  std::string_view Unit;
  std::string_view Meaning;
};

// The order here is the order of the options listed and of the user's limits in a window, and so
// of their bits in Failed. WindowOptionMeaning looks for a comma, a space and the US unit in the
// meaning, so a new entry must keep that form to have its unit replaced.
constexpr UserLimit kUserLimits[] = {
    {&WindowLimits::MaxBlendTime, "--max-blend-time", "BlendTime", "", WindowLimit::Kind::AtMost,
     "blend time", "s", "the longest blend time, s"},
    {&WindowLimits::MinKla, "--min-kla", "", "AgitatedSysKla", WindowLimit::Kind::AtLeast, "kLa",
     "1/h", "the least kLa of the system, 1/h"},
    {&WindowLimits::MaxPower, "--max-power", "AgitatorPower", "GassedPower",
     WindowLimit::Kind::AtMost, "power", "HP", "the most power, HP (gassed for a .GAS case)"},
    {&WindowLimits::MaxTipSpeed, "--max-tip-speed", "TipSpeed", "TipSpeed",
     WindowLimit::Kind::AtMost, "tip speed", "ft/min", "the highest tip speed, ft/min"},
    {&WindowLimits::MaxTorque, "--max-torque", "ShaftTorque", "GassedTorque",
     WindowLimit::Kind::AtMost, "torque", "ft·lbf", "the most torque, ft·lbf"},
    {&WindowLimits::MaxSpeedRatio, "--max-speed-ratio", "TopSupportedSpeedRatio", "",
     WindowLimit::Kind::AtMost, "speed", "× critical",
     "the highest ratio of the speed to the top-supported shaft's critical speed (0.7)"},
};

constexpr std::string_view kShaftDiameter = "TopSupportedDiameter";

// The program is told from the columns alone, so a grid of a gas case must be evaluated with
// Flooded among its columns, as WindowColumns asks.
bool IsGas(const Grid& grid) { return grid.Column("Flooded") >= 0; }

// The flag's margin: its sign whether the flag is clear; for flooding, its size how far the
// gassed power per volume lies from the flooding limit, so that the boundary runs where they
// meet and not along the grid's cells.
Real NotSetMargin(const Grid& grid, const WindowLimit& limit, std::size_t point, bool clear) {
  // The flag alone decides the side and the powers only the distance. A flooded point with 4
  // against a least of 5 gives -0.2 and a clear one with 6 gives +0.2, so the boundary falls
  // halfway between them.
  const Real sign = clear ? 1 : -1;
  if (limit.Column != "Flooded") return sign;
  const int power = grid.Column("GassedPowerPer1000Gallons");
  const int least = grid.Column("MinimumPowerPerVolume");
  if (power < 0 || least < 0) return sign;
  const DesignValue& p = grid.At(point, power);
  const DesignValue& l = grid.At(point, least);
  // Without both powers, or with a limit that cannot be divided by, the margin falls back to plain
  // +1 or -1.
  if (!p.HasValue() || !l.HasValue() || !(static_cast<Real>(l.Value) > 0)) return sign;
  return sign * std::fabs(static_cast<Real>(p.Value) / static_cast<Real>(l.Value) - 1);
}

// The unit of a user's limit, by the column it reads.
Unit UnitOfLimit(const UserLimit& u) {
  return UnitOf(u.MixerColumn.empty() ? u.GasColumn : u.MixerColumn, u.Unit);
}

}  // namespace

std::vector<WindowOption> WindowOptions() {
  std::vector<WindowOption> options;
  for (const UserLimit& u : kUserLimits)
    options.push_back({u.Option, u.Limit, u.Meaning, UnitOfLimit(u)});
  return options;
}

std::string WindowOptionMeaning(const WindowOption& option, UnitSystem units) {
  std::string meaning(option.Meaning);
  const std::string us = ", " + std::string(option.Of.Us);
  const std::size_t at = meaning.find(us);
  // The unit must end the text or stand before a space, so that a short one such as "s" does not
  // match the start of a longer word. The 2 added to the position steps over the comma and the
  // space.
  if (at != std::string::npos &&
      (at + us.size() == meaning.size() || meaning[at + us.size()] == ' '))
    meaning.replace(at + 2, option.Of.Us.size(), Label(units, option.Of));
  return meaning;
}

std::vector<std::string_view> WindowColumns() {
  std::vector<std::string_view> columns = {
      kShaftDiameter, "TopSupportedCriticalSpeed", "AgitatorPower",
      "Flooded",      "GassedPowerPer1000Gallons", "MinimumPowerPerVolume"};
  // A column can occur twice in the result: TipSpeed serves both programs, and AgitatorPower is
  // also in the list above.
  for (const UserLimit& u : kUserLimits)
    for (std::string_view c : {u.MixerColumn, u.GasColumn})
      if (!c.empty()) columns.push_back(c);
  return columns;
}

std::string ParseWindowLimit(std::string_view option, std::string_view text, WindowLimits& limits) {
  for (const UserLimit& u : kUserLimits) {
    if (u.Option != option) continue;
    // strtold needs a terminated string, which a string_view does not promise. The end pointer
    // must reach the last character, so "60s" is refused, and the finite test refuses "inf", "nan"
    // and an overflow.
    const std::string number(text);
    char* end = nullptr;
    const Real value = number.empty() ? 0 : std::strtold(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value))
      return std::string(option) + ": '" + number + "' is not a number";
    if (!(value > 0)) return std::string(option) + ": " + number + ": a limit above zero expected";
    // Stored as typed, with no conversion; limits stays untouched on every refusal.
    limits.*u.Limit = value;
    return {};
  }
  return "unknown limit " + std::string(option);
}

WindowLimits WindowLimitsInUs(UnitSystem units, WindowLimits limits) {
  // Only limits that are set are converted. The result is already in US units, so passing it
  // through again with another system would convert it twice.
  for (const UserLimit& u : kUserLimits)
    if (std::optional<Real>& bound = limits.*u.Limit; bound)
      bound = FromSystem(units, UnitOfLimit(u), *bound);
  return limits;
}

std::string WindowLimitsOf(const Grid& grid, const WindowLimits& given,
                           std::vector<WindowLimit>& limits, UnitSystem units) {
  const bool gas = IsGas(grid);
  const bool shaft = grid.Column(kShaftDiameter) >= 0;
  const std::string kind = gas ? "a sparvane case" : "a vortane case";
  limits.clear();
  for (const UserLimit& u : kUserLimits) {
    std::optional<Real> bound = given.*u.Limit;
    const bool ratio = u.Limit == &WindowLimits::MaxSpeedRatio;
    // The default applies only where there is a shaft; otherwise a case without one would be
    // refused for a limit the user never gave.
    if (ratio && !bound && shaft) bound = kDefaultMaxSpeedRatio;
    if (!bound) continue;
    const std::string_view column = gas ? u.GasColumn : u.MixerColumn;
    if (column.empty())
      return std::string(u.Option) + ": " + kind + " has no " + std::string(u.Quantity) +
             (ratio ? " ratio: it has no shaft" : "");
    if (grid.Column(column) < 0)
      return std::string(u.Option) + ": the case has no shaft (D)esign sizes it once the " +
             "impellers are placed)";
    const std::string sign = u.Check == WindowLimit::Kind::AtMost ? " ≤ " : " ≥ ";
    const Unit unit = UnitOfLimit(u);
    // Only the label is converted to the user's units. Bound stays in US units because LimitMargin
    // compares it directly with the grid's cells.
    limits.push_back({std::string(u.Quantity) + sign + Number(ToSystem(units, unit, *bound)) + " " +
                          std::string(Label(units, unit)),
                      std::string(u.Option), std::string(column), u.Check, *bound});
  }
  if (shaft)
    limits.push_back(
        {"stock shaft", "", std::string(kShaftDiameter), WindowLimit::Kind::Exists, 0});
  if (!gas)
    limits.push_back({"motor in ratings", "", "AgitatorPower", WindowLimit::Kind::Motor, 0});
  if (gas) limits.push_back({"not flooded", "", "Flooded", WindowLimit::Kind::NotSet, 0});
  return {};
}

Real LimitMargin(const Grid& grid, const WindowLimit& limit, std::size_t point) {
  const int column = grid.Column(limit.Column);
  if (column < 0) return -1;
  const DesignValue& cell = grid.At(point, column);
  if (!cell.HasValue()) return -1;
  const Real v = cell.Value;
  // Dividing by the bound makes margins of different quantities comparable: a blend time of 45 s
  // against at most 60 s gives 0.25, and 75 s gives -0.25. A bound of 0 is left unscaled to avoid
  // dividing by it.
  const Real scale = limit.Bound != 0 ? std::fabs(limit.Bound) : 1;
  switch (limit.Check) {
    case WindowLimit::Kind::AtMost:
      return (limit.Bound - v) / scale;
    case WindowLimit::Kind::AtLeast:
      return (v - limit.Bound) / scale;
    case WindowLimit::Kind::Exists:
      // A cell without a value has already returned -1 above, so reaching this case is the whole
      // test.
      return 1;
    case WindowLimit::Kind::NotSet:
      return NotSetMargin(grid, limit, point, v == 0);
    case WindowLimit::Kind::Motor:
      return WithinMotorRatings(v) ? 1 : -1;
  }
  return -1;
}

std::vector<std::string> Window::FailedNames(std::size_t point) const {
  std::vector<std::string> names;
  // Bit i belongs to Limits[i], so the limits must not be reordered once the window is evaluated.
  for (std::size_t i = 0; i < Limits.size(); ++i)
    if (Failed[point] & (1u << i)) names.push_back(Limits[i].Name);
  return names;
}

Window EvaluateWindow(const Grid& grid, std::vector<WindowLimit> limits) {
  Window window{std::move(limits), std::vector<std::uint32_t>(grid.PointCount(), 0)};
  // A margin of exactly 0 passes, matching the >= 0 side used for the contours. The cap of 32 is
  // the width of a point's mask; WindowLimitsOf gives fewer than ten limits.
  for (std::size_t i = 0; i < window.Limits.size() && i < 32; ++i)
    for (std::size_t p = 0; p < window.Failed.size(); ++p)
      if (LimitMargin(grid, window.Limits[i], p) < 0) window.Failed[p] |= 1u << i;
  return window;
}

std::vector<Real> ColumnValues(const Grid& grid, int column) {
  std::vector<Real> values(grid.PointCount(), kNaN);
  // With no such column everything stays NaN, and Contour then draws nothing.
  if (column < 0) return values;
  for (std::size_t p = 0; p < values.size(); ++p)
    if (const DesignValue& cell = grid.At(p, column); cell.HasValue()) values[p] = cell.Value;
  return values;
}

std::vector<Segment> Contour(const Grid& grid, const std::vector<Real>& values, Real level) {
  std::vector<Segment> segments;
  if (grid.Axes.size() != 2) return segments;
  const std::vector<Real>& x = grid.Axes[0].Points;
  const std::vector<Real>& y = grid.Axes[1].Points;
  const std::size_t ny = y.size();
  // The second axis runs fastest: with ny = 3, point (2, 1) is value 7. Subtracting the level
  // makes every crossing a change of sign.
  auto at = [&](std::size_t i, std::size_t j) { return values[i * ny + j] - level; };
  struct Point {
    Real X, Y;
  };
  // Where the edge from a (at pa) to b (at pb) crosses the level.
  auto cross = [](Point pa, Point pb, Real a, Real b) {
    // Called only when a and b lie on different sides, so a - b is not 0. With a = 0.25 and b =
    // -0.75, t is 0.25, a quarter of the way from pa.
    const Real t = a / (a - b);
    return Point{pa.X + (pb.X - pa.X) * t, pa.Y + (pb.Y - pa.Y) * t};
  };
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ny; ++j) {
      const Real v[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      // A NaN compares false with >= 0 and would pass for a corner below the level, giving a false
      // crossing.
      if (std::isnan(v[0]) || std::isnan(v[1]) || std::isnan(v[2]) || std::isnan(v[3])) continue;
      const Point corner[4] = {
          {x[i], y[j]}, {x[i + 1], y[j]}, {x[i + 1], y[j + 1]}, {x[i], y[j + 1]}};
      // The crossing on each edge k (from corner k to corner k + 1), if any.
      Point on[4];
      bool has[4];
      // Going round the four corners the side changes an even number of times, so count is 0, 2 or
      // 4; on[k] is set only where has[k] is true.
      int count = 0;
      for (int k = 0; k < 4; ++k) {
        const int l = (k + 1) % 4;
        has[k] = (v[k] >= 0) != (v[l] >= 0);
        if (has[k]) {
          on[k] = cross(corner[k], corner[l], v[k], v[l]);
          ++count;
        }
      }
      auto add = [&](int a, int b) { segments.push_back({on[a].X, on[a].Y, on[b].X, on[b].Y}); };
      if (count == 2) {
        int first = -1;
        for (int k = 0; k < 4; ++k)
          if (has[k]) {
            if (first < 0)
              first = k;
            else
              add(first, k);
          }
      } else if (count == 4) {
        // A saddle: the centre's side tells which two corners are cut off.
        const Real centre = (v[0] + v[1] + v[2] + v[3]) / 4;
        // With corners 3, -1, 1, -1 the centre is 0.5, on corner 0's side, so corners 0 and 2 join
        // through the middle and 1 and 3 are cut off. With 1, -3, 1, -1 it is -0.5 and corners 0
        // and 2 are cut off instead.
        if ((centre >= 0) == (v[0] >= 0)) {
          add(0, 1);  // corner 1 cut off
          add(2, 3);  // corner 3
        } else {
          add(3, 0);  // corner 0
          add(1, 2);  // corner 2
        }
      }
    }
  }
  // The segments come cell by cell and are not chained into one line.
  return segments;
}

std::vector<Segment> LimitBoundary(const Grid& grid, const WindowLimit& limit) {
  std::vector<Real> margins(grid.PointCount());
  // A point without a value has margin -1 and not NaN, so the boundary also runs between such
  // points and feasible ones. Between +1 and -1 it lies midway.
  for (std::size_t p = 0; p < margins.size(); ++p) margins[p] = LimitMargin(grid, limit, p);
  return Contour(grid, margins, 0);
}

std::vector<Real> LimitCrossings(const Grid& grid, const WindowLimit& limit) {
  std::vector<Real> crossings;
  if (grid.Axes.size() != 1) return crossings;
  const std::vector<Real>& x = grid.Axes[0].Points;
  for (std::size_t p = 0; p + 1 < x.size(); ++p) {
    const Real a = LimitMargin(grid, limit, p), b = LimitMargin(grid, limit, p + 1);
    // Margins of 0.2 at 100 and -0.3 at 150 give 100 + 50 × 0.2 / 0.5 = 120. Differing sides keep
    // the divisor from being 0.
    if ((a >= 0) != (b >= 0)) crossings.push_back(x[p] + (x[p + 1] - x[p]) * a / (a - b));
  }
  return crossings;
}
