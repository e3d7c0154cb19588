#pragma once
// The check of a case record against the values a program can have written: every byte of a
// record belongs to one named field with its kind and unit, and a field whose bytes no program
// writes is a reason. Shared by L)oad of both programs and by casetool, which also dumps the
// fields by name.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numcore/record_layout.h"

struct FormsState;

struct RecordField {
  std::string Block;  // "CaseRecord" in the mixer record; the gas mixer's six block names
  std::string Name;   // "VesselDiameter", "FirstLiquid.Volume", "ImpellerOverhang[3]"
  int Offset;         // from the start of the record
  int Size;           // bytes
  RecordKind Kind;
  std::string Unit;     // UTF-8; empty for a pure number or a text
  std::string Allowed;  // Char and Byte fields: the codes a program writes there (empty: any)
};

// The fields of a layout (numcore/record_layout.h) as the check and casetool name them, each at
// base plus its own offset: an array of reals as name[1] .. name[count].
void AppendLayoutFields(std::vector<RecordField>& out, std::string_view block, int base,
                        std::span<const LayoutField> layout);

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
