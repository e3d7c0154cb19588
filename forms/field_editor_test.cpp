#include "forms/field_editor.h"

#include <gtest/gtest.h>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/test_library.h"

namespace {

// One page with a field of each kind on row 5, edited through ShowPage as the modules do.
class EditorTest : public testing::Test {
 protected:
  EditorTest() : forms(console, 293) {
    AddTestPage(forms.Library, 1,
                {{kRealField, 5, 10, 8, 2},
                 {kIntegerField, 5, 30, 5, 0},
                 {kBooleanField, 5, 40, 5, 0},
                 {kStringField, 5, 50, 10, 0},
                 {kCharField, 5, 70, 1, 0}});
  }

  // Types the keys into field `field` and returns the result key.
  std::uint8_t Edit(int field, std::string_view keys, std::string_view keyString = "\x1b") {
    console.Type(keys);
    std::uint8_t resultKey = 99;
    ShowPage(forms, 1, kScreenMode, false, field, true, keyString, resultKey);
    return resultKey;
  }
  std::string FieldCells(int row, int column, int width) {
    return Row(row).substr(column - 1, width);
  }
  std::string Row(int row) {
    forms.Screen.Flush();  // what the terminal would show now
    return console.RowText(row);
  }
  PageValues Values() { return PageValues(forms, 1, forms.ScreenDataRecord); }

  FakeConsole console;
  FormsState forms;
};

TEST_F(EditorTest, RealTakesDigitsLikeACalculatorWithItsPoint) {
  // Width 8, 2 decimals: after five digits the point goes in by itself; the eighth key is
  // ignored because the field is full.
  console.Type("12345");
  std::uint8_t key = 0;
  EXPECT_THROW(ShowPage(forms, 1, kScreenMode, false, 1, true, "\x1b", key), KeyScriptEnded);
  EXPECT_EQ(FieldCells(5, 10, 8), "  12345.");
  EXPECT_EQ(Edit(1, "679\r"), 0);  // the script carries on in a fresh edit
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 679, 1e-9);
}

TEST_F(EditorTest, RealExamples) {
  struct Case {
    const char* keys;
    double stored;
    const char* shown;
  };
  const Case kCases[] = {
      {"1234567\r", 12345.67, "12345.67"},  // the eighth key (7 after 6) fits: 12345.67
      {"12.{Bksp}4\r", 14, "   14.00"},     // Backspace takes the point and the 2 together
      {"7.\r", 7, "    7.00"},              // 7. is completed to 7.0
      {".5\r", 0.5, "    0.50"},
      {"-2\r", -2, "   -2.00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Edit(1, c.keys), 0);
    EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), c.stored, 1e-7);  // 40-bit precision
    EXPECT_EQ(FieldCells(5, 10, 8), c.shown);
  }
}

TEST_F(EditorTest, IntegerKeepsTheLowSixteenBits) {
  // -25536 is one character more than the field: it shows its first five characters and the
  // result key reports the overflow of field 2.
  EXPECT_EQ(Edit(2, "40000\r"), 128 + 2);
  EXPECT_EQ(Values().GetInteger(2), -25536);
  EXPECT_EQ(FieldCells(5, 30, 6), "-2553 ");
}

TEST_F(EditorTest, ConversionErrorIsReportedOnRowTwentyTwoAndTheFieldTriedAgain) {
  Values().SetInteger(2, 5);
  EXPECT_EQ(Edit(2, "1+2\r3\r"), 0);
  EXPECT_EQ(Row(22).substr(4, 32), "error_code = 2input_string = 1+2");
  EXPECT_EQ(Values().GetInteger(2), 3);
}

TEST_F(EditorTest, ConversionErrorThenEscapeStoresNothing) {
  Values().SetInteger(2, 5);
  EXPECT_EQ(Edit(2, "1+2\r{Esc}"), 27);
  EXPECT_EQ(Values().GetInteger(2), 5);
}

TEST_F(EditorTest, EnterOrACursorKeyFirstLeavesTheValue) {
  Values().SetReal(1, 3.5);
  EXPECT_EQ(Edit(1, "\r"), 0);
  EXPECT_EQ(Edit(1, "{Up}"), 0x48);
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 3.5, 1e-12);
  EXPECT_EQ(Edit(1, "5{Up}"), 0x48);  // a cursor key ends the edit and stores
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 5, 1e-12);
  EXPECT_EQ(Edit(1, "6{F10}"), 0x44);
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 6, 1e-12);
}

TEST_F(EditorTest, EscapeFirstOnANumberReportsCode255AndStoresNothing) {
  Values().SetReal(1, 3.5);
  EXPECT_EQ(Edit(1, "{Esc}"), 27);
  EXPECT_EQ(Row(22).substr(4, 32), "error_code = 255input_string = 0");
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 3.5, 1e-12);
  Values().SetInteger(2, 9);
  EXPECT_EQ(Edit(2, "{Esc}"), 27);
  // The shorter line leaves the last character of the line before, as the screen did.
  EXPECT_EQ(Row(22).substr(4, 31), "error_code = 255input_string = ");
  EXPECT_EQ(Values().GetInteger(2), 9);
}

TEST_F(EditorTest, CtrlBAbandonsWhenItIsAnExitKey) {
  Values().SetReal(1, 3.5);
  EXPECT_EQ(Edit(1, "4{CtrlB}", "\x02"), 2);
  EXPECT_NEAR(static_cast<double>(Values().GetReal(1)), 3.5, 1e-12);
}

TEST_F(EditorTest, BooleanIsTrueOnlyForLowerCaseTrue) {
  EXPECT_EQ(Edit(3, "true\r"), 0);
  EXPECT_TRUE(Values().GetBoolean(3));
  EXPECT_EQ(FieldCells(5, 40, 5), "TRUE ");
  EXPECT_EQ(Edit(3, "TRUE\r"), 0);
  EXPECT_FALSE(Values().GetBoolean(3));
  EXPECT_EQ(Edit(3, "txz9\r"), 0);  // only A E F L R S T U are taken
  EXPECT_FALSE(Values().GetBoolean(3));
}

TEST_F(EditorTest, StringAndChar) {
  EXPECT_EQ(Edit(4, "Tank 1.A-7 too long\r"), 0);
  EXPECT_EQ(Values().GetString(4), "Tank 1.A-7");
  EXPECT_EQ(Edit(4, "ab{Bksp}c\r"), 0);
  EXPECT_EQ(Values().GetString(4), "ac");
  EXPECT_EQ(FieldCells(5, 50, 10), "ac        ");
  EXPECT_EQ(Edit(5, "ab\r"), 0);  // width 1: the b is ignored
  EXPECT_EQ(Values().GetChar(5), 'a');
}

TEST_F(EditorTest, AttributeIsRestoredAfterTheEdit) {
  forms.Screen.TextAttr = 0x4E;
  Edit(1, "12\r");
  EXPECT_EQ(forms.Screen.TextAttr, 0x4E);
  Edit(1, "\r");  // the early return restores it too
  EXPECT_EQ(forms.Screen.TextAttr, 0x4E);
  EXPECT_EQ(console.AttrAt(5, 10), 0x1F);  // field cells keep the page's attribute
}

TEST(ConvertTest, PositionOfTheFirstCharacterThatDoesNotFit) {
  long double real = 0;
  long integer = 0;
  EXPECT_EQ(ConvertReal("12.5", real), 0);
  EXPECT_EQ(ConvertReal("1+2", real), 2);
  EXPECT_EQ(ConvertReal("-", real), 2);
  EXPECT_EQ(ConvertReal("--1", real), 2);
  EXPECT_EQ(ConvertInteger("1+2", integer), 2);
  EXPECT_EQ(ConvertInteger("-40000", integer), 0);
  EXPECT_EQ(integer, -40000);
  EXPECT_EQ(ConvertInteger("99999999999", integer), 10);  // past 32 bits at the tenth digit
  EXPECT_EQ(ConvertInteger("", integer), 1);
}

}  // namespace
