#pragma once
// Page display and the form printer: the one entry through which a page of the screen library
// reaches the screen (in full or laid over the page below), shows its field values, lets the
// user edit one field, or goes to the printer as a copy of the screen with its values.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_library.h"
#include "numcore/real_text.h"

struct FormsState;

enum ShowMode : int {
  kScreenMode = 0,   // show and edit on the screen
  kPrinterMode = 1,  // the page on the screen, with its values, to the printer
  kFileMode = 2,     // the same bytes to PrintFileName
};

void ShowPage(FormsState& forms, int page, int mode, bool overlay, int editField, bool drawValues,
              std::string_view keyString, std::uint8_t& resultKey);

// The text of one value as the page shows it: booleans "TRUE " / "FALSE", reals in fixed point
// with the field's decimals (halves away from zero; a field with a quantity in its SI unit),
// integers in decimal, right-aligned in the field's width; strings and chars padded with spaces. A
// real or integer longer than the width sets overflow and is returned whole. A real with no value
// is a row of '*'.
std::string FieldValueText(const FieldDescriptor& field, const std::uint8_t* value, bool& overflow);

// The characters of rows 1-24 of a page, cell (row, column) at (row - 1) * 80 + column - 1.
using PageCharacters = std::array<std::uint8_t, 24 * 80>;

// The bytes mode 1 sends for a page with this field table and page record whose rows show
// these characters: rows 1-23, each field that starts where the walk stands printed from the
// record, line-drawing characters as spaces, control codes as spaces (in the page text and in
// the values, DEL too in a value), CR LF after every row.
std::string PrintedText(const FieldTable& table, const std::vector<std::uint8_t>& record,
                        const PageCharacters& shown);

// The characters a page shows once ShowPage has drawn it whole with the values of the record:
// its image, and every field's value in its cells as far as the record holds them. A page the
// library does not have shows nothing.
PageCharacters DrawnPage(const ScreenLibrary& library, int page,
                         const std::vector<std::uint8_t>& record);

// A page printed with no screen at all: the bytes mode 1 sends for the page drawn whole from
// the library with the values of the record.
std::string PrintedPageText(const ScreenLibrary& library, int page,
                            const std::vector<std::uint8_t>& record);

// The bytes mode 1 sends for what the screen shows now: the page on it (its field table and
// the ScreenDataRecord) and the characters of its rows.
std::string PrintedPage(const FormsState& forms);
