#pragma once
// Headless reports of case files: the case loaded as its program loads it, every result page
// its menus would show recomputed and filled exactly as the menu fills it, printed as P)rint
// prints it, its named values for JSON, and the calculation basis of every result.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "casetool/case_records.h"
#include "design/units.h"
#include "numcore/calculation_trace.h"
#include "numcore/real48.h"

struct PageRecords;
struct ScreenLibrary;

// How a page field is reported: as the page record holds it, or as a liquid level shown as a
// text ("Empty", "Full" or the level in inches), which is reported as the level in inches
// (null for Empty and Full) and its state, "<Name>State": "Empty", "Full", "Level" or
// "NoValue".
enum class FieldShape { Stored, Level };

// The name and unit a page field is reported under (UTF-8; "-" for a pure number or a text).
struct ReportField {
  int Field;
  const char* Name;
  const char* Unit;
  FieldShape Shape = FieldShape::Stored;
};

// The 25 fields of the vessel page, the same in both programs.
std::span<const ReportField> VesselPageFields();

struct ReportedValue {
  std::string Name;
  std::string Unit;
  enum class Type { Number, Integer, Text } Kind = Type::Number;
  Real48 Number{};  // Invalid() when the result has no value
  int Integer = 0;
  std::string Text;  // CP437, as the page holds it
};

struct ReportedPage {
  int Page = 0;
  std::string Title;
  std::string Printed;  // the bytes P)rint sends for the page
  std::string Text;     // the same page in UTF-8, lines ending in LF, the page's own characters
                        // (units) kept and only the line drawing left out
  std::vector<ReportedValue> Values;
  CalculationTrace Basis;
};

// A result page the case's flags do not allow (its menu would start a dialogue first).
struct SkippedPage {
  int Page = 0;
  std::string Title;
  std::string Reason;
};

struct CaseReport {
  CaseProgram Program = CaseProgram::Mixer;
  std::string File;
  CalculationTrace Load;  // what loading the case recomputed
  std::vector<ReportedPage> Pages;
  std::vector<SkippedPage> Skipped;
};

// A page whose values its menu's fill function has put in the ScreenDataRecord of the records:
// the bytes P)rint sends for it and the named values of the fields listed.
ReportedPage CapturePage(const PageRecords& records, int page, std::string title,
                         std::span<const ReportField> names, CalculationTrace basis);

// The basis of each page value that is a value of the case file as the file holds it (an input
// such as VesselDiameter, or a result the load keeps): an entry saying so, where the load and
// the page recorded none of that name.
void RecordCaseValues(CaseReport& report, const std::vector<std::uint8_t>& record);

// The program's screen library of the unit system (MIX.PIC or MIXSI.PIC, ...), found as the
// program finds it (FindDataFile). Empty on success, otherwise which file and why.
std::string ReadCaseLibrary(CaseProgram program, ScreenLibrary& library,
                            UnitSystem units = UnitSystem::Us);

// The report of a valid record of each program (RecordProblems empty) on its library; units is
// the library's unit system: the pages of an SI library are filled, printed and drawn in SI
// units, as the program with --units si shows them. The values and the basis are the same in
// both (the records hold the US values); the JSON converts them itself, from a US report.
CaseReport ReportMixerCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library,
                           UnitSystem units = UnitSystem::Us);
CaseReport ReportGasCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library,
                         UnitSystem units = UnitSystem::Us);

// The pages one after the other, a form feed between two pages: as text (UTF-8, LF) or as the
// bytes P)rint sends to a printer (CP437, CR LF).
std::string ReportText(const CaseReport& report);
std::string ReportPrint(const CaseReport& report);
// Every named value with its unit, grouped by page; values with no result are null. In SI each
// value is converted and carries its SI unit (design/units.h), and "unit_system" says "si".
std::string ReportJson(const CaseReport& report, UnitSystem units = UnitSystem::Us);
// The basis of every result, page by page, with the inputs outside what the calculations
// define flagged and listed at the end.
// In SI each result's value and unit are converted; the formulas, their substituted inputs,
// branches and notes stay in the US units the calculations use (the JSON gives each entry's US
// value and unit beside the SI ones).
std::string BasisText(const CaseReport& report, UnitSystem units = UnitSystem::Us);
std::string BasisJson(const CaseReport& report, UnitSystem units = UnitSystem::Us);
// Every field of the record by its name, reserved bytes as hex.
std::string DumpJson(CaseProgram program, const std::vector<std::uint8_t>& record,
                     const std::string& file);

// JSON pieces: a string (CP437 text turned into UTF-8, escaped), a string of UTF-8 text such as
// a file name (each byte that is not part of valid UTF-8 becomes U+FFFD, and replaced says so)
// and a stored real (the shortest decimal that reads back as the same stored value; null for
// one with no value). Only control characters, quote and backslash are escaped.
std::string JsonText(const std::string& cp437);
std::string JsonUtf8(std::string_view utf8, bool* replaced = nullptr);
std::string JsonReal(Real48 value);
// A stored US value of the quantity `name` (US unit usUnit) in the unit system, as JSON: in US
// units, or in an SI unit of factor 1, JsonReal; otherwise the converted value to 11
// significant digits (the stored real holds about 12); null for one with no value.
std::string JsonRealIn(UnitSystem units, std::string_view name, std::string_view usUnit,
                       Real48 value);

// A unit as casetool writes it: the calculations' plain spellings ("ft2", "Btu/h ft2 F") in
// UTF-8 ("ft²", "Btu/h·ft²·°F"), "-" for none; a unit already in UTF-8 stays as it is.
std::string Utf8Unit(std::string_view unit);
