#include "numcore/real48.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kFractionBits = 39;
constexpr int kBias = 129;
constexpr Real kFractionScale = 0x1p39L;  // 2^39: the stored fraction counts units of 2^-39
static_assert(kFractionScale == static_cast<Real>(std::uint64_t{1} << kFractionBits));

}  // namespace

// Value = (-1)^sign x 2^(byte 0 - 129) x (1 + fraction / 2^39). Byte 0 runs 1..255 for a
// number, so the magnitudes run from 2^-128 up to just below 2^127; byte 0 = 0 is zero whatever
// the other bytes hold, except for the Invalid() marker (fraction bytes all 0xFF).
Real48::Real48(Real value) {
  std::memset(Bytes, 0, sizeof Bytes);
  if (!std::isfinite(value)) {
    *this = Invalid();
    return;
  }
  if (value == 0) return;
  bool negative = std::signbit(value);
  Real magnitude = std::fabs(value);
  int k = 0;
  Real m = std::frexp(magnitude, &k);  // magnitude = m x 2^k, 0.5 <= m < 1
  int exponent = k - 1;                // magnitude = (2m) x 2^exponent, 1 <= 2m < 2
  // (2m - 1) x 2^39 is exact in the 64-bit significand (a power-of-two scaling); llrint rounds
  // it half to even, as the default rounding mode does, straight to an integer.
  std::uint64_t fraction = static_cast<std::uint64_t>(std::llrint((2 * m - 1) * kFractionScale));
  if (fraction >> kFractionBits) {  // rounded up to the next power of two
    fraction = 0;
    ++exponent;
  }
  if (exponent + kBias > 255) {
    *this = Invalid();
    return;
  }
  if (exponent + kBias < 1) return;  // below the smallest magnitude: zero
  Bytes[0] = static_cast<std::uint8_t>(exponent + kBias);
  for (int i = 1; i <= 5; ++i) {
    Bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) Bytes[5] |= 0x80;
}

Real Real48::Get() const {
  if (Bytes[0] == 0) return IsValid() ? 0.0L : std::nanl("");
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = fraction << 8 | Bytes[i];
  fraction &= (std::uint64_t{1} << kFractionBits) - 1;
  // fraction / 2^39 is exact: a division by a power of two needs no library call.
  Real value =
      std::ldexp(1 + static_cast<Real>(static_cast<std::int64_t>(fraction)) / kFractionScale,
                 Bytes[0] - kBias);
  return (Bytes[5] & 0x80) ? -value : value;
}

Real48 Real48::Invalid() {
  Real48 r;
  r.Bytes[0] = 0;
  for (int i = 1; i <= 5; ++i) r.Bytes[i] = 0xFF;
  return r;
}

bool Real48::IsValid() const {
  if (Bytes[0] != 0) return true;
  for (int i = 1; i <= 5; ++i)
    if (Bytes[i] != 0xFF) return true;
  return false;
}

Real Stored(Real value) { return Real48(value).Get(); }

Real ReadReal(const std::uint8_t* record, int offset) {
  Real48 r;
  std::memcpy(r.Bytes, record + offset, 6);
  return r.Get();
}

void WriteReal(std::uint8_t* record, int offset, Real value) {
  Real48 r(value);
  std::memcpy(record + offset, r.Bytes, 6);
}

std::int16_t ReadInt16(const std::uint8_t* record, int offset) {
  return static_cast<std::int16_t>(record[offset] | static_cast<unsigned>(record[offset + 1]) << 8);
}

void WriteInt16(std::uint8_t* record, int offset, int value) {
  record[offset] = static_cast<std::uint8_t>(value & 0xFF);
  record[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
