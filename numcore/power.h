#pragma once
// The power function of every engineering formula.

#include "numcore/real48.h"

// x to the power y: 1 when x <= 0; otherwise e^t with t = y ln x (rounded to a stored real)
// limited to -87..87, so that the result always stays inside the 6-byte range.
Real Power(Real x, Real y);
