#include "forms/show_page.h"

#include <gtest/gtest.h>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/test_library.h"

namespace {

class ShowPageTest : public testing::Test {
 protected:
  ShowPageTest() : forms(console, 293) {}

  std::string Row(int row) {
    forms.Screen.Flush();
    return console.RowText(row);
  }
  std::uint8_t Show(int page, bool overlay, int editField, bool drawValues,
                    std::uint8_t resultKey = 0) {
    ShowPage(forms, page, kScreenMode, overlay, editField, drawValues, "\x1b", resultKey);
    return resultKey;
  }
  // The bytes the printer gets for the page on the screen.
  std::string Print() {
    std::string printed;
    forms.Printer = [&printed](const std::string& bytes, const std::string&) {
      printed = bytes;
      return PrintOutcome{true, "the test"};
    };
    std::uint8_t key = 0;
    ShowPage(forms, 1, kPrinterMode, false, 0, false, "", key);
    return printed;
  }

  FakeConsole console;
  FormsState forms;
};

TEST(FixedTextTest, HalvesGoAwayFromZero) {
  struct Case {
    long double x;
    int decimals;
    const char* text;
  };
  const Case kCases[] = {
      {0.125L, 2, "0.13"},  // exactly half of the last place (0.125 is a binary fraction)
      {-0.125L, 2, "-0.13"}, {2.5L, 0, "3"},  // no point when there are no decimals
      {-2.5L, 0, "-3"},      {1234.5L, 2, "1234.50"},
      {0.004L, 2, "0.00"},   {-0.004L, 2, "0.00"},  // a negative that rounds to zero shows no sign
      {0.375L, 2, "0.38"},   {99.5L, 0, "100"},     // the carry runs into a new place
      {61.0L, 0, "61"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FixedText(c.x, c.decimals), c.text);
  }
  EXPECT_EQ(FormatReal(45.3L, 6, 1), "  45.3");
}

TEST(FixedTextTest, MoreDecimalsThanTheExpansionHoldsArePaddedWithZeros) {
  // Found by fuzzing: a field table from a file may give a real 255 decimals.
  std::string text = FixedText(1.5L, 255);
  EXPECT_EQ(text.size(), 257u);
  EXPECT_EQ(text.substr(0, 4), "1.50");
  EXPECT_EQ(text.find_first_not_of('0', 3), std::string::npos);
}

TEST_F(ShowPageTest, ValuesAreRightAlignedInTheirFormatsAndKeepTheCellAttributes) {
  AddTestPage(forms.Library, 1,
              {{kRealField, 3, 1, 8, 3},
               {kBooleanField, 3, 10, 7, 0},
               {kBooleanField, 3, 20, 7, 0},
               {kIntegerField, 3, 30, 6, 0},
               {kStringField, 3, 40, 6, 0},
               {kCharField, 3, 50, 3, 0}},
              {}, '.', 0x1E);
  PageValues values(forms, 1, forms.ScreenDataRecord);
  values.SetReal(1, 3.14159);
  values.SetBoolean(2, true);
  values.SetBoolean(3, false);
  values.SetInteger(4, -42);
  values.SetString(5, "Tank");
  values.SetChar(6, 'V');
  EXPECT_EQ(Show(1, false, 0, false), 0);
  std::string row = Row(3);
  EXPECT_EQ(row.substr(0, 8), "   3.142");
  EXPECT_EQ(row.substr(9, 7), "TRUE   ");
  EXPECT_EQ(row.substr(19, 7), "FALSE  ");
  EXPECT_EQ(row.substr(29, 6), "   -42");
  EXPECT_EQ(row.substr(39, 6), "Tank  ");
  EXPECT_EQ(row.substr(49, 3), "V  ");
  EXPECT_EQ(row.substr(8, 1), ".");  // the image between the fields
  EXPECT_EQ(console.AttrAt(3, 1), 0x1E);
}

TEST_F(ShowPageTest, OverflowShowsTheLeadingCharactersAndReportsTheLastField) {
  AddTestPage(forms.Library, 1, {{kRealField, 2, 1, 6, 2}, {kIntegerField, 2, 10, 4, 0}});
  PageValues values(forms, 1, forms.ScreenDataRecord);
  values.SetReal(1, 1234.5);  // 1234.50 is seven characters
  values.SetInteger(2, 12345);
  EXPECT_EQ(Show(1, false, 0, false), 128 + 2);
  EXPECT_EQ(Row(2).substr(0, 6), "1234.5");
  EXPECT_EQ(Row(2).substr(9, 4), "1234");
  forms.CachedPage = 0;
  EXPECT_EQ(Show(1, false, 0, false, 27), 27);  // a result key already set is kept
}

TEST_F(ShowPageTest, AValueWithNoNumberShowsStarsWithoutOverflow) {
  AddTestPage(forms.Library, 1, {{kRealField, 2, 1, 8, 2}});
  PageValues(forms, 1, forms.ScreenDataRecord).SetReal(1, Real48::Invalid());
  EXPECT_EQ(Show(1, false, 0, false), 0);
  EXPECT_EQ(Row(2).substr(0, 8), "********");
  PageValues(forms, 1, forms.ScreenDataRecord).SetReal(1, 1.0L / 0.0L);  // stores as no value
  EXPECT_EQ(Show(1, false, 0, true), 0);
  EXPECT_EQ(Row(2).substr(0, 8), "********");
}

TEST_F(ShowPageTest, OverlayLeavesCodeZeroCellsAndRowsTwentyFourAndTwentyFive) {
  AddTestPage(forms.Library, 1, {}, {}, 'A', 0x1F);
  AddTestPage(forms.Library, 2, {}, {}, '\0', 0x4F);
  PutText(forms.Library, 2, 10, 30, "HELP");
  PutText(forms.Library, 2, 24, 1, "ROW24");
  Show(1, false, 0, false);
  forms.Screen.At(25, 1).Char = 'M';
  Show(2, true, 0, false);
  EXPECT_EQ(Row(10).substr(26, 10), "AAAHELPAAA");
  EXPECT_EQ(console.AttrAt(10, 30), 0x4F);
  EXPECT_EQ(console.AttrAt(10, 29), 0x1F);
  EXPECT_EQ(Row(24).substr(0, 5), "AAAAA");  // row 24 is not laid over
  EXPECT_EQ(Row(25).substr(0, 1), "M");
}

TEST_F(ShowPageTest, CachedPageIsNotRedrawnAndGoesStraightToTheEdit) {
  AddTestPage(forms.Library, 1, {{kCharField, 1, 1, 1, 0}}, {1});
  Show(1, false, 0, false);
  forms.Screen.At(12, 40).Char = 'X';  // something written over the page
  console.Type("A\r");
  Show(1, false, 1, false);
  EXPECT_EQ(Row(12).substr(39, 1), "X");
  EXPECT_EQ(PageValues(forms, 1, forms.ScreenDataRecord).GetChar(1), 'A');
}

TEST_F(ShowPageTest, PrintingCopiesRowsOneToTwentyThreeWithTheFieldValues) {
  AddTestPage(forms.Library, 1,
              {{kRealField, 1, 5, 6, 1}, {kBooleanField, 2, 1, 7, 0}, {kRealField, 2, 20, 5, 0}},
              {}, ' ', 0x07);
  PutText(forms.Library, 1, 1, 1, "D =");
  PutText(forms.Library, 1, 3, 1, "\xC9\xCD\xBB");  // double-line box corner and line
  PutText(forms.Library, 1, 3, 5, std::string("a\0b\x80", 4));
  PageValues values(forms, 1, forms.ScreenDataRecord);
  values.SetReal(1, 61);
  values.SetBoolean(2, true);
  values.SetReal(3, 123456);  // longer than its field: printed whole
  Show(1, false, 0, false);
  std::string printed = Print();
  ASSERT_EQ(printed.size(), 23u * 82u + 1u);  // 80 cells and CR LF; field 3 one cell longer
  std::string row1 = printed.substr(0, 82);
  EXPECT_EQ(row1.substr(0, 10), "D =   61.0");
  EXPECT_EQ(row1.substr(80), "\r\n");
  std::string row2 = printed.substr(82, 83);
  EXPECT_EQ(row2.substr(0, 7), "TRUE   ");
  EXPECT_EQ(row2.substr(19, 6), "123456");
  std::string row3 = printed.substr(82 + 83, 82);
  // Box lines and the NUL become spaces; code 128 is sent unchanged.
  EXPECT_EQ(row3.substr(0, 8), "    a b\x80");
  EXPECT_NE(printed.find("the test"), 0u);
  EXPECT_NE(console.RowText(25).find("Page sent to the test"), std::string::npos);
}

// A title read from a damaged case holds an escape sequence that clears a terminal, a bell and
// backspaces that would print over the text before: none reaches the printer, each goes as a
// space in its place, and the value keeps its width.
TEST_F(ShowPageTest, ControlCodesOfAValueArePrintedAsSpaces) {
  AddTestPage(forms.Library, 1, {{kStringField, 1, 9, 20, 0}, {kCharField, 2, 9, 1, 0}}, {}, ' ',
              0x07);
  PutText(forms.Library, 1, 1, 1, "Title:");
  PageValues values(forms, 1, forms.ScreenDataRecord);
  values.SetString(1, "Tank\x1b[2J\x07\b\b7\x7f\x84");
  forms.ScreenDataRecord[FieldOffset(forms.Library.PageFields[1], 2)] = '\r';
  Show(1, false, 0, false);
  std::string printed = Print();
  ASSERT_EQ(printed.size(), 23u * 82u);
  EXPECT_EQ(printed.substr(0, 30), "Title:  Tank [2J   7 \x84        ");  // a umlaut kept
  EXPECT_EQ(printed.substr(82, 10), "          ");  // the char field holds a carriage return
  EXPECT_EQ(printed.find_first_of(std::string("\x1b\x07\b\x7f", 4)), std::string::npos);
  EXPECT_EQ(printed.find('\r'), 80u);  // only the line ends
}

// A page printed with no screen gives the bytes the printer gets for the same page drawn whole
// on the screen: in reading order, with a field the walk passes by (its value as the screen
// shows it, cut to its width), and with a field beyond the end of the record.
TEST_F(ShowPageTest, APagePrintedWithoutAScreenIsThePrintOfTheDrawnPage) {
  AddTestPage(forms.Library, 1,
              {{kRealField, 1, 5, 6, 1}, {kStringField, 2, 9, 12, 0}, {kRealField, 2, 30, 5, 0}});
  AddTestPage(forms.Library, 2, {{kRealField, 3, 10, 6, 2}, {kRealField, 1, 40, 4, 0}});
  AddTestPage(forms.Library, 3, {{kRealField, 1, 1, 6, 1}, {kStringField, 2, 1, 255, 0}});
  for (int page = 1; page <= 3; ++page) {
    PutText(forms.Library, page, 1, 70, "lb/ft\xFC");
    PutText(forms.Library, page, 4, 1, "\xC9\xCD\xBB");
  }
  PageValues first(forms, 1, forms.ScreenDataRecord);
  first.SetReal(1, 61);
  first.SetString(2, "Tank\x07 7");
  first.SetReal(3, 123456);  // longer than its field
  const std::vector<std::uint8_t> one = forms.ScreenDataRecord;
  forms.ClearScreenData();
  PageValues second(forms, 2, forms.ScreenDataRecord);
  second.SetReal(1, 2.5);
  second.SetReal(2, 98765);  // the walk waits on row 3 for field 1: field 2 shows as drawn
  const std::vector<std::uint8_t> two = forms.ScreenDataRecord;
  forms.ClearScreenData();
  PageValues(forms, 3, forms.ScreenDataRecord).SetReal(1, -4.25);
  const std::vector<std::uint8_t> three = forms.ScreenDataRecord;
  const std::vector<std::uint8_t>* records[] = {&one, &two, &three};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    forms.ScreenDataRecord = *records[page - 1];
    Show(page, false, 0, true);
    const std::string printed = Print();
    EXPECT_EQ(PrintedPageText(forms.Library, page, *records[page - 1]), printed);
    if (page == 2) EXPECT_EQ(printed.substr(39, 4), "9876");
  }
  std::string blank;
  for (int row = 1; row <= 23; ++row) blank += std::string(80, ' ') + "\r\n";
  EXPECT_EQ(PrintedPageText(forms.Library, 9, one), blank);  // a page the library lacks
}

TEST_F(ShowPageTest, APrinterFailureIsReportedAndTheProgramGoesOn) {
  AddTestPage(forms.Library, 1, {});
  Show(1, false, 0, false);
  forms.Printer = [](const std::string&, const std::string&) {
    return PrintOutcome{false, "/srv/t\xC3\xA4nke/LPT1.TXT: Permission denied"};
  };
  std::uint8_t key = 0;
  ShowPage(forms, 1, kPrinterMode, false, 0, false, "", key);
  EXPECT_EQ(console.Beeps, 1);
  // The print file's folder is named in its glyphs, not in the bytes of UTF-8.
  EXPECT_NE(console.RowText(25).find("Page not printed: /srv/tänke/LPT1.TXT: Permission denied"),
            std::string::npos);
}

TEST_F(ShowPageTest, MalformedTablesNeverReachOutsideTheScreenOrTheRecord) {
  // A field past column 80, one on row 30, a string whose value runs past the end of the
  // 293-byte record, and a count above 106.
  AddTestPage(forms.Library, 1,
              {{kRealField, 5, 78, 8, 2},
               {kRealField, 30, 1, 8, 2},
               {kStringField, 6, 1, 255, 0},
               {kStringField, 7, 1, 80, 0},
               {kRealField, 8, 1, 5, 1}});
  forms.Library.PageFields[1].Count = 200;
  PageValues(forms, 1, forms.ScreenDataRecord).SetReal(1, 12.5);
  EXPECT_NO_THROW(Show(1, false, 0, true));
  EXPECT_EQ(Row(5).substr(77, 3), "   ");  // the first three cells of "   12.50"
  console.Type("\r");
  EXPECT_EQ(Show(1, false, 4, false, 5), 0);  // field 4 lies beyond the record: no edit
  EXPECT_FALSE(console.KeysLeft());
  console.Type("{F10}");
  EXPECT_EQ(Show(1, false, 300, false), 0x44);  // no such field: the key still ends the step
}

}  // namespace
