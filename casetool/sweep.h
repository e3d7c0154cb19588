#pragma once
// casetool sweep: a case of either program recomputed over a grid of one or two of its inputs
// (explore/grid.h), one row per point, each row the design's values after the command that sets
// each input (as R)pm, D)iameter, N)umber or F)luid set it) on the loaded case, as CSV or JSON.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "casetool/case_records.h"
#include "design/units.h"
#include "explore/grid.h"
#include "numcore/real48.h"

struct SweepRequest {
  std::vector<GridAxis> Axes;  // one or two (explore/grid.h); the last varies fastest
  bool Json = false;           // CSV otherwise
  // The units of the axes' points and of the output: in SI the points are typed in each
  // input's SI unit and every column is written in its SI unit (design/units.h).
  UnitSystem Units = UnitSystem::Us;
};

// The axes with their points typed in the unit system, in the US units the design takes: each
// input's points through its unit (design/units.h).
std::vector<GridAxis> AxesInUsUnits(DesignProgram program, std::vector<GridAxis> axes,
                                    UnitSystem units);

// The sweep of a valid case record (RecordProblems empty) of the file named path: the table on
// out, the reason of each empty cell once on err. Returns kExitOk, or kExitUsage with the
// message on err and nothing written on out when the request does not fit the case.
int RunSweep(CaseProgram program, const std::vector<std::uint8_t>& record,
             const SweepRequest& request, const std::string& path, std::ostream& out,
             std::ostream& err);
