/*
 * Turns the pages of a case into text, print and JSON, lists the basis of their values, and dumps
 * a raw record. CapturePage reads a page's values through the library that ReadCaseLibrary fills;
 * RecordCaseValues then runs over the captured pages and adds a basis for numbers that still equal
 * the file's. The writers after that leave the CaseReport unchanged. Its values stay in US units
 * and are converted while they are written. Text from a record is CP437 and goes out through
 * JsonText, while names, titles and notes are UTF-8 and go through JsonUtf8.
 */
#include "casetool/case_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include "design/units.h"
#include "forms/console.h"
#include "forms/cp437.h"
#include "forms/page_records.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "forms/show_page.h"

namespace {

constexpr char kFormFeed = '\f';

// The number is the field's place in the page's field table, counted from 1. The name is more than
// a label: RecordCaseValues looks it up among the record's fields and in the traces, and UnitOf
// takes it together with the unit. A unit of "-" means none.
constexpr ReportField kVesselFields[] = {
    {1, "CaseTitle", "-"},
    {2, "LiquidVolume", "gal"},
    {3, "DesignPressure", "psi"},
    {4, "VesselDiameter", "in"},
    {5, "TotalVolume", "gal"},
    {6, "StraightSide", "in"},
    {7, "StraightSideOverDiameter", "-"},
    {8, "HeadTypeName", "-"},
    {9, "CrossSectionArea", "ft²"},
    {10, "HeadsVolumeCubicFeet", "ft³"},
    {11, "HeadsVolume", "gal"},
    {12, "HeadsArea", "ft²"},
    {13, "ShellVolume", "ft³"},
    {14, "ShellVolumeGallons", "gal"},
    {15, "ShellArea", "ft²"},
    {16, "TotalVolumeCubicFeet", "ft³"},
    {17, "TotalVolumeGallons", "gal"},
    {18, "TotalArea", "ft²"},
    {19, "HeadDepth", "in"},
    {20, "LiquidLevel", "in", FieldShape::Level},
    {21, "ShellThickness", "in"},
    {22, "VesselWeight", "lb"},
    {23, "HeadThickness", "in"},
    {24, "BaffleWidth", "in"},
    {25, "BaffleClearance", "in"},
};

// The names are bare file names that ReadCaseLibrary looks up with FindDataFile. Pages is the page
// count handed to ReadScreenFile, and it is the same in both unit systems of a program.
struct LibraryNames {
  const char* Screen;
  const char* Sequence;
  int Pages;
};

// The program's library in the unit system: the SI one is compiled from the same page sources.
LibraryNames LibraryOf(CaseProgram program, UnitSystem units) {
  const bool si = units == UnitSystem::Si;
  if (program == CaseProgram::Mixer)
    return si ? LibraryNames{"MIXSI.PIC", "mixsi.inp", 28} : LibraryNames{"MIX.PIC", "mix.inp", 28};
  return si ? LibraryNames{"GAS3SI.PIC", "gas3si.inp", 29}
            : LibraryNames{"GAS3.PIC", "gas3.inp", 29};
}

// The length of the UTF-8 character that starts at text[i], or 0 when the bytes there are no
// valid UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a surrogate,
// beyond U+10FFFF).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  // 0xC0 and 0xC1 could start nothing but overlong forms, and bytes from 0xF5 up would lie beyond
  // U+10FFFF, so both fall through to 0 along with the continuation bytes.
  std::size_t length = b >= 0xC2 && b <= 0xDF   ? 2
                       : b >= 0xE0 && b <= 0xEF ? 3
                       : b >= 0xF0 && b <= 0xF4 ? 4
                                                : 0;
  // This has to come before the bytes that follow are read, or a sequence cut short at the end of
  // the text would be read past its end.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(i + 1);
  // The second byte settles what the first leaves open: E0 80 would be overlong, ED A0 starts the
  // surrogates at U+D800, F0 80 would be overlong, and F4 90 is already U+110000.
  if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second > 0x9F) ||
      (b == 0xF0 && second < 0x90) || (b == 0xF4 && second > 0x8F))
    return 0;
  return length;
}

// The page as text: each printed row (rows 1-23, 80 columns) in UTF-8 with LF. The print leaves
// out every character of the page text above 128 (the printer has no CP437); here only the
// line drawing (0xB0-0xDF) stays out, so that units such as ft² and °F keep their characters.
std::string PageText(const std::string& printed, const PageCharacters& shown) {
  std::string out;
  int row = 1;
  for (std::size_t start = 0; start < printed.size(); ++row) {
    std::size_t end = printed.find("\r\n", start);
    if (end == std::string::npos) end = printed.size();
    const std::string line = printed.substr(start, end - start);
    // A position in the line is a screen column only when the line has all 80 columns; other lines
    // are taken as printed.
    const bool columns = line.size() == static_cast<std::size_t>(kScreenColumns);
    for (std::size_t i = 0; i < line.size(); ++i) {
      auto code = static_cast<std::uint8_t>(line[i]);
      if (code == ' ' && columns) {
        // The screen is one run of rows of 80, so row 2 at i = 4 is cell 84. Only a printed blank
        // is looked up; a character that was printed stands.
        std::uint8_t ch = shown[(row - 1) * kScreenColumns + i];
        // In CP437 ² is 0xFD and ° is 0xF8, both above the range that stays out.
        if (ch > 128 && (ch < 0xB0 || ch > 0xDF)) code = ch;
      }
      out += code < 128 ? std::string(1, static_cast<char>(code))
                        : Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    }
    out += '\n';
    // Skips the CR LF. After a last line without one, start lands beyond the size and the loop
    // ends.
    start = end + 2;
  }
  return out;
}

// A level shown as text: the level in inches, or null with the state for Empty and Full.
void AddLevel(std::vector<ReportedValue>& values, const ReportField& name,
              const std::string& shown) {
  std::string text = shown;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  // Starts out invalid, which is written as null, so the branches for Empty, Full and NoValue need
  // not touch it.
  ReportedValue level{.Name = name.Name, .Unit = name.Unit, .Number = Real48::Invalid()};
  ReportedValue state{.Name = std::string(name.Name) + "State", .Unit = "-"};
  state.Kind = ReportedValue::Type::Text;
  char* end = nullptr;
  // For a blank field end stays null, and the test below then leads to NoValue and not to a level
  // of 0.
  const Real number = text.empty() ? 0 : std::strtold(text.c_str(), &end);
  if (text == "Empty" || text == "Full") {
    state.Text = text;
  } else if (end != nullptr && *end == 0 && std::isfinite(number)) {
    level.Number = Real48(number);
    state.Text = "Level";
  } else {
    state.Text = "NoValue";  // shown as stars: the vessel has no cross-section
  }
  // Both values are added in each case, so a reader finds the same two names whatever the state.
  // Text of "12.5" gives 12.5 and "Level"; stars stop strtold at the first character and give null
  // and "NoValue".
  values.push_back(std::move(level));
  values.push_back(std::move(state));
}

// One form of every page, a form feed between two pages.
std::string JoinPages(const CaseReport& report, std::string ReportedPage::*form) {
  std::string out;
  for (std::size_t i = 0; i < report.Pages.size(); ++i) {
    if (i > 0) out += kFormFeed;
    out += report.Pages[i].*form;
  }
  return out;
}

// The trace with its units as casetool writes them; in SI each result's value and unit in the
// SI unit (the formulas, inputs, branches and notes stay as the calculations wrote them).
CalculationTrace WithUtf8Units(const CalculationTrace& trace, UnitSystem units = UnitSystem::Us) {
  // Works on a copy, so the report keeps its US values for the other outputs.
  CalculationTrace out = trace;
  for (TraceEntry& e : out.Entries) {
    // An entry without a unit keeps its value as it is in either system.
    if (e.Unit.empty()) continue;
    e.Unit = Utf8Unit(e.Unit);
    if (units == UnitSystem::Us) continue;
    // The unit is looked up from the US spelling before the label below overwrites it; the value
    // and the new label both depend on it.
    const Unit of = UnitOf(e.Quantity, e.Unit);
    e.Value = ToSystem(units, of, e.Value);
    e.Unit = std::string(Label(units, of));
  }
  return out;
}

// Writes the value without converting it. ReportJson uses it for text and for integers whose unit
// is the same in both systems; other numbers go through JsonRealIn.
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

// The unit system of a JSON output, after its file: nothing in US units (the output as it
// always was), otherwise its name.
std::string UnitSystemJson(UnitSystem units) {
  if (units == UnitSystem::Us) return "";
  return ",\n  \"unit_system\": " + JsonUtf8(UnitSystemName(units));
}

std::string JsonNumber(Real x) {
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(x)) return "null";
  char text[64];
  std::snprintf(text, sizeof text, "%.17Lg", x);
  return text;
}

// An entry of a trace WithUtf8Units has written in US units; in SI its value and unit are
// converted and its US value and unit follow them.
void AppendEntryJson(std::string& out, const TraceEntry& e, UnitSystem units) {
  const std::string unit = e.Unit.empty() ? "-" : e.Unit;
  // Expects e in US units. In US output value and unit appear once; in SI the converted pair comes
  // first, and formula and substituted still refer to the US figures.
  const Unit of = UnitOf(e.Quantity, unit);
  out += "{\"quantity\": " + JsonUtf8(e.Quantity) +
         ", \"value\": " + JsonNumber(ToSystem(units, of, e.Value)) +
         ", \"unit\": " + JsonUtf8(Label(units, of));
  if (units != UnitSystem::Us)
    out += ", \"us_value\": " + JsonNumber(e.Value) + ", \"us_unit\": " + JsonUtf8(unit);
  out += ", \"formula\": " + JsonUtf8(e.Formula) + ", \"substituted\": " + JsonUtf8(e.Substituted) +
         ", \"branch\": " + JsonUtf8(e.Branch) + ", \"at\": " + JsonUtf8(e.At) +
         ", \"outside\": " + (e.Outside ? "true" : "false") + ", \"note\": " + JsonUtf8(e.Note) +
         "}";
}

void AppendTraceJson(std::string& out, const CalculationTrace& trace, UnitSystem units) {
  out += "[";
  for (std::size_t i = 0; i < trace.Entries.size(); ++i) {
    out += i == 0 ? "\n      " : ",\n      ";
    AppendEntryJson(out, trace.Entries[i], units);
  }
  // An empty trace closes on the same line as "[]"; otherwise the bracket goes on a line of its
  // own.
  out += trace.Entries.empty() ? "]" : "\n    ]";
}

std::string Hex(const std::uint8_t* bytes, int size) {
  std::string out;
  char two[4];
  for (int i = 0; i < size; ++i) {
    // Two digits for each byte, with a blank between bytes: 0xAB, 0xCD becomes "AB CD".
    std::snprintf(two, sizeof two, "%02X", bytes[i]);
    if (i > 0) out += ' ';
    out += two;
  }
  return out;
}

// The pointer must have f.Size readable bytes behind it, which DumpJson checks before the call.
// The record need not have passed RecordProblems, so values out of range are written too.
std::string RecordValueJson(const RecordField& f, const std::uint8_t* at) {
  switch (f.Kind) {
    case RecordKind::Real: {
      Real48 r;
      std::memcpy(r.Bytes, at, 6);
      if (at[0] == 0) return "0";  // exponent byte 0: zero, whatever the other bytes hold
      return JsonReal(r);
    }
    case RecordKind::Integer:
      return std::to_string(ReadInt16(at, 0));
    case RecordKind::Flag:
      // A flag byte of 2 is written as the number 2, so that the dump shows it and does not pass
      // it off as true.
      return at[0] == 0 ? "false" : at[0] == 1 ? "true" : std::to_string(at[0]);
    case RecordKind::Byte:
      return std::to_string(at[0]);
    case RecordKind::Char:
      return JsonText(std::string(1, static_cast<char>(at[0])));
    case RecordKind::String: {
      // The first byte is the length and the characters follow it. The length is cut to the room
      // in the field: in a field of 81 bytes a length byte of 200 gives 80 characters, and the
      // next field is not read.
      int length = at[0] < f.Size - 1 ? at[0] : f.Size - 1;
      return JsonText(std::string(reinterpret_cast<const char*>(at + 1), length));
    }
    case RecordKind::Reserved:
      return JsonText(Hex(at, f.Size));
  }
  return "null";
}

}  // namespace

std::string JsonText(const std::string& cp437) {
  std::string utf8 = Cp437ToUtf8(cp437);
  std::string out = "\"";
  for (char c : utf8) {
    // Goes byte by byte after the conversion to UTF-8. The bytes of a multi-byte character are all
    // 0x80 or more, so none of them can be taken for a quote, a backslash or a control character.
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

std::string JsonUtf8(std::string_view utf8, bool* replaced) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8Length(utf8, i);
    const auto u = static_cast<unsigned char>(utf8[i]);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for the byte
      // The flag is set here but not cleared anywhere, so one flag can gather the result of
      // several calls; the caller has to start it at false.
      if (replaced != nullptr) *replaced = true;
      // Moves on by the one bad byte, so good text after a broken sequence survives: C3 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    if (u == '"' || u == '\\') {
      out += '\\';
      out += utf8[i];
    } else if (u < 0x20 || u == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      // Copies the whole character at once, since Utf8Length has already checked all its bytes.
      out.append(utf8.substr(i, length));
    }
    i += length;
  }
  return out + "\"";
}

std::string Utf8Unit(std::string_view unit) { return std::string(Utf8UnitSpelling(unit)); }

std::string JsonReal(Real48 value) {
  if (!value.IsValid()) return "null";
  Real x = value;
  // Zero has to leave here, because log10 of it further down is minus infinity.
  if (x == 0) return "0";
  char text[64];
  int digits = 1;
  // Looks for the fewest digits that read back to the same six bytes, so the text is short and
  // still loses nothing. 61 fails with one digit, which gives 60, and succeeds with two.
  for (; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, x);
    Real48 back = Real(std::strtold(text, nullptr));
    if (std::memcmp(back.Bytes, value.Bytes, 6) == 0) break;
  }
  // The same digits without an exponent where a spreadsheet reads them more easily.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  if (exponent >= -6 && exponent < 15) {
    // 0.25 is found with 2 digits and has exponent -1, so it gets 2 decimals. 1500 is found as
    // 1.5e+03 with 2 digits and exponent 3; that makes -2, which is raised to 0, and it prints as
    // 1500.
    int decimals = digits - 1 - exponent;
    std::snprintf(text, sizeof text, "%.*Lf", decimals > 0 ? decimals : 0, x);
  }
  return text;
}

std::string JsonRealIn(UnitSystem units, std::string_view name, std::string_view usUnit,
                       Real48 value) {
  // The unit passed in is the US one, in either spelling; name and unit together choose the
  // conversion.
  const Unit unit = UnitOf(name, Utf8Unit(usUnit));
  if (!value.IsValid()) return "null";
  // A value that needs no conversion keeps the exact digits of JsonReal.
  if (units == UnitSystem::Us || (unit.Factor == 1 && unit.Offset == 0)) return JsonReal(value);
  const Real x = ToSystem(units, unit, value);
  if (!std::isfinite(x)) return "null";
  if (x == 0) return "0";
  // A converted value has no six bytes to read back to, so it gets a fixed number of significant
  // digits, close to what a 48-bit real carries.
  constexpr int kDigits = 11;
  char text[64];
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  if (exponent < -6 || exponent >= 15) {
    std::snprintf(text, sizeof text, "%.*Lg", kDigits, x);
    return text;
  }
  // As JsonReal writes them, without an exponent, and no zeros after the last digit.
  std::snprintf(text, sizeof text, "%.*Lf", std::max(0, kDigits - 1 - exponent), x);
  std::string fixed = text;
  // Zeros are cut only behind a decimal point. 1549.4 has exponent 3, is printed as 1549.4000000
  // and loses six zeros; 20000000000 is printed without a point, and its zeros belong to the
  // number.
  if (fixed.find('.') != std::string::npos) {
    fixed.erase(fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') fixed.pop_back();
  }
  return fixed == "-0" ? "0" : fixed;
}

std::span<const ReportField> VesselPageFields() { return kVesselFields; }

ReportedPage CapturePage(const PageRecords& records, int page, std::string title,
                         std::span<const ReportField> names, CalculationTrace basis) {
  ReportedPage out;
  out.Page = page;
  out.Title = std::move(title);
  out.Printed = PrintedPageText(records.Library, page, records.ScreenDataRecord);
  // Built from the print just made; the drawn page supplies the characters that the print leaves
  // blank.
  out.Text = PageText(out.Printed, DrawnPage(records.Library, page, records.ScreenDataRecord));
  out.Basis = std::move(basis);
  // PageValues gets a copy of the screen data, so the records passed in are not touched.
  std::vector<std::uint8_t> record = records.ScreenDataRecord;
  const FieldTable& table = records.Library.PageFields[page];
  PageValues values(table, record);
  for (const ReportField& name : names) {
    ReportedValue v;
    v.Name = name.Name;
    v.Unit = name.Unit;
    // Field counts from 1 while Fields counts from 0. A number beyond the table gives kind 0
    // instead of a read past its end, and ends in the default branch as null.
    switch (name.Field <= FieldCount(table) ? table.Fields[name.Field - 1].Kind : 0) {
      case kIntegerField:
        v.Kind = ReportedValue::Type::Integer;
        v.Integer = values.GetInteger(name.Field);
        break;
      case kStringField:
        if (name.Shape == FieldShape::Level) {
          AddLevel(out.Values, name, values.GetString(name.Field));
          // AddLevel has already added its two values; going on would add a third.
          continue;
        }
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

// Gives a basis to numbers on the pages that no calculation recorded. The pages and the load trace
// must be complete by then, because a name already recorded in either is passed over.
void RecordCaseValues(CaseReport& report, const std::vector<std::uint8_t>& record) {
  const std::vector<RecordField> fields = RecordFields(report.Program);
  auto recorded = [&](const CalculationTrace& trace, const std::string& name) {
    return trace.Last(name) != nullptr;
  };
  for (ReportedPage& page : report.Pages) {
    for (const ReportedValue& v : page.Values) {
      // Text has no number to compare with the record.
      if (v.Kind == ReportedValue::Type::Text) continue;
      if (recorded(report.Load, v.Name) || recorded(page.Basis, v.Name)) continue;
      const Real shown = v.Kind == ReportedValue::Type::Integer ? Real(v.Integer) : Real(v.Number);
      for (const RecordField& f : fields) {
        // Several fields may carry the same name in different blocks, so the search goes on after
        // a mismatch. A field that does not lie wholly inside the record is passed over.
        if (f.Name != v.Name || f.Offset + f.Size > static_cast<int>(record.size())) continue;
        const std::uint8_t* at = record.data() + f.Offset;
        Real held;
        if (f.Kind == RecordKind::Real)
          held = ReadReal(at, 0);
        else if (f.Kind == RecordKind::Integer)
          held = ReadInt16(at, 0);
        else
          continue;
        if (held != shown) continue;  // changed by the load or the page: not the file's value
        // The formula is the field itself: the value is the record's.
        const std::string field = "{" + v.Name + "}";
        // The trace marks a missing unit by an empty string where the page fields use "-";
        // AppendEntryJson turns it back into "-".
        page.Basis.Add({.Quantity = v.Name,
                        .Formula = field,
                        .Inputs = {{v.Name, held}},
                        .Value = held,
                        .Unit = v.Unit == "-" ? std::string_view() : std::string_view(v.Unit),
                        .Note = "as the case file holds it"});
        // One entry is enough: the first field of that name with an equal value is taken as the
        // source.
        break;
      }
    }
  }
}

// Returns an empty string on success and otherwise the reason. Both files are looked up before
// either is read, so a missing one leaves the library untouched, and the sequence file is read
// only after the screen file gave no problem.
std::string ReadCaseLibrary(CaseProgram program, ScreenLibrary& library, UnitSystem units) {
  LibraryNames names = LibraryOf(program, units);
  std::string screen = FindDataFile(names.Screen);
  std::string sequence = FindDataFile(names.Sequence);
  if (screen.empty()) return std::string("the screen file ") + names.Screen + " was not found";
  if (sequence.empty())
    return std::string("the input-sequence file ") + names.Sequence + " was not found";
  std::string problem = ReadScreenFile(library, screen, names.Pages);
  if (problem.empty()) problem = ReadSequenceFile(library, sequence);
  return problem;
}

std::string ReportText(const CaseReport& report) { return JoinPages(report, &ReportedPage::Text); }

std::string ReportPrint(const CaseReport& report) {
  return JoinPages(report, &ReportedPage::Printed);
}

std::string ReportJson(const CaseReport& report, UnitSystem units) {
  std::string out = "{\n  \"program\": " + JsonUtf8(ProgramName(report.Program)) +
                    ",\n  \"file\": " + JsonUtf8(report.File) + UnitSystemJson(units) +
                    ",\n  \"pages\": [";
  for (std::size_t p = 0; p < report.Pages.size(); ++p) {
    const ReportedPage& page = report.Pages[p];
    // The comma goes before each item but the first, since JSON allows none after the last.
    out += p == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonUtf8(page.Title) +
           ", \"values\": {";
    for (std::size_t i = 0; i < page.Values.size(); ++i) {
      const ReportedValue& v = page.Values[i];
      out += i == 0 ? "\n" : ",\n";
      const std::string unit = Utf8Unit(v.Unit);
      const Unit of = UnitOf(v.Name, unit);
      const bool integer = v.Kind == ReportedValue::Type::Integer;
      // With a factor of 1 and an offset of 0 a conversion would change nothing, so an integer can
      // stay an integer.
      const bool same = units == UnitSystem::Us || (of.Factor == 1 && of.Offset == 0);
      // An integer with a unit that does change is made a real first, because its converted value
      // may have a fraction. Text is written as it is in both systems.
      const std::string value =
          v.Kind == ReportedValue::Type::Text || (integer && same)
              ? JsonValue(v)
              : JsonRealIn(units, v.Name, unit, integer ? Real48(Real(v.Integer)) : v.Number);
      out += "      " + JsonUtf8(v.Name) + ": {\"value\": " + value +
             ", \"unit\": " + JsonUtf8(Label(units, of)) + "}";
    }
    out += "\n    }}";
  }
  out += "\n  ],\n  \"skipped\": [";
  for (std::size_t s = 0; s < report.Skipped.size(); ++s) {
    const SkippedPage& page = report.Skipped[s];
    out += s == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonUtf8(page.Title) +
           ", \"reason\": " + JsonUtf8(page.Reason) + "}";
  }
  out += report.Skipped.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string BasisText(const CaseReport& report, UnitSystem units) {
  std::ostringstream out;
  out << "Calculation basis of " << report.File << " (" << ProgramName(report.Program)
      << " case)\n";
  if (units != UnitSystem::Us)
    out << "Results in SI units; each formula and the values put into it in the US units the "
           "calculations use.\n";
  int flagged = 0;
  auto section = [&](const std::string& heading, const CalculationTrace& trace) {
    out << '\n'
        << heading << '\n'
        << std::string(heading.size(), '-') << '\n'
        << WithUtf8Units(trace, units);
    // Counted while the sections are written, because the closing summary needs the total before
    // it lists the entries.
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
  // Goes over the same traces as the sections did, so the number of lines it writes equals
  // flagged.
  auto list = [&](const std::string& where, const CalculationTrace& trace) {
    for (const TraceEntry& e : trace.Entries)
      if (e.Outside) out << "  " << where << ": " << e.Quantity << ": " << e.Note << '\n';
  };
  list("Case load", report.Load);
  for (const ReportedPage& page : report.Pages) list(page.Title, page.Basis);
  return out.str();
}

std::string BasisJson(const CaseReport& report, UnitSystem units) {
  std::string out = "{\n  \"program\": " + JsonUtf8(ProgramName(report.Program)) +
                    ",\n  \"file\": " + JsonUtf8(report.File) + UnitSystemJson(units) +
                    ",\n  \"load\": ";
  // The units argument is left out on purpose of the order: this step settles the spelling and
  // keeps US values, and AppendTraceJson converts them. Passing units here would convert each
  // value twice.
  AppendTraceJson(out, WithUtf8Units(report.Load), units);
  out += ",\n  \"pages\": [";
  for (std::size_t p = 0; p < report.Pages.size(); ++p) {
    const ReportedPage& page = report.Pages[p];
    out += p == 0 ? "\n" : ",\n";
    out += "    {\"page\": " + std::to_string(page.Page) + ", \"title\": " + JsonUtf8(page.Title) +
           ", \"basis\": ";
    AppendTraceJson(out, WithUtf8Units(page.Basis), units);
    out += "}";
  }
  out += "\n  ]\n}\n";
  return out;
}

std::string DumpJson(CaseProgram program, const std::vector<std::uint8_t>& record,
                     const std::string& file) {
  std::string out = "{\n  \"program\": " + JsonUtf8(ProgramName(program)) +
                    ",\n  \"file\": " + JsonUtf8(file) +
                    ",\n  \"size\": " + std::to_string(record.size()) + ",\n  \"blocks\": {";
  std::string block;
  for (const RecordField& f : RecordFields(program)) {
    // Fields come in offset order, so the first one that does not fit ends the dump; a record that
    // is too short is written as far as it goes.
    if (f.Offset + f.Size > static_cast<int>(record.size())) break;
    // A change of name closes the open block and starts the next, which relies on the fields of a
    // block following one another.
    if (f.Block != block) {
      out += block.empty() ? "\n" : "\n    },\n";
      out += "    " + JsonUtf8(f.Block) + ": {\n";
      block = f.Block;
    } else {
      out += ",\n";
    }
    const std::uint8_t* at = record.data() + f.Offset;
    out += "      " + JsonUtf8(f.Name) + ": {\"offset\": " + std::to_string(f.Offset) +
           ", \"value\": " + RecordValueJson(f, at);
    if (f.Kind == RecordKind::Real || f.Kind == RecordKind::Integer)
      out += ", \"unit\": " + JsonUtf8(Utf8Unit(f.Unit));
    out += "}";
  }
  // If not even the first field fitted, no block is open, and blocks is closed as an empty object.
  out += block.empty() ? "}\n}\n" : "\n    }\n  }\n}\n";
  return out;
}
