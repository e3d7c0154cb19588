#pragma once
// The check of a case record against the values a program can have written: every byte of a
// record belongs to one named field with its kind and unit, and a field whose bytes no program
// writes is a reason. Shared by L)oad of both programs and by casetool, which also dumps the
// fields by name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FormsState;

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
  std::string Unit;     // UTF-8; empty for a pure number or a text
  std::string Allowed;  // Char and Byte fields: the codes a program writes there (empty: any)
};

// The fields of one block, each at the block's offset in the record plus its own.
class BlockFields {
 public:
  BlockFields(std::vector<RecordField>& out, std::string block, int base);

  void Add(std::string name, std::size_t offset, int size, RecordKind kind, std::string unit = "",
           std::string allowed = "");
  void Real(std::string name, std::size_t offset, std::string unit = "");
  // name[1] .. name[count], consecutive reals
  void Reals(const std::string& name, std::size_t offset, int count, const std::string& unit);
  void Flag(std::string name, std::size_t offset);
  void Text(std::string name, std::size_t offset, int size);
  void Reserved(std::size_t offset, int size);  // named "Reserved<offset>"

 private:
  std::vector<RecordField>& Out;
  std::string Block;
  int Base;
};

// Why the bytes are not a record of the program named programName ("vortane"): one reason per
// line, none when they are. Checked: the size; type codes and small codes outside their range;
// string lengths above their maximum; flag bytes other than 0 and 1; reals whose exponent byte
// is 0 while another of their bytes is not. A wrong size is the only reason given for it.
std::vector<std::string> RecordProblems(std::string_view programName, std::size_t recordSize,
                                        const std::vector<RecordField>& fields,
                                        const std::vector<std::uint8_t>& bytes);

using RecordCheck = std::vector<std::string> (*)(const std::vector<std::uint8_t>& bytes);

// L)oad with the check: the file picked and read as LoadCaseRecord does (forms/case_file.h),
// then checked. A record with problems shows the first reason on the message line and asks
// " -- Load it ? [ Y / N ] ": Y takes it as it is, N keeps the current case, its file name
// included. True when record is to be taken.
bool LoadCheckedCaseRecord(FormsState& forms, std::string_view extension, std::size_t size,
                           RecordCheck check, std::vector<std::uint8_t>& record);
