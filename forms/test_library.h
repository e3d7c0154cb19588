#pragma once
// Pages built in code for the forms' own tests: a page image of one colour and fields placed
// by hand, so each test shows exactly the cells and descriptors it is about.

#include <initializer_list>
#include <string_view>

#include "forms/screen_library.h"

struct TestField {
  std::uint8_t Kind, Row, Column, Width, Decimals;
};

// Page `page` of the library (grown to hold it): every cell `fill` in attribute `attr`, the
// fields in the order given (field 1 first), and the steps given.
void AddTestPage(ScreenLibrary& library, int page, std::initializer_list<TestField> fields,
                 std::initializer_list<int> steps = {}, char fill = ' ', std::uint8_t attr = 0x1F);
// Writes text into the page image at (row, column), for overlay tests (code 0 leaves cells).
void PutText(ScreenLibrary& library, int page, int row, int column, std::string_view text);
