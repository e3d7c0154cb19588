/*
 * Turns the pages of a calculated case, and the raw case record, into printed text, JSON and a
 * readable calculation basis. CapturePage takes a snapshot of one page from the forms state: its
 * printed image, its named values and its calculation trace. The Report and Basis functions then
 * work from the collected CaseReport alone and do not need the forms state any more. DumpJson
 * skips the pages and decodes the record with the field list from RecordFields. Text and reals
 * pass through JsonText and JsonReal, so quoting and rounding are decided in one place.
 */
#include "tools/case_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "forms/cp437.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "forms/show_page.h"

namespace {

constexpr char kFormFeed = '\f';

// The number is the field's place on the page, counted from 1, and CapturePage looks the value up
// by it. If the page source gains or loses a field, the numbers after it have to move too, or
// values will appear under the wrong names. The names become JSON keys and must stay distinct.
constexpr ReportField kVesselFields[] = {
    {1, "CaseTitle", "-"},
    {2, "LiquidVolume", "gal"},
    {3, "DesignPressure", "psi"},
    {4, "VesselDiameter", "in"},
    {5, "TotalVolume", "gal"},
    {6, "StraightSide", "in"},
    {7, "StraightSideOverDiameter", "-"},
    {8, "HeadTypeName", "-"},
    {9, "CrossSectionArea", "ft2"},
    {10, "HeadsVolumeCubicFeet", "ft3"},
    {11, "HeadsVolume", "gal"},
    {12, "HeadsArea", "ft2"},
    {13, "ShellVolume", "ft3"},
    {14, "ShellVolumeGallons", "gal"},
    {15, "ShellArea", "ft2"},
    {16, "TotalVolumeCubicFeet", "ft3"},
    {17, "TotalVolumeGallons", "gal"},
    {18, "TotalArea", "ft2"},
    {19, "HeadDepth", "in"},
    {20, "LiquidLevelText", "-"},
    {21, "ShellThickness", "in"},
    {22, "VesselWeight", "lb"},
    {23, "HeadThickness", "in"},
    {24, "BaffleWidth", "in"},
    {25, "BaffleClearance", "in"},
};

struct LibraryNames {
  const char* Screen;
  const char* Sequence;
  int Pages;
};

// The page count goes to ReadScreenFile together with the file, so it has to change whenever pages
// are added to that library.
LibraryNames LibraryOf(CaseProgram program) {
  return program == CaseProgram::Mixer ? LibraryNames{"MIX.PIC", "mix.inp", 28}
                                       : LibraryNames{"GAS3.PIC", "gas3.inp", 29};
}

std::string JsonValue(const ReportedValue& v) {
  switch (v.Kind) {
    case ReportedValue::Type::Integer:
      return std::to_string(v.Integer);
    case ReportedValue::Type::Text:
      return JsonText(v.Text);
    case ReportedValue::Type::Number:
      break;
  }
  return JsonReal(v.Number);
}

// For trace values, which are computed numbers and not stored six-byte reals, so 17 significant
// digits are written without looking for a shorter form. JSON has no notation for infinity or NaN;
// both become null.
std::string JsonNumber(Real x) {
  if (!std::isfinite(x)) return "null";
  char text[64];
  std::snprintf(text, sizeof text, "%.17Lg", x);
  return text;
}

void AppendEntryJson(std::string& out, const TraceEntry& e) {
  out += "{\"quantity\": " + JsonText(e.Quantity) + ", \"value\": " + JsonNumber(e.Value) +
         ", \"unit\": " + JsonText(e.Unit.empty() ? "-" : e.Unit) +
         ", \"formula\": " + JsonText(e.Formula) + ", \"substituted\": " + JsonText(e.Substituted) +
         ", \"branch\": " + JsonText(e.Branch) + ", \"at\": " + JsonText(e.At) +
         ", \"outside\": " + (e.Outside ? "true" : "false") + ", \"note\": " + JsonText(e.Note) +
         "}";
}

void AppendTraceJson(std::string& out, const CalculationTrace& trace) {
  out += "[";
  for (std::size_t i = 0; i < trace.Entries.size(); ++i) {
    out += i == 0 ? "\n      " : ",\n      ";
    AppendEntryJson(out, trace.Entries[i]);
  }
  // An empty trace closes on the same line as []. Otherwise the bracket goes on its own line, two
  // columns left of the entries.
  out += trace.Entries.empty() ? "]" : "\n    ]";
}

std::string Hex(const std::uint8_t* bytes, int size) {
  std::string out;
  char two[4];
  for (int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02X", bytes[i]);
    if (i > 0) out += ' ';
    out += two;
  }
  return out;
}

// Shows what the bytes hold even when RecordProblems would object to them, so that a damaged
// record can still be dumped.
std::string RecordValueJson(const RecordField& f, const std::uint8_t* at) {
  switch (f.Kind) {
    case RecordKind::Real: {
      Real48 r;
      // The bytes are copied because the record is a plain byte array; reading a Real48 through a
      // cast pointer would depend on its type and alignment.
      std::memcpy(r.Bytes, at, 6);
      if (at[0] == 0) return "0";  // exponent byte 0: zero, whatever the other bytes hold
      return JsonReal(r);
    }
    case RecordKind::Integer:
      return std::to_string(ReadInt16(at, 0));
    case RecordKind::Flag:
      // A flag byte other than 0 and 1 is written as its number, so 7 appears as 7 and is not
      // passed off as true.
      return at[0] == 0 ? "false" : at[0] == 1 ? "true" : std::to_string(at[0]);
    case RecordKind::Byte:
      return std::to_string(at[0]);
    case RecordKind::Char:
      return JsonText(std::string(1, static_cast<char>(at[0])));
    case RecordKind::String: {
      // The length byte is capped at the room in the field: 200 in an 81-byte string gives 80
      // characters, and the next field is not read.
      int length = at[0] < f.Size - 1 ? at[0] : f.Size - 1;
      return JsonText(std::string(reinterpret_cast<const char*>(at + 1), length));
    }
    case RecordKind::Reserved:
      return JsonText(Hex(at, f.Size));
  }
  return "null";
}

}  // namespace

// The report runs with nobody at the keyboard. Throwing stops a page that asks for input at once,
// where returning some key would let it carry on with an answer nobody gave.
int NullConsole::ReadKey() { throw std::logic_error("a page of the report asked for a key"); }
void NullConsole::WaitForKey() { throw std::logic_error("a page of the report waited for a key"); }

// Converts to UTF-8 first and escapes afterwards, because the escapes apply to the characters of
// the output.
std::string JsonText(const std::string& cp437) {
  std::string utf8 = Cp437ToUtf8(cp437);
  std::string out = "\"";
  for (char c : utf8) {
    // Bytes of multi-byte characters are 0x80 and above and would be negative in a signed char.
    // Without the cast they would pass the test for control characters and be escaped one by one.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Finds the shortest decimal text that turns back into the same six bytes, so that nothing is lost
// and no stray digits appear. Invalid values and zero leave early, since the logarithm further
// down needs a finite number other than zero.
std::string JsonReal(Real48 value) {
  if (!value.IsValid()) return "null";
  Real x = value;
  if (x == 0) return "0";
  char text[64];
  int digits = 1;
  // For 120 one digit gives 1e+02, which reads back as 100; two digits give 1.2e+02, whose bytes
  // match, and the loop stops at 2.
  for (; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, x);
    Real48 back = Real(std::strtold(text, nullptr));
    if (std::memcmp(back.Bytes, value.Bytes, 6) == 0) break;
  }
  // The same digits without an exponent where a spreadsheet reads them more easily.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  // The decimals follow from the digits found and the decimal exponent. For 12.5 that is 3 - 1 - 1
  // = 1, and for 0.25 it is 2 - 1 + 1 = 2. For 120 the result is -1, which is raised to 0. Outside
  // this range the exponent form from the loop stays, as in 1e+15.
  if (exponent >= -6 && exponent < 15) {
    int decimals = digits - 1 - exponent;
    std::snprintf(text, sizeof text, "%.*Lf", decimals > 0 ? decimals : 0, x);
  }
  return text;
}

std::span<const ReportField> VesselPageFields() { return kVesselFields; }

// The forms state must still hold the data of this same page, because the record is decoded with
// the page's own field table.
ReportedPage CapturePage(const FormsState& forms, int page, std::string title,
                         std::span<const ReportField> names, CalculationTrace basis) {
  ReportedPage out;
  out.Page = page;
  out.Title = std::move(title);
  out.Printed = PrintedPage(forms);
  out.Basis = std::move(basis);
  // PageValues works on a copy, so the caller's state is not touched.
  std::vector<std::uint8_t> record = forms.ScreenDataRecord;
  const FieldTable& table = forms.Library.PageFields[page];
  PageValues values(table, record);
  for (const ReportField& name : names) {
    ReportedValue v;
    v.Name = name.Name;
    v.Unit = name.Unit;
    // The number is compared with the field count before the table is indexed, so a field the
    // library lacks falls to the default case. Field numbers must be at least 1, as the index is
    // one less.
    switch (name.Field <= FieldCount(table) ? table.Fields[name.Field - 1].Kind : 0) {
      case kIntegerField:
        v.Kind = ReportedValue::Type::Integer;
        v.Integer = values.GetInteger(name.Field);
        break;
      case kStringField:
        v.Kind = ReportedValue::Type::Text;
        v.Text = values.GetString(name.Field);
        break;
      case kCharField:
        v.Kind = ReportedValue::Type::Text;
        v.Text = std::string(1, values.GetChar(name.Field));
        break;
      case kRealField:
        v.Number = values.GetReal48(name.Field);
        break;
      default:  // the library has no such field: the value is not there to report
        v.Number = Real48::Invalid();
        break;
    }
    out.Values.push_back(std::move(v));
  }
  return out;
}

// Returns an empty string on success and otherwise the reason. Both files are looked up before
// either is read, so a missing one is reported by name, and the sequence file is read only after
// the screen file has loaded.
std::string ReadCaseLibrary(CaseProgram program, ScreenLibrary& library) {
  LibraryNames names = LibraryOf(program);
  std::string screen = FindDataFile(names.Screen);
  std::string sequence = FindDataFile(names.Sequence);
  if (screen.empty()) return std::string("the screen file ") + names.Screen + " was not found";
  if (sequence.empty())
    return std::string("the input-sequence file ") + names.Sequence + " was not found";
  std::string problem = ReadScreenFile(library, screen, names.Pages);
  if (problem.empty()) problem = ReadSequenceFile(library, sequence);
  return problem;
}

std::string ReportText(const CaseReport& report) {
  std::string out;
  for (std::size_t i = 0; i < report.Pages.size(); ++i) {
    // The form feed goes between pages and not after the last, so three pages have two of them and
    // a printer does not eject an empty sheet.
    if (i > 0) out += kFormFeed;
    out += report.Pages[i].Printed;
  }
  return out;
}

std::string ReportJson(const CaseReport& report) {
  std::string out = "{\n  \"program\": " + JsonText(std::string(ProgramName(report.Program))) +
                    ",\n  \"file\": " + JsonText(report.File) + ",\n  \"pages\": [";
  for (std::size_t p = 0; p < report.Pages.size(); ++p) {
    const ReportedPage& page = report.Pages[p];
    out += p == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonText(page.Title) +
           ", \"values\": {";
    for (std::size_t i = 0; i < page.Values.size(); ++i) {
      const ReportedValue& v = page.Values[i];
      out += i == 0 ? "\n" : ",\n";
      out += "      " + JsonText(v.Name) + ": {\"value\": " + JsonValue(v) +
             ", \"unit\": " + JsonText(v.Unit) + "}";
    }
    out += "\n    }}";
  }
  out += "\n  ],\n  \"skipped\": [";
  for (std::size_t s = 0; s < report.Skipped.size(); ++s) {
    const SkippedPage& page = report.Skipped[s];
    out += s == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonText(page.Title) +
           ", \"reason\": " + JsonText(page.Reason) + "}";
  }
  out += report.Skipped.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string BasisText(const CaseReport& report) {
  std::ostringstream out;
  out << "Calculation basis of " << report.File << " (" << ProgramName(report.Program)
      << " case)\n";
  int flagged = 0;
  // Prints a trace and counts its flagged entries in the same pass, so the total is right only
  // once the case load and all pages have gone through it.
  auto section = [&](const std::string& heading, const CalculationTrace& trace) {
    out << '\n' << heading << '\n' << std::string(heading.size(), '-') << '\n' << trace;
    for (const TraceEntry& e : trace.Entries) flagged += e.Outside ? 1 : 0;
  };
  section("Case load", report.Load);
  for (const ReportedPage& page : report.Pages)
    section(page.Title + " (page " + std::to_string(page.Page) + ")", page.Basis);
  for (const SkippedPage& page : report.Skipped)
    out << '\n'
        << page.Title << " (page " << page.Page << "): not computed: " << page.Reason << '\n';
  out << '\n';
  if (flagged == 0) {
    out << "No input lies outside the intervals and tables the calculations define.\n";
    return out.str();
  }
  out << flagged << (flagged == 1 ? " result rests" : " results rest")
      << " on inputs outside what the calculations define (marked !):\n";
  // A second pass over the same traces, needed because the total is printed ahead of the list. It
  // must visit the same traces as the sections above, or the total and the list would disagree.
  auto list = [&](const std::string& where, const CalculationTrace& trace) {
    for (const TraceEntry& e : trace.Entries)
      if (e.Outside) out << "  " << where << ": " << e.Quantity << ": " << e.Note << '\n';
  };
  list("Case load", report.Load);
  for (const ReportedPage& page : report.Pages) list(page.Title, page.Basis);
  return out.str();
}

std::string BasisJson(const CaseReport& report) {
  std::string out = "{\n  \"program\": " + JsonText(std::string(ProgramName(report.Program))) +
                    ",\n  \"file\": " + JsonText(report.File) + ",\n  \"load\": ";
  AppendTraceJson(out, report.Load);
  out += ",\n  \"pages\": [";
  for (std::size_t p = 0; p < report.Pages.size(); ++p) {
    const ReportedPage& page = report.Pages[p];
    out += p == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonText(page.Title) +
           ", \"basis\": ";
    AppendTraceJson(out, page.Basis);
    out += "}";
  }
  out += "\n  ]\n}\n";
  return out;
}

std::string DumpJson(CaseProgram program, const std::vector<std::uint8_t>& record,
                     const std::string& file) {
  std::string out = "{\n  \"program\": " + JsonText(std::string(ProgramName(program))) +
                    ",\n  \"file\": " + JsonText(file) +
                    ",\n  \"size\": " + std::to_string(record.size()) + ",\n  \"blocks\": {";
  std::string block;
  for (const RecordField& f : RecordFields(program)) {
    // Fields come in offset order, so the first that does not fit ends the dump and a short record
    // shows its readable part. A mixer record cut to 100 bytes ends with DisperseViscosity, since
    // the next real would need bytes 97 to 102.
    if (f.Offset + f.Size > static_cast<int>(record.size())) break;
    // A change of block name closes the open object and starts another. The fields of a block must
    // therefore stand together in the list, or its key would appear twice.
    if (f.Block != block) {
      out += block.empty() ? "\n" : "\n    },\n";
      out += "    " + JsonText(f.Block) + ": {\n";
      block = f.Block;
    } else {
      out += ",\n";
    }
    const std::uint8_t* at = record.data() + f.Offset;
    out += "      " + JsonText(f.Name) + ": {\"offset\": " + std::to_string(f.Offset) +
           ", \"value\": " + RecordValueJson(f, at);
    if (f.Kind == RecordKind::Real || f.Kind == RecordKind::Integer)
      out += ", \"unit\": " + JsonText(f.Unit.empty() ? "-" : f.Unit);
    out += "}";
  }
  // When not even the first field fits, no block was opened and only the outer braces are closed.
  out += block.empty() ? "}\n}\n" : "\n    }\n  }\n}\n";
  return out;
}
