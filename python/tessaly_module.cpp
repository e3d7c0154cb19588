// The Python module tessaly._core: the two design interfaces (MixerDesign, GasDesign) bound as
// they are. Inputs and results by the names the designs give them, in US customary units or SI
// through the units table; Recompute, Record and the gates are the designs' own, the basis is
// casetool's, a sweep is the grid engine's. Nothing is calculated here.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "casetool/case_records.h"
#include "casetool/case_report.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "design/units.h"
#include "explore/grid.h"
#include "forms/case_file.h"
#include "forms/cp437.h"
#include "forms/screen_library.h"

namespace py = pybind11;

namespace {

// The exceptions of the module, made once when it is imported and never changed.
struct Errors {
  // Null objects until PYBIND11_MODULE fills them in. Base is made first, because the other types
  // name it as a parent.
  py::object Base, CaseFile, UnknownName, Input, InputType, ReadOnly, NoValue;
};
// The static inside is the one set that the bindings share. Callers get it const; the module's
// init casts that away to fill it.
const Errors& ErrorsOf() {
  static Errors errors;
  return errors;
}

// Sets Python's error indicator and throws error_already_set, which pybind11 turns back into the
// Python exception at the edge of the binding. It touches Python objects, so it may be called only
// with the interpreter lock held.
[[noreturn]] void Raise(const py::object& type, const std::string& message) {
  PyErr_SetString(type.ptr(), message.c_str());
  throw py::error_already_set();
}

// A result with no value: the exception carries the name and the reason.
[[noreturn]] void RaiseNoValue(std::string_view name, const std::string& reason) {
  // Built as an object instead of from a message alone, since name and reason must be set as
  // attributes on it before it is raised.
  py::object error = ErrorsOf().NoValue(std::string(name) + ": " + reason);
  error.attr("name") = std::string(name);
  error.attr("reason") = reason;
  PyErr_SetObject(ErrorsOf().NoValue.ptr(), error.ptr());
  throw py::error_already_set();
}

// The refusal texts of the gas program's pages start with the space of the message line.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string TypeName(const py::handle& value) { return py::str(value.get_type().attr("__name__")); }

// These overloads let Bound and Sweep call one name for both designs: the design's type picks the
// program at compile time, so the templates hold no branches on it.
std::string ProgramOf(const MixerDesign&) { return "vortane"; }
std::string ProgramOf(const GasDesign&) { return "sparvane"; }
DesignProgram GridProgramOf(const MixerDesign&) { return DesignProgram::Mixer; }
DesignProgram GridProgramOf(const GasDesign&) { return DesignProgram::Gas; }
CaseProgram CaseProgramOf(const MixerDesign&) { return CaseProgram::Mixer; }
CaseProgram CaseProgramOf(const GasDesign&) { return CaseProgram::Gas; }
const VesselData& VesselOf(const MixerDesign& d) { return d.Case().Vessel; }
const VesselData& VesselOf(const GasDesign& d) { return d.Blocks().Vessel; }

// Recompute: empty, or the refusal of the gas program's liquids.
std::string RunRecompute(MixerDesign& d) {
  // The mixer has no refusal to pass on here, so its overload gives the empty text that
  // Bound::Recompute reads as success.
  d.Recompute();
  return "";
}
std::string RunRecompute(GasDesign& d) { return d.Recompute(); }

CaseReport ReportOf(const MixerDesign&, const std::vector<std::uint8_t>& record,
                    const ScreenLibrary& library) {
  return ReportMixerCase(record, library);
}
CaseReport ReportOf(const GasDesign&, const std::vector<std::uint8_t>& record,
                    const ScreenLibrary& library) {
  return ReportGasCase(record, library);
}

// The one name handled as a text. Get, Set and UnitLabel test for it before they look in the
// tables, whose other entries they treat as numbers.
constexpr std::string_view kTitle = "CaseTitle";

// A design as Python holds it: the design, its unit system and the inputs set since the last
// recompute (whose results are then not yet there to read).
template <typename Design>
struct Bound {
  Design D;
  // Used only when values cross to or from Python. D is given US values by Set, so a change of
  // units alters nothing stored and needs no recompute.
  UnitSystem Units;
  std::string Path;      // the case file it was loaded from, if any
  bool Changed = false;  // an input set since the load
  // Each name once, in the order first set. While it is not empty, results, numeric inputs, bases
  // and sweeps are barred; Record, Save and the title can still be read.
  std::vector<std::string> Pending;

  // A linear search by exact name; nullptr when the list has no such entry, which the callers use
  // as the test for an unknown name.
  static const DesignQuantity* Find(std::span<const DesignQuantity> list, std::string_view name) {
    for (const DesignQuantity& q : list)
      if (q.Name == name) return &q;
    return nullptr;
  }
  static const DesignQuantity* Input(std::string_view name) { return Find(Design::Inputs(), name); }
  static const DesignQuantity* Result(std::string_view name) {
    return Find(Design::Results(), name);
  }
  static bool Known(std::string_view name) {
    return name == kTitle || Input(name) != nullptr || Result(name) != nullptr;
  }

  // The quantity of a name, in the table of units; a name the design has not raises.
  static const DesignQuantity& Quantity(std::string_view name) {
    // Results are searched first, so a name that stands in both tables takes its unit from the
    // result's entry.
    if (const DesignQuantity* q = Result(name)) return *q;
    if (const DesignQuantity* q = Input(name)) return *q;
    Raise(ErrorsOf().UnknownName, "no input or result named " + std::string(name));
  }
  std::string UnitLabel(std::string_view name) const {
    if (name == kTitle) return "-";
    const DesignQuantity& q = Quantity(name);
    return std::string(Label(Units, UnitOf(q.Name, q.Unit)));
  }

  // The title is kept in code page 437, the screen's character set, and leaves as UTF-8; SetTitle
  // converts the other way.
  std::string Title() const { return Cp437ToUtf8(VesselOf(D).CaseTitle.Get()); }

  py::object Get(std::string_view name) const {
    if (name == kTitle) return py::str(Title());
    const DesignQuantity& q = Quantity(name);
    // This bars numeric inputs too: after an input is set, reading that same input raises
    // NoValueError until recompute() has run.
    RequireRecomputed(name);
    DesignValue v = D.Get(name);
    // Some inputs can be set but have no value to read in the design. Its answer is recognised by
    // the opening words of the reason, so this test depends on that wording; the caller then gets
    // a reason that fits an input.
    if (!v.HasValue() && Result(name) == nullptr && v.Reason.starts_with("no result named"))
      RaiseNoValue(name, "an input the design takes but gives no value back for");
    if (!v.HasValue()) RaiseNoValue(name, v.Reason);
    return py::float_(static_cast<double>(ToSystem(Units, UnitOf(q.Name, q.Unit), v.Value)));
  }

  // The checks go from name to type, NaN, range and last the design's own refusal. The name is
  // marked pending only after the design has taken the value, so a refused input leaves the
  // earlier results readable.
  void Set(std::string_view name, const py::handle& value) {
    if (name == kTitle) return SetTitle(value);
    const DesignQuantity* q = Input(name);
    if (q == nullptr) {
      // A result's name gets an error of its own, so that a caller can tell a value that is
      // read-only from a misspelt name.
      if (Result(name) != nullptr)
        Raise(ErrorsOf().ReadOnly, std::string(name) + " is a result: it cannot be set");
      Raise(ErrorsOf().UnknownName, "no input named " + std::string(name));
    }
    // A Python bool is an int, so PyFloat_AsDouble would take True as 1. It is turned away by
    // name, together with str and bytes.
    const bool text =
        PyBool_Check(value.ptr()) || PyUnicode_Check(value.ptr()) || PyBytes_Check(value.ptr());
    const double given = text ? 0 : PyFloat_AsDouble(value.ptr());
    // PyFloat_AsDouble returns -1.0 on failure, but -1.0 is also a proper input, so the error
    // indicator decides between them. It is cleared before the message is built, because TypeName
    // calls into Python.
    if (text || (given == -1.0 && PyErr_Occurred())) {
      PyErr_Clear();
      Raise(ErrorsOf().InputType, std::string(name) + " takes a number, not " + TypeName(value));
    }
    if (std::isnan(given)) Raise(ErrorsOf().Input, std::string(name) + ": not a number (NaN)");
    const Real us = FromSystem(Units, UnitOf(q->Name, q->Unit), given);
    // The range is tested on the US value, since that is what the design receives; the message
    // shows the number as the caller gave it, in the caller's units.
    if (!Real48(us).IsValid())
      Raise(ErrorsOf().Input, std::string(name) + " = " + std::string(py::repr(value)) +
                                  ": beyond what a 6-byte real holds (about 1.7e38)");
    if (std::string refusal = D.Set(name, us); !refusal.empty())
      Raise(ErrorsOf().Input,
            std::string(name) + " = " + std::string(py::repr(value)) + ": " + Trimmed(refusal));
    MarkPending(name);
  }

  void SetTitle(const py::handle& value) {
    if (!PyUnicode_Check(value.ptr()))
      Raise(ErrorsOf().InputType, std::string(kTitle) + " takes a text, not " + TypeName(value));
    std::string cp437;
    // One character without a place in code page 437 refuses the whole title, and the design keeps
    // the title it had.
    if (!Utf8ToCp437(value.cast<std::string>(), cp437))
      Raise(ErrorsOf().Input,
            std::string(kTitle) + ": a character of the text has none in the screen's set");
    if (std::string refusal = D.SetText(kTitle, cp437); !refusal.empty())
      Raise(ErrorsOf().Input, std::string(kTitle) + ": " + Trimmed(refusal));
    MarkPending(kTitle);
  }

  void MarkPending(std::string_view name) {
    // Set even when the name is already pending. Recompute empties Pending but leaves this flag,
    // because the design still differs from the file it came from, and Basis says so in its
    // heading.
    Changed = true;
    for (const std::string& p : Pending)
      if (p == name) return;
    Pending.emplace_back(name);
  }

  void Recompute() {
    std::string refusal = RunRecompute(D);
    // Cleared before a refusal is raised: after a refused recompute the readers are open again,
    // and the design itself answers for what has a value and what has not.
    Pending.clear();
    if (!refusal.empty()) Raise(ErrorsOf().Input, Trimmed(refusal));
  }

  // The results are not to be read while inputs wait for a recompute.
  void RequireRecomputed(std::string_view what) const {
    // The argument is a quantity's name or a caller's label such as "values()", and becomes the
    // exception's name attribute. The reason lists the waiting inputs, separated by commas.
    if (Pending.empty()) return;
    std::string set;
    for (const std::string& p : Pending) set += (set.empty() ? "" : ", ") + p;
    RaiseNoValue(what, "waits for recompute(): " + set + " set since the last one");
  }

  py::bytes Record() const {
    std::vector<std::uint8_t> bytes = D.Record();
    // The length is passed along because a record may hold zero bytes, at which a plain C string
    // would end.
    return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  void Save(const std::string& path) const {
    // Writes the same bytes that Record() returns, without asking for a recompute first.
    IoOutcome outcome = WriteCaseFile(path, D.Record());
    if (!outcome.Ok()) {
      // Python's OSError, called with a code, a text and a path, may construct a subclass that
      // fits the code, such as PermissionError for EACCES.
      py::object error =
          py::module_::import("builtins")
              .attr("OSError")(
                  outcome.Code,
                  outcome.Reason.empty() ? "the case cannot be written" : outcome.Reason, path);
      // The type is taken from the object made, not from OSError, so that a subclass is raised as
      // itself.
      PyErr_SetObject(error.get_type().ptr(), error.ptr());
      throw py::error_already_set();
    }
  }

  // The basis of a result as casetool basis gives it for the case this design saves.
  std::string Basis(std::string_view name) const {
    // Called for its check alone: an unknown name raises here, before the library is read and the
    // case is worked through.
    Quantity(name);
    RequireRecomputed(name);
    ScreenLibrary library;
    const CaseProgram program = CaseProgramOf(D);
    if (std::string missing = ReadCaseLibrary(program, library); !missing.empty())
      Raise(ErrorsOf().Base, "no basis: " + missing);
    // The report is worked from the record's bytes, the same ones Save writes, and not from the
    // design's state in memory.
    CaseReport report = ReportOf(D, D.Record(), library);
    // casetool's basis of the case with only the entries of this quantity.
    auto only = [&](CalculationTrace& trace) {
      // Strips the trace of other quantities' entries in place and tells whether anything is left.
      std::erase_if(trace.Entries, [&](const TraceEntry& e) { return e.Quantity != name; });
      return !trace.Entries.empty();
    };
    bool recorded = only(report.Load);
    // The predicate does two jobs: it trims each page to this quantity, and it has the page
    // dropped when nothing remains. The load's entries were trimmed above and count as a basis by
    // themselves.
    std::erase_if(report.Pages, [&](ReportedPage& page) { return !only(page.Basis); });
    recorded = recorded || !report.Pages.empty();
    report.Skipped.clear();
    if (!recorded) {
      // With nothing recorded there are two cases: the quantity has a value but no trace, or it
      // has no value, and then the design's own reason is passed on.
      DesignValue v = D.Get(name);
      RaiseNoValue(name, v.HasValue() ? "no basis recorded" : v.Reason);
    }
    // A design loaded from A.MIX is headed "A.MIX", and after any input is set "A.MIX, changed
    // since its load"; one that was never loaded is "this design".
    report.File = Path.empty() ? "this design" : Changed ? Path + ", changed since its load" : Path;
    std::string basis = BasisText(report, Units);
    return basis;
  }

  std::vector<std::string> Names(bool inputs) const {
    std::vector<std::string> names;
    for (const DesignQuantity& q : inputs ? Design::Inputs() : Design::Results())
      names.emplace_back(q.Name);
    return names;
  }

  // Every result by name: its value, or NaN where it has none.
  py::dict Values() const {
    RequireRecomputed("values()");
    py::dict out;
    for (const DesignQuantity& q : Design::Results()) {
      DesignValue v = D.Get(q.Name);
      // NaN keeps a key for every result, so the dictionary has the same keys whatever the state
      // of the design; reasons() then lists just the ones without a value.
      out[py::str(std::string(q.Name))] =
          v.HasValue() ? static_cast<double>(ToSystem(Units, UnitOf(q.Name, q.Unit), v.Value))
                       : std::nan("");
    }
    return out;
  }
  // Every result that has no value, with its reason.
  py::dict Reasons() const {
    RequireRecomputed("reasons()");
    py::dict out;
    for (const DesignQuantity& q : Design::Results())
      if (DesignValue v = D.Get(q.Name); !v.HasValue())
        out[py::str(std::string(q.Name))] = v.Reason;
    return out;
  }
};

UnitSystem SystemOf(const std::string& text) {
  UnitSystem system = UnitSystem::Us;
  // The parser reports trouble as a text, so a misspelt system raises here and a caller such as
  // the units setter keeps its old value.
  if (std::string problem = ParseUnitSystem(text, system); !problem.empty())
    Raise(ErrorsOf().Input, problem);
  return system;
}
std::string NameOf(UnitSystem system) { return std::string(UnitSystemName(system)); }

// The default unit system of new designs: the module's one setting, TESSALY_UNITS at import
// (US customary when it names no system).
struct ModuleUnits {
  // Runs once, when Defaults() is first called. The system starts as US customary and stays so
  // unless ChooseUnitSystem changes it.
  UnitSystem Default = [] {
    UnitSystem system = UnitSystem::Us;
    ChooseUnitSystem(nullptr, system);
    return system;
  }();
};
// Returns a mutable reference because the module function units() writes the default through it.
ModuleUnits& Defaults() {
  static ModuleUnits units;
  return units;
}

UnitSystem ChosenSystem(const std::optional<std::string>& units) {
  // The default is copied into the design when it is made, so a later call of units("si") does not
  // touch designs that already exist.
  return units ? SystemOf(*units) : Defaults().Default;
}

// The grid of a design over the axes given by their grid names, in order: the columns' names,
// units and values (NaN for a point with no value), and the reasons of the empty cells. The
// points are evaluated with the interpreter free, on all cores unless threads says otherwise.
template <typename Design>
py::tuple Sweep(const Bound<Design>& bound, const py::dict& axesGiven, int threads) {
  bound.RequireRecomputed("sweep");
  const DesignProgram program = GridProgramOf(bound.D);
  std::vector<GridAxis> axes;
  for (auto [key, value] : axesGiven) {
    GridAxis axis{py::str(key).cast<std::string>(), {}};
    // An empty name means that the axis stands for no input of the design; its points are then
    // taken as plain numbers, without unit conversion.
    const std::string_view input = GridInput(program, axis.Name);
    py::array_t<double, py::array::c_style | py::array::forcecast> points;
    try {
      // The conversion yields contiguous doubles from lists, integers or other arrays, so the loop
      // below can read them through a bare pointer. A failure shows as a null array or an
      // exception, and both end in the one InputTypeError.
      points = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
    } catch (const py::error_already_set&) {
    }
    // A single number becomes an array of no dimensions and passes as an axis of one point; a
    // table of two or more dimensions is refused.
    if (!points || points.ndim() > 1)
      Raise(ErrorsOf().InputType, axis.Name + " takes a sequence of numbers (one dimension)");
    if (PyErr_Occurred()) PyErr_Clear();
    const DesignQuantity* q = input.empty() ? nullptr : Bound<Design>::Input(input);
    const double* p = points.data();
    for (py::ssize_t i = 0; i < points.size(); ++i) {
      // The message names the place counted from zero, so a NaN in the fourth speed is reported as
      // speed[3].
      if (std::isnan(p[i]))
        Raise(ErrorsOf().Input, axis.Name + "[" + std::to_string(i) + "]: not a number (NaN)");
      axis.Points.push_back(q == nullptr ? Real(p[i])
                                         : FromSystem(bound.Units, UnitOf(q->Name, q->Unit), p[i]));
    }
    if (axis.Points.empty()) Raise(ErrorsOf().Input, axis.Name + ": no points");
    axes.push_back(std::move(axis));
  }
  // The list of allowed names is put together only when the error is raised, from the grid
  // engine's own names for this program.
  if (axes.empty() || axes.size() > 2)
    Raise(
        ErrorsOf().Input, "a sweep varies one or two inputs: " + [&] {
          std::string names;
          for (std::string_view n : GridInputNames(program))
            names += (names.empty() ? "" : ", ") + std::string(n);
          return names;
        }());
  if (std::string problem = CheckAxes(program, axes); !problem.empty())
    Raise(ErrorsOf().Input, problem);
  // A design that is not ready for a sweep is a missing value, not a bad input, so it raises
  // NoValueError with what it waits for.
  if (std::string wait = GridWait(bound.D); !wait.empty()) RaiseNoValue("sweep", wait);

  // The columns and their block of values (one row of the block a column) are made with the
  // lock; the grid is evaluated and its cells converted into the block without it, the
  // conversion shared out over the threads as the points are.
  const Design base = bound.D;
  const std::vector<GridColumn> header = GridColumns(base, axes);
  std::size_t points = 1;
  // The grid holds each combination of the axes: 30 speeds by 20 points on a second axis make 600
  // points.
  for (const GridAxis& axis : axes) points *= axis.Points.size();
  const std::size_t width = header.size();
  // The grid's cells and the block at once; a grid beyond half the machine's memory is refused
  // rather than left to the system to end the interpreter.
  const long double bytes = static_cast<long double>(points) * static_cast<long double>(width) *
                            static_cast<long double>(sizeof(DesignValue) + sizeof(double));
  const long double memory = static_cast<long double>(sysconf(_SC_PHYS_PAGES)) *
                             static_cast<long double>(sysconf(_SC_PAGE_SIZE));
  // sysconf gives -1 for a figure it cannot tell; a product that is not positive skips the check.
  // The gigabytes in the message are decimal and cut to a whole number, so 7.9 reads as 7.
  if (memory > 0 && bytes > memory / 2)
    Raise(ErrorsOf().Input, "a grid of " + std::to_string(points) + " points needs " +
                                std::to_string(static_cast<long long>(bytes / 1e9L)) +
                                " GB, more than half of this machine's memory");
  py::array_t<double> block({static_cast<py::ssize_t>(width), static_cast<py::ssize_t>(points)});
  // Fetched while the lock is held, so that the worker threads can write plain doubles without
  // calling into Python.
  double* const out = block.mutable_data();
  py::list names, units;
  std::vector<Unit> unitOf;
  for (const GridColumn& column : header) {
    // Filled for flag columns too, though their label is "-" and they are never converted, so that
    // one index fits both header and unitOf.
    unitOf.push_back(UnitOf(column.Name, column.Unit));
    names.append(column.Name);
    units.append(column.IsFlag ? std::string("-") : std::string(Label(bound.Units, unitOf.back())));
  }
  std::vector<std::pair<std::string, int>> reasonLines;
  {
    // Until the end of this block no Python object may be created, changed or released. Its
    // destructor takes the lock back, also when an exception leaves the block.
    py::gil_scoped_release free;
    Grid grid = EvaluateGrid(base, axes, threads);
    // Works on the points from first up to but not including last, and writes only their places in
    // the block.
    auto convert = [&](std::size_t first, std::size_t last) {
      for (std::size_t i = first; i < last; ++i)
        for (std::size_t c = 0; c < width; ++c) {
          // The grid stores its cells point by point, the block column by column, so this
          // transposes. With 3 columns and 10 points, column 1 of point 2 is read from cell 7 and
          // written to place 12.
          const DesignValue& v = grid.Cells[i * width + c];
          out[c * points + i] =
              !v.HasValue()      ? std::nan("")
              : header[c].IsFlag ? static_cast<double>(static_cast<Real>(v.Value))
                                 : static_cast<double>(ToSystem(bound.Units, unitOf[c], v.Value));
        }
    };
    // One worker for each full 4096 points, at least one, and at most the threads asked for or the
    // cores: 10000 points on 8 cores use 2 workers. hardware_concurrency may return 0 when it
    // cannot tell, hence the floor of 1.
    const std::size_t workers =
        std::min<std::size_t>(std::max<std::size_t>(1, points / 4096),
                              threads > 0 ? static_cast<std::size_t>(threads)
                                          : std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> running;
    // Neighbouring slices share their bounds, so they meet without gap or overlap and the threads
    // need no lock among themselves. With 10000 points and 2 workers, this thread starts at 5000
    // and ends at 10000.
    for (std::size_t w = 1; w < workers; ++w)
      running.emplace_back(convert, points * w / workers, points * (w + 1) / workers);
    // The calling thread converts the first slice itself, which is why the loop above starts at 1;
    // with one worker no thread is started.
    convert(0, points / workers);
    // The threads use grid, out and the other locals by reference, so they must be finished before
    // this block ends.
    for (std::thread& t : running) t.join();
    // Moved out because the grid is freed at the end of the block, still without the lock, while
    // the Python tuples can be made only once it is held again.
    reasonLines = std::move(grid.Reasons);
  }
  py::list reasons;
  for (const auto& [reason, count] : reasonLines) reasons.append(py::make_tuple(reason, count));
  return py::make_tuple(names, units, block, reasons);
}

// The help text of a design class: what it is, then every input and result with its unit.
template <typename Design>
std::string ClassDoc(const std::string& what) {
  // Written from the same tables that Get and Set search, so a quantity added to a design appears
  // in the help by itself. The units listed are the US ones, whatever the default is.
  std::string doc = what +
                    "\n\nInputs and results are attributes (d.ImpellerSpeed) or items "
                    "(d[\"ImpellerElevation[1]\"]) by the names casetool uses; inputs can be set, "
                    "results only read. Results are those of the last recompute(). Units: US "
                    "customary by default, SI with units=\"si\" (d.unit(name) names the unit).\n\n"
                    "Inputs (US unit):\n";
  for (const DesignQuantity& q : Design::Inputs())
    doc += "    " + std::string(q.Name) + ": " +
           (q.Name == kTitle ? std::string("text") : std::string(q.Unit)) + "\n";
  doc += "\nResults (US unit):\n";
  for (const DesignQuantity& q : Design::Results())
    doc += "    " + std::string(q.Name) + ": " + std::string(q.Unit) + "\n";
  return doc;
}

// Leaves names such as ImpellerElevation[1] out of __dir__, since they can be reached only as
// items. Letters outside ASCII do not count, and the empty name is refused before its first
// character is read.
bool IsIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// Binds one design class; start makes the design a new object begins with. The name must outlive
// the module, since __repr__ keeps the pointer, so pass a string literal.
template <typename Design, typename Start>
void BindDesign(py::module_& m, const char* name, const std::string& what, Start start) {
  using B = Bound<Design>;
  py::class_<B> c(m, name, ClassDoc<Design>(what).c_str());
  c.def(py::init([start](const std::optional<std::string>& units) {
          // The values follow the order of Bound's members: design, units, no path, not changed,
          // nothing pending. A member added to Bound in between must be added here and in
          // FromRecord.
          return B{start(), ChosenSystem(units), {}, false, {}};
        }),
        py::arg("units") = py::none(),
        "The program's start state, its values in units (\"us\" or \"si\"; tessaly.units() "
        "when not given).")
      .def_property_readonly(
          "program", [](const B& b) { return ProgramOf(b.D); },
          "The program whose case this is: \"vortane\" or \"sparvane\".")
      .def_property(
          "units", [](const B& b) { return NameOf(b.Units); },
          [](B& b, const std::string& units) { b.Units = SystemOf(units); },
          "The unit system of this design's values: \"us\" or \"si\".")
      .def(
          "inputs", [](const B& b) { return b.Names(true); },
          "The names of the inputs that can be set, CaseTitle first.")
      .def(
          "results", [](const B& b) { return b.Names(false); },
          "The names of the results, in page order.")
      .def(
          "unit", [](const B& b, const std::string& n) { return b.UnitLabel(n); }, py::arg("name"),
          "The unit of an input or result in this design's unit system (\"-\" for a pure "
          "number).")
      .def(
          "get", [](const B& b, const std::string& n) { return b.Get(n); }, py::arg("name"),
          "The value of an input or result by name; NoValueError with the reason when it has "
          "none.")
      .def(
          "set", [](B& b, const std::string& n, py::handle v) { b.Set(n, v); }, py::arg("name"),
          py::arg("value"),
          "Sets an input by name, as the program's page takes it; InputError with the program's "
          "refusal leaves the design as it was.")
      .def("__getitem__", [](const B& b, const std::string& n) { return b.Get(n); })
      .def("__setitem__", [](B& b, const std::string& n, py::handle v) { b.Set(n, v); })
      .def("__contains__", [](const B&, const std::string& n) { return B::Known(n); })
      .def("__getattr__",
           [](const B& b, const std::string& n) -> py::object {
             // Python comes here only after the ordinary lookup has failed, so methods and
             // properties win over quantities. The error is also an AttributeError, so hasattr()
             // answers False for an unknown name; a known name without a value still raises
             // NoValueError.
             if (!B::Known(n)) Raise(ErrorsOf().UnknownName, "no input or result named " + n);
             return b.Get(n);
           })
      .def("__setattr__",
           [](py::object self, const std::string& n, py::handle v) {
             // Python sends every attribute assignment here. A capital first letter goes to Set
             // even when the name is unknown, so a misspelt input raises instead of quietly
             // becoming a new attribute.
             if (B::Known(n) || (!n.empty() && n[0] >= 'A' && n[0] <= 'Z')) {
               self.cast<B&>().Set(n, v);
               return;
             }
             // Other names take Python's own path, which is how the setter of the units property
             // is reached.
             py::module_::import("builtins").attr("object").attr("__setattr__")(self, n, v);
           })
      .def("__dir__",
           [](py::object self) {
             // Starts from the ordinary attributes, so the methods stay listed, and adds the
             // quantities that can be written after a dot.
             py::list names = py::module_::import("builtins").attr("object").attr("__dir__")(self);
             const B& b = self.cast<const B&>();
             for (bool inputs : {true, false})
               for (const std::string& n : b.Names(inputs))
                 if (IsIdentifier(n)) names.append(n);
             return names;
           })
      .def(
          "recompute", [](B& b) { b.Recompute(); },
          "Runs what the commands of the inputs set since the last recompute run, behind the "
          "program's gates; a result whose page waits for another stage then raises "
          "NoValueError naming what it waits for.")
      .def(
          "values", [](const B& b) { return b.Values(); },
          "Every result by name in this design's units, NaN where it has no value.")
      .def(
          "reasons", [](const B& b) { return b.Reasons(); },
          "Every result that has no value, with the reason (the stage it waits for).")
      .def(
          "record", [](const B& b) { return b.Record(); },
          "The bytes of the case file the program would save.")
      .def(
          "save", [](const B& b, const std::string& path) { b.Save(path); }, py::arg("path"),
          "Writes the case file the program would save (a new file put in place of the old).")
      .def(
          "basis", [](const B& b, const std::string& n) { return b.Basis(n); }, py::arg("name"),
          "The calculation basis of a result as casetool basis gives it: each formula with its "
          "inputs' values and the branch of each correlation, under its page.")
      .def(
          "copy", [](const B& b) { return B(b); }, "An independent copy of the design.")
      .def("__copy__", [](const B& b) { return B(b); })
      .def("__deepcopy__", [](const B& b, py::handle) { return B(b); })
      .def("__repr__", [name](const B& b) {
        // The title goes through Python's repr, so quotes and control characters in it are shown
        // escaped.
        return "<tessaly." + std::string(name) + " " + std::string(py::repr(py::str(b.Title()))) +
               " units=" + NameOf(b.Units) + ">";
      });
}

py::object FromRecord(const py::bytes& data, const std::string& path,
                      const std::optional<std::string>& units) {
  const std::string text = data;
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  CaseProgram program;
  // The program is told from the path and the number of bytes, so the path matters even though the
  // contents are already in memory.
  if (!ProgramOfFile(path, bytes.size(), program))
    Raise(ErrorsOf().CaseFile,
          path + ": " + std::to_string(bytes.size()) +
              " bytes and no .MIX or .GAS extension: neither a vortane case (586 bytes) nor a "
              "sparvane case (1595 bytes)");
  // Checked before a design is made from the bytes, and reported together, one problem a line, so
  // a damaged file need not be tried again for each.
  if (std::vector<std::string> problems = RecordProblems(program, bytes); !problems.empty()) {
    std::string message = path + ": not a valid " + std::string(ProgramName(program)) + " case:";
    for (const std::string& p : problems) message += "\n  " + p;
    Raise(ErrorsOf().CaseFile, message);
  }
  const UnitSystem system = ChosenSystem(units);
  if (program == CaseProgram::Mixer) {
    std::string refusal;
    Bound<MixerDesign> b{MixerDesign::FromRecord(bytes, refusal), system, path, false, {}};
    // Recomputed before it is handed out, so results can be read right after a load. Pending is
    // empty and Changed false, as no input was set.
    b.Recompute();
    return py::cast(std::move(b));
  }
  Bound<GasDesign> b{GasDesign::FromRecord(bytes), system, path, false, {}};
  // For this program the recompute can refuse the liquids, so loading a case may raise InputError
  // as well as CaseFileError.
  b.Recompute();
  return py::cast(std::move(b));
}

py::object MakeError(py::module_& m, const char* name, std::initializer_list<py::handle> bases,
                     const char* doc) {
  py::tuple tuple(bases.size());
  std::size_t i = 0;
  // The handles are only borrowed, and a tuple slot owns what it holds, so each base gets a
  // reference of its own here.
  for (py::handle base : bases) tuple[i++] = py::reinterpret_borrow<py::object>(base);
  const std::string qualified = std::string("tessaly.") + name;
  // Python wants the name with a module before the dot; "tessaly." shows the errors under the
  // package and not under _core. The call returns a new reference, taken over without counting it
  // again, or null on failure.
  py::object type = py::reinterpret_steal<py::object>(
      PyErr_NewExceptionWithDoc(qualified.c_str(), doc, tuple.ptr(), nullptr));
  if (!type) throw py::error_already_set();
  m.attr(name) = type;
  return type;
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The designs of vortane (mixers) and sparvane (gas-liquid mixers).";
  // The cast is allowed because the static behind the reference is not itself const. The types are
  // made before the classes are bound, so a binding never meets an empty one.
  Errors& e = const_cast<Errors&>(ErrorsOf());
  e.Base = MakeError(m, "Error", {PyExc_Exception}, "Every error of the tessaly module.");
  e.CaseFile = MakeError(m, "CaseFileError", {e.Base, PyExc_ValueError},
                         "A file that is not a valid case of either program.");
  // Has both parents because names are used as items and as attributes: code that catches KeyError
  // or AttributeError works for either form.
  e.UnknownName = MakeError(m, "UnknownNameError", {e.Base, PyExc_KeyError, PyExc_AttributeError},
                            "A name that is no input or result of the design.");
  e.Input = MakeError(m, "InputError", {e.Base, PyExc_ValueError},
                      "An input the design refuses (the program's refusal), NaN or out of range; "
                      "the design is left as it was.");
  e.InputType = MakeError(m, "InputTypeError", {e.Base, PyExc_TypeError},
                          "An input of the wrong type (a text for a number, a number for a text).");
  e.ReadOnly = MakeError(m, "ReadOnlyError", {e.Base, PyExc_AttributeError},
                         "A result set as if it were an input.");
  // A LookupError but not an AttributeError, so getattr() with a default does not hide a result
  // that is merely waiting for a stage.
  e.NoValue = MakeError(m, "NoValueError", {e.Base, PyExc_LookupError},
                        "A result with no value: .name and .reason say which and why (the stage "
                        "its page waits for, or a value the calculation cannot give).");

  BindDesign<MixerDesign>(m, "MixerDesign",
                          "A mixer design of vortane: MixerDesign() is the program's start state.",
                          [] { return MixerDesign::AtStart(); });
  BindDesign<GasDesign>(m, "GasDesign",
                        "A gas-liquid mixer design of sparvane: GasDesign() is the start state.",
                        [] { return GasDesign(); });

  m.def("_from_record", &FromRecord, py::arg("data"), py::arg("path"),
        py::arg("units") = py::none());
  // One entry for both designs: the object's bound class picks the template. The design is passed
  // on by reference, and Sweep makes the copy it works on. With threads left at 0 the engine and
  // the conversion choose their own number.
  m.def(
      "_sweep",
      [](py::object design, const py::dict& axes, int threads) {
        if (py::isinstance<Bound<MixerDesign>>(design))
          return Sweep(design.cast<const Bound<MixerDesign>&>(), axes, threads);
        if (py::isinstance<Bound<GasDesign>>(design))
          return Sweep(design.cast<const Bound<GasDesign>&>(), axes, threads);
        Raise(ErrorsOf().InputType, "sweep takes a MixerDesign or a GasDesign");
      },
      py::arg("design"), py::arg("axes"), py::arg("threads") = 0);
  m.def(
      "units",
      [](const std::optional<std::string>& system) {
        // A wrong name raises inside SystemOf before anything is assigned, so the earlier default
        // stays. units("si") both sets the default and returns "si".
        if (system) Defaults().Default = SystemOf(*system);
        return NameOf(Defaults().Default);
      },
      py::arg("system") = py::none(),
      "The unit system of designs made or loaded from now on (\"us\" or \"si\"; TESSALY_UNITS "
      "at import, else \"us\"); without an argument, the one in use.");
}
