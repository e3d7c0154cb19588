#include "forms/cp437.h"

#include <gtest/gtest.h>

namespace {

// Names as the disk holds them, the CP437 codes the screen shows for them, and whether the
// shown text names the file again. The codes are those of the DOS character set: a umlaut
// 0x84, u umlaut 0x81, sharp s 0xE1, e acute 0x82. Sources are UTF-8.
TEST(FileNameTest, NamesFromTheDiskAsTheScreenShowsThem) {
  struct Case {
    const char* disk;
    const char* shown;
    bool exact;  // the shown text, typed back, is the disk name
  };
  const Case kCases[] = {
      {"A.MIX", "A.MIX", true},
      {"Blend tank 7 (rev-2).MIX", "Blend tank 7 (rev-2).MIX", true},
      {"tänk 1.MIX", "t\x84nk 1.MIX", true},
      {"Müller Fuß.GAS", "M\x81ller Fu\xE1.GAS", true},
      {"café.MIX", "caf\x82.MIX", true},
      {"€100.MIX", "?100.MIX", false},                 // the euro sign has no CP437 code
      {"日本.MIX", "??.MIX", false},                   // one '?' per character
      {"\xF0\x9F\x98\x80.MIX", "?.MIX", false},        // four bytes, one character
      {"t\xE4nk 2.MIX", "t?nk 2.MIX", false},          // Latin-1 from an old disk
      {"ab\xC3", "ab?", false},                        // cut inside a character
      {"\xC0\xAFx", "??x", false},                     // an overlong '/'
      {"\xED\xA0\x80x", "???x", false},                // a surrogate
      {"a\x1b[2J\x07\x08.MIX", "a?[2J??.MIX", false},  // control codes
      {"del\x7f.MIX", "del?.MIX", false},
      {"☺.MIX", "?.MIX", false},  // CP437 shows a smiley for code 1, a control code
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.disk);
    std::string shown = FileNameToCp437(c.disk);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Cp437ToFileName(shown) == c.disk, c.exact);
  }
}

TEST(FileNameTest, TypedCodesBecomeUtf8AndAsciiStaysByteForByte) {
  EXPECT_EQ(Cp437ToFileName("pump 3.MIX"), "pump 3.MIX");
  EXPECT_EQ(Cp437ToFileName("t\x84nk"), "t\xC3\xA4nk");
  EXPECT_EQ(Cp437ToFileName("\x9B\xE1\xFA"), "\xC2\xA2\xC3\x9F\xC2\xB7");  // cent, sharp s, dot
}

}  // namespace
