/*
 * Raises through logarithms; e^87, about 6.1e37, still fits a Real48.
 */
#include "numcore/power.h"

#include <cmath>

Real Power(Real x, Real y) {
  if (x <= 0) return 1.0L;
  Real t = Stored(y * std::log(x));
  if (t > 87) t = 87;
  if (t < -87) t = -87;
  return std::exp(t);
}
