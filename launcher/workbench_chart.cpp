/*
 * Draws a map of impeller speed against impeller diameter around a design and colours the points
 * that keep the limits. Update copies the design and Start evaluates its grid on a worker thread;
 * Finished hands the result to the plot, and ApplyLimits holds the grid's points against the
 * limits without evaluating them anew. While Running is set, a newer design waits in Queued. The
 * grid, the design's point and Given stay in US units; the unit system touches only typed and
 * shown numbers. The widgets and these members belong to the GUI thread, so they need no lock.
 */
#include "launcher/workbench_chart.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace {

const QColor kInside(198, 233, 198);
const QColor kOutside(238, 238, 238);
// Limit k takes colour k % 9 for its boundary and for its legend row, so the two agree; a tenth
// limit repeats the first colour.
const QColor kLimitColours[] = {QColor(200, 30, 30),  QColor(30, 90, 200), QColor(200, 120, 0),
                                QColor(120, 30, 160), QColor(0, 140, 140), QColor(90, 90, 90),
                                QColor(160, 80, 40),  QColor(40, 150, 40), QColor(200, 0, 140)};

// The axes around a design: speeds from a quarter to twice and a half its own, diameters from
// 0.15 to 0.6 of the vessel's (wider where the design lies outside).
std::vector<GridAxis> AxesAround(Real speed, Real diameter, Real vessel) {
  // The floors of 10 and 1 keep the range open for slow designs: 90 rpm gives 22.5 to 225, but 2
  // rpm gives 1 to 10 instead of 0.5 to 5.
  const Real top = std::max(2.5 * speed, 10.0L);
  const Real low = std::max(0.25 * speed, 1.0L);
  // In a 66 in vessel a 60 in impeller leaves the lower end at 9.9 in but moves the upper one from
  // 39.6 to 72 in, so the design's point stays on the chart.
  const Real dLow = std::min(0.15 * vessel, 0.8 * diameter);
  const Real dTop = std::max(0.6 * vessel, 1.2 * diameter);
  return {AxisFromRange("speed", low, top, TOperatingChart::kPoints),
          AxisFromRange("diameter", dLow, dTop, TOperatingChart::kPoints)};
}

template <class Design>
std::shared_ptr<const Grid> EvaluateOf(const Design& design, std::string& wait, Real& speed,
                                       Real& diameter) {
  // A null grid comes with its reason in wait, which Finished passes on as the plot's Note. Speed
  // and diameter are written only once this check has passed.
  wait = GridWait(design);
  if (!wait.empty()) return nullptr;
  speed = design.Get("ImpellerSpeed").Value;
  diameter = design.Get("ImpellerDiameter").Value;
  const DesignValue vessel = design.Get("VesselDiameter");
  if (!vessel.HasValue()) {
    wait = vessel.Reason;
    return nullptr;
  }
  return std::make_shared<const Grid>(
      EvaluateGrid(design, AxesAround(speed, diameter, vessel.Value), 0));
}

QString AxisText(Real x) { return QString::number(static_cast<double>(x), 'g', 4); }

// The unit of a grid's column in the unit system.
Unit ColumnUnit(const Grid& grid, std::size_t column) {
  return UnitOf(grid.Columns[column].Name, grid.Columns[column].Unit);
}
QString ColumnUnitLabel(const Grid& grid, std::size_t column, UnitSystem units) {
  const std::string_view label =
      units == UnitSystem::Us ? grid.Columns[column].Unit : Label(units, ColumnUnit(grid, column));
  return QString::fromUtf8(label.data(), static_cast<int>(label.size()));
}

}  // namespace

TChartPlot::TChartPlot(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 260);
  setObjectName("ChartPlot");
}

void TChartPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Draw paints no background of its own, so the widget whitens its area first.
  painter.fillRect(rect(), Qt::white);
  Draw(painter, rect());
}

void TChartPlot::Draw(QPainter& painter, const QRect& rect) const {
  painter.save();
  const QFontMetrics metrics = painter.fontMetrics();
  const int line = metrics.height();
  if (!Points || Points->Axes.size() != 2) {
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                     Note.isEmpty() ? QObject::tr("No operating window yet") : Note);
    painter.restore();
    return;
  }
  const Grid& grid = *Points;
  const std::vector<Real>& xs = grid.Axes[0].Points;
  const std::vector<Real>& ys = grid.Axes[1].Points;
  const int legendRows = static_cast<int>(Limits.Limits.size()) + 1;
  // The bottom margin holds the tick labels, the axis title and the legend: with four limits the
  // legend has five rows, so seven text lines and 12 pixels are kept free. The left margin is
  // sized for the diameter's tick labels.
  const QRect plot = rect.adjusted(metrics.horizontalAdvance("00000") + 14, line, -line,
                                   -(line * (2 + legendRows) + 12));
  if (plot.width() < 20 || plot.height() < 20) {
    painter.restore();
    return;
  }
  const Real x0 = xs.front(), x1 = xs.back(), y0 = ys.front(), y1 = ys.back();
  auto px = [&](Real x) {
    return plot.left() + static_cast<double>((x - x0) / (x1 - x0)) * plot.width();
  };
  // Pixel rows count downwards, so the diameter is measured up from the bottom edge; px needs no
  // such turn. On axes of 22.5 to 225 rpm, 90 rpm lies a third of the way across.
  auto py = [&](Real y) {
    return plot.bottom() - static_cast<double>((y - y0) / (y1 - y0)) * plot.height();
  };
  // The points: inside every limit, or not.
  const double cw = plot.width() / double(xs.size() - 1),
               ch = plot.height() / double(ys.size() - 1);
  // The second bound stops the loop at the points the window has judged, so an empty Window
  // colours none.
  for (std::size_t point = 0; point < grid.PointCount() && point < Limits.Failed.size(); ++point) {
    const auto [i, j] = grid.AxisIndices(point);
    // Each cell is centred on its point, so the outermost cells reach half a cell past the frame
    // and are clipped to it. The extra half pixel overlaps the neighbours and hides seams.
    const QRectF cell(px(xs[i]) - cw / 2, py(ys[j]) - ch / 2, cw + 0.5, ch + 0.5);
    painter.fillRect(cell.intersected(plot), Limits.Feasible(point) ? kInside : kOutside);
  }
  // Each limit's boundary.
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t k = 0; k < Limits.Limits.size(); ++k) {
    painter.setPen(QPen(kLimitColours[k % std::size(kLimitColours)], 2));
    for (const Segment& s : LimitBoundary(grid, Limits.Limits[k]))
      painter.drawLine(QPointF(px(s.X0), py(s.Y0)), QPointF(px(s.X1), py(s.Y1)));
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(plot);
  // The axes: five ticks each.
  for (int t = 0; t <= 4; ++t) {
    // Ticks are placed by their US values and only their text is converted, so a unit switch
    // changes the numbers but moves nothing.
    const Real x = x0 + (x1 - x0) * t / 4, y = y0 + (y1 - y0) * t / 4;
    painter.drawText(QRectF(px(x) - 40, plot.bottom() + 2, 80, line), Qt::AlignHCenter,
                     AxisText(ToSystem(Units, ColumnUnit(grid, 0), x)));
    painter.drawText(QRectF(rect.left(), py(y) - line / 2.0, plot.left() - rect.left() - 4, line),
                     Qt::AlignRight | Qt::AlignVCenter,
                     AxisText(ToSystem(Units, ColumnUnit(grid, 1), y)));
  }
  const QString xTitle = QObject::tr("impeller speed, %1").arg(ColumnUnitLabel(grid, 0, Units));
  const QString yTitle = QObject::tr("impeller diameter, %1").arg(ColumnUnitLabel(grid, 1, Units));
  painter.drawText(QRect(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                   Qt::AlignHCenter, xTitle);
  painter.drawText(QRect(plot.left() + 4, plot.top() + 2, plot.width(), line), Qt::AlignLeft,
                   yTitle);
  // The current design.
  if (DesignSpeed >= x0 && DesignSpeed <= x1 && DesignDiameter >= y0 && DesignDiameter <= y1) {
    const QPointF at(px(DesignSpeed), py(DesignDiameter));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(at, 5, 5);
  }
  // The legend: the inside of the window, then each limit in its colour.
  int y = plot.bottom() + 2 * line + 8;
  painter.setPen(Qt::black);
  painter.fillRect(QRect(plot.left(), y + 2, 14, line - 4), kInside);
  painter.drawText(QPoint(plot.left() + 20, y + metrics.ascent()),
                   QObject::tr("every limit kept; the dot is the design"));
  for (std::size_t k = 0; k < Limits.Limits.size(); ++k) {
    y += line;
    painter.fillRect(QRect(plot.left(), y + line / 2 - 1, 14, 3),
                     kLimitColours[k % std::size(kLimitColours)]);
    painter.drawText(QPoint(plot.left() + 20, y + metrics.ascent()),
                     QString::fromStdString(Limits.Limits[k].Name));
  }
  painter.restore();
}

TOperatingChart::TOperatingChart(QWidget* parent) : QWidget(parent) {
  setObjectName("OperatingChart");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PlotArea = new TChartPlot(this);
  layout->addWidget(PlotArea, 1);
  auto* form = Form = new QFormLayout;
  for (const WindowOption& option : WindowOptions()) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromUtf8(option.Option.data(), int(option.Option.size())));
    edit->setPlaceholderText(tr("not set"));
    edit->setToolTip(QString::fromUtf8(option.Meaning.data(), int(option.Meaning.size())));
    form->addRow(QString::fromUtf8(option.Meaning.data(), int(option.Meaning.size())), edit);
    connect(edit, &QLineEdit::editingFinished, this, &TOperatingChart::ApplyLimits);
    LimitEdits.emplace_back(option, edit);
  }
  layout->addLayout(form);
  Message = new QLabel(this);
  Message->setObjectName("ChartMessage");
  Message->setWordWrap(true);
  layout->addWidget(Message);
  // The watcher signals through the event loop, so Finished runs on the GUI thread and may touch
  // the widgets.
  connect(&Watcher, &QFutureWatcher<Result>::finished, this, &TOperatingChart::Finished);
}

// Blocks until a running evaluation ends, so none outlives the pane; a design still in Queued is
// dropped.
TOperatingChart::~TOperatingChart() { Watcher.waitForFinished(); }

QLineEdit* TOperatingChart::LimitEdit(std::string_view option) const {
  for (const auto& [limit, edit] : LimitEdits)
    if (limit.Option == option) return edit;
  return nullptr;
}

std::shared_ptr<const Grid> TOperatingChart::Evaluate(
    const std::variant<MixerDesign, GasDesign>& design, std::string& wait, Real& speed,
    Real& diameter) {
  return std::visit([&](const auto& d) { return EvaluateOf(d, wait, speed, diameter); }, design);
}

// The pointer must not be null. The design is copied before this returns, so the caller may go on
// changing it during the evaluation.
void TOperatingChart::Update(const std::variant<const MixerDesign*, const GasDesign*>& design) {
  std::variant<MixerDesign, GasDesign> copy =
      std::holds_alternative<const MixerDesign*>(design)
          ? std::variant<MixerDesign, GasDesign>(*std::get<const MixerDesign*>(design))
          : std::variant<MixerDesign, GasDesign>(*std::get<const GasDesign*>(design));
  // Three changes during one run cost one further evaluation: the third overwrites the first two
  // in Queued.
  if (Running) {
    Queued = std::move(copy);  // only the latest waits
    return;
  }
  Start(std::move(copy));
}

void TOperatingChart::Start(std::variant<MixerDesign, GasDesign> design) {
  Running = true;
  Message->setText(tr("Evaluating the operating window..."));
  // The lambda owns its design and captures no this; Evaluate is static, so the worker reaches no
  // member of the pane.
  Watcher.setFuture(QtConcurrent::run([design = std::move(design)]() {
    Result r;
    r.Points = Evaluate(design, r.Wait, r.Speed, r.Diameter);
    return r;
  }));
}

void TOperatingChart::Finished() {
  Running = false;
  // The finished result is already out of date here, so it is neither drawn nor announced by
  // Ready. Start sets Running again before control returns to the event loop, so Busy holds until
  // the last design is done.
  if (Queued) {
    std::variant<MixerDesign, GasDesign> next = std::move(*Queued);
    Queued.reset();
    Start(std::move(next));
    return;
  }
  const Result r = Watcher.result();
  PlotArea->Points = r.Points;
  PlotArea->DesignSpeed = r.Speed;
  PlotArea->DesignDiameter = r.Diameter;
  PlotArea->Note = QString::fromStdString(r.Wait);
  ApplyLimits();
}

void TOperatingChart::ApplyLimits() {
  // Built afresh from the fields on each call, so clearing a field removes its limit. An edit made
  // during an evaluation applies to the grid still shown; Finished calls this again for the new
  // one.
  WindowLimits given;
  QString refusal;
  for (const auto& [limit, edit] : LimitEdits) {
    const std::string text = edit->text().trimmed().toStdString();
    if (text.empty()) continue;
    const std::string problem = ParseWindowLimit(limit.Option, text, given);
    if (!problem.empty() && refusal.isEmpty()) refusal = QString::fromStdString(problem);
  }
  // The grid is in US units, so 3.7285 typed as kW is compared as 5 HP. WindowLimitsOf gets the
  // unit system as well, for the names in the legend.
  given = WindowLimitsInUs(Units(), given);
  Window window;
  if (PlotArea->Points) {
    std::vector<WindowLimit> limits;
    const std::string problem = WindowLimitsOf(*PlotArea->Points, given, limits, Units());
    if (!problem.empty() && refusal.isEmpty()) refusal = QString::fromStdString(problem);
    if (problem.empty()) {
      Given = given;
      window = EvaluateWindow(*PlotArea->Points, std::move(limits));
    } else {
      // A refused set leaves the last accepted limits in force, applied to the present grid, while
      // the message tells why the new ones were not taken.
      std::vector<WindowLimit> kept;
      WindowLimitsOf(*PlotArea->Points, Given, kept, Units());
      window = EvaluateWindow(*PlotArea->Points, std::move(kept));
    }
  }
  PlotArea->Limits = std::move(window);
  Message->setText(refusal);
  PlotArea->update();
  emit Ready();
}

void TOperatingChart::SetUnits(UnitSystem units) {
  const UnitSystem was = Units();
  if (units == was) return;
  // Set before ApplyLimits, which reads the fields in the current system; was keeps the old one
  // for converting what is typed.
  PlotArea->Units = units;
  for (const auto& [limit, edit] : LimitEdits) {
    const QString meaning = QString::fromStdString(WindowOptionMeaning(limit, units));
    edit->setToolTip(meaning);
    if (auto* label = qobject_cast<QLabel*>(Form->labelForField(edit))) label->setText(meaning);
    // A value typed in the other system, as the same limit in this one.
    WindowLimits typed;
    const std::string text = edit->text().trimmed().toStdString();
    // An empty field or text that does not parse stays as typed. Past this check the option's
    // member in typed holds a value, so it can be dereferenced below.
    if (text.empty() || !ParseWindowLimit(limit.Option, text, typed).empty()) continue;
    const Real us = FromSystem(was, limit.Of, *(typed.*limit.Limit));
    // Six digits bring a value back after a round trip: 5 HP becomes 3.7285 kW and then 5 again.
    // setText does not emit editingFinished, so the limits are applied once, after the loop.
    edit->setText(QString::number(static_cast<double>(ToSystem(units, limit.Of, us)), 'g', 6));
  }
  ApplyLimits();
}
