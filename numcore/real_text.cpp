#include "numcore/real_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

std::string FixedText(long double x, int decimals) {
  if (decimals < 0) decimals = 0;
  bool negative = std::signbit(x);
  long double magnitude = std::fabs(x);
  // The exact decimal expansion of the binary value: a stored real has at most 167 binary
  // places, so 200 decimal places hold it whole and the rounding below sees the true digits.
  int places = decimals + 1 > 200 ? decimals + 1 : 200;
  std::vector<char> buffer(static_cast<std::size_t>(places) + 64);
  std::snprintf(buffer.data(), buffer.size(), "%.*Lf", places, magnitude);
  std::string digits(buffer.data());
  std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1);
  std::string kept = whole + fraction.substr(0, decimals);
  if (fraction[decimals] >= '5') {  // half or more of the last kept place: away from zero
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  bool allZero = kept.find_first_not_of('0') == std::string::npos;
  if (negative && !allZero) text.insert(text.begin(), '-');
  return text;
}

std::string FormatReal(long double x, int width, int decimals) {
  std::string text = FixedText(x, decimals);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}
