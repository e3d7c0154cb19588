/*
 * Turns one or two varied inputs of a loaded case into a table of results. RunSweep checks the
 * axes, loads and recomputes the case as the design of its program, and stops with kExitUsage when
 * that design still waits for a stage; otherwise it evaluates the grid and hands it to WriteSweep.
 * The designs take US units, so the request's unit system matters at the two ends: AxesInUsUnits
 * converts the points going in, and the headers and cells are converted as they are written.
 */
#include "casetool/sweep.h"

#include <ostream>
#include <string>
#include <vector>

#include "casetool/case_commands.h"
#include "casetool/case_report.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"

namespace {

DesignProgram DesignProgramOf(CaseProgram program) {
  return program == CaseProgram::Mixer ? DesignProgram::Mixer : DesignProgram::Gas;
}

// Quotes a field when it holds a comma, a quote or a line feed, and doubles each inner quote: a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The column's unit in the unit system.
std::string ColumnUnit(const GridColumn& c, UnitSystem units) {
  return std::string(Label(units, UnitOf(c.Name, c.Unit)));
}

std::string Header(const GridColumn& c, UnitSystem units) {
  const std::string unit = ColumnUnit(c, units);
  return unit == "-" ? c.Name : c.Name + " [" + unit + "]";
}

// An empty cell keeps its place in the row, as null in JSON and as nothing between two commas in
// CSV, so rows stay aligned with the header.
std::string CellText(const DesignValue& value, const GridColumn& c, UnitSystem units, bool json) {
  if (!value.HasValue()) return json ? "null" : "";
  if (c.IsFlag) {
    const bool flooded = static_cast<Real>(value.Value) != 0;
    return json ? (flooded ? "true" : "false") : (flooded ? "1" : "0");
  }
  return JsonRealIn(units, c.Name, c.Unit, value.Value);
}

template <typename Design>
std::vector<GridAxis> AxesInUsUnitsOf(DesignProgram program, std::vector<GridAxis> axes,
                                      UnitSystem units) {
  for (GridAxis& axis : axes) {
    // The axis carries the short name of the request; GridInput gives the design's name for it, as
    // speed stands for ImpellerSpeed.
    const std::string_view input = GridInput(program, axis.Name);
    for (const DesignQuantity& q : Design::Inputs()) {
      if (q.Name != input) continue;
      const Unit unit = UnitOf(q.Name, q.Unit);
      // In SI a diameter point typed as 406.4 mm becomes 16 in. An axis that matches no input
      // keeps its points as they are.
      for (Real& point : axis.Points) point = FromSystem(units, unit, point);
    }
  }
  return axes;
}

// The grid as CSV or JSON on out, the reasons of its empty cells on err.
int WriteSweep(const Grid& grid, const SweepRequest& request, const std::string& path,
               CaseProgram program, std::ostream& out, std::ostream& err) {
  const std::vector<GridColumn>& columns = grid.Columns;
  // The whole table is built here and written in one go, before the reasons go to err.
  std::string text;
  if (request.Json) {
    bool replaced = false;
    text = "{\"file\": " + JsonUtf8(path, &replaced) + ", \"program\": \"" +
           std::string(ProgramName(program)) + "\", \"units\": {";
    for (std::size_t i = 0; i < columns.size(); ++i)
      text += (i == 0 ? "" : ", ") + JsonUtf8(columns[i].Name) + ": " +
              JsonUtf8(ColumnUnit(columns[i], request.Units));
    text += "}, \"rows\": [";
  } else {
    for (std::size_t i = 0; i < columns.size(); ++i)
      text += (i == 0 ? "" : ",") + CsvField(Header(columns[i], request.Units));
    text += '\n';
  }
  for (std::size_t p = 0; p < grid.PointCount(); ++p) {
    if (request.Json) {
      text += (p == 0 ? "\n  {" : ",\n  {");
      for (std::size_t c = 0; c < columns.size(); ++c)
        text += (c == 0 ? "" : ", ") + JsonUtf8(columns[c].Name) + ": " +
                CellText(grid.At(p, static_cast<int>(c)), columns[c], request.Units, true);
      text += "}";
    } else {
      for (std::size_t c = 0; c < columns.size(); ++c)
        text += (c == 0 ? "" : ",") +
                CellText(grid.At(p, static_cast<int>(c)), columns[c], request.Units, false);
      text += '\n';
    }
  }
  if (request.Json) text += "\n]}\n";
  out << text;
  for (const auto& [line, count] : grid.Reasons)
    err << "casetool: " << path << ": no value for " << line << " (" << count
        << (count == 1 ? " point" : " points") << ")\n";
  // Empty cells are not a failure: their reasons are on err and the exit code is still kExitOk.
  return kExitOk;
}

int SweepError(std::ostream& err, const std::string& path, const std::string& reason) {
  err << "casetool: " << path << ": " << reason << '\n';
  return kExitUsage;
}

}  // namespace

std::vector<GridAxis> AxesInUsUnits(DesignProgram program, std::vector<GridAxis> axes,
                                    UnitSystem units) {
  return program == DesignProgram::Mixer
             ? AxesInUsUnitsOf<MixerDesign>(program, std::move(axes), units)
             : AxesInUsUnitsOf<GasDesign>(program, std::move(axes), units);
}

int RunSweep(CaseProgram program, const std::vector<std::uint8_t>& record,
             const SweepRequest& request, const std::string& path, std::ostream& out,
             std::ostream& err) {
  // The axes are checked before the record is loaded, so a request that does not fit ends with
  // nothing on out.
  if (std::string reason = CheckAxes(DesignProgramOf(program), request.Axes); !reason.empty())
    return SweepError(err, path, reason);
  if (program == CaseProgram::Mixer) {
    std::string refusal;
    MixerDesign base = MixerDesign::FromRecord(record, refusal);
    base.Recompute();
    // The wait is asked for after Recompute, when the design's stages have run on the loaded case.
    if (std::string wait = GridWait(base); !wait.empty())
      return SweepError(err, path, wait + ": nothing to sweep");
    return WriteSweep(
        EvaluateGrid(base, AxesInUsUnits(DesignProgram::Mixer, request.Axes, request.Units)),
        request, path, program, out, err);
  }
  GasDesign base = GasDesign::FromRecord(record);
  base.Recompute();
  if (std::string wait = GridWait(base); !wait.empty())
    return SweepError(err, path, wait + ": nothing to sweep");
  return WriteSweep(
      EvaluateGrid(base, AxesInUsUnits(DesignProgram::Gas, request.Axes, request.Units)), request,
      path, program, out, err);
}
