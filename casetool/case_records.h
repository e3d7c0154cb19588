#pragma once
// The two case records for the tool that checks and dumps case files, by program: the fields
// and the check are the programs' own (mixer/case_fields.h, gasmixer/gas_case_fields.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/case_check.h"

enum class CaseProgram { Mixer, Gas };

// The program's name, its file extension and its record size.
std::string_view ProgramName(CaseProgram program);       // "vortane", "sparvane"
std::string_view ProgramExtension(CaseProgram program);  // "MIX", "GAS"
std::size_t RecordSize(CaseProgram program);             // 586, 1595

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
