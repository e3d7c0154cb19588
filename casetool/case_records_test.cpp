/*
 * Checks the record tables, the byte checks and the choice of program against fixed offsets and
 * messages. The byte checks start from a record that ValidRecord builds and overwrite a few bytes
 * of it, so that a reported problem can come from those bytes alone.
 */
#include "casetool/case_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A record of the program with every byte as a program can have written it: all zero except
// the impeller type, '0' (none) in the mixer's record, and '1' in the gas mixer's after N)ew.
Bytes ValidRecord(CaseProgram program) {
  Bytes bytes(RecordSize(program), 0);
  if (program == CaseProgram::Mixer) bytes[0] = '0';
  // The agitator block starts at 764 and the type lies 83 bytes into it, at offset 847, which the
  // messages below name.
  if (program == CaseProgram::Gas) bytes[764 + 83] = '1';
  return bytes;
}

TEST(RecordFieldsTest, EveryByteBelongsToOneNamedField) {
  for (CaseProgram program : {CaseProgram::Mixer, CaseProgram::Gas}) {
    SCOPED_TRACE(std::string(ProgramName(program)));
    int next = 0;
    std::set<std::string> names;
    for (const RecordField& f : RecordFields(program)) {
      // Each field has to start where the one before it ended, so a gap and an overlap both fail
      // here; the check after the loop catches missing bytes at the end.
      EXPECT_EQ(f.Offset, next) << f.Block << "." << f.Name;
      next = f.Offset + f.Size;
      EXPECT_TRUE(names.insert(f.Block + "." + f.Name).second) << f.Name << " twice";
    }
    EXPECT_EQ(next, static_cast<int>(RecordSize(program)));
  }
}

TEST(RecordProblemsTest, EachKindOfImpossibleValueIsNamed) {
  struct Case {
    CaseProgram program;
    int offset;
    std::vector<std::uint8_t> put;
    const char* reason;  // empty: the record is valid
  };
  // In a six-byte real the first byte is the exponent and the last holds the sign and the top of
  // the mantissa. 0x86 is 2 to the 5th and 0x74 with its implied leading bit is 1.90625, which
  // gives 61.
  const Case kCases[] = {
      {CaseProgram::Mixer, 0, {'7'}, ""},  // the ribbon
      {CaseProgram::Mixer, 0, {'8'}, "CaseRecord.ImpellerType at offset 0: code '8' (0x38)"},
      {CaseProgram::Mixer, 183, {80}, ""},  // HeadTypeName at its maximum length
      {CaseProgram::Mixer, 183, {81}, "a string length of 81 above its maximum of 80"},
      {CaseProgram::Mixer, 426, {1}, ""},
      {CaseProgram::Mixer, 426, {2}, "CaseRecord.FluidEntered at offset 426: a flag byte of 2"},
      // VesselDiameter: exponent 0 is zero only with every other byte 0
      {CaseProgram::Mixer, 1, {0, 0, 0, 0, 0, 0x80}, "CaseRecord.VesselDiameter at offset 1"},
      {CaseProgram::Mixer, 1, {0x86, 0, 0, 0, 0, 0x74}, ""},  // 61
      {CaseProgram::Gas, 172, {'3'}, ""},                     // HeadTypeCode
      {CaseProgram::Gas, 172, {'5'}, "VesselBlock.HeadTypeCode at offset 172"},
      {CaseProgram::Gas, 764 + 83, {'4'}, ""},
      {CaseProgram::Gas, 764 + 83, {0}, "AgitatorBlock.ImpellerType at offset 847: code byte 0x00"},
      {CaseProgram::Gas, 414 + 295, {2}, "GasBlock.HoldupMethod at offset 709"},
      {CaseProgram::Gas,
       414 + 229,
       {18},
       "GasBlock.FlowRegime at offset 643: a string length of 18"},
      {CaseProgram::Gas, 1226 + 83, {'5'}, "UpperBlock.UpperType"},
      {CaseProgram::Gas, 257, {0xAB, 0xCD}, ""},  // reserved bytes hold anything
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << ProgramName(c.program) << " offset " << c.offset);
    Bytes bytes = ValidRecord(c.program);
    std::memcpy(bytes.data() + c.offset, c.put.data(), c.put.size());
    std::vector<std::string> problems = RecordProblems(c.program, bytes);
    if (c.reason[0] == 0) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      // One bad value must give one reason and no others. ASSERT stops the case here, since
      // problems[0] does not exist in an empty list.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.reason), std::string::npos) << problems[0];
    }
  }
}

TEST(RecordProblemsTest, ARecordOfTheWrongSizeSaysBoth) {
  // Byte 0 is 0 here and not the '0' of a valid record, yet the size is the one problem expected.
  std::vector<std::string> problems = RecordProblems(CaseProgram::Mixer, Bytes(585, 0));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "a vortane case file holds 586 bytes; this one has 585");
}

TEST(ProgramOfFileTest, ExtensionFirstThenSize) {
  CaseProgram p = CaseProgram::Mixer;
  // 586 is the mixer's record size, so the size alone would give the other answer.
  EXPECT_TRUE(ProgramOfFile("a/tank.gas", 586, p));  // the extension, in any case, wins
  EXPECT_EQ(p, CaseProgram::Gas);
  EXPECT_TRUE(ProgramOfFile("tank.Mix", 10, p));
  EXPECT_EQ(p, CaseProgram::Mixer);
  EXPECT_TRUE(ProgramOfFile("tank.bak", 1595, p));
  EXPECT_EQ(p, CaseProgram::Gas);
  EXPECT_FALSE(ProgramOfFile("tank.bak", 1000, p));
  // The name lacks the dot, so it does not count as an extension, and 1000 is neither record size.
  EXPECT_FALSE(ProgramOfFile("MIX", 1000, p));
}

}  // namespace
