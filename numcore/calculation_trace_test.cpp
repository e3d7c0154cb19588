/*
 * Checks number formatting, template expansion and entry keeping by comparing against exact text.
 * Steps enter through the free helpers, which hand them to Add or Remark, and the tests then read
 * Entries and the queries. Each trace is local to its test, so no entries carry over.
 */
#include "numcore/calculation_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

TEST(TraceNumberTest, SixSignificantDigitsWithGroupedThousands) {
  struct Case {
    long double x;
    const char* text;
  };
  // Rounding to six digits comes before grouping, so 999.9996 carries to 1,000 and gains a
  // separator. Plain decimals last down to 0.00012345; a value ten times smaller takes an
  // exponent.
  const Case kCases[] = {
      {3412.3, "3,412.3"},
      {1234567.0, "1,234,567"},
      {-98765.4321, "-98,765.4"},
      {0.00012345, "0.00012345"},
      {0.000012345, "1.2345e-05"},
      {1.523e13, "1.523e+13"},
      {61.0, "61"},
      {0.4344, "0.4344"},
      {999.9996, "1,000"},
      {0.0, "0"},
  };
  for (const Case& c : kCases) EXPECT_EQ(TraceNumber(c.x), c.text) << static_cast<double>(c.x);
  EXPECT_EQ(TraceNumber(std::nanl("")), "no value");
}

TEST(CalculationTraceTest, TemplatesGiveTheWrittenAndTheSubstitutedFormula) {
  CalculationTrace trace;
  // dx appears in neither template: it must still be kept among the Inputs, yet stay out of At,
  // which lists only the branch's own symbol, Re.
  Trace(&trace, {.Quantity = "PowerNumber",
                 .Formula = "1.3661202 * {w}/0.2 * {Re}^0.1464155",
                 .Inputs = {{"w", 0.25}, {"Re", 3412.3}, {"dx", -2}},
                 .Value = 5.0,
                 .Branch = "type 3/4 Np: 2000 < {Re} <= 5000"});
  // Stops the test here on a wrong count, since Entries[0] below needs an entry to exist.
  ASSERT_EQ(trace.Entries.size(), 1u);
  const TraceEntry& e = trace.Entries[0];
  EXPECT_EQ(e.Formula, "1.3661202 * w/0.2 * Re^0.1464155");
  // No thousands separators inside the formula, so that it reads as an expression.
  EXPECT_EQ(e.Substituted, "1.3661202 * 0.25/0.2 * 3412.3^0.1464155");
  EXPECT_EQ(e.Template, "1.3661202 * {w}/0.2 * {Re}^0.1464155");
  ASSERT_EQ(e.Inputs.size(), 3u);
  EXPECT_EQ(e.Inputs[1], (std::pair<std::string, Real>("Re", 3412.3)));
  EXPECT_EQ(e.Branch, "type 3/4 Np: 2000 < Re <= 5000");
  EXPECT_EQ(e.At, "Re = 3,412.3");
  EXPECT_TRUE(trace.Took("type 3/4 Np: 2000 < Re <= 5000"));
  EXPECT_FALSE(trace.Took("type 3/4 Np: Re > 5000"));
  EXPECT_FALSE(trace.Flagged());
  // A negative value is bracketed inside the formula; an unknown name stays as written.
  EXPECT_EQ(ExpandTemplate("{a} - {dx} + {b}", {{"a", 1}, {"dx", -2}}, true), "1 - (-2) + b");
}

TEST(CalculationTraceTest, RepeatedStepsAreKeptOnceAndFlagsAreSeen) {
  CalculationTrace trace;
  for (int i = 0; i < 3; ++i)
    Trace(&trace,
          {.Quantity = "h0", .Formula = "{Nu} * {k}", .Inputs = {{"Nu", 2}, {"k", 3}}, .Value = 6});
  Trace(&trace,
        {.Quantity = "h0", .Formula = "{Nu} * {k}", .Inputs = {{"Nu", 4}, {"k", 3}}, .Value = 12});
  TraceRemark(&trace, "MinimumPowerPerVolume", "D/T = 0.55 outside the table's 0.25-0.50", true);
  // Three identical steps leave one entry, the changed Nu adds a second and the remark a third.
  EXPECT_EQ(trace.Entries.size(), 3u);
  EXPECT_TRUE(trace.Flagged());
  ASSERT_NE(trace.Last("h0"), nullptr);
  EXPECT_EQ(trace.Last("h0")->Value, 12);
  std::ostringstream text;
  text << trace;
  EXPECT_NE(text.str().find("! MinimumPowerPerVolume"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("= 4 * 3"), std::string::npos) << text.str();
  // Without a trace nothing is recorded and nothing fails.
  Trace(nullptr, {.Quantity = "x", .Formula = "{a}", .Inputs = {{"a", 1}}, .Value = 1});
}
