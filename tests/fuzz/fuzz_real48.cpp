// The 6-byte real's conversions: any six bytes read as a value and stored again give the same
// bytes (or zero for a zero exponent); any value formats in fixed point and converts back to
// the nearest stored value; any text the editor could hold converts or reports a position.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/field_editor.h"
#include "forms/show_page.h"
#include "numcore/real48.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 6) {
    Real48 r;
    std::memcpy(r.Bytes, data, 6);
    Real value = r.Get();
    if (r.IsValid()) {
      Real48 again(value);
      if (r.Bytes[0] == 0) {
        for (auto b : again.Bytes)
          if (b != 0) std::abort();
      } else if (std::memcmp(again.Bytes, r.Bytes, 6) != 0) {
        std::abort();
      }
      int decimals = size > 6 ? data[6] % 12 : 4;
      std::string text = FixedText(value, decimals);
      long double back = 0;
      if (ConvertReal(text, back) != 0) std::abort();
      // Off by at most half the last place, and the conversion's own last bit.
      Real tolerance = 0.5L * std::pow(10.0L, -decimals) + std::fabs(value) * 0x1p-60L;
      if (std::fabs(back - value) > tolerance) std::abort();
    } else if (!std::isnan(value)) {
      std::abort();
    }
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  long double real = 0;
  long integer = 0;
  int position = ConvertReal(text, real);
  if (position < 0 || position > static_cast<int>(size) + 1) std::abort();
  if (position == 0 && !Real48(real).IsValid()) std::abort();
  position = ConvertInteger(text, integer);
  if (position < 0 || position > static_cast<int>(size) + 1) std::abort();
  return 0;
}
