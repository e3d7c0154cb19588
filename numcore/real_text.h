#pragma once
// A real as the pages and the texts of a design write it: fixed point, halves away from zero.

#include <string>

// x in fixed point with the given decimals (none: no point), halves away from zero.
std::string FixedText(long double x, int decimals);
// Fixed point right-aligned in width characters; a longer text is returned whole.
std::string FormatReal(long double x, int width, int decimals);
