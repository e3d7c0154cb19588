#pragma once
// What a module needs of a page of its screen library: the page number, the kind of every
// field in field-number order (string fields with their width) and the fields its steps edit.
// Each module declares its pages next to its code; a test checks the compiled libraries.

#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_library.h"

struct PageRequirement {
  int Page;
  // Kinds of fields 1..n: R real, I integer, C char, B boolean, S<width> string; a token may
  // repeat, "R*11" is eleven reals. Empty: the page has no fields (a picture or a help page).
  std::string_view Fields;
  // The field edited at steps 1..k, in order ("1 3 5 7 4 6"); empty: no steps are fixed.
  std::string_view Steps;
};

// Empty when the page of the library meets the requirement, otherwise what differs.
std::string CheckPage(const ScreenLibrary& library, const PageRequirement& requirement);
