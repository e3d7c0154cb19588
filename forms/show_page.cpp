#include "forms/show_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "forms/cp437.h"
#include "forms/field_editor.h"
#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/utilities.h"
#include "numcore/real48.h"

namespace {

constexpr int kPageRows = 24;
constexpr int kPrintedRows = 23;

// A value as the printer gets it: a control code (a title of a damaged case holding an escape
// sequence, a bell or backspaces) goes as a space, as the control codes of the page text do, so
// that no value drives the printer or the terminal that shows the print file.
std::string PrintedValue(std::string text) {
  for (char& ch : text) {
    auto code = static_cast<std::uint8_t>(ch);
    if (code < 32 || code == 127) ch = ' ';
  }
  return text;
}

bool InsidePage(int row, int column) {
  return row >= 1 && row <= kPageRows && column >= 1 && column <= kScreenColumns;
}

// Writes the text into the field's cells, right-aligned, through put(row, column, ch); cells
// outside the page are clipped.
template <typename Put>
void DrawIntoCells(const FieldDescriptor& field, const std::string& text, Put put) {
  int w = field.Width;
  int len = static_cast<int>(text.size());
  for (int i = 1; i <= w; ++i) {
    int row = field.Row;
    int column = field.Column + i - 1;
    if (!InsidePage(row, column)) continue;
    char ch = i > w - len ? text[len - w + i - 1] : ' ';
    put(row, column, static_cast<std::uint8_t>(ch));
  }
}

// Draws the value of field j (a field that fits the record) into its cells; a value too long
// for its field is cut to the width and noted.
template <typename Put>
void DrawOneValue(const FieldTable& table, const std::vector<std::uint8_t>& record, int j,
                  bool& overflowed, int& overflowField, Put put) {
  const FieldDescriptor& d = table.Fields[j - 1];
  bool overflow = false;
  std::string text = FieldValueText(d, &record[FieldOffset(table, j)], overflow);
  if (overflow) {
    text.resize(d.Width);
    overflowed = true;
    overflowField = j;
  }
  DrawIntoCells(d, text, put);
}

// Draws the values of fields 1..n in field-number order from the start of the record; a field
// whose value would pass the end of the record ends the pass.
template <typename Put>
void DrawAllValues(const FieldTable& table, const std::vector<std::uint8_t>& record,
                   bool& overflowed, int& overflowField, Put put) {
  int n = FieldCount(table);
  int size = static_cast<int>(record.size());
  for (int j = 1; j <= n; ++j) {
    if (PackedSize(table.Fields[j - 1]) == 0) continue;
    if (!FieldFits(table, j, size)) break;
    DrawOneValue(table, record, j, overflowed, overflowField, put);
  }
}

// The writer of the values into the cells of the screen, each cell keeping its attribute.
auto OnScreen(TextScreen& screen) {
  return [&screen](int row, int column, std::uint8_t ch) { screen.At(row, column).Char = ch; };
}

void CopyImage(FormsState& forms, int page, bool overlay) {
  const ScreenImage& image = forms.Library.PageImages[page];
  int lastRow = overlay ? 23 : kPageRows;
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      int at = (row - 1) * 160 + (column - 1) * 2;
      std::uint8_t ch = image[at];
      if (overlay && ch == 0) continue;
      forms.Screen.At(row, column) = Cell{ch, image[at + 1]};
    }
  }
}

void PrintPage(FormsState& forms, int mode) {
  std::string bytes = PrintedPage(forms);
  TextScreen& screen = forms.Screen;
  if (mode == kFileMode) {
    std::FILE* f =
        forms.PrintFileName.empty() ? nullptr : std::fopen(forms.PrintFileName.c_str(), "ab");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    std::string name = FileNameToCp437(forms.PrintFileName);
    ShowMessage(screen, ok ? " Page written to " + name : " Could not write the page to " + name);
  } else {
    PrintOutcome outcome = forms.Printer(bytes, forms.DataDirectory);
    if (!outcome.Ok) Beep(screen);
    ShowMessage(screen, (outcome.Ok ? " Page sent to " : " Page not printed: ") +
                            FileNameToCp437(outcome.Where));
  }
  screen.Delay(1500);
}

}  // namespace

std::string FieldValueText(const FieldDescriptor& field, const std::uint8_t* value,
                           bool& overflow) {
  int w = field.Width;
  overflow = false;
  std::string text;
  switch (field.Kind) {
    case kBooleanField:
      text = value[0] != 0 ? "TRUE " : "FALSE";
      break;
    case kRealField: {
      Real48 r;
      std::memcpy(r.Bytes, value, 6);
      if (!r.IsValid()) return std::string(w, '*');
      text = FormatReal(ShownFieldValue(field, r.Get()), w, field.Decimals);
      overflow = static_cast<int>(text.size()) > w;
      return text;
    }
    case kIntegerField: {
      text = std::to_string(ReadInt16(value, 0));
      if (static_cast<int>(text.size()) < w) text.insert(0, w - text.size(), ' ');
      overflow = static_cast<int>(text.size()) > w;
      return text;
    }
    case kStringField: {
      int length = value[0] < w ? value[0] : w;
      text.assign(reinterpret_cast<const char*>(value + 1), length);
      break;
    }
    case kCharField:
      text.assign(1, static_cast<char>(value[0]));
      break;
    default:
      return {};
  }
  if (static_cast<int>(text.size()) < w) text.append(w - text.size(), ' ');
  return text;
}

std::string PrintedText(const FieldTable& table, const std::vector<std::uint8_t>& record,
                        const PageCharacters& shown) {
  int n = FieldCount(table);
  int size = static_cast<int>(record.size());
  int j = 1;
  std::string out;
  auto skipUnprintable = [&]() {
    while (j <= n && !FieldFits(table, j, size)) ++j;
  };
  skipUnprintable();
  for (int row = 1; row <= kPrintedRows; ++row) {
    int column = 1;
    while (column <= kScreenColumns) {
      const FieldDescriptor* d = j <= n ? &table.Fields[j - 1] : nullptr;
      if (d != nullptr && d->Row == row && d->Column == column && d->Width > 0) {
        bool overflow = false;
        out += PrintedValue(FieldValueText(*d, &record[FieldOffset(table, j)], overflow));
        column += d->Width;
        ++j;
        skipUnprintable();
      } else {
        std::uint8_t ch = shown[(row - 1) * kScreenColumns + column - 1];
        if (ch < 32 || ch > 128) ch = ' ';  // control codes (NUL too) and line drawing
        out += static_cast<char>(ch);
        ++column;
      }
    }
    out += "\r\n";
  }
  return out;
}

PageCharacters DrawnPage(const ScreenLibrary& library, int page,
                         const std::vector<std::uint8_t>& record) {
  PageCharacters shown{};
  if (!library.HasPage(page)) return shown;
  const ScreenImage& image = library.PageImages[page];
  for (int cell = 0; cell < kPageRows * kScreenColumns; ++cell) shown[cell] = image[2 * cell];
  bool overflowed = false;
  int overflowField = 0;
  DrawAllValues(library.PageFields[page], record, overflowed, overflowField,
                [&shown](int row, int column, std::uint8_t ch) {
                  shown[(row - 1) * kScreenColumns + column - 1] = ch;
                });
  return shown;
}

std::string PrintedPageText(const ScreenLibrary& library, int page,
                            const std::vector<std::uint8_t>& record) {
  static const FieldTable kNoFields{};
  const FieldTable& table = library.HasPage(page) ? library.PageFields[page] : kNoFields;
  return PrintedText(table, record, DrawnPage(library, page, record));
}

std::string PrintedPage(const FormsState& forms) {
  PageCharacters shown{};
  for (int row = 1; row <= kPageRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      shown[(row - 1) * kScreenColumns + column - 1] = forms.Screen.At(row, column).Char;
  return PrintedText(forms.CurrentFieldTable, forms.ScreenDataRecord, shown);
}

void ShowPage(FormsState& forms, int page, int mode, bool overlay, int editField, bool drawValues,
              std::string_view keyString, std::uint8_t& resultKey) {
  if (mode == kPrinterMode || mode == kFileMode) {
    PrintPage(forms, mode);
    return;
  }
  bool overflowed = false;
  int overflowField = 0;
  bool known = forms.Library.HasPage(page);
  if (page != forms.CachedPage && known) {
    CopyImage(forms, page, overlay);
    forms.CurrentFieldTable = forms.Library.PageFields[page];
    DrawAllValues(forms.CurrentFieldTable, forms.ScreenDataRecord, overflowed, overflowField,
                  OnScreen(forms.Screen));
  }
  if (drawValues)
    DrawAllValues(forms.CurrentFieldTable, forms.ScreenDataRecord, overflowed, overflowField,
                  OnScreen(forms.Screen));
  if (editField > 0) {
    const FieldTable& table = forms.CurrentFieldTable;
    if (FieldFits(table, editField, forms.RecordSize())) {
      std::string keys(keyString.substr(0, 15));
      EditField(forms, table.Fields[editField - 1], FieldOffset(table, editField), keys, resultKey);
      DrawOneValue(table, forms.ScreenDataRecord, editField, overflowed, overflowField,
                   OnScreen(forms.Screen));
    } else {
      // The page has no such field: nothing to edit, but the key that would have ended the
      // edit is still taken, so a dialogue waiting for Enter, a cursor key or F10 goes on.
      char ch = 0;
      std::uint8_t ext = 0;
      ReadKeyCode(forms.Screen, ch, ext);
      resultKey = ext != 0 ? ext : static_cast<std::uint8_t>(ch == 13 ? 0 : ch);
    }
  }
  if (known) forms.CachedPage = page;
  if (overflowed && resultKey == 0) resultKey = static_cast<std::uint8_t>(128 + overflowField);
}
