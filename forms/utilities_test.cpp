/*
 * Checks the message line, the key prompts and the name sort against a fake console that supplies
 * typed keys and records characters, attributes, beeps and elapsed time. Keys are queued with Type
 * before the call that reads them, because the prompts loop until they get an answer. Cells set
 * directly on the screen serve as markers that show whether a row was cleared.
 */
#include "forms/utilities.h"

#include <gtest/gtest.h>

#include "forms/fake_console.h"
#include "forms/screen.h"

namespace {

class UtilitiesTest : public testing::Test {
 protected:
  UtilitiesTest() : screen(console) {}
  std::string Row(int row) {
    screen.Flush();
    return console.RowText(row);
  }
  // Declared before screen, which is constructed from it: members are initialised in the order of
  // declaration.
  FakeConsole console;
  TextScreen screen;
};

TEST_F(UtilitiesTest, ShowMessageCentresInInverse) {
  struct Case {
    std::string text;
    int firstColumn, inverseCells;
  };
  const Case kCases[] = {
      {"", 1, 78},                      // 39 + 0 + 39
      {std::string(69, ' '), 1, 79},    // 5 + 69 + 5
      {"12345678901234567890", 1, 78},  // 29 + 20 + 29: the text at columns 30-49
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.size());
    // The X stands in the one column that a 79-column message does not reach, so only the clearing
    // of the row can remove it.
    screen.At(25, 80) = Cell{'X', 0x07};
    ShowMessage(screen, c.text);
    screen.Flush();
    int inverse = 0;
    for (int column = 1; column <= 80; ++column)
      if (console.AttrAt(25, column) == 0x70) ++inverse;
    EXPECT_EQ(inverse, c.inverseCells);
    EXPECT_EQ(console.CharAt(25, 80), ' ');  // the row was cleared first
    EXPECT_EQ(screen.TextAttr, 0x0F);        // white on black afterwards
  }
  EXPECT_EQ(Row(25).substr(29, 20), "12345678901234567890");
}

TEST_F(UtilitiesTest, CenterFill) {
  std::string text(20, 'x');
  std::string filled = CenterFill('\xCD', 50, text);
  EXPECT_EQ(filled, std::string(15, '\xCD') + text + std::string(15, '\xCD'));
  // (10 - 15) / 2 is negative, so nothing is added and the text is not cut either.
  EXPECT_EQ(CenterFill('-', 10, "longer than ten"), "longer than ten");
}

TEST_F(UtilitiesTest, ReadKeyInSetTakesLowerCaseAndBeepsOtherwise) {
  // The x is refused with a beep, then y is raised to Y and accepted.
  console.Type("xy");
  EXPECT_EQ(ReadKeyInSet(screen, "YN"), 'Y');
  EXPECT_EQ(console.Beeps, 1);
}

// Every cursor and function key, in a set that holds each character its scan code would read
// as (Up 'H', Down 'P', End 'O', F1-F10 ';' to 'D'): one beep each, no answer. Only a key the
// prompt names answers, as what it names.
TEST_F(UtilitiesTest, ACursorOrFunctionKeyIsNeverALetterOfTheSet) {
  const std::string kEveryScanLetter = ";<=>?@ABCDGHIKMOPQRSZ";
  const char* kKeys[] = {"{Up}",   "{Down}", "{Left}", "{Right}", "{Home}", "{End}", "{PgUp}",
                         "{PgDn}", "{Ins}",  "{Del}",  "{F1}",    "{F2}",   "{F3}",  "{F4}",
                         "{F5}",   "{F6}",   "{F7}",   "{F8}",    "{F9}",   "{F10}"};
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    console.Beeps = 0;
    // The z gives the loop an answer to end on after the key has been refused. One beep, not two,
    // shows that the 0 and its scan code were taken as a single key.
    console.Type(std::string(key) + "z");
    EXPECT_EQ(ReadKeyInSet(screen, kEveryScanLetter), 'Z');
    EXPECT_EQ(console.Beeps, 1);
    console.Type(std::string(key) + "z");
    bool named = std::string(key) == "{F10}";
    EXPECT_EQ(PromptKey(screen, "F10 to return", kEveryScanLetter, {{ScanCode::F10, 'A'}}),
              named ? 'A' : 'Z');
    EXPECT_EQ(console.KeysLeft(), named);  // F10 answered at once; the z is still to come
    // Drops the z that F10 left behind, which would otherwise answer for the next key.
    console.Keys.clear();
  }
}

TEST_F(UtilitiesTest, PromptKeyDoesNotClearTheRowFirst) {
  screen.At(25, 80) = Cell{'X', 0x07};
  console.Type("a");
  EXPECT_EQ(PromptKey(screen, "A)ccept", "A"), 'A');
  EXPECT_EQ(console.CharAt(25, 80), 'X');
  EXPECT_EQ(Row(25).substr(36, 7), "A)ccept");
}

TEST_F(UtilitiesTest, RefusalWaitsTwoAndAHalfSeconds) {
  Refuse(screen, " You must input vessel and fluid data");
  EXPECT_EQ(console.Beeps, 1);
  // The delay moves the fake clock on by its full length.
  EXPECT_EQ(console.ClockMs, 2500);
  EXPECT_EQ(Row(25).find("You must"), std::string::npos);  // the line is left blank
}

TEST_F(UtilitiesTest, WriteNeverScrollsPastTheLastCell) {
  screen.GotoXY(79, 25);
  // Two cells are left from column 79, so c and d are dropped.
  screen.Write("abcd");
  EXPECT_EQ(Row(25).substr(78, 2), "ab");
  EXPECT_EQ(Row(1).substr(0, 2), "  ");
}

TEST(SortNamesTest, AscendingByCharacterCodesWithPrefixesFirst) {
  // The point is code 46 and B is 66, which puts A.MIX before AB.MIX.
  std::vector<std::string> names = {"B.MIX", "A.MIX", "C.MIX", "AB.MIX"};
  SortNames(names, 1, 4);
  EXPECT_EQ(names, (std::vector<std::string>{"A.MIX", "AB.MIX", "B.MIX", "C.MIX"}));
  std::vector<std::string> many;
  // 7919 shares no factor with 1000, so the 300 names all differ. They sort as text: "10" comes
  // before "9".
  for (int i = 0; i < 300; ++i) many.push_back(std::to_string((i * 7919) % 1000));
  SortNames(many, 1, static_cast<int>(many.size()));
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

}  // namespace
