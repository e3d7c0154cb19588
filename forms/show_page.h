#pragma once
// Page display and the form printer: the one entry through which a page of the screen library
// reaches the screen (in full or laid over the page below), shows its field values, lets the
// user edit one field, or goes to the printer as a copy of the screen with its values.

#include <cstdint>
#include <string>
#include <string_view>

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
// with the field's decimals (halves away from zero), integers in decimal, right-aligned in the
// field's width; strings and chars padded with spaces. A real or integer longer than the width
// sets overflow and is returned whole. A real with no value is a row of '*'.
std::string FieldValueText(const FieldDescriptor& field, const std::uint8_t* value, bool& overflow);

// The bytes mode 1 sends: rows 1-23 of the screen, each field that starts where the walk
// stands printed from the page record, line-drawing characters as spaces, control codes as
// spaces (in the page text and in the values, DEL too in a value), CR LF after every row.
std::string PrintedPage(const FormsState& forms);
