#pragma once
// TOperatingChart: the operating window of a case window, speed against impeller diameter. The
// grid (explore/grid.h, 100 x 100 points around the current design) is evaluated off the GUI
// thread on a copy of the design; the limits (explore/window.h) are the user's, edited in the
// pane, and the design's own. The pane draws what the window gives: the points that keep every
// limit, each limit's boundary and the current design.

#include <QFutureWatcher>
#include <QWidget>
#include <memory>
#include <variant>

#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "explore/grid.h"
#include "explore/window.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPainter;

// The plot itself: paints a window and the design's point into its rectangle.
class TChartPlot : public QWidget {
  Q_OBJECT

 public:
  explicit TChartPlot(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {420, 360}; }

  // Draws the grid's window into rect (also used to print the chart).
  void Draw(QPainter& painter, const QRect& rect) const;

  std::shared_ptr<const Grid> Points;  // null while there is none
  Window Limits;
  Real DesignSpeed = 0, DesignDiameter = 0;  // the current design's point (US units)
  QString Note;                              // why there is no chart
  UnitSystem Units = UnitSystem::Us;         // of the axes' numbers and titles

 protected:
  void paintEvent(QPaintEvent*) override;
};

class TOperatingChart : public QWidget {
  Q_OBJECT

 public:
  // Points on each axis.
  static constexpr int kPoints = 100;

  explicit TOperatingChart(QWidget* parent = nullptr);
  ~TOperatingChart() override;

  // Evaluates the grid of the design anew (the design recomputed), off the GUI thread; a later
  // call supersedes one still running. Ready is emitted when the new chart is drawn.
  void Update(const std::variant<const MixerDesign*, const GasDesign*>& design);
  // The window under the limits typed in the pane; Ready when done.
  void ApplyLimits();
  // The unit system of the limits typed in the pane and of the chart's texts: the fields'
  // labels in its units, the values typed converted into them (the window stays the same).
  void SetUnits(UnitSystem units);
  UnitSystem Units() const { return PlotArea->Units; }

  // Evaluates the grid of the design at once on this thread (the benchmark's and the tests'
  // way to time or check a chart without the event loop).
  static std::shared_ptr<const Grid> Evaluate(const std::variant<MixerDesign, GasDesign>& design,
                                              std::string& wait, Real& speed, Real& diameter);

  bool Busy() const { return Running; }
  const TChartPlot& Plot() const { return *PlotArea; }
  QLineEdit* LimitEdit(std::string_view option) const;
  QLabel* Message;  // the refusal of a limit, or the chart's state

 signals:
  void Ready();

 private:
  struct Result {
    std::shared_ptr<const Grid> Points;
    std::string Wait;
    Real Speed = 0, Diameter = 0;
  };
  void Start(std::variant<MixerDesign, GasDesign> design);
  void Finished();

  TChartPlot* PlotArea;
  QFormLayout* Form;
  std::vector<std::pair<WindowOption, QLineEdit*>> LimitEdits;
  WindowLimits Given;  // in US units
  QFutureWatcher<Result> Watcher;
  bool Running = false;
  std::optional<std::variant<MixerDesign, GasDesign>> Queued;  // the design after the running
};
