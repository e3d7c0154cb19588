#include "numcore/real48.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kFractionBits = 39;
constexpr int kBias = 129;
constexpr Real kFractionScale = 0x1p39L;  // 2^39: the stored fraction counts units of 2^-39
static_assert(kFractionScale == static_cast<Real>(std::uint64_t{1} << kFractionBits));

}  // namespace

// Value = (-1)^sign x 2^(byte 0 - 129) x (1 + fraction / 2^39). Byte 0 runs 1..255 for a
// number, so the magnitudes run from 2^-128 up to just below 2^127; byte 0 = 0 is zero whatever
// the other bytes hold, except for the Invalid() marker (fraction bytes all 0xFF).
//
// Both conversions work on the bits of the x87 extended format (a 64-bit significand with its
// leading bit explicit, then the sign and a 15-bit exponent of bias 16383): the 39 fraction bits
// are the 63 below the leading bit less the lowest 24, rounded half to even on those 24. That is
// what the portable path (frexp, llrint, ldexp) computes, bit for bit, at a fraction of its
// cost; the portable path stays for any value the fast one does not take (see real48_test.cpp).
namespace {

constexpr bool kExtendedBits = std::numeric_limits<Real>::digits == 64 &&
                               std::numeric_limits<Real>::max_exponent == 16384 &&
                               std::numeric_limits<Real>::is_iec559;
constexpr int kExtendedBias = 16383;
constexpr int kDroppedBits = 63 - kFractionBits;  // 24

struct ExtendedBits {
  std::uint64_t Significand;
  std::uint16_t SignExponent;
};

ExtendedBits BitsOf(Real value) {
  ExtendedBits bits;
  std::memcpy(&bits.Significand, &value, sizeof bits.Significand);
  std::memcpy(&bits.SignExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof bits.SignExponent);
  return bits;
}

void StoreFraction(std::uint8_t (&bytes)[6], int exponent, std::uint64_t fraction, bool negative) {
  bytes[0] = static_cast<std::uint8_t>(exponent + kBias);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) bytes[5] |= 0x80;
}

}  // namespace

Real48::Real48(Real value) {
  std::memset(Bytes, 0, sizeof Bytes);
  if constexpr (kExtendedBits) {
    const ExtendedBits bits = BitsOf(value);
    const int biased = bits.SignExponent & 0x7FFF;
    // A normal number (leading bit set, exponent neither 0 nor all ones): the fast path.
    if (biased != 0 && biased != 0x7FFF && (bits.Significand >> 63) != 0) {
      int exponent = biased - kExtendedBias;
      const std::uint64_t below = bits.Significand & ~(std::uint64_t{1} << 63);
      std::uint64_t fraction = below >> kDroppedBits;
      const std::uint64_t dropped = below & ((std::uint64_t{1} << kDroppedBits) - 1);
      const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
      if (dropped > half || (dropped == half && (fraction & 1) != 0)) ++fraction;
      if (fraction >> kFractionBits) {  // rounded up to the next power of two
        fraction = 0;
        ++exponent;
      }
      if (exponent + kBias > 255) {
        *this = Invalid();
        return;
      }
      if (exponent + kBias < 1) return;  // below the smallest magnitude: zero
      StoreFraction(Bytes, exponent, fraction, (bits.SignExponent & 0x8000) != 0);
      return;
    }
  }
  *this = Portable(value);
}

Real48 Real48::Portable(Real value) {
  Real48 r;
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  if (!std::isfinite(value)) return Invalid();
  if (value == 0) return r;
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
  if (exponent + kBias > 255) return Invalid();
  if (exponent + kBias < 1) return r;  // below the smallest magnitude: zero
  StoreFraction(r.Bytes, exponent, fraction, negative);
  return r;
}

Real Real48::Get() const {
  if (Bytes[0] == 0) return IsValid() ? 0.0L : std::nanl("");
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = fraction << 8 | Bytes[i];
  fraction &= (std::uint64_t{1} << kFractionBits) - 1;
  if constexpr (kExtendedBits) {
    // The same value built in place: leading bit, the fraction above the 24 zero bits, the
    // exponent rebiased, the sign.
    const std::uint64_t significand = std::uint64_t{1} << 63 | fraction << kDroppedBits;
    const std::uint16_t signExponent = static_cast<std::uint16_t>(
        (Bytes[0] - kBias + kExtendedBias) | ((Bytes[5] & 0x80) ? 0x8000 : 0));
    Real value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, sizeof signExponent);
    return value;
  }
  return PortableGet();
}

Real Real48::PortableGet() const {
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
