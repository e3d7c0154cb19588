/*
 * Compiles the text form of screen pages into image, field table and edit order, gathers pages
 * into a library, and writes library pages back as text. PageParser first collects rows, field
 * lines, steps and unit texts line by line, then applies the unit texts and builds the page, so
 * one compile can report faults from several sections. Faults go as messages into a list the
 * caller owns. CompileFolders stores a page if its compile added no message. DumpPage goes the
 * other way and compiles its own output again to prove that the bytes come back.
 */
#include "tools/page_source.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "forms/cp437.h"
#include "forms/field_units.h"
#include "forms/show_page.h"

namespace {

constexpr int kRows = 24;
constexpr int kColumns = 80;
constexpr int kMaxSteps = 127;  // byte 127 of a sequence is the step count
// Character 0 stands for a cell of an overlay that has nothing of its own to show. A source writes
// it as '~', or leaves the cell out at the end of a row or below the last one.
constexpr std::uint8_t kTransparent = 0;
constexpr char32_t kRunChar = U'#';
constexpr char32_t kPointChar = U'.';
constexpr char32_t kTransparentChar = U'~';

// The words of the field kinds in a source, by FieldKind (1 boolean .. 5 char).
constexpr std::array<std::string_view, 6> kKindWords = {"",        "boolean", "real",
                                                        "integer", "string",  "char"};

// The index in kKindWords is the kind stored in the field table, so the order of the words must
// not change. The search starts at 1 because 0 is the answer for an unknown word, which FieldsLine
// reports.
std::uint8_t KindOfWord(std::string_view word) {
  for (std::size_t kind = 1; kind < kKindWords.size(); ++kind)
    if (kKindWords[kind] == word) return static_cast<std::uint8_t>(kind);
  return 0;
}

std::string KindWord(std::uint8_t kind) {
  return std::string(kind < kKindWords.size() ? kKindWords[kind] : "");
}

// Rows and columns count from 1, bytes from 0. A cell is its character followed by its attribute,
// so the attribute lies at the result plus 1. Row 2, column 3 gives 1 * 160 + 2 * 2 = 164.
int CellAt(int row, int column) { return (row - 1) * kColumns * 2 + (column - 1) * 2; }

// ---- Reading the source -------------------------------------------------------------------

struct SourceLine {
  std::string_view Text;  // without the line end
  int Number;             // 1-based
};

// The lines are views into text, which has to outlive them. Blank lines are kept, because in an
// image they are rows. A line end at the very end starts no further line: "a\nb\n" and "a\nb" both
// give two lines.
std::vector<SourceLine> SplitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  std::vector<SourceLine> lines;
  int number = 1;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With CR LF line ends the carriage return would otherwise become a cell of an image row, and
    // "end" would not be recognised.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({line, number++});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

struct Token {
  std::string_view Text;
  int Column;  // 1-based byte column in the line
};

// The words of a settings line; a word starting with '#' begins a comment.
std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // A '#' begins a comment where a word would start and nowhere else: "a #b" is the word a and a
    // comment, while "a#b" is one word.
    if (line[i] == '#') break;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    tokens.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return tokens;
}

// The line that closes an image or a map: "end" from the first column, spaces after it allowed.
bool IsEndLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  // Spaces before the word are not removed, so an indented "end" inside an image is still a row of
  // text.
  return line == "end";
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// attr is written on success alone, so a bad setting leaves the caller's default in place. The
// first digit is the high half: "1F" gives 1 * 16 + 15 = 31.
bool ParseHexAttr(std::string_view text, std::uint8_t& attr) {
  if (text.size() != 2) return false;
  int value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    value = value * 16 + digit;
  }
  attr = static_cast<std::uint8_t>(value);
  return true;
}

// Accepts digits without a sign. The limit of six keeps the value at 999999 or less, so the int
// cannot overflow. After a wrong character value holds the digits read so far, 12 for "12x", so
// callers must go by the result.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string HexAttr(std::uint8_t attr) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", attr);
  return text;
}

// The lead byte tells the length, and the following bytes carry six bits each under 0x80. U+2554,
// a corner of a frame, becomes E2 95 94. DecodeUtf8 is the reverse.
std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The code points of a UTF-8 line; false at the first byte that is not UTF-8 (its index in bad).
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out, std::size_t& bad) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The number of bytes that follow the lead byte. It stays -1 for a byte that cannot begin a
    // character: a continuation byte, or one from F8 up.
    int extra = -1;
    if (b < 0x80)
      extra = 0;
    else if ((b & 0xE0) == 0xC0)
      extra = 1;
    else if ((b & 0xF0) == 0xE0)
      extra = 2;
    else if ((b & 0xF8) == 0xF0)
      extra = 3;
    // i + extra is the index of the character's last byte, so a character cut off by the end of
    // the line is refused before its missing bytes are read.
    if (extra < 0 || i + extra >= text.size()) {
      bad = i;
      return false;
    }
    // The mask removes the length bits of the lead byte. For E2 95 94 it is 0x3F >> 2 = 0x0F,
    // which leaves 2; the next byte makes 2 * 64 + 0x15 = 0x95, the last 0x95 * 64 + 0x14 =
    // 0x2554.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) {
        bad = i;
        return false;
      }
      cp = cp << 6 | (c & 0x3F);
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return true;
}

// Control characters are named by their number alone, since a tab or an escape printed as it is
// would upset the message.
std::string CodePointName(char32_t cp) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
  if (cp < 32 || cp == 127) return hex;
  return "'" + Utf8Of(cp) + "' (" + hex + ")";
}

enum class Section { None, Colors, Image, Map, Fields, Units };

// One line of the fields list. Its place in the list ties it to a run of the image, and Number
// picks its slot in the field table, so the two may differ: a list that begins with field 3 gives
// the first run of the page to the third descriptor.
struct FieldLine {
  int Number;
  std::uint8_t Kind;
  bool Input;
  int Line;
  int Quantity = 0;                  // field_units.h code of "unit NAME"; 0 none
  int SiWidth = 0, SiDecimals = 0;   // "si W.D": the field in an SI library; 0 as in the image
  int UnitColumn = 0, SiColumn = 0;  // of the words, for messages
};

// A line of the units section: the text of an image row that an SI library shows in its place.
struct UnitText {
  int Row;
  std::vector<char32_t> Us, Si;
  int Line;
};

// A stretch of field cells in one image row. Columns count from 1, and Width includes the point:
// "#####.##" from column 44 has Width 8, Decimals 2 and PointColumn 49.
struct Run {
  int Row, Column, Width, Decimals;
  int PointColumn;  // 0: no point
  int Line;         // source line of the image row
};

struct StepToken {
  int Field;
  int Line, Column;
};

// A grid row of an image or map section: the cells of one source line.
struct GridLine {
  std::vector<char32_t> Cells;
  int Line;
};

// The state of one compile, made for a single Parse, as nothing resets the members. FileName and
// Errors refer to the caller's objects, which must outlive the parser. Result fills in two stages:
// the settings give page number, title and overlay while lines are read, and Build writes the
// compiled page at the end.
class PageParser {
 public:
  PageParser(const std::string& fileName, std::vector<std::string>& errors, bool si)
      : FileName(fileName), Errors(errors), Si(si) {}

  PageSource Parse(std::string_view text, int recordSize);

 private:
  // Adds a message and returns, so the parse goes on and can find more. The column counts bytes
  // for the words of a line, and cells where a cell of the image or map is meant.
  void Error(int line, int column, const std::string& what) {
    Errors.push_back(FileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                     what);
    ++ErrorCount;
  }
  void Setting(const SourceLine& line);
  bool ColorLine(const SourceLine& line);  // false: the colours have ended at this line
  void GridRow(const SourceLine& line, std::vector<GridLine>& grid, const char* what);
  void FieldsLine(const SourceLine& line);
  void FieldAnnotation(const std::vector<Token>& tokens, FieldLine& field);
  void UnitsLine(const SourceLine& line);
  bool Once(const char* name, int& seenLine, int line);
  bool AttrSetting(const std::vector<Token>& tokens, int line, std::uint8_t& attr);

  void FindRuns(const std::vector<GridLine>& image, std::vector<Run>& runs, bool report);
  void ApplyUnits();
  void ReformatFields(std::vector<GridLine>& image);
  void SwapUnitTexts(std::vector<GridLine>& image);
  void Build(int recordSize);

  const std::string& FileName;
  std::vector<std::string>& Errors;
  int ErrorCount = 0;
  // Chosen by the caller for the whole compile. It decides whether ApplyUnits keeps its changed
  // image and whether Build stores the quantities.
  bool Si;  // compile the SI library: unit texts swapped, fields in their SI format and quantity

  PageSource Result;
  // Tells Parse which method gets the next line; None stands for the settings between sections.
  // SectionLine is kept for the message about a section without its 'end'.
  Section Current = Section::None;
  int SectionLine = 0;
  std::uint8_t Attr = kBlankAttr;
  std::uint8_t InputAttr = kBlankAttr;
  std::uint8_t ResultAttr = kBlankAttr;
  // Tell a given attribute from the default. A role without its own takes attr, and Build settles
  // that after the last line, because 'attr' may come later in the source than 'input' and
  // 'result'.
  bool InputGiven = false, ResultGiven = false;
  std::map<char32_t, std::uint8_t> Colors;
  std::vector<GridLine> Image;
  std::vector<GridLine> MapRows;
  std::vector<FieldLine> FieldLines;
  std::vector<Run> Runs;
  std::vector<StepToken> Steps;
  std::vector<UnitText> UnitTexts;
  int FieldsLineNumber = 0;
  std::map<std::string, int> Seen;  // setting -> line where it was given
};

// seenLine is the keyword's entry in Seen, 0 until the setting is met. The first one stays in
// force: on a false result the callers ignore the line.
bool PageParser::Once(const char* name, int& seenLine, int line) {
  if (seenLine != 0) {
    Error(line, 1,
          std::string("a second '") + name + "' (the first is on line " + std::to_string(seenLine) +
              ")");
    return false;
  }
  seenLine = line;
  return true;
}

bool PageParser::AttrSetting(const std::vector<Token>& tokens, int line, std::uint8_t& attr) {
  if (tokens.size() != 2) {
    Error(line, tokens[0].Column,
          "'" + std::string(tokens[0].Text) + "' takes one attribute of two hex digits");
    return false;
  }
  if (!ParseHexAttr(tokens[1].Text, attr)) {
    Error(line, tokens[1].Column,
          "bad attribute '" + std::string(tokens[1].Text) +
              "': two hex digits, background then foreground (1F white on blue)");
    return false;
  }
  return true;
}

void PageParser::Setting(const SourceLine& line) {
  std::string_view trimmed = Trim(line.Text);
  if (trimmed.empty() || trimmed.front() == '#') return;
  std::vector<Token> tokens = Tokens(line.Text);
  // There is a first token, because blank lines and comment lines have returned above.
  std::string keyword(tokens[0].Text);
  auto noArguments = [&]() {
    if (tokens.size() > 1)
      Error(line.Number, tokens[1].Column, "'" + keyword + "' takes nothing after it");
  };
  int n = line.Number;
  // Handled before Seen is touched, as a repeat is allowed. The field numbers are checked in
  // Build, because the number of fields is not known while lines are still being read.
  if (keyword == "steps") {  // several lines continue the order
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      int field = 0;
      if (!ParseNumber(tokens[i].Text, field))
        Error(n, tokens[i].Column,
              "step '" + std::string(tokens[i].Text) + "' is not a field number");
      else
        Steps.push_back({field, n, tokens[i].Column});
    }
    return;
  }
  int& seen = Seen[keyword];
  if (keyword == "page") {
    if (!Once("page", seen, n)) return;
    // Set even when the number after it is bad, so the message about a missing 'page N' line is
    // kept for sources that have no such line. CompileFolders also places its own messages with
    // it.
    Result.PageLine = n;
    if (tokens.size() != 2 || !ParseNumber(tokens[1].Text, Result.Page) || Result.Page < 1)
      Error(n, tokens.size() > 1 ? tokens[1].Column : 1, "'page' takes the page number, 1 or more");
  } else if (keyword == "title") {
    if (!Once("title", seen, n)) return;
    // Cut from the line and not built from the tokens, so the title keeps its inner spaces and a
    // '#' in it. 5 is the length of the keyword.
    Result.Title = std::string(Trim(trimmed.substr(5)));
  } else if (keyword == "overlay") {
    if (!Once("overlay", seen, n)) return;
    if (tokens.size() == 2 && (tokens[1].Text == "yes" || tokens[1].Text == "no"))
      Result.Overlay = tokens[1].Text == "yes";
    else
      Error(n, tokens.size() > 1 ? tokens[1].Column : 1, "'overlay' takes yes or no");
  } else if (keyword == "attr") {
    if (Once("attr", seen, n)) AttrSetting(tokens, n, Attr);
  } else if (keyword == "input") {
    if (Once("input", seen, n)) InputGiven = AttrSetting(tokens, n, InputAttr);
  } else if (keyword == "result") {
    if (Once("result", seen, n)) ResultGiven = AttrSetting(tokens, n, ResultAttr);
  } else if (keyword == "colors" || keyword == "image" || keyword == "map" || keyword == "fields" ||
             keyword == "units") {
    if (!Once(keyword.c_str(), seen, n)) return;
    noArguments();
    SectionLine = n;
    Current = keyword == "colors"   ? Section::Colors
              : keyword == "image"  ? Section::Image
              : keyword == "map"    ? Section::Map
              : keyword == "fields" ? Section::Fields
                                    : Section::Units;
    if (Current == Section::Fields) FieldsLineNumber = n;
  } else if (keyword == "end") {
    Error(n, tokens[0].Column, "'end' with no section open");
  } else {
    Error(n, tokens[0].Column,
          "unknown setting '" + keyword +
              "' (page, title, overlay, attr, input, result, colors, image, map, fields, units, "
              "steps)");
  }
}

// A colors section needs no 'end'. A line whose first word is longer than one character closes it,
// and the false result makes Parse give the same line to Setting; so "image" right after the last
// colour opens the image. A faulty colour line gives true, since the section goes on.
bool PageParser::ColorLine(const SourceLine& line) {
  std::string_view trimmed = Trim(line.Text);
  if (trimmed.empty() || trimmed.front() == '#') return true;
  std::vector<Token> tokens = Tokens(line.Text);
  if (tokens[0].Text == "end") {
    Current = Section::None;
    return true;
  }
  std::vector<char32_t> letter;
  std::size_t bad = 0;
  if (!DecodeUtf8(tokens[0].Text, letter, bad) || letter.size() != 1) return false;
  if (letter[0] == kPointChar) {
    Error(line.Number, tokens[0].Column,
          "'.' cannot be a colour letter: it keeps the cell as it is");
    return true;
  }
  std::uint8_t attr = 0;
  if (tokens.size() != 2) {
    Error(line.Number, tokens[0].Column,
          "a colour is a letter and an attribute of two hex digits (h 1E)");
    return true;
  }
  if (!ParseHexAttr(tokens[1].Text, attr)) {
    Error(line.Number, tokens[1].Column,
          "bad attribute '" + std::string(tokens[1].Text) + "' of colour " +
              std::string(tokens[0].Text) + ": two hex digits, background then foreground");
    return true;
  }
  // emplace does not replace an entry, so the first attribute of a letter stays.
  if (!Colors.emplace(letter[0], attr).second)
    Error(line.Number, tokens[0].Column,
          "colour letter " + std::string(tokens[0].Text) + " is defined twice");
  return true;
}

void PageParser::GridRow(const SourceLine& line, std::vector<GridLine>& grid, const char* what) {
  if (static_cast<int>(grid.size()) == kRows) {
    Error(line.Number, 1, std::string("more than 24 lines of ") + what);
    // The surplus row is added too, which takes the size past 24, so this message appears once per
    // grid. FindRuns and Build do not read beyond row 24.
    grid.push_back({{}, line.Number});
    return;
  }
  GridLine row{{}, line.Number};
  std::size_t bad = 0;
  if (!DecodeUtf8(line.Text, row.Cells, bad)) {
    Error(line.Number, static_cast<int>(bad) + 1, "the line is not UTF-8 text");
    // The row is kept as an empty one, so that the rows below it do not move up and get wrong row
    // numbers in later messages.
    row.Cells.clear();
  }
  if (static_cast<int>(row.Cells.size()) > kColumns)
    Error(line.Number, kColumns + 1,
          "the line is " + std::to_string(row.Cells.size()) + " cells long, a page has 80");
  grid.push_back(std::move(row));
}

void PageParser::FieldsLine(const SourceLine& line) {
  std::string_view trimmed = Trim(line.Text);
  if (trimmed.empty() || trimmed.front() == '#') return;
  std::vector<Token> tokens = Tokens(line.Text);
  if (tokens[0].Text == "end") {
    Current = Section::None;
    return;
  }
  int n = line.Number;
  if (tokens.size() < 3) {
    Error(n, tokens[0].Column,
          "a field line is its number, kind and role (3 real input); this one has " +
              std::to_string(tokens.size()) + " words");
    return;
  }
  // Number, kind and role must be right before the line is added. A refused line is missing from
  // the list, so the count of runs against lines in Build may report it a second time.
  FieldLine field{0, 0, false, n};
  if (!ParseNumber(tokens[0].Text, field.Number)) {
    Error(n, tokens[0].Column, "'" + std::string(tokens[0].Text) + "' is not a field number");
    return;
  }
  std::string_view kind = tokens[1].Text;
  field.Kind = KindOfWord(kind);
  if (field.Kind == 0) {
    Error(n, tokens[1].Column,
          "unknown field kind '" + std::string(kind) + "' (real, integer, string, char, boolean)");
    return;
  }
  if (tokens[2].Text != "input" && tokens[2].Text != "result") {
    Error(n, tokens[2].Column,
          "unknown role '" + std::string(tokens[2].Text) + "' (input or result)");
    return;
  }
  field.Input = tokens[2].Text == "input";
  FieldAnnotation(tokens, field);
  FieldLines.push_back(field);
}

// After the role, for a real field with a unit: "unit NAME" and, if its SI format differs,
// "si W.D". A fault is reported and the field kept without its unit.
void PageParser::FieldAnnotation(const std::vector<Token>& tokens, FieldLine& field) {
  int n = field.Line;
  // The words after the role come in pairs, from the fourth on. A last word without a partner is
  // caught by the size test before tokens[i + 1] is read.
  for (std::size_t i = 3; i < tokens.size(); i += 2) {
    std::string_view word = tokens[i].Text;
    if ((word != "unit" && word != "si") || i + 1 >= tokens.size()) {
      Error(n, tokens[i].Column,
            "after the role a field line takes 'unit NAME' and 'si WIDTH.DECIMALS', not '" +
                std::string(word) + "'" + (i + 1 >= tokens.size() ? " alone" : ""));
      return;
    }
    std::string_view value = tokens[i + 1].Text;
    if (field.Kind != kRealField) {
      Error(n, tokens[i].Column,
            "'" + std::string(word) + "' on a " + std::string(kKindWords[field.Kind]) +
                " field: only a real field has a unit");
      return;
    }
    if (word == "unit") {
      field.Quantity = FieldQuantityCode(value);
      field.UnitColumn = tokens[i + 1].Column;
      if (field.Quantity == 0) {
        Error(n, tokens[i + 1].Column,
              "unknown quantity '" + std::string(value) +
                  "': the quantities of the pages are listed in forms/field_units.cpp");
        return;
      }
    } else {
      // "9.3" splits at the point into width 9 and decimals 3. The width counts the point and at
      // least one digit before it, so "5.3" just passes (3 + 2 = 5) and "4.3" is refused.
      std::size_t point = value.find('.');
      field.SiColumn = tokens[i + 1].Column;
      if (point == std::string_view::npos || !ParseNumber(value.substr(0, point), field.SiWidth) ||
          !ParseNumber(value.substr(point + 1), field.SiDecimals) || field.SiWidth < 1 ||
          field.SiWidth > kColumns || field.SiDecimals + 2 > field.SiWidth) {
        Error(n, tokens[i + 1].Column,
              "'si " + std::string(value) +
                  "' is no format: the width, a point and the decimals (9.3), with room for a "
                  "digit and the point");
        // ParseNumber may have stored the width before the rest failed, as with "9.x". A width
        // other than 0 would make ReformatFields rewrite the field.
        field.SiWidth = 0;
        return;
      }
    }
  }
  // Tested after the loop, so that 'si' may stand before 'unit' on the line.
  if (field.SiWidth != 0 && field.Quantity == 0) {
    Error(n, field.SiColumn, "an SI format without a unit: add 'unit NAME'");
    field.SiWidth = 0;
  }
}

// ROW "US text" "SI text": the text that an SI library shows in the image row in place of the
// US text, which that row holds once.
void PageParser::UnitsLine(const SourceLine& line) {
  std::string_view trimmed = Trim(line.Text);
  if (trimmed.empty() || trimmed.front() == '#') return;
  if (trimmed == "end") {
    Current = Section::None;
    return;
  }
  int n = line.Number;
  int column = static_cast<int>(line.Text.find_first_not_of(" \t")) + 1;
  // The line is taken apart by hand and not with Tokens, because the quoted texts may contain
  // spaces.
  std::size_t space = trimmed.find(' ');
  UnitText unit{0, {}, {}, n};
  auto refuse = [&](const std::string& what) {
    Error(n, column, what + " (a units line is ROW \"US text\" \"SI text\")");
  };
  if (space == std::string_view::npos || !ParseNumber(trimmed.substr(0, space), unit.Row) ||
      unit.Row < 1 || unit.Row > kRows)
    return refuse("no image row 1 to 24 first");
  std::string_view rest = Trim(trimmed.substr(space));
  // A text ends at the next double quote and there is no escape, so it cannot contain one. The SI
  // text may be empty, which blanks the US text; an empty US text is refused, as there would be
  // nothing to look for.
  std::vector<std::string_view> texts;
  while (!rest.empty()) {
    std::size_t close = rest.front() == '"' ? rest.find('"', 1) : std::string_view::npos;
    if (close == std::string_view::npos) return refuse("a text not in double quotes");
    texts.push_back(rest.substr(1, close - 1));
    rest = Trim(rest.substr(close + 1));
  }
  std::size_t bad = 0;
  if (texts.size() != 2 || !DecodeUtf8(texts[0], unit.Us, bad) ||
      !DecodeUtf8(texts[1], unit.Si, bad) || unit.Us.empty())
    return refuse("not two texts, the first not empty");
  // A '#' in either text would add, lengthen or break a run and so upset the pairing of runs with
  // field lines.
  for (const std::vector<char32_t>& text : {unit.Us, unit.Si})
    if (std::find(text.begin(), text.end(), kRunChar) != text.end())
      return refuse("a '#' in a unit text: the fields change by 'si' in the fields list");
  UnitTexts.push_back(std::move(unit));
}

// The field runs of the image in reading order: '#' cells, with one '.' between two of them.
void PageParser::FindRuns(const std::vector<GridLine>& image, std::vector<Run>& runs, bool report) {
  // The image can hold rows and cells beyond the page after GridRow has reported them; they are
  // not searched.
  for (std::size_t r = 0; r < image.size() && r < kRows; ++r) {
    const std::vector<char32_t>& cells = image[r].Cells;
    int length = std::min<int>(static_cast<int>(cells.size()), kColumns);
    for (int i = 0; i < length;) {
      if (cells[i] != kRunChar) {
        ++i;
        continue;
      }
      int j = i;
      int point = -1;
      // A point belongs to the run if another '#' follows at once. "##.#" is one run of width 4;
      // in "##." the run has width 2 and the point is text, so a sentence may end right after a
      // field.
      while (j < length) {
        if (cells[j] == kRunChar) {
          ++j;
        } else if (cells[j] == kPointChar && j + 1 < length && cells[j + 1] == kRunChar) {
          // The first point counts, and the run goes on past a second one. ReformatFields passes
          // report as false because Build searches the image again and would repeat the message.
          if (point >= 0) {
            if (report)
              Error(image[r].Line, j + 1,
                    "a second point in the field at column " + std::to_string(i + 1));
          } else {
            point = j;
          }
          ++j;
        } else {
          break;
        }
      }
      // Turns the 0-based indices into columns. "#####.##" with i = 10 ends with j = 18 and point
      // = 15: column 11, width 8, 18 - 15 - 1 = 2 decimals, point in column 16.
      Run run{static_cast<int>(r) + 1,    i + 1,        j - i, point >= 0 ? j - point - 1 : 0,
              point >= 0 ? point + 1 : 0, image[r].Line};
      runs.push_back(run);
      i = j;
    }
  }
}

// The unit texts and the SI formats are applied to a copy of the image in either library, so that
// a US build finds their faults too; the SI library is built from the copy.
void PageParser::ApplyUnits() {
  // Without unit texts and quantities the image is the same in both libraries, and there is
  // nothing to check.
  if (UnitTexts.empty() && std::none_of(FieldLines.begin(), FieldLines.end(),
                                        [](const FieldLine& f) { return f.Quantity != 0; }))
    return;
  std::vector<GridLine> image = Image;
  // The texts are swapped first, because ReformatFields looks for spaces to the left of a field
  // and has to see the SI texts already in place.
  SwapUnitTexts(image);
  ReformatFields(image);
  if (Si) Image = std::move(image);
}

void PageParser::SwapUnitTexts(std::vector<GridLine>& image) {
  for (const UnitText& unit : UnitTexts) {
    if (unit.Row > static_cast<int>(image.size())) {
      Error(unit.Line, 1, "the image has no row " + std::to_string(unit.Row));
      continue;
    }
    std::vector<char32_t>& cells = image[unit.Row - 1].Cells;
    // The second search starts one cell after the first match, not behind it, so an overlapping
    // match counts as well: "aa" is found twice in "aaa". A text found twice is refused, since
    // nothing tells which one is meant.
    auto found = std::search(cells.begin(), cells.end(), unit.Us.begin(), unit.Us.end());
    if (found == cells.end() ||
        std::search(found + 1, cells.end(), unit.Us.begin(), unit.Us.end()) != cells.end()) {
      Error(unit.Line, 1,
            "the US text is " + std::string(found == cells.end() ? "not in" : "twice in") +
                " row " + std::to_string(unit.Row) + ": quote it with what stands beside it");
      continue;
    }
    std::size_t at = static_cast<std::size_t>(found - cells.begin());
    // The longer text sets the length. A shorter SI text is filled up with spaces over the rest of
    // the US text. A longer one needs blank cells behind it: "mm/s" for "ft" at column 50 needs
    // columns 52 and 53.
    std::size_t length = std::max(unit.Us.size(), unit.Si.size());
    if (at + length > static_cast<std::size_t>(kColumns)) {
      Error(unit.Line, 1, "the SI text runs past column 80");
      continue;
    }
    // A source row may stop before column 80. The cells it leaves out are added as spaces, so that
    // the text can run into them.
    if (cells.size() < at + length) cells.resize(at + length, U' ');
    for (std::size_t k = 0; k < length; ++k) {
      if (k >= unit.Us.size() && cells[at + k] != U' ') {
        Error(unit.Line, 1,
              "the SI text is longer than the US text and runs over " +
                  CodePointName(cells[at + k]) + " in column " + std::to_string(at + k + 1));
        break;
      }
      cells[at + k] = k < unit.Si.size() ? unit.Si[k] : U' ';
    }
  }
}

// A field with an SI format keeps the last cell of its run, so that its value stays beside its
// unit; a wider one takes spaces on its left, and still leaves a cell before the text or field.
void PageParser::ReformatFields(std::vector<GridLine>& image) {
  std::vector<Run> runs;
  FindRuns(image, runs, false);
  // Runs and lines are matched by position; with unequal counts a format could go to the wrong
  // field.
  if (runs.size() != FieldLines.size()) return;  // Build says so
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const FieldLine& f = FieldLines[i];
    const Run& run = runs[i];
    if (f.SiWidth == 0) continue;
    std::vector<char32_t>& cells = image[run.Row - 1].Cells;
    // The run's right edge is fixed and the left edge moves. A run in columns 10 to 17 with "si
    // 9.3" has last = 17 and first = 17 - 9 + 1 = 9.
    int last = run.Column + run.Width - 1;  // 1-based
    int first = last - f.SiWidth + 1;
    for (int c = run.Column; c <= last; ++c) cells[c - 1] = U' ';
    bool fits = first >= 1;
    // Includes the cell before the new run, so that a wider field cannot touch the text or join
    // the run on its left. For first = 9 and a run from column 10, columns 8 and 9 must be blank.
    // A field starting in column 1 has no cell before it.
    for (int c = std::max(first - 1, 1); fits && c < run.Column; ++c) fits = cells[c - 1] == U' ';
    if (!fits) {
      Error(f.Line, f.SiColumn,
            "field " + std::to_string(f.Number) + " of " + std::to_string(f.SiWidth) +
                " cells ending in column " + std::to_string(last) +
                " needs spaces on its left, and one more before it");
      continue;
    }
    for (int c = first; c <= last; ++c) cells[c - 1] = kRunChar;
    // With last = 17 and 3 decimals the index is 13, which is column 14, and columns 15 to 17 hold
    // the decimals. FieldAnnotation has made sure that a digit fits before the point.
    if (f.SiDecimals > 0) cells[last - f.SiDecimals - 1] = kPointChar;
  }
}

// The order matters: text first, then the fields over their runs, then the colour map, whose
// attributes therefore win over attr, input and result. After a fault the work goes on to find
// more, so a page built with messages may be incomplete; CompileFolders does not store such a
// page.
void PageParser::Build(int recordSize) {
  CompiledPage& page = Result.Compiled;
  if (!InputGiven) InputAttr = Attr;
  if (!ResultGiven) ResultAttr = Attr;
  std::uint8_t empty = Result.Overlay ? kTransparent : ' ';

  // The image: text cells in attr; what the image leaves out is blank or transparent.
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      std::uint8_t ch = empty;
      if (row <= static_cast<int>(Image.size())) {
        const GridLine& line = Image[row - 1];
        if (column <= static_cast<int>(line.Cells.size())) {
          char32_t cp = line.Cells[column - 1];
          int code = UnicodeToCp437(cp);
          // Tested before the missing code, and for overlays alone: on other pages '~' is an
          // ordinary character.
          if (Result.Overlay && cp == kTransparentChar) {
            code = kTransparent;
          } else if (cp == U'\t') {
            Error(line.Line, column, "a tab: write the spaces the page shows");
            code = ' ';
          } else if (code < 0) {
            Error(line.Line, column, CodePointName(cp) + " has no code in code page 437");
            code = ' ';
          }
          ch = static_cast<std::uint8_t>(code);
        }
      }
      int at = CellAt(row, column);
      page.Image[at] = ch;
      page.Image[at + 1] = Attr;
    }
  }

  // The fields: the runs of the image, numbered by the fields list in reading order.
  FindRuns(Image, Runs, true);
  int n = static_cast<int>(FieldLines.size());
  int fieldsLine = FieldsLineNumber != 0 ? FieldsLineNumber : 1;
  if (static_cast<int>(Runs.size()) != n) {
    std::string where;
    // With more runs than lines, the run at index n is the first one without a partner. A missing
    // or surplus entry in the middle shifts the pairs after it, so the fault may lie earlier than
    // the place named.
    if (static_cast<int>(Runs.size()) > n)
      where = "; the first run without a line is on line " + std::to_string(Runs[n].Line) +
              " column " + std::to_string(Runs[n].Column);
    Error(fieldsLine, 1,
          "the image has " + std::to_string(Runs.size()) + " field runs, the fields list " +
              std::to_string(n) + " lines" + where);
  }
  if (n > kMaxFields) Error(fieldsLine, 1, std::to_string(n) + " fields: a page holds at most 106");
  // Indexed by field number, 0 while no line has claimed it. When all n lines have numbers within
  // 1..n and none repeats, each number is used exactly once, so the field table has no gap.
  std::vector<int> lineOfNumber(n + 1, 0);
  for (const FieldLine& f : FieldLines) {
    if (f.Number < 1 || f.Number > n) {
      Error(f.Line, 1,
            "field number " + std::to_string(f.Number) + " is outside 1.." + std::to_string(n) +
                ": number the fields 1..n without gaps");
    } else if (lineOfNumber[f.Number] != 0) {
      Error(f.Line, 1,
            "field " + std::to_string(f.Number) + " is listed twice (also on line " +
                std::to_string(lineOfNumber[f.Number]) + ")");
    } else {
      lineOfNumber[f.Number] = f.Line;
    }
  }
  // Lays out the pairs that exist when the counts differ, and stops at the size of the field
  // table.
  int placed = std::min<int>({n, static_cast<int>(Runs.size()), kMaxFields});
  for (int i = 0; i < placed; ++i) {
    const FieldLine& f = FieldLines[i];
    const Run& run = Runs[i];
    if (run.PointColumn != 0 && f.Kind != kRealField)
      Error(run.Line, run.PointColumn,
            "a point in " + KindWord(f.Kind) + " field " + std::to_string(f.Number) +
                ": only a real field has decimals");
    // The marks of the source become spaces, so neither '#' nor the point is in the compiled
    // image; where the value goes is kept in the descriptor.
    for (int c = run.Column; c < run.Column + run.Width; ++c) {
      int at = CellAt(run.Row, c);
      page.Image[at] = ' ';
      page.Image[at + 1] = f.Input ? InputAttr : ResultAttr;
    }
    // The wrong number has been reported above; this test keeps the index inside the table.
    if (f.Number < 1 || f.Number > kMaxFields) continue;
    FieldDescriptor& d = page.Fields.Fields[f.Number - 1];
    d.Kind = f.Kind;
    d.Row = static_cast<std::uint8_t>(run.Row);
    d.Column = static_cast<std::uint8_t>(run.Column);
    d.Width = static_cast<std::uint8_t>(run.Width);
    d.Decimals = static_cast<std::uint8_t>(f.Kind == kRealField ? run.Decimals : 0);
    // A US library gets 0 even where the source names a unit, so the source can serve for both.
    d.Quantity = static_cast<std::uint8_t>(Si ? f.Quantity : 0);
  }
  page.Fields.Count = static_cast<std::uint8_t>(std::min(n, kMaxFields));
  // A record size of 0 turns the check off, as DumpPage does. The offset of field n + 1, one past
  // the last, is where the values end.
  if (recordSize > 0 && n <= kMaxFields) {
    int bytes = FieldOffset(page.Fields, n + 1);
    if (bytes > recordSize)
      Error(fieldsLine, 1,
            "the values of the fields take " + std::to_string(bytes) +
                " bytes of the page record (2 + their packed sizes), more than its " +
                std::to_string(recordSize));
  }

  // The edit order.
  if (static_cast<int>(Steps.size()) > kMaxSteps)
    Error(Steps[kMaxSteps].Line, Steps[kMaxSteps].Column,
          std::to_string(Steps.size()) + " steps: a page has at most 127");
  for (std::size_t k = 0; k < Steps.size() && k < kMaxSteps; ++k) {
    const StepToken& s = Steps[k];
    if (s.Field < 1 || s.Field > n)
      Error(s.Line, s.Column,
            "step " + std::to_string(k + 1) + " edits field " + std::to_string(s.Field) +
                ", the page has " + (n == 0 ? "no fields" : "fields 1.." + std::to_string(n)));
    // Stored even if the field number has just been reported; the message marks the page as
    // faulty.
    page.Sequence.Steps[k] = static_cast<std::uint8_t>(s.Field);
  }
  // The last byte of the sequence is the step count, which is why the steps themselves stop at
  // 127.
  page.Sequence.Steps[kSequenceBytes - 1] =
      static_cast<std::uint8_t>(std::min<std::size_t>(Steps.size(), kMaxSteps));

  // The colour map: a letter gives its cell the letter's attribute.
  for (const GridLine& line : MapRows) {
    // The row number comes from the address of the line within MapRows, so the loop variable has
    // to stay a reference; a copy would give a meaningless row.
    int row = static_cast<int>(&line - MapRows.data()) + 1;
    if (row > kRows) break;
    int length = std::min<int>(static_cast<int>(line.Cells.size()), kColumns);
    for (int column = 1; column <= length; ++column) {
      char32_t letter = line.Cells[column - 1];
      // A space and a '.' both leave the cell's attribute as the earlier passes set it, so a map
      // needs letters just where the colour differs.
      if (letter == U' ' || letter == kPointChar) continue;
      auto color = Colors.find(letter);
      if (color == Colors.end()) {
        Error(line.Line, column,
              "unknown colour letter " + CodePointName(letter) + " (not in colors)");
        continue;
      }
      page.Image[CellAt(row, column) + 1] = color->second;
    }
  }
}

// Gives each line to the reader of the current section and works on the collected parts after the
// last one. ApplyUnits has to come before Build, because it may replace the image from which Build
// takes text and runs.
PageSource PageParser::Parse(std::string_view text, int recordSize) {
  for (const SourceLine& line : SplitLines(text)) {
    switch (Current) {
      case Section::None:
        Setting(line);
        break;
      case Section::Colors:
        // The line that ends the colours is itself a setting, so it is read again as one and not
        // dropped.
        if (!ColorLine(line)) {
          Current = Section::None;
          Setting(line);
        }
        break;
      case Section::Image:
      case Section::Map:
        if (IsEndLine(line.Text))
          Current = Section::None;
        else if (Current == Section::Image)
          GridRow(line, Image, "image");
        else
          GridRow(line, MapRows, "map");
        break;
      case Section::Fields:
        FieldsLine(line);
        break;
      case Section::Units:
        UnitsLine(line);
        break;
    }
  }
  // Colors is not in the list, as that section may end without 'end', even at the end of the text.
  if (Current == Section::Image || Current == Section::Map || Current == Section::Fields ||
      Current == Section::Units) {
    const char* name = Current == Section::Image    ? "image"
                       : Current == Section::Map    ? "map"
                       : Current == Section::Fields ? "fields"
                                                    : "units";
    Error(SectionLine, 1, std::string("the ") + name + " section has no 'end'");
  }
  if (Result.PageLine == 0) Error(1, 1, "no page number: the file needs a line 'page N'");
  ApplyUnits();
  Build(recordSize);
  return Result;
}

// Returns what went wrong, or an empty string, and sets text on success alone. An empty file is no
// problem here; its compile then reports the missing page number.
std::string ReadTextFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be opened";
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return "cannot be read";
  text = content.str();
  return {};
}

}  // namespace

// Sets the image to spaces; the field table and the edit order stay as a new CompiledPage has
// them. BlankLibrary fills with this page and IsBlankPage compares with it, so the two agree on
// what blank means.
CompiledPage BlankPage() {
  CompiledPage page;
  for (int at = 0; at < kImageBytes; at += 2) {
    page.Image[at] = ' ';
    page.Image[at + 1] = kBlankAttr;
  }
  return page;
}

PageSource CompilePageSource(std::string_view text, const std::string& fileName, int recordSize,
                             std::vector<std::string>& errors, bool si) {
  // Messages are added to errors and older ones stay, so a caller that shares the list tells a
  // failed compile by the growth of its size, as CompileFolders does.
  PageParser parser(fileName, errors, si);
  return parser.Parse(text, recordSize);
}

ScreenLibrary BlankLibrary(int pageCount) {
  ScreenLibrary library;
  library.PageCount = pageCount;
  CompiledPage blank = BlankPage();
  // One entry more than there are pages, so that a page number is its own index. Entry 0 is not
  // written to the files.
  library.PageImages.assign(pageCount + 1, blank.Image);
  library.PageFields.assign(pageCount + 1, blank.Fields);
  library.PageSequences.assign(pageCount + 1, blank.Sequence);
  return library;
}

// The number is not checked, so the caller must keep it within 1 to PageCount. What the page held
// before is replaced.
void PutPage(ScreenLibrary& library, int page, const CompiledPage& compiled) {
  library.PageImages[page] = compiled.Image;
  library.PageFields[page] = compiled.Fields;
  library.PageSequences[page] = compiled.Sequence;
}

// Starts from a library of blank pages and puts in those that compile without a message; a page
// with faults stays blank. The result tells whether this call added messages, whatever errors held
// before.
bool CompileFolders(const std::vector<std::string>& folders, int pageCount, int recordSize,
                    ScreenLibrary& library, std::vector<std::string>& errors, bool si) {
  std::size_t before = errors.size();
  library = BlankLibrary(pageCount);
  std::vector<std::string> sourceOf(pageCount + 1);
  for (const std::string& folder : folders) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
      if (std::filesystem::exists(folder, error)) errors.push_back(folder + ": not a folder");
      continue;  // a folder whose pages have not been written yet
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".page" && entry.is_regular_file(error))
        files.push_back(entry.path());
    if (error) errors.push_back(folder + ": " + error.message());
    // A directory is listed in no fixed order. Sorting makes the order of the messages, and which
    // of two files with the same page number comes first, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      std::string name = file.string();
      std::string text;
      std::string problem = ReadTextFile(file, text);
      if (!problem.empty()) {
        errors.push_back(name + ": " + problem);
        continue;
      }
      std::size_t errorsBefore = errors.size();
      PageSource source = CompilePageSource(text, name, recordSize, errors, si);
      // The compile has already reported the missing 'page' line, and without a number there is
      // nowhere to put the page.
      if (source.PageLine == 0) continue;
      std::string where = name + ":" + std::to_string(source.PageLine) + ":1: ";
      if (source.Page < 1 || source.Page > pageCount) {
        errors.push_back(where + "page " + std::to_string(source.Page) + " is outside 1.." +
                         std::to_string(pageCount) + " of this library");
        continue;
      }
      if (!sourceOf[source.Page].empty()) {
        errors.push_back(where + "page " + std::to_string(source.Page) + " already comes from " +
                         sourceOf[source.Page]);
        continue;
      }
      // The number is claimed even if the page has faults, so a second file with the same number
      // is still reported.
      sourceOf[source.Page] = name;
      if (errors.size() == errorsBefore) PutPage(library, source.Page, source.Compiled);
    }
  }
  return errors.size() == before;
}

// Pages are written from 1 up without their numbers, so a page is known by its place: page p
// begins at (p - 1) * kPageFileBytes. Blank pages must therefore be written as well.
std::string ScreenFileBytes(const ScreenLibrary& library) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(library.PageCount) * kPageFileBytes);
  for (int p = 1; p <= library.PageCount; ++p) {
    bytes.append(reinterpret_cast<const char*>(library.PageImages[p].data()), kImageBytes);
    std::array<char, kPageFileBytes - kImageBytes> table;
    // The table is copied as it lies in memory, so the order and size of the members of FieldTable
    // are the file format; moving one changes the file.
    std::memcpy(table.data(), &library.PageFields[p], table.size());
    bytes.append(table.data(), table.size());
  }
  return bytes;
}

// Here too the place is the number: the order of page p begins at (p - 1) * kSequenceBytes, so
// this file and the screen file must come from the same library.
std::string SequenceFileBytes(const ScreenLibrary& library) {
  std::string bytes;
  for (int p = 1; p <= library.PageCount; ++p)
    bytes.append(reinterpret_cast<const char*>(library.PageSequences[p].Steps), kSequenceBytes);
  return bytes;
}

// Writes beside the target and gives the file its name at the end by a rename. A failed write
// therefore leaves the old file as it was, and the new one does not appear half written. Both
// names lie in one folder, so the rename need not cross file systems.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return path + ": cannot be written: " + std::strerror(errno);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing writes out what is still buffered, so a full disk may show itself here first, after
  // fwrite has reported success.
  if (std::fclose(f) != 0) ok = false;
  std::error_code error;
  if (ok) std::filesystem::rename(temporary, path, error);
  if (!ok || error) {
    // Removes the partial file. The outcome of the removal is not looked at, since the write has
    // failed either way.
    std::filesystem::remove(temporary, error);
    return path + ": cannot be written";
  }
  return {};
}

// Compares the bytes that ScreenFileBytes and SequenceFileBytes write for the page, so a blank
// page is one that looks unused in the files as well.
bool IsBlankPage(const ScreenLibrary& library, int page) {
  CompiledPage blank = BlankPage();
  return library.PageImages[page] == blank.Image &&
         std::memcmp(&library.PageFields[page], &blank.Fields, kPageFileBytes - kImageBytes) == 0 &&
         std::memcmp(library.PageSequences[page].Steps, blank.Sequence.Steps, kSequenceBytes) == 0;
}

namespace {

// The attribute most cells of the list have; the lowest one of a tie. fallback when empty.
std::uint8_t MostCommon(const std::vector<std::uint8_t>& attrs, std::uint8_t fallback) {
  std::array<int, 256> count{};
  for (std::uint8_t a : attrs) ++count[a];
  // A later attribute replaces best when its count is strictly higher, so a tie goes to the lower
  // number: three cells of 1F and three of 70 give 1F.
  int best = -1;
  for (int a = 0; a < 256; ++a)
    if (count[a] > 0 && (best < 0 || count[a] > count[best])) best = a;
  return best < 0 ? fallback : static_cast<std::uint8_t>(best);
}

// Letters of a generated colour map, in the order the attributes are first met.
constexpr std::string_view kMapLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    "!\"$%&'()*+,-/:;<=>?@[\\]^_`{|}~";

std::string Where(int row, int column) {
  return "row " + std::to_string(row) + " column " + std::to_string(column);
}

// The first place where two compiled pages differ, empty when they are the same.
std::string FirstDifference(const ScreenLibrary& library, int page, const CompiledPage& back) {
  // Offsets are turned into places for the message. Byte 163 is odd, so an attribute, in row 163 /
  // 160 + 1 = 2 and column 3 / 2 + 1 = 2.
  const ScreenImage& image = library.PageImages[page];
  for (int at = 0; at < kImageBytes; ++at)
    if (image[at] != back.Image[at])
      return (at % 2 == 0 ? "the character at " : "the attribute at ") +
             Where(at / 160 + 1, at % 160 / 2 + 1);
  std::array<std::uint8_t, kPageFileBytes - kImageBytes> table, backTable;
  std::memcpy(table.data(), &library.PageFields[page], table.size());
  std::memcpy(backTable.data(), &back.Fields, backTable.size());
  for (std::size_t at = 0; at < table.size(); ++at)
    if (table[at] != backTable[at]) return "byte " + std::to_string(at) + " of the field table";
  for (int at = 0; at < kSequenceBytes; ++at)
    if (library.PageSequences[page].Steps[at] != back.Sequence.Steps[at])
      return "byte " + std::to_string(at) + " of the edit order";
  return {};
}

}  // namespace

// Finds the owner of each cell, picks the commonest attributes as the page's settings, writes the
// source with a colour map for the exceptions, and compiles it back to compare. On failure it
// returns an empty text with the reason in error. The descriptors do not hold the role, so a field
// counts as input when a step edits it.
std::string DumpPage(const ScreenLibrary& library, int page, std::string& error) {
  error.clear();
  std::string name = "page " + std::to_string(page) + ": ";
  if (!library.HasPage(page)) {
    error = name + "not in the library";
    return {};
  }
  const ScreenImage& image = library.PageImages[page];
  const FieldTable& table = library.PageFields[page];
  const FieldSequence& sequence = library.PageSequences[page];
  int n = table.Count;
  int steps = sequence.Steps[kSequenceBytes - 1];
  // Tested before the counts are used as limits for reading the tables.
  if (n > kMaxFields || steps > kMaxSteps) {
    error =
        name + (n > kMaxFields ? "its field count is above 106" : "its step count is above 127");
    return {};
  }

  // Which field owns each cell, and whether a step edits it.
  std::vector<bool> edited(n + 1, false);
  // A step with a field number outside 1..n is passed over here; the compile at the end reports
  // it.
  for (int k = 0; k < steps; ++k)
    if (sequence.Steps[k] >= 1 && sequence.Steps[k] <= n) edited[sequence.Steps[k]] = true;
  // 0 for a text cell, otherwise the number of the field on it. A cell can have one owner, as a
  // source cannot draw two runs over each other.
  std::array<int, kRows * kColumns> owner{};
  for (int j = 1; j <= n; ++j) {
    const FieldDescriptor& d = table.Fields[j - 1];
    if (d.Row < 1 || d.Row > kRows || d.Column < 1 || d.Width < 1 ||
        d.Column + d.Width - 1 > kColumns) {
      error = name + "field " + std::to_string(j) + " does not lie on the page";
      return {};
    }
    for (int c = d.Column; c < d.Column + d.Width; ++c) {
      int& cell = owner[(d.Row - 1) * kColumns + c - 1];
      if (cell != 0) {
        error = name + "fields " + std::to_string(cell) + " and " + std::to_string(j) +
                " share the cell at " + Where(d.Row, c);
        return {};
      }
      cell = j;
    }
  }

  // The common attributes: of the text, of the input fields, of the result fields.
  bool overlay = false;
  std::vector<std::uint8_t> textAttrs, shownAttrs, inputAttrs, resultAttrs;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      int at = CellAt(row, column);
      int j = owner[(row - 1) * kColumns + column - 1];
      if (j != 0) {
        (edited[j] ? inputAttrs : resultAttrs).push_back(image[at + 1]);
      } else {
        textAttrs.push_back(image[at + 1]);
        // A zero character outside the fields is what makes the dump an overlay; the page has no
        // other mark of it.
        if (image[at] == kTransparent)
          overlay = true;
        else
          shownAttrs.push_back(image[at + 1]);
      }
    }
  }
  // Transparent cells show no attribute, so they have a say only when there is no other text.
  // Taking the commonest attribute keeps the colour map small.
  std::uint8_t attr = MostCommon(shownAttrs.empty() ? textAttrs : shownAttrs, kBlankAttr);
  std::uint8_t inputAttr = MostCommon(inputAttrs, attr);
  std::uint8_t resultAttr = MostCommon(resultAttrs, attr);
  std::uint8_t empty = overlay ? kTransparent : ' ';

  // The image and the colour map, row by row; trailing cells that compile back by themselves
  // are left out.
  std::map<std::uint8_t, char> letterOf;
  std::string colors;
  std::vector<std::string> imageRows(kRows), mapRows(kRows);
  for (int row = 1; row <= kRows; ++row) {
    std::string text, map;
    // Lengths up to the last cell that has to be written. They are taken from the strings and not
    // from the column, because in UTF-8 a frame character takes three bytes.
    std::size_t textKeep = 0, mapKeep = 0;
    for (int column = 1; column <= kColumns; ++column) {
      int at = CellAt(row, column);
      std::uint8_t ch = image[at];
      std::uint8_t cellAttr = image[at + 1];
      int j = owner[(row - 1) * kColumns + column - 1];
      // The attribute Build would give the cell without a map; a cell that has another one needs a
      // letter.
      std::uint8_t expected = j == 0 ? attr : edited[j] ? inputAttr : resultAttr;
      if (j != 0) {
        const FieldDescriptor& d = table.Fields[j - 1];
        // The point lies just before the decimals: a field from column 10 with width 8 and 2
        // decimals has it in column 15, and the decimals in 16 and 17.
        bool point = d.Decimals > 0 && column == d.Column + d.Width - d.Decimals - 1;
        text += point ? '.' : '#';
      } else if (ch == kTransparent) {
        text += '~';
      } else if (ch == '#' || (overlay && ch == '~')) {
        // In a source '#' would be read as a field cell, and '~' in an overlay as a transparent
        // one.
        error = name + "the text has a '" + std::string(1, static_cast<char>(ch)) + "' at " +
                Where(row, column) + ", which a page source cannot write";
        return {};
      } else {
        text += Utf8Of(Cp437ToUnicode(ch));
      }
      if (j != 0 || ch != empty || cellAttr != attr) textKeep = text.size();
      if (cellAttr != expected) {
        auto found = letterOf.find(cellAttr);
        if (found == letterOf.end()) {
          // There are 92 letters. '#' and '.' are not among them, since the first begins a comment
          // in the colors section and the second leaves a cell alone.
          if (letterOf.size() == kMapLetters.size()) {
            error = name + "more attributes than a colour map has letters";
            return {};
          }
          char letter = kMapLetters[letterOf.size()];
          found = letterOf.emplace(cellAttr, letter).first;
          colors += "  " + std::string(1, letter) + " " + HexAttr(cellAttr) + "\n";
        }
        map += found->second;
        mapKeep = map.size();
      } else {
        map += '.';
      }
    }
    imageRows[row - 1] = text.substr(0, textKeep);
    mapRows[row - 1] = map.substr(0, mapKeep);
  }
  auto lastUsed = [](const std::vector<std::string>& rows) {
    int last = kRows;
    while (last > 0 && rows[last - 1].empty()) --last;
    return last;
  };

  std::ostringstream out;
  out << "page " << page << "\n";
  out << "title Page " << page << "\n";
  out << "overlay " << (overlay ? "yes" : "no") << "\n";
  out << "attr " << HexAttr(attr) << "\n";
  if (!inputAttrs.empty()) out << "input " << HexAttr(inputAttr) << "\n";
  if (!resultAttrs.empty()) out << "result " << HexAttr(resultAttr) << "\n";
  if (!colors.empty()) out << "colors\n" << colors;
  out << "image\n";
  for (int r = 0; r < lastUsed(imageRows); ++r) out << imageRows[r] << "\n";
  out << "end\n";
  if (!colors.empty()) {
    out << "map\n";
    for (int r = 0; r < lastUsed(mapRows); ++r) out << mapRows[r] << "\n";
    out << "end\n";
  }
  if (n > 0) {
    std::vector<int> order(n);
    for (int j = 1; j <= n; ++j) order[j - 1] = j;
    // Build pairs the lines with the runs in reading order, so the fields are listed by row and
    // column and not by number.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const FieldDescriptor& x = table.Fields[a - 1];
      const FieldDescriptor& y = table.Fields[b - 1];
      return x.Row != y.Row ? x.Row < y.Row : x.Column < y.Column;
    });
    out << "fields\n";
    for (int j : order)
      out << "  " << j << " " << KindWord(table.Fields[j - 1].Kind) << " "
          << (edited[j] ? "input" : "result") << "\n";
    out << "end\n";
  }
  if (steps > 0) {
    out << "steps";
    for (int k = 0; k < steps; ++k) out << " " << int(sequence.Steps[k]);
    out << "\n";
  }

  // Only a source that compiles back to the same bytes is a dump.
  std::string source = out.str();
  std::vector<std::string> problems;
  // This catches what a source cannot express, such as two fields side by side, whose '#' cells
  // read back as one run. The record size of 0 leaves out the check of the packed values, which is
  // not what the dump is about.
  PageSource back = CompilePageSource(source, "dump", 0, problems);
  if (!problems.empty()) {
    error = name + "no page source gives back the same bytes (" + problems.front() + ")";
    return {};
  }
  std::string difference = FirstDifference(library, page, back.Compiled);
  if (!difference.empty()) {
    error = name + "no page source gives back the same bytes: " + difference + " differs";
    return {};
  }
  return source;
}

// A picture of the page in UTF-8: 24 lines without trailing spaces, or nothing if the library
// lacks the page. With values the fields show the text of a stored value of zero bytes, otherwise
// '#' marks as in a source.
std::string RenderPage(const ScreenLibrary& library, int page, bool values) {
  if (!library.HasPage(page)) return {};
  const ScreenImage& image = library.PageImages[page];
  const FieldTable& table = library.PageFields[page];
  std::array<char32_t, kRows * kColumns> cells;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      std::uint8_t ch = image[CellAt(row, column)];
      cells[(row - 1) * kColumns + column - 1] = ch == kTransparent ? U' ' : Cp437ToUnicode(ch);
    }
  std::array<std::uint8_t, 256> zeros{};
  for (int j = 1; j <= FieldCount(table); ++j) {
    const FieldDescriptor& d = table.Fields[j - 1];
    if (PackedSize(d) == 0 || d.Row < 1 || d.Row > kRows) continue;
    std::string text;
    if (values) {
      bool overflow = false;
      text = FieldValueText(d, zeros.data(), overflow);
      if (overflow) text.resize(d.Width);
    } else {
      text.assign(d.Width, '#');
      if (d.Kind == kRealField && d.Decimals > 0 && d.Decimals < d.Width)
        text[d.Width - d.Decimals - 1] = '.';
    }
    int length = static_cast<int>(text.size());
    for (int i = 1; i <= d.Width; ++i) {
      int column = d.Column + i - 1;
      // The table is not tested for overlaps or width as in DumpPage. Cells outside the row are
      // left out, because column 81 would otherwise land in the first cell of the next row.
      if (column < 1 || column > kColumns) continue;
      // Sets the text against the right edge. "0.00" in a field of width 8 gives spaces for i = 1
      // to 4, and i = 5 takes text[4 - 8 + 5 - 1], which is its first character.
      char ch = i > d.Width - length ? text[length - d.Width + i - 1] : ' ';
      cells[(d.Row - 1) * kColumns + column - 1] = Cp437ToUnicode(static_cast<std::uint8_t>(ch));
    }
  }
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    int end = kColumns;
    while (end > 0 && cells[(row - 1) * kColumns + end - 1] == U' ') --end;
    for (int column = 1; column <= end; ++column)
      out += Utf8Of(cells[(row - 1) * kColumns + column - 1]);
    out += "\n";
  }
  return out;
}
