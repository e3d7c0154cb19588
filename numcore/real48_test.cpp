#include "numcore/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "numcore/power.h"

namespace {

Real48 FromBytes(std::initializer_list<int> bytes) {
  Real48 r;
  int i = 0;
  for (int b : bytes) r.Bytes[i++] = static_cast<std::uint8_t>(b);
  return r;
}

TEST(Real48Test, KnownByteImages) {
  // 1.0 = 2^0 x (1 + 0): exponent byte 129, fraction 0.
  struct Case {
    Real value;
    std::initializer_list<int> bytes;
  };
  const Case kCases[] = {
      {1.0L, {0x81, 0, 0, 0, 0, 0}},     {-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
      {2.0L, {0x82, 0, 0, 0, 0, 0}},     {0.5L, {0x80, 0, 0, 0, 0, 0}},
      {3.0L, {0x82, 0, 0, 0, 0, 0x40}},   // 2 x 1.5: top fraction bit
      {10.0L, {0x84, 0, 0, 0, 0, 0x20}},  // 8 x 1.25
      {0.0L, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(c.value));
    Real48 r(c.value);
    Real48 expected = FromBytes(c.bytes);
    EXPECT_EQ(0, std::memcmp(r.Bytes, expected.Bytes, 6));
    EXPECT_EQ(expected.Get(), c.value);
  }
}

TEST(Real48Test, RoundsToNearestThirtyNineBitFraction) {
  // 0.2 = 1.6 x 2^-3; the 39-bit fraction of 0.6 is 0x4CCCCCCCCC.CCC.., rounded up to ..CD.
  Real48 r(0.2L);
  EXPECT_EQ(r.Bytes[0], 126);
  EXPECT_EQ(r.Bytes[1], 0xCD);
  EXPECT_EQ(r.Bytes[5], 0x4C);
  EXPECT_NEAR(static_cast<double>(r.Get()), 0.2, 1e-12);
  EXPECT_NE(r.Get(), 0.2L);                   // the stored 0.2 is not the wide 0.2
  EXPECT_EQ(Stored(0.2L), r.Get());           // but a breakpoint as stored is
  EXPECT_EQ(Real48(r.Get()).Get(), r.Get());  // a stored value stores unchanged
}

TEST(Real48Test, TiesRoundToEvenAndCarryIntoTheExponent) {
  // One unit of the 39-bit fraction is 2^-39 at exponent 0; half a unit is 2^-40.
  struct Case {
    const char* name;
    Real value;
    std::initializer_list<int> bytes;
  };
  const Case kCases[] = {
      {"1 + 1/2 unit: tie to the even fraction 0",
       1 + std::ldexp(1.0L, -40),
       {0x81, 0, 0, 0, 0, 0}},
      {"1 + 3/2 units: tie to the even fraction 2",
       1 + 3 * std::ldexp(1.0L, -40),
       {0x81, 2, 0, 0, 0, 0}},
      {"just above the tie: up to fraction 1",
       1 + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -63),
       {0x81, 1, 0, 0, 0, 0}},
      // 2 - 1/2 unit: the tie between the all-ones fraction (odd) and 2.0 goes to 2.0.
      {"carry into the exponent", 2 - std::ldexp(1.0L, -40), {0x82, 0, 0, 0, 0, 0}},
      {"negative tie", -(1 + 3 * std::ldexp(1.0L, -40)), {0x81, 2, 0, 0, 0, 0x80}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Real48 r(c.value);
    Real48 expected = FromBytes(c.bytes);
    EXPECT_EQ(0, std::memcmp(r.Bytes, expected.Bytes, 6));
  }
}

TEST(Real48Test, OutOfRangeAndNotFiniteHaveNoValue) {
  EXPECT_FALSE(Real48(1e39L).IsValid());
  EXPECT_FALSE(Real48(-1e39L).IsValid());
  EXPECT_FALSE(Real48(NAN).IsValid());
  EXPECT_FALSE(Real48(INFINITY).IsValid());
  EXPECT_TRUE(std::isnan(Real48::Invalid().Get()));
  EXPECT_TRUE(Real48(1.7e38L).IsValid());
  EXPECT_EQ(Real48(1e-40L).Get(), 0.0L);  // below the smallest magnitude
  Real48 zeroFile = Real48::Invalid().ForFile();
  for (auto b : zeroFile.Bytes) EXPECT_EQ(b, 0);
  // Exponent 0 means zero whatever the other bytes hold, as the files were read.
  EXPECT_EQ(FromBytes({0, 1, 2, 3, 4, 5}).Get(), 0.0L);
}

// The conversions from the extended format's fields against the portable ones (frexp, llrint,
// ldexp): random values of every magnitude the 6-byte range holds and past both its ends, and the
// values that test the rounding most: exactly half a unit of the 39-bit fraction (ties both
// ways), a unit of the dropped bits either side of it, and the carry into the exponent.
TEST(Real48Test, FastConversionsGiveThePortableBits) {
  std::mt19937_64 random(48);
  auto same = [](Real value) {
    const Real48 fast(value), portable = Real48::Portable(value);
    if (std::memcmp(fast.Bytes, portable.Bytes, 6) != 0) return false;
    const Real back = fast.Get(), portableBack = portable.PortableGet();
    return std::memcmp(&back, &portableBack, 10) == 0 ||
           (std::isnan(back) && std::isnan(portableBack));
  };
  for (int i = 0; i < 1000000; ++i) {
    const int exponent = static_cast<int>(random() % 300) - 150;  // beyond 2^-128 .. 2^127
    Real m = 1 + static_cast<Real>(random() >> 1) / 0x1p63L;      // 1 <= m < 2, 63 bits
    if (i % 4 == 1) {
      // a tie or its neighbours: the 39-bit fraction, then half a unit, then -1, 0 or +1 of the
      // lowest significand bit
      const std::uint64_t fraction = random() & ((std::uint64_t{1} << 39) - 1);
      const int nudge = static_cast<int>(random() % 3) - 1;
      m = 1 + (static_cast<Real>(fraction) + 0.5L) / 0x1p39L + nudge * 0x1p-63L;
    } else if (i % 4 == 2) {
      m = 2 - static_cast<Real>(random() % 0x1000000) * 0x1p-63L;  // rounds up into 2
    }
    const Real value = std::ldexp((i & 8) ? -m : m, exponent);
    ASSERT_TRUE(same(value)) << static_cast<double>(value);
  }
  for (Real special :
       {0.0L, -0.0L, std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(),
        std::nanl(""), std::numeric_limits<Real>::denorm_min(), std::numeric_limits<Real>::max(),
        0x1p-129L, 0x1p-128L, 0x1p127L, 0x1p127L - 0x1p87L, 0x1p127L - 0x1p86L})
    EXPECT_TRUE(same(special)) << static_cast<double>(special);
}

TEST(Real48Test, IntegersAndStrings) {
  Int16Le i;
  i = 40000;
  EXPECT_EQ(i.Get(), -25536);
  EXPECT_EQ(i.Bytes[0], 0x40);
  EXPECT_EQ(i.Bytes[1], 0x9C);
  PascalString<5> s{};
  s = "Hemispherical";
  EXPECT_EQ(s.Get(), "Hemis");
  s.Length = 200;  // a length byte from a file beyond the capacity
  EXPECT_EQ(s.Get().size(), 5u);
}

TEST(PowerTest, GuardsAndClamp) {
  EXPECT_NEAR(static_cast<double>(Power(2, 0.5)), 1.41421356, 1e-8);
  EXPECT_EQ(Power(-8, 1.0L / 3), 1.0L);
  EXPECT_EQ(Power(0, 2), 1.0L);
  EXPECT_EQ(Power(0, 0), 1.0L);
  EXPECT_NEAR(static_cast<double>(Power(10, 50)), std::exp(87.0), 1e24);
  EXPECT_NEAR(static_cast<double>(Power(10, -50)), std::exp(-87.0), 1e-50);
}

}  // namespace
