#pragma once
// casetool chart: the operating window of a case as a chart (casetool/chart_render.h), over one
// input (--x) or the plane of two (--x and --y), with the user's limits, written to an SVG, PNG
// or PDF file through a temporary file.

#include <iosfwd>
#include <string>
#include <vector>

constexpr const char* kChartUsage =
    "       casetool chart FILE --x NAME[=FROM:TO] [--y NAME[=FROM:TO]] [--points N]\n"
    "                [--max-blend-time S] [--min-kla K] [--max-power HP] [--max-tip-speed FPM]\n"
    "                [--max-torque FTLBF] [--max-speed-ratio R] [--units us|si]\n"
    "                --out CHART.svg|.png|.pdf\n";

// The most points of an axis of a chart, and how many it takes when --points is not given.
constexpr int kChartDefaultPoints = 200;

// args begins with "chart". Returns the exit status; the messages on err.
int RunChart(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
