#pragma once
// Headless reports of case files: the case loaded as its program loads it, every result page
// its menus would show recomputed and filled exactly as the menu fills it, printed as P)rint
// prints it, its named values for JSON, and the calculation basis of every result.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/calculation_trace.h"
#include "forms/console.h"
#include "forms/real48.h"
#include "tools/case_records.h"

struct FormsState;
struct ScreenLibrary;

// The console of a run without a terminal: the screen is drawn into its buffer and never
// shown; a dialogue that asks for a key is a fault of the report, not a wait.
class NullConsole : public Console {
 public:
  void Show(const VideoBuffer&, int, int) override {}
  int ReadKey() override;      // throws std::logic_error
  void WaitForKey() override;  // throws std::logic_error
  void SetCursorShape(CursorShape) override {}
  void Beep() override {}
  void Delay(int) override {}
  bool HasColour() override { return true; }
};

// The name and unit a page field is reported under ("-" for a pure number or a text).
struct ReportField {
  int Field;
  const char* Name;
  const char* Unit;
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

// The page now on the screen of forms (drawn by its menu's show function) with its page record:
// the printed bytes and the named values of the fields listed.
ReportedPage CapturePage(const FormsState& forms, int page, std::string title,
                         std::span<const ReportField> names, CalculationTrace basis);

// The program's screen library, found as the program finds it (FindDataFile). Empty on
// success, otherwise which file and why.
std::string ReadCaseLibrary(CaseProgram program, ScreenLibrary& library);

// The report of a valid record of each program (RecordProblems empty) on its library.
CaseReport ReportMixerCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library);
CaseReport ReportGasCase(const std::vector<std::uint8_t>& record, const ScreenLibrary& library);

// The printed pages one after the other, a form feed between two pages.
std::string ReportText(const CaseReport& report);
// Every named value with its unit, grouped by page; values with no result are null.
std::string ReportJson(const CaseReport& report);
// The basis of every result, page by page, with the inputs outside what the calculations
// define flagged and listed at the end.
std::string BasisText(const CaseReport& report);
std::string BasisJson(const CaseReport& report);
// Every field of the record by its name, reserved bytes as hex.
std::string DumpJson(CaseProgram program, const std::vector<std::uint8_t>& record,
                     const std::string& file);

// JSON pieces: a string (CP437 text turned into UTF-8, escaped) and a stored real (the shortest
// decimal that reads back as the same stored value; null for one with no value).
std::string JsonText(const std::string& cp437);
std::string JsonReal(Real48 value);
