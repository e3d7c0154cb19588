#pragma once
// The stored value types of the suite: the 6-byte real, little-endian integers, byte booleans
// and length-prefixed strings. Every value a program keeps, a page record holds or a case file
// carries is one of these, so each store rounds exactly as the files hold it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using Real = long double;  // the one calculation type

struct Real48 {           // byte 0: exponent + 129 (0 means zero); bytes 1-5: 39-bit fraction,
  std::uint8_t Bytes[6];  // least significant byte first; bit 7 of byte 5: sign

  Real48() = default;  // trivial: a record of them is a plain byte image
  Real48(Real value);  // rounds to nearest; not finite or out of range gives Invalid()
  operator Real() const { return Get(); }
  Real Get() const;  // NaN for the Invalid() marker

  // A result with no value (not finite, or beyond the 6-byte range). It is kept in memory as
  // exponent 0 with every fraction bit set, a pattern no stored zero has; the display shows it
  // as a row of '*', and a case file writes it as zero.
  static Real48 Invalid();
  bool IsValid() const;
  static Real48 Zero() { return Real48{}; }
  // The same two conversions through frexp, llrint and ldexp, for a long double that is not the
  // x87 extended format; the constructor and Get give the same bits from the extended format's
  // own fields, much faster.
  static Real48 Portable(Real value);
  Real PortableGet() const;
  // The image a case file gets: the value itself, or all zero bytes for Invalid().
  Real48 ForFile() const { return IsValid() ? *this : Zero(); }
};
static_assert(sizeof(Real48) == 6 && alignof(Real48) == 1);

// A decimal constant as a stored value would hold it: breakpoints and limits that a stored value
// is compared with go through this, so that a value entered as 0.2 falls exactly on 0.2.
Real Stored(Real value);

struct Int16Le {  // 16-bit signed, low byte first
  std::uint8_t Bytes[2];
  std::int16_t Get() const {
    return static_cast<std::int16_t>(Bytes[0] | static_cast<unsigned>(Bytes[1]) << 8);
  }
  void Set(int value) {  // keeps the low 16 bits, as the 16-bit store did
    Bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    Bytes[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  }
  operator std::int16_t() const { return Get(); }
  Int16Le& operator=(int value) {
    Set(value);
    return *this;
  }
};
static_assert(sizeof(Int16Le) == 2 && alignof(Int16Le) == 1);

struct ByteBool {  // one byte: 0 false, anything else true; stores 1 for true
  std::uint8_t Byte;
  operator bool() const { return Byte != 0; }
  ByteBool& operator=(bool value) {
    Byte = value ? 1 : 0;
    return *this;
  }
};
static_assert(sizeof(ByteBool) == 1);

template <int N>
struct PascalString {  // string[N]: length byte, then N characters
  std::uint8_t Length;
  char Text[N];

  // The meaningful characters: as many as the length byte says, never more than N.
  std::string Get() const { return std::string(Text, Length <= N ? Length : N); }
  operator std::string() const { return Get(); }
  // Keeps the first N characters of a longer text; the bytes after the text keep what they held.
  void Set(std::string_view text) {
    std::size_t n = text.size() < static_cast<std::size_t>(N) ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) Text[i] = text[i];
    Length = static_cast<std::uint8_t>(n);
  }
  PascalString& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
};
static_assert(sizeof(PascalString<44>) == 45 && alignof(PascalString<44>) == 1);

// Values at computed offsets of a byte record (a page record, a case record).
Real ReadReal(const std::uint8_t* record, int offset);
void WriteReal(std::uint8_t* record, int offset, Real value);
std::int16_t ReadInt16(const std::uint8_t* record, int offset);
void WriteInt16(std::uint8_t* record, int offset, int value);
