/*
 * Pins down how casetool writes stored reals and CP437 texts as JSON, comparing each result with
 * the exact characters expected.
 */
#include "casetool/case_report.h"

#include <gtest/gtest.h>

TEST(JsonTest, RealsAsTheShortestDecimalThatReadsBackTheStoredValue) {
  struct Case {
    Real48 value;
    const char* json;
  };
  const Case kCases[] = {
      {Real48(61.0), "61"},     {Real48(0.2), "0.2"},
      {Real48(-3.25), "-3.25"}, {Real48(800.0), "800"},
      {Real48(1e-7), "1e-07"},  {Real48(1.5e20), "1.5e+20"},
      {Real48(0.0), "0"},       {Real48::Invalid(), "null"},
      {Real48(63.3), "63.3"},   {Real48(1003.639284443), "1003.639284443"},
  };
  for (const Case& c : kCases) EXPECT_EQ(JsonReal(c.value), c.json);
}

TEST(JsonTest, TextIsEscapedAndTurnedIntoUtf8) {
  EXPECT_EQ(JsonText("T-101 \"north\\\""), "\"T-101 \\\"north\\\\\\\"\"");
  // The literal is split because F is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_EQ(JsonText("\xF8"
                     "F"),
            "\"\xC2\xB0"
            "F\"");  // CP437 degree sign
  EXPECT_EQ(JsonText(std::string("\x01\x1F", 2)), "\"\xE2\x98\xBA\xE2\x96\xBC\"");  // glyphs
}
