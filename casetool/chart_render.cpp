/*
 * Draws a chart of design results over one or two inputs with cairo and returns its SVG, PDF or
 * PNG bytes together with the labels it drew. RenderChart sets up the surface, ground and titles,
 * then hands over to a layout: stacked panels of curves for one axis, a plane of feasible cells
 * with contours for two. Both read the grid through Shown, which converts US values to the chosen
 * units, and reach page positions through Scale. They share one Painter that remembers label
 * boxes, so drawing order decides both what lies on top and which label wins a contested spot.
 */
#include "casetool/chart_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

namespace {

// The layouts work in these points whatever the format; a PNG only scales the context.
constexpr double kWidth = 960;  // pt
constexpr double kHeight = 680;
// A PNG is thus 960 * 1.25 = 1200 by 680 * 1.25 = 850 pixels, both whole numbers, so the cast to
// int loses nothing.
constexpr double kPngScale = 1.25;  // pixels per point of a PNG

// Channels run from 0 to 1, as cairo takes them.
struct Rgb {
  double R, G, B;
};
constexpr Rgb kInk{0.1, 0.1, 0.12};
constexpr Rgb kGridLine{0.86, 0.86, 0.88};
constexpr Rgb kFeasible{0.78, 0.92, 0.78};
constexpr Rgb kOutside{0.93, 0.93, 0.94};
constexpr Rgb kContour{0.45, 0.45, 0.5};
// The limits' colours, in the order of the window's limits.
constexpr Rgb kLimitColours[] = {{0.85, 0.15, 0.1}, {0.1, 0.35, 0.85}, {0.6, 0.2, 0.7},
                                 {0.9, 0.5, 0.0},   {0.0, 0.55, 0.55}, {0.55, 0.35, 0.1},
                                 {0.85, 0.2, 0.55}, {0.3, 0.3, 0.3},   {0.2, 0.6, 0.1}};
// A curve's colours in a panel.
constexpr Rgb kCurveColours[] = {{0.1, 0.35, 0.8}, {0.85, 0.3, 0.1}, {0.2, 0.6, 0.2}};

// A rectangle in page points with y growing downwards, so Y0 is the top. Boxes that only share an
// edge do not overlap, and a box touching the bounds still counts as inside.
struct Box {
  double X0, Y0, X1, Y1;
  bool Overlaps(const Box& b) const { return X0 < b.X1 && b.X0 < X1 && Y0 < b.Y1 && b.Y0 < Y1; }
  bool Inside(const Box& b) const { return X0 >= b.X0 && X1 <= b.X1 && Y0 >= b.Y0 && Y1 <= b.Y1; }
};

std::string Number(Real value) {
  // Four significant digits, so 12345.6 reads 1.235e+04. The L modifier needs Real to be long
  // double.
  char text[32];
  std::snprintf(text, sizeof text, "%.4Lg", value);
  return text;
}

// The grid's values as the chart shows them: each column's in the unit system.
struct Shown {
  // Held by reference, so the grid must outlive this view of it.
  const Grid& G;
  UnitSystem Units;

  Unit Of(std::size_t column) const {
    // The column's name takes part as well as its unit text, so the conversion can depend on the
    // quantity.
    return UnitOf(G.Columns[column].Name, G.Columns[column].Unit);
  }
  std::string UnitLabel(std::size_t column) const {
    // In US units the grid's own unit text is shown as it stands; only the other system goes
    // through Label.
    return Units == UnitSystem::Us ? G.Columns[column].Unit : std::string(Label(Units, Of(column)));
  }
  // Takes a value in US units. Applying it to one already converted would convert it twice, so the
  // drawing code keeps grid values and shown values apart.
  Real Value(std::size_t column, Real us) const { return ToSystem(Units, Of(column), us); }
  // The points of an axis (its input is the grid's column of the same index).
  std::vector<Real> Points(std::size_t axis) const {
    std::vector<Real> points = G.Axes[axis].Points;
    for (Real& v : points) v = Value(axis, v);
    return points;
  }
  // A column's values, NaN where a cell has none.
  std::vector<Real> Column(std::string_view name) const {
    // The name must be a column of the grid, since the index goes on as an unsigned subscript.
    // ChartColumns lists the names the drawing asks for.
    const int column = G.Column(name);
    std::vector<Real> values = ColumnValues(G, column);
    for (Real& v : values) v = Value(static_cast<std::size_t>(column), v);
    return values;
  }
  // Segments in the plane of the two axes.
  std::vector<Segment> Plane(std::vector<Segment> segments) const {
    for (Segment& s : segments) {
      // X belongs to axis 0 and Y to axis 1, each with its own unit, so the two are converted
      // separately.
      s.X0 = Value(0, s.X0), s.X1 = Value(0, s.X1);
      s.Y0 = Value(1, s.Y0), s.Y1 = Value(1, s.Y1);
    }
    return segments;
  }
};

// The quantity an input sets, as an axis names it.
std::string AxisTitle(const Shown& shown, std::size_t axis) {
  const Grid& grid = shown.G;
  static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
      {"speed", "impeller speed"},
      {"diameter", "impeller diameter"},
      {"count", "impeller count"},
      {"volume", "batch volume"},
      {"gasflow", "gas feed"}};
  std::string title = grid.Axes[axis].Name;
  // A name that is not in the table stays as its own title. A unit of "-" marks a plain number and
  // gets no brackets.
  for (auto [name, text] : kTitles)
    if (name == title) title = text;
  const std::string unit = shown.UnitLabel(axis);
  return unit == "-" ? title : title + " [" + unit + "]";
}

// Tick values from lo to hi: steps of 1, 2 or 5 times a power of ten, about `count` of them.
std::vector<Real> Ticks(Real lo, Real hi, int count) {
  std::vector<Real> ticks;
  // Written as a negation so that a NaN bound also gives no ticks.
  if (!(hi > lo)) return ticks;
  const Real rough = (hi - lo) / count;
  // From 0 to 100 with a count of 8, rough is 12.5 and magnitude 10. The factor 1 gives 10, which
  // is too small, and 2 gives 20, so the ticks are 0, 20, 40, 60, 80 and 100. Taking the first
  // step not below rough keeps the number of ticks near the count.
  const Real magnitude = std::pow(10.0L, std::floor(std::log10(rough)));
  Real step = magnitude;
  for (Real f : {1.0L, 2.0L, 5.0L, 10.0L})
    if (f * magnitude >= rough) {
      step = f * magnitude;
      break;
    }
  // The small share of a step lets the last tick survive rounding in the repeated addition, and a
  // sum that should be zero is set to exactly 0 so that its label is not a tiny power of ten.
  for (Real t = std::ceil(lo / step) * step; t <= hi + step * 1e-9; t += step)
    ticks.push_back(std::fabs(t) < step * 1e-9 ? 0 : t);
  return ticks;
}

// Levels of 1, 2 and 5 times the powers of ten from lo to hi, at most `most` of them.
std::vector<Real> LogLevels(Real lo, Real hi, std::size_t most) {
  std::vector<Real> levels;
  // Also catches the infinite bounds DrawTwoInputs passes when no power value is usable: there lo
  // lies above hi and no level comes out.
  if (!(lo > 0) || !(hi > lo)) return levels;
  // Starts at the power of ten at or below lo. From 3 to 40 the candidates 1 and 2 are too low and
  // 50 too high, which leaves 5, 10 and 20. Levels equal to a bound are dropped.
  for (Real decade = std::pow(10.0L, std::floor(std::log10(lo))); decade <= hi; decade *= 10)
    for (Real f : {1.0L, 2.0L, 5.0L})
      if (f * decade > lo && f * decade < hi) levels.push_back(f * decade);
  // Every second level goes until the rest fit, so nine levels with a limit of 8 become five.
  // `most` must be at least 1, because halving a single level leaves that level.
  while (levels.size() > most) {
    std::vector<Real> thinner;
    for (std::size_t i = 0; i < levels.size(); i += 2) thinner.push_back(levels[i]);
    levels = thinner;
  }
  return levels;
}

// Wraps a cairo context it does not own and keeps the labels drawn so far. Only text is recorded:
// lines and fills do not keep a label away, which is why Place gives labels a white ground by
// default.
class Painter {
 public:
  explicit Painter(cairo_t* cr) : Cr(cr) {
    cairo_select_font_face(Cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }

  void Colour(Rgb c, double alpha = 1) { cairo_set_source_rgba(Cr, c.R, c.G, c.B, alpha); }
  void Line(double x0, double y0, double x1, double y1, Rgb c, double width, bool dashed = false) {
    Colour(c);
    cairo_set_line_width(Cr, width);
    const double dash[] = {5, 3};
    // A count of 0 turns dashing off, whatever the array holds.
    cairo_set_dash(Cr, dash, dashed ? 2 : 0, 0);
    cairo_move_to(Cr, x0, y0);
    cairo_line_to(Cr, x1, y1);
    cairo_stroke(Cr);
    // The dash pattern stays on the context, so it is cleared here to keep later frames and curves
    // solid.
    cairo_set_dash(Cr, dash, 0, 0);
  }
  void Rect(const Box& b, Rgb c, double alpha = 1) {
    Colour(c, alpha);
    cairo_rectangle(Cr, b.X0, b.Y0, b.X1 - b.X0, b.Y1 - b.Y0);
    cairo_fill(Cr);
  }
  void Frame(const Box& b, Rgb c, double width) {
    Colour(c);
    cairo_set_line_width(Cr, width);
    cairo_rectangle(Cr, b.X0, b.Y0, b.X1 - b.X0, b.Y1 - b.Y0);
    cairo_stroke(Cr);
  }

  // The box of a text of that size whose anchor is (x, y): ax 0 left, 0.5 centred, 1 right;
  // ay 0 top, 0.5 middle, 1 baseline-bottom.
  Box TextBox(const std::string& text, double size, double x, double y, double ax, double ay,
              bool bold = false) {
    // The font must be set before measuring, since the extents come from the context's current
    // font.
    Font(size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(Cr, text.c_str(), &e);
    const double w = e.x_advance, h = size * 1.2;
    // With size 10, a text 30 wide and ax 1 at x = 100, left is 70 and the box runs from 68 to
    // 102: two points of margin on each side. Text relies on this margin to find the start again.
    const double left = x - ax * w, top = y - ay * h;
    return {left - 2, top, left + w + 2, top + h};
  }
  // Draws the text in the box TextBox gave, with a white ground when asked; records it.
  void Text(const std::string& text, double size, const Box& b, Rgb c, bool bold = false,
            bool ground = false) {
    // The ground has to be painted before the text, and it sets the source colour, so Colour
    // follows it.
    if (ground) Rect(b, {1, 1, 1}, 0.85);
    // Size and weight must be those given to TextBox, or the text will not match its recorded box.
    Font(size, bold);
    Colour(c);
    // Undoes the margin of TextBox and puts the baseline 0.95 of the size below the top, inside a
    // box 1.2 sizes high.
    cairo_move_to(Cr, b.X0 + 2, b.Y0 + size * 0.95);
    cairo_show_text(Cr, text.c_str());
    Labels.push_back({text, b.X0, b.Y0, b.X1, b.Y1});
    Taken.push_back(b);
  }
  // The text at the first of the anchors where it overlaps no other label and stays in
  // bounds; false when none will do.
  bool Place(const std::string& text, double size, const std::vector<std::pair<double, double>>& at,
             double ax, double ay, const Box& bounds, Rgb c, bool ground = true) {
    // Anchors are tried in the order given, so callers list the preferred ones first. Nothing is
    // drawn or recorded on failure.
    for (auto [x, y] : at) {
      const Box b = TextBox(text, size, x, y, ax, ay);
      if (b.Inside(bounds) && Free(b)) {
        Text(text, size, b, c, false, ground);
        return true;
      }
    }
    return false;
  }
  bool Free(const Box& b) const {
    // A linear search over every label so far; Place runs it once for each anchor that lies in
    // bounds.
    for (const Box& t : Taken)
      if (b.Overlaps(t)) return false;
    return true;
  }
  // A text set anyway (titles, axes): drawn at the anchor.
  void Put(const std::string& text, double size, double x, double y, double ax, double ay, Rgb c,
           bool bold = false) {
    // Skips the test for free room but still records its box, so later calls of Place keep clear
    // of titles and tick labels.
    Text(text, size, TextBox(text, size, x, y, ax, ay, bold), c, bold);
  }
  void PutVertical(const std::string& text, double size, double x, double y) {
    Font(size, false);
    cairo_text_extents_t e;
    cairo_text_extents(Cr, text.c_str(), &e);
    // Saving and restoring confines the rotation to this text. The quarter turn makes it run
    // upwards, so starting half its length below y centres it on y.
    cairo_save(Cr);
    cairo_move_to(Cr, x, y + e.x_advance / 2);
    cairo_rotate(Cr, -M_PI / 2);
    Colour(kInk);
    cairo_show_text(Cr, text.c_str());
    cairo_restore(Cr);
    // The extents were measured unrotated, so the text's length becomes the height of the recorded
    // box and the font size gives its width.
    Labels.push_back({text, x - size, y - e.x_advance / 2, x + size * 0.3, y + e.x_advance / 2});
    Taken.push_back({x - size, y - e.x_advance / 2, x + size * 0.3, y + e.x_advance / 2});
  }

  // Public because the curve, contour and circle code builds its own paths on it.
  cairo_t* Cr;
  // What RenderChart hands out as the image's labels, in drawing order.
  std::vector<ChartLabel> Labels;
  // The boxes that Free tests against, one added with each label.
  std::vector<Box> Taken;

 private:
  void Font(double size, bool bold) {
    cairo_select_font_face(Cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr, size);
  }
};

// A linear or logarithmic scale from values to points.
struct Scale {
  // Hi must differ from Lo, and both must be above 0 when Log is set.
  Real Lo, Hi;
  // For a y axis P0 is the bottom of the plot and P1 its top, which turns cairo's downward y into
  // values that grow upwards.
  double P0, P1;  // the points of Lo and Hi
  bool Log = false;
  double At(Real v) const {
    // On a log scale from 10 to 1000, the value 100 gives t = 0.5; with P0 = 400 and P1 = 200 it
    // lands at 300. Values outside Lo to Hi land outside the points too, so callers clamp where
    // that matters.
    const Real t = Log ? (std::log10(v) - std::log10(Lo)) / (std::log10(Hi) - std::log10(Lo))
                       : (v - Lo) / (Hi - Lo);
    return P0 + (P1 - P0) * static_cast<double>(t);
  }
};

void DrawXAxis(Painter& p, const Scale& x, const Box& plot, const std::string& title, bool labels) {
  // Grid lines are drawn here, so this must run after the fills beneath them and before the
  // curves.
  for (Real t : Ticks(x.Lo, x.Hi, 8)) {
    const double px = x.At(t);
    p.Line(px, plot.Y0, px, plot.Y1, kGridLine, 0.6);
    p.Line(px, plot.Y1, px, plot.Y1 + 4, kInk, 0.8);
    // Stacked panels share one x axis, so only the lowest asks for numbers and a title.
    if (labels) p.Put(Number(t), 10, px, plot.Y1 + 6, 0.5, 0, kInk);
  }
  if (labels) p.Put(title, 12, (plot.X0 + plot.X1) / 2, plot.Y1 + 22, 0.5, 0, kInk);
}

void DrawYAxis(Painter& p, const Scale& y, const Box& plot, const std::string& title) {
  std::vector<Real> ticks;
  // One tick per power of ten. The label is built from the exponent, so 1000 reads 1e3.
  if (y.Log)
    for (Real d = std::pow(10.0L, std::ceil(std::log10(y.Lo))); d <= y.Hi; d *= 10)
      ticks.push_back(d);
  else
    ticks = Ticks(y.Lo, y.Hi, 5);
  for (Real t : ticks) {
    const double py = y.At(t);
    p.Line(plot.X0, py, plot.X1, py, kGridLine, 0.6);
    p.Line(plot.X0 - 4, py, plot.X0, py, kInk, 0.8);
    p.Put(y.Log ? "1e" + Number(std::log10(t)) : Number(t), 10, plot.X0 - 6, py, 1, 0.5, kInk);
  }
  p.PutVertical(title, 12, plot.X0 - 52, (plot.Y0 + plot.Y1) / 2);
}

// The range of the values (NaN left out), widened a little; lo above 0 for a log scale.
std::pair<Real, Real> RangeOf(const std::vector<std::vector<Real>>& series, bool log) {
  Real lo = INFINITY, hi = -INFINITY;
  for (const auto& s : series)
    for (Real v : s)
      if (std::isfinite(v) && (!log || v > 0)) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
  // No usable value at all: a plain default range still gives Scale two different ends.
  if (!std::isfinite(lo)) return log ? std::pair<Real, Real>{1, 10} : std::pair<Real, Real>{0, 1};
  // Widened to whole decades, so 30 to 2000 becomes 10 to 10000.
  if (log)
    return {std::pow(10.0L, std::floor(std::log10(lo))),
            std::pow(10.0L, std::ceil(std::log10(hi)))};
  // A constant series gets a range of 2 around it, as Scale divides by the width.
  if (hi == lo) return {lo - 1, hi + 1};
  const Real pad = (hi - lo) * 0.06;
  // The padding may not push a range of non-negative values below zero: 2 to 102 has a pad of 6
  // and becomes 0 to 108.
  return {lo >= 0 && lo - pad < 0 ? 0 : lo - pad, hi + pad};
}

void DrawCurve(Painter& p, const Scale& x, const Scale& y, const std::vector<Real>& xs,
               const std::vector<Real>& ys, Rgb c, double width, bool steps) {
  p.Colour(c);
  cairo_set_line_width(p.Cr, width);
  bool open = false;
  double lastY = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // A gap breaks the curve, and the next good point starts a new piece instead of bridging the
    // hole. A good point with gaps on both sides leaves only a move and draws nothing.
    if (!std::isfinite(ys[i]) || (y.Log && ys[i] <= 0)) {
      open = false;
      continue;
    }
    const double px = x.At(xs[i]), py = y.At(std::clamp(ys[i], y.Lo, y.Hi));
    if (!open) {
      cairo_move_to(p.Cr, px, py);
    } else {
      // Holds the previous value up to this point and then jumps, as suits a quantity that takes
      // separate values.
      if (steps) cairo_line_to(p.Cr, px, lastY);
      cairo_line_to(p.Cr, px, py);
    }
    open = true;
    lastY = py;
  }
  // The pieces form one path, stroked once with the colour and width set at the top.
  cairo_stroke(p.Cr);
}

struct Curve {
  std::string_view Column;  // a grid column's name, a literal
  std::string Name;
  // Draws level stretches with jumps, and a thinner line, in place of sloping joins.
  bool Steps = false;
};
struct Panel {
  std::string Quantity;   // the y axis
  std::string_view Unit;  // its US unit, that of the first curve's column; empty for none
  // At most three, because the curve colours are indexed without wrapping round.
  std::vector<Curve> Curves;
  bool Log = false;
  // Shades the flow regimes behind the curves, split at the two Reynolds limits.
  bool ReynoldsBands = false;
};

std::vector<Panel> PanelsOf(DesignProgram program) {
  if (program == DesignProgram::Mixer)
    return {{"power",
             "HP",
             {{"AgitatorPower", "agitator power"}, {"MotorRating", "motor rating", true}}},
            {"blend time", "s", {{"BlendTime", "blend time"}}},
            {"Reynolds number", "", {{"ReynoldsNumber", "Reynolds number"}}, true, true}};
  return {{"power", "HP", {{"GassedPower", "gassed power"}, {"UngassedPower", "ungassed power"}}},
          {"kLa", "1/h", {{"AgitatedSysKla", "kLa of the system"}}},
          {"gas holdup", "-", {{"AgitatedHoldup", "gas holdup"}}}};
}

const char* PowerColumn(DesignProgram program) {
  return program == DesignProgram::Mixer ? "AgitatorPower" : "GassedPower";
}

}  // namespace

std::vector<std::string_view> ChartColumns(DesignProgram program) {
  // The power column comes first and appears again with its panel, so the list can hold repeats.
  std::vector<std::string_view> columns = {PowerColumn(program)};
  for (const Panel& panel : PanelsOf(program))
    for (const Curve& c : panel.Curves) columns.push_back(c.Column);
  return columns;
}

namespace {

// The legend's entries over one input: the shading, each limit, the design.
std::vector<std::string> LegendOf(const Window& w) {
  std::vector<std::string> names{"outside a limit"};
  for (const WindowLimit& l : w.Limits) names.push_back(l.Name);
  names.push_back("the case's design");
  return names;
}

void DrawOneInput(Painter& p, const ChartInput& in, const Box& space) {
  const Grid& g = *in.Values;
  const Shown shown{g, in.Units};
  const Window& w = *in.Limits;
  // The legend in rows above the panels, as many as its entries need.
  int rows = 1;
  for (double lx = space.X0; const std::string& name : LegendOf(w)) {
    // The same width the entry lambda uses below: 26 for the mark and 14 for the space after the
    // text. The two must stay equal, or the rows counted here will not match the rows drawn.
    const double width = p.TextBox(name, 10, 0, 0, 0, 0).X1 + 26 + 14;
    if (lx + width > space.X1 && lx > space.X0) {
      ++rows;
      lx = space.X0;
    }
    lx += width;
  }
  // The first row sits above space, so only further rows, 16 points each, push the panels down.
  const Box area{space.X0, space.Y0 + (rows - 1) * 16.0, space.X1, space.Y1};
  const std::vector<Real> xs = shown.Points(0);
  const Real designX = shown.Value(0, in.DesignX);
  const Scale x{xs.front(), xs.back(), area.X0, area.X1};
  const std::vector<Panel> panels = PanelsOf(in.Program);
  // With one legend row the area runs from 76 to 624; three panels and two gaps of 16 leave (548 -
  // 32) / 3 = 172 points each.
  const double gap = 16, height = (area.Y1 - area.Y0 - gap * (panels.size() - 1)) / panels.size();
  // The ranges outside a limit, over every panel: between the midpoints around failing points.
  cairo_set_antialias(p.Cr, CAIRO_ANTIALIAS_NONE);  // no seams between the points' strips
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (w.Feasible(i)) continue;
    // If only 110 fails among 100, 110 and 120, the strip runs from 105 to 115. The first and last
    // points get half a strip, which stops at the edge of the plot.
    const double left = x.At(i == 0 ? xs[0] : (xs[i - 1] + xs[i]) / 2);
    const double right = x.At(i + 1 == xs.size() ? xs[i] : (xs[i] + xs[i + 1]) / 2);
    p.Rect({left, area.Y0, right + 0.5, area.Y1}, {0.96, 0.88, 0.86});
  }
  cairo_set_antialias(p.Cr, CAIRO_ANTIALIAS_DEFAULT);
  std::vector<std::string> legend;
  for (std::size_t k = 0; k < panels.size(); ++k) {
    const Panel& panel = panels[k];
    const Box plot{area.X0, area.Y0 + k * (height + gap), area.X1,
                   area.Y0 + k * (height + gap) + height};
    std::vector<std::vector<Real>> series;
    for (const Curve& c : panel.Curves) series.push_back(shown.Column(c.Column));
    // One range over all the panel's curves, so they share a y scale and can be compared.
    const auto [lo, hi] = RangeOf(series, panel.Log);
    const Scale y{lo, hi, plot.Y1, plot.Y0, panel.Log};
    if (panel.ReynoldsBands) {
      const std::pair<Real, Real> bands[] = {
          {lo, kLaminarReynolds}, {kLaminarReynolds, kTurbulentReynolds}, {kTurbulentReynolds, hi}};
      const char* names[] = {"laminar", "transitional", "turbulent"};
      const Rgb colours[] = {{0.85, 0.92, 1.0}, {1.0, 0.96, 0.82}, {1.0, 0.88, 0.8}};
      for (int b = 0; b < 3; ++b) {
        // Cuts each band to the visible range; a regime wholly outside it is skipped along with
        // its name.
        const Real b0 = std::max(bands[b].first, lo), b1 = std::min(bands[b].second, hi);
        if (!(b1 > b0)) continue;
        const Box band{plot.X0, y.At(b1), plot.X1, y.At(b0)};
        p.Rect(band, colours[b], 0.8);
        p.Place(names[b], 10,
                {{plot.X1 - 6, (band.Y0 + band.Y1) / 2}, {plot.X0 + 6, (band.Y0 + band.Y1) / 2}}, 1,
                0.5, band, kInk, false);
      }
    }
    DrawXAxis(p, x, plot, AxisTitle(shown, 0), k + 1 == panels.size());
    DrawYAxis(p, y, plot,
              panel.Unit.empty()
                  ? panel.Quantity
                  : panel.Quantity + " [" +
                        std::string(Label(in.Units, UnitOf(panel.Curves[0].Column, panel.Unit))) +
                        "]");
    for (std::size_t c = 0; c < panel.Curves.size(); ++c) {
      DrawCurve(p, x, y, xs, series[c], kCurveColours[c], panel.Curves[c].Steps ? 1.4 : 2.0,
                panel.Curves[c].Steps);
      // Each curve named at its right end, where free.
      std::vector<std::pair<double, double>> at;
      // Walks back from the right end, so the name lands near the last usable point unless other
      // labels push it left. Each point offers four heights, and the search ends after about a
      // hundred points.
      for (std::size_t i = xs.size(); i-- > 0;)
        if (std::isfinite(series[c][i]) && (!y.Log || series[c][i] > 0)) {
          const double py = y.At(std::clamp(series[c][i], y.Lo, y.Hi));
          for (double dy : {-10.0, 10.0, -22.0, 22.0}) at.push_back({x.At(xs[i]) - 4, py + dy});
          if (at.size() > 400) break;
        }
      p.Place(panel.Curves[c].Name, 10, at, 1, 0.5, plot, kCurveColours[c]);
    }
    p.Frame(plot, kInk, 0.8);
    // The design: its point on each curve, between the grid points either side.
    for (std::size_t c = 0; c < panel.Curves.size(); ++c) {
      for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        // Finds the interval holding the design. With values 2 at 100 and 3 at 110, a design at
        // 104 gives 2 + 1 * 4 / 10 = 2.4. A design outside the axis matches no interval and gets
        // no dot, and a missing value on either side leaves it out as well.
        if (!(xs[i] <= designX && designX <= xs[i + 1])) continue;
        const Real a = series[c][i], b = series[c][i + 1];
        if (!std::isfinite(a) || !std::isfinite(b)) break;
        const Real v = a + (b - a) * (designX - xs[i]) / (xs[i + 1] - xs[i]);
        if (y.Log && v <= 0) break;
        p.Colour(kInk);
        cairo_new_path(p.Cr);
        cairo_arc(p.Cr, x.At(designX), y.At(std::clamp(v, y.Lo, y.Hi)), 3.5, 0, 2 * M_PI);
        cairo_fill(p.Cr);
        break;
      }
    }
  }
  // The limits' crossings: a line down every panel, named at the top.
  for (std::size_t i = 0; i < w.Limits.size(); ++i) {
    const Rgb c = kLimitColours[i % std::size(kLimitColours)];
    for (Real crossing : LimitCrossings(g, w.Limits[i])) {
      // Crossings come in the grid's US units and need converting before Scale sees them.
      const Real at = shown.Value(0, crossing);
      const double px = x.At(at);
      p.Line(px, area.Y0, px, area.Y1, c, 1.6, true);
      std::vector<std::pair<double, double>> spots;
      // Tries downwards from the top of the first panel, so names of crossings that lie close
      // together stack up.
      for (double dy = 4; dy < height - 14; dy += 14) spots.push_back({px + 3, area.Y0 + dy});
      std::string name = w.Limits[i].Name;
      if (w.Limits[i].Check == WindowLimit::Kind::NotSet && g.Axes[0].Name == "speed")
        name = "flooding speed " + Number(at) + " rpm";
      p.Place(name, 10, spots, 0, 0, area, c);
    }
  }
  // The legend.
  double lx = area.X0;
  double ly = space.Y0 - 16;
  auto entry = [&](const std::string& text, auto mark) {
    Box b = p.TextBox(text, 10, lx + 26, ly, 0, 0);
    // A full row wraps, but an entry that is too wide on its own stays at the start of its row.
    // The box depends on lx and ly, so it is measured again after the wrap.
    if (b.X1 + 14 > area.X1 && lx > area.X0) {
      lx = area.X0;
      ly += 16;
      b = p.TextBox(text, 10, lx + 26, ly, 0, 0);
    }
    mark(lx, ly + 7);
    p.Text(text, 10, b, kInk);
    lx = b.X1 + 14;
  };
  entry("outside a limit", [&](double x0, double y0) {
    p.Rect({x0, y0 - 5, x0 + 22, y0 + 5}, {0.96, 0.88, 0.86});
  });
  for (std::size_t i = 0; i < w.Limits.size(); ++i)
    entry(w.Limits[i].Name, [&](double x0, double y0) {
      p.Line(x0, y0, x0 + 22, y0, kLimitColours[i % std::size(kLimitColours)], 1.6, true);
    });
  entry("the case's design", [&](double x0, double y0) { p.Line(x0, y0, x0 + 22, y0, kInk, 1.4); });
  // The design: a line down every panel.
  const double px = x.At(designX);
  p.Line(px, area.Y0, px, area.Y1, kInk, 1.4);
  std::vector<std::pair<double, double>> spots;
  // Tries upwards from the bottom, away from the crossings' names, which start at the top.
  for (double dy = area.Y1 - 20; dy > area.Y0; dy -= 14) spots.push_back({px + 4, dy});
  p.Place("design " + Number(designX) + " " + shown.UnitLabel(0), 10, spots, 0, 0, area, kInk);
}

void DrawTwoInputs(Painter& p, const ChartInput& in, const Box& plot, const Box& legendArea) {
  const Grid& g = *in.Values;
  const Shown shown{g, in.Units};
  const Window& w = *in.Limits;
  const std::vector<Real> xs = shown.Points(0);
  const std::vector<Real> ys = shown.Points(1);
  const Scale x{xs.front(), xs.back(), plot.X0, plot.X1};
  const Scale y{ys.front(), ys.back(), plot.Y1, plot.Y0};
  // The cells, each a run of points of one row that are all feasible or all not.
  auto edge = [](const std::vector<Real>& v, std::size_t i, bool upper) {
    // The border between two neighbouring points is their midpoint; the outermost cells end at the
    // axis's own ends.
    if (upper) return i + 1 == v.size() ? v[i] : (v[i] + v[i + 1]) / 2;
    return i == 0 ? v[0] : (v[i - 1] + v[i]) / 2;
  };
  cairo_set_antialias(p.Cr, CAIRO_ANTIALIAS_NONE);  // no seams between the runs
  for (std::size_t j = 0; j < ys.size(); ++j) {
    for (std::size_t i = 0; i < xs.size();) {
      // The second axis varies fastest: with 50 values of y, i = 2 and j = 3 is cell 103.
      const bool feasible = w.Feasible(i * ys.size() + j);
      // k ends at the last point of the run, so one rectangle covers it and the scan resumes at k
      // + 1.
      std::size_t k = i;
      while (k + 1 < xs.size() && w.Feasible((k + 1) * ys.size() + j) == feasible) ++k;
      const double x0 = x.At(edge(xs, i, false)), x1 = x.At(edge(xs, k, true));
      // The upper edge in value is the smaller y on the page, so it gives the rectangle's top.
      const double y0 = y.At(edge(ys, j, true)), y1 = y.At(edge(ys, j, false));
      p.Rect({x0, y0 - 0.5, x1 + 0.5, y1}, feasible ? kFeasible : kOutside);
      i = k + 1;
    }
  }
  cairo_set_antialias(p.Cr, CAIRO_ANTIALIAS_DEFAULT);
  DrawXAxis(p, x, plot, AxisTitle(shown, 0), true);
  DrawYAxis(p, y, plot, AxisTitle(shown, 1));
  auto stroke = [&](const std::vector<Segment>& segments, Rgb c, double width, bool dashed) {
    p.Colour(c);
    cairo_set_line_width(p.Cr, width);
    const double dash[] = {5, 3};
    cairo_set_dash(p.Cr, dash, dashed ? 2 : 0, 0);
    // The segments are stroked as separate pieces; round caps close the notches where their ends
    // meet.
    cairo_set_line_cap(p.Cr, CAIRO_LINE_CAP_ROUND);
    for (const Segment& s : segments) {
      cairo_move_to(p.Cr, x.At(s.X0), y.At(s.Y0));
      cairo_line_to(p.Cr, x.At(s.X1), y.At(s.Y1));
    }
    cairo_stroke(p.Cr);
    cairo_set_dash(p.Cr, dash, 0, 0);
  };
  // Anchors along a line for its label, from its middle outwards.
  auto spots = [&](const std::vector<Segment>& segments) {
    std::vector<std::pair<double, double>> at;
    const std::size_t n = segments.size();
    for (std::size_t k = 0; k < n && at.size() < 120; ++k) {
      // For five segments the order is 2, 1, 3, 0, 4, so labels settle near the middle of the list
      // first.
      const std::size_t i = k % 2 == 0 ? n / 2 + k / 2 : n / 2 - 1 - k / 2;
      if (i >= n) continue;
      const Segment& s = segments[i];
      at.push_back({x.At((s.X0 + s.X1) / 2), y.At((s.Y0 + s.Y1) / 2)});
    }
    return at;
  };
  // The power's contours, thin and dashed, each level named.
  const std::vector<Real> power = shown.Column(PowerColumn(in.Program));
  const std::string powerUnit =
      shown.UnitLabel(static_cast<std::size_t>(g.Column(PowerColumn(in.Program))));
  const auto [lo, hi] = RangeOf({power}, true);
  Real least = INFINITY, most = -INFINITY;
  for (Real v : power)
    if (std::isfinite(v) && v > 0) least = std::min(least, v), most = std::max(most, v);
  (void)lo;
  (void)hi;
  std::vector<std::pair<std::vector<Segment>, std::string>> contours;
  for (Real level : LogLevels(least, most, 8))
    contours.push_back({shown.Plane(Contour(g, power, level)), Number(level) + " " + powerUnit});
  for (const auto& [segments, name] : contours) stroke(segments, kContour, 0.8, false);
  // The limits' boundaries.
  std::vector<std::vector<Segment>> boundaries;
  for (std::size_t i = 0; i < w.Limits.size(); ++i) {
    // Kept for the naming step below, which waits until the lines and the design mark are drawn.
    boundaries.push_back(shown.Plane(LimitBoundary(g, w.Limits[i])));
    stroke(boundaries.back(), kLimitColours[i % std::size(kLimitColours)], 2.2, false);
  }
  // The design.
  const double dx = x.At(shown.Value(0, in.DesignX)), dy = y.At(shown.Value(1, *in.DesignY));
  p.Colour(kInk);
  cairo_set_line_width(p.Cr, 1.6);
  cairo_new_path(p.Cr);
  cairo_arc(p.Cr, dx, dy, 6, 0, 2 * M_PI);
  cairo_stroke(p.Cr);
  p.Line(dx - 9, dy, dx + 9, dy, kInk, 1.2);
  p.Line(dx, dy - 9, dx, dy + 9, kInk, 1.2);
  // Placed before the names of limits and contours, so the design has first claim on the room
  // around it.
  p.Place("design", 11, {{dx + 9, dy - 9}, {dx + 9, dy + 9}, {dx - 9, dy - 9}, {dx - 9, dy + 9}}, 0,
          1, plot, kInk);
  // Names: the limits first, then the power levels, where they fit.
  for (std::size_t i = 0; i < boundaries.size(); ++i)
    p.Place(w.Limits[i].Name, 10, spots(boundaries[i]), 0.5, 0.5, plot,
            kLimitColours[i % std::size(kLimitColours)]);
  for (const auto& [segments, name] : contours)
    p.Place(name, 9, spots(segments), 0.5, 0.5, plot, kContour);
  p.Frame(plot, kInk, 0.8);

  // The legend.
  double ly = legendArea.Y0;
  p.Put("legend", 12, legendArea.X0, ly, 0, 0, kInk, true);
  ly += 22;
  auto swatch = [&](Rgb c, const std::string& text) {
    p.Rect({legendArea.X0, ly + 2, legendArea.X0 + 22, ly + 12}, c);
    p.Put(text, 10, legendArea.X0 + 28, ly, 0, 0, kInk);
    ly += 18;
  };
  auto lineEntry = [&](Rgb c, const std::string& text, double width, bool dashed) {
    p.Line(legendArea.X0, ly + 7, legendArea.X0 + 22, ly + 7, c, width, dashed);
    p.Put(text, 10, legendArea.X0 + 28, ly, 0, 0, kInk);
    ly += 18;
  };
  swatch(kFeasible, "every limit kept");
  swatch(kOutside, "outside a limit");
  for (std::size_t i = 0; i < w.Limits.size(); ++i) {
    bool kept = true, failed = true;
    for (std::uint32_t f : w.Failed) {
      // Bit i of a cell's word says that limit i failed there. A limit that is entirely kept or
      // entirely failed has no boundary in the plane, so the legend says which of the two it is.
      kept = kept && !(f & (1u << i));
      failed = failed && (f & (1u << i));
    }
    lineEntry(kLimitColours[i % std::size(kLimitColours)], w.Limits[i].Name, 2.2, false);
    if (kept || failed) {
      p.Put(kept ? "kept throughout" : "nowhere kept", 9, legendArea.X0 + 28, ly - 4, 0, 0,
            kContour);
      ly += 12;
    }
  }
  lineEntry(kContour,
            std::string(in.Program == DesignProgram::Mixer ? "agitator" : "gassed") + " power, " +
                powerUnit,
            0.8, false);
  p.Colour(kInk);
  cairo_set_line_width(p.Cr, 1.4);
  // Showing text leaves a current point behind, and cairo_arc would join it to the circle with a
  // line.
  cairo_new_path(p.Cr);
  cairo_arc(p.Cr, legendArea.X0 + 11, ly + 7, 5, 0, 2 * M_PI);
  cairo_stroke(p.Cr);
  p.Put("the case's design", 10, legendArea.X0 + 28, ly, 0, 0, kInk);
  p.Put("(" + Number(shown.Value(0, in.DesignX)) + " " + shown.UnitLabel(0) + ", " +
            Number(shown.Value(1, *in.DesignY)) + " " + shown.UnitLabel(1) + ")",
        10, legendArea.X0 + 28, ly + 14, 0, 0, kInk);
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  // The closure is the image's byte vector. Cairo may deliver its output in many pieces, so each
  // call adds to the end.
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

ChartImage RenderChart(const ChartInput& in, ChartFormat format) {
  ChartImage image;
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case ChartFormat::Svg:
      // The surface keeps the address of Bytes and may write to it until it is finished, so image
      // must stay in place until then.
      surface = cairo_svg_surface_create_for_stream(Append, &image.Bytes, kWidth, kHeight);
      break;
    case ChartFormat::Pdf:
      surface = cairo_pdf_surface_create_for_stream(Append, &image.Bytes, kWidth, kHeight);
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, in.Title.c_str());
      break;
    case ChartFormat::Png:
      surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth * kPngScale),
                                           static_cast<int>(kHeight * kPngScale));
      break;
  }
  // On failure cairo returns a surface in an error state, not null, and it must still be
  // destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return {};
  }
  cairo_t* cr = cairo_create(surface);
  // Set before anything is drawn, so the layouts need not know about pixels.
  if (format == ChartFormat::Png) cairo_scale(cr, kPngScale, kPngScale);
  // Without this the SVG and PDF would have no ground and the RGB24 image would start out black.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  Painter p(cr);
  const bool two = in.Values->Axes.size() == 2;
  p.Put(in.Title, 16, 24, 12, 0, 0, kInk, true);
  const Shown shown{*in.Values, in.Units};
  const std::string subtitle =
      two ? "operating window over " + AxisTitle(shown, 0) + " and " + AxisTitle(shown, 1)
          : "agitator results over " + AxisTitle(shown, 0) + "; shaded where a limit is not kept";
  p.Put(subtitle, 11, 24, 34, 0, 0, {0.35, 0.35, 0.4});
  if (two)
    DrawTwoInputs(p, in, {84, 64, kWidth - 250, kHeight - 56},
                  {kWidth - 228, 64, kWidth - 8, kHeight - 56});
  else
    DrawOneInput(p, in, {84, 76, kWidth - 40, kHeight - 56});
  cairo_destroy(cr);
  if (format == ChartFormat::Png) cairo_surface_write_to_png_stream(surface, Append, &image.Bytes);
  // Finishing writes out what an SVG or PDF surface still holds, so the status is only meaningful,
  // and Bytes only complete, after it.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  // A failed chart has no bytes, though its labels are still returned.
  if (!ok) image.Bytes.clear();
  image.Labels = std::move(p.Labels);
  return image;
}
