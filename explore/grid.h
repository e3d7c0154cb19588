#pragma once
// The grid engine of design exploration: a design of either program recomputed at every point
// of a grid of one or two of its inputs, each point from a copy of the loaded design with the
// inputs set as the command that takes each one sets it (R)pm, D)iameter, N)umber, F)luid's
// volume; the gas program's gassing turbine and its feed), then every result the agitator page
// shows by name. casetool's sweep and chart, the workbench and the Python module all evaluate
// their grids here.
//
// The grid is split over threads, each with its own copy of the design; the values and the
// order of the reasons do not depend on how many threads run.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/design_quantity.h"
#include "numcore/real48.h"

class MixerDesign;
class GasDesign;

enum class DesignProgram { Mixer, Gas };

// One input varied: its grid name and its points in order. Mixer: speed (rpm), diameter (in),
// count, volume (the batch, gal); gas program: speed (rpm), diameter (in) of the gassing
// turbine, gasflow (the gas feed, lb-mol/h), volume (the first liquid, gal). Any list of points
// is taken; casetool's command lines hold an axis to kMostAxisPoints.
struct GridAxis {
  std::string Name;
  std::vector<Real> Points;
};

// The fewest and most points of an axis typed on a command line.
constexpr int kFewestAxisPoints = 2;
constexpr int kMostAxisPoints = 2000;

// n points from `from` to `to`, evenly spaced, both ends exactly `from` and `to`.
GridAxis AxisFromRange(std::string name, Real from, Real to, int n);

// NAME=FROM:TO:N as `option` (--vary) gives it; empty when taken, otherwise why not, naming
// the option and the input.
std::string ParseGridAxis(std::string_view text, GridAxis& axis,
                          std::string_view option = "--vary");
// FROM:TO of an input named `name` of `option`: the two ends, FROM below TO.
std::string ParseGridRange(std::string_view option, std::string_view name, std::string_view range,
                           Real& from, Real& to);

// Whether the program's designs can vary these axes: empty, or the message for an unknown
// name, an input of the other program, or an input given twice. options names the option of
// each axis in the messages ("--vary" for all when empty).
std::string CheckAxes(DesignProgram program, const std::vector<GridAxis>& axes,
                      std::span<const std::string_view> options = {});
// The names the program's grids vary, in their order ("speed", ...), and the design input
// each sets ("ImpellerSpeed"; empty for an unknown name).
std::vector<std::string_view> GridInputNames(DesignProgram program);
std::string_view GridInput(DesignProgram program, std::string_view name);

// A column of the grid: a design quantity by its name, its unit ("-" for a pure number), and
// whether it is a yes-or-no (Flooded: 1 when the gassing turbine floods, else 0).
struct GridColumn {
  std::string Name;
  std::string Unit;
  bool IsFlag = false;
};

struct Grid {
  std::vector<GridAxis> Axes;       // one or two; the last varies fastest
  std::vector<GridColumn> Columns;  // the inputs varied, then the results
  std::vector<DesignValue> Cells;   // row-major, Columns.size() per point
  // "Column: reason" of the cells with no value, each once in the order first met, with how
  // many cells have it.
  std::vector<std::pair<std::string, int>> Reasons;

  std::size_t PointCount() const;
  // The index of the column of that name; -1 when the grid has none.
  int Column(std::string_view name) const;
  const DesignValue& At(std::size_t point, int column) const {
    return Cells[point * Columns.size() + static_cast<std::size_t>(column)];
  }
  // The point's index on each axis (the second 0 for a grid of one axis).
  std::pair<std::size_t, std::size_t> AxisIndices(std::size_t point) const;
};

// Why a design (recomputed) has no grid: the agitator (the gassing impeller) not designed yet;
// empty when it can be evaluated.
std::string GridWait(const MixerDesign& base);
std::string GridWait(const GasDesign& base);

// The columns of the grid: the varied inputs, then every result of the agitator page, then
// the shaft's variants (diameter, critical speed, the ratio of the speed to it) where the case
// has a shaft; for the gas program page 8's numbers with Flooded after the flooding limit, then
// the bubble size and interfacial area. axes have passed CheckAxes.
std::vector<GridColumn> GridColumns(const MixerDesign& base, const std::vector<GridAxis>& axes);
std::vector<GridColumn> GridColumns(const GasDesign& base, const std::vector<GridAxis>& axes);

// The grid of a design that GridWait passes over axes that have passed CheckAxes, on `threads`
// threads (0: as many as the machine has cores). A point an input refuses keeps the value asked
// for in its input cells and the refusal as every result's reason.
Grid EvaluateGrid(const MixerDesign& base, const std::vector<GridAxis>& axes, int threads = 0);
Grid EvaluateGrid(const GasDesign& base, const std::vector<GridAxis>& axes, int threads = 0);
// The same with only the columns named (GridColumns' that are among them, in their order, the
// inputs always): a front end that shows a few results spends no time on the others.
Grid EvaluateGrid(const MixerDesign& base, const std::vector<GridAxis>& axes,
                  std::span<const std::string_view> only, int threads = 0);
Grid EvaluateGrid(const GasDesign& base, const std::vector<GridAxis>& axes,
                  std::span<const std::string_view> only, int threads = 0);
