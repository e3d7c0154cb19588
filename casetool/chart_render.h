#pragma once
// The operating-window chart of a grid drawn with cairo into memory, as SVG, PNG or PDF: over
// one input the main results in panels with the limits' crossings and the design marked; over
// two the plane shaded where every limit is kept, each limit's boundary drawn and named, the
// power's contours and the design marked. Title, axes with units and a legend; the labels are
// placed so that none overlaps another.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/units.h"
#include "explore/grid.h"
#include "explore/window.h"

enum class ChartFormat { Svg, Png, Pdf };

struct ChartInput {
  std::string Title;  // "REACTOR.MIX: Reactor"
  DesignProgram Program = DesignProgram::Mixer;
  const Grid* Values = nullptr;  // one or two axes
  const Window* Limits = nullptr;
  Real DesignX = 0;  // the case's own design on the axes, in the grid's (US) units
  std::optional<Real> DesignY;
  // The units the chart shows: the grid's values, the design and the limits' crossings and
  // boundaries each through its unit (the limits' names are the window's).
  UnitSystem Units = UnitSystem::Us;
};

// A text drawn on the chart and the box it takes, in points from the top left.
struct ChartLabel {
  std::string Text;
  double X0, Y0, X1, Y1;
};

struct ChartImage {
  std::vector<std::uint8_t> Bytes;
  std::vector<ChartLabel> Labels;  // every text drawn, in order
};

// The Reynolds numbers between the laminar, transitional and turbulent bands of the chart.
constexpr Real kLaminarReynolds = 10;
constexpr Real kTurbulentReynolds = 10000;

// The grid columns the chart draws (the window's limits read theirs: WindowColumns()).
std::vector<std::string_view> ChartColumns(DesignProgram program);

// The chart drawn; empty Bytes when cairo cannot make the surface.
ChartImage RenderChart(const ChartInput& input, ChartFormat format);
