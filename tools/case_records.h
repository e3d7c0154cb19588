#pragma once
// The two case records field by field, for the tool that checks and dumps case files: every
// byte of the 586-byte mixer record and of the 1595-byte gas mixer record belongs to exactly
// one named field (reserved bytes included), with its kind, unit and the values a program can
// have written there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class CaseProgram { Mixer, Gas };

// The program's name, its file extension and its record size.
std::string_view ProgramName(CaseProgram program);       // "vortane", "sparvane"
std::string_view ProgramExtension(CaseProgram program);  // "MIX", "GAS"
std::size_t RecordSize(CaseProgram program);             // 586, 1595

enum class RecordKind {
  Real,      // 6-byte real
  Integer,   // 16-bit signed
  Flag,      // one byte, 0 or 1
  Char,      // one character
  Byte,      // one byte of a small code
  String,    // a length byte and Size - 1 characters
  Reserved,  // carried, never read
};

struct RecordField {
  std::string Block;  // "CaseRecord" in the mixer record; the gas mixer's six block names
  std::string Name;   // "VesselDiameter", "FirstLiquid.Volume", "ImpellerOverhang[3]"
  int Offset;         // from the start of the record
  int Size;           // bytes
  RecordKind Kind;
  std::string Unit;     // empty for a pure number or a text
  std::string Allowed;  // Char and Byte fields: the codes a program writes there (empty: any)
};

// The fields of the program's record in offset order; together they cover every byte once.
std::vector<RecordField> RecordFields(CaseProgram program);

// Why the bytes are not a case record of the program: one reason per line, none when they
// are. Checked: the size; type codes and small codes outside their range; string lengths
// above their maximum; flag bytes other than 0 and 1; reals whose exponent byte is 0 while
// another of their bytes is not.
std::vector<std::string> RecordProblems(CaseProgram program,
                                        const std::vector<std::uint8_t>& bytes);

// The program a file belongs to: by its extension (.MIX, .GAS, in any case) when it has one of
// those, otherwise by its size. False when neither tells.
bool ProgramOfFile(std::string_view path, std::size_t size, CaseProgram& program);
