/*
 * Answers questions about a case program by a two-way choice on the enum, in which a value other
 * than Mixer is treated as Gas. The field lists and checks are passed on to the two programs' own
 * functions. ProgramOfFile goes the other way, from a path and a size to a program.
 */
#include "casetool/case_records.h"

#include <cctype>

#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_fields.h"
#include "mixer/case_fields.h"
#include "mixer/case_record.h"

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  // Both sizes are unsigned, so without this test the index below would wrap round for a text
  // shorter than the ending.
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
        std::toupper(static_cast<unsigned char>(end[i])))
      return false;
  return true;
}

}  // namespace

std::string_view ProgramName(CaseProgram program) {
  return program == CaseProgram::Mixer ? "vortane" : "sparvane";
}

std::string_view ProgramExtension(CaseProgram program) {
  return program == CaseProgram::Mixer ? "MIX" : "GAS";
}

std::size_t RecordSize(CaseProgram program) {
  return program == CaseProgram::Mixer ? kMixerCaseRecordSize : kGasCaseRecordSize;
}

std::vector<RecordField> RecordFields(CaseProgram program) {
  return program == CaseProgram::Mixer ? MixerCaseFields() : GasCaseFields();
}

std::vector<std::string> RecordProblems(CaseProgram program,
                                        const std::vector<std::uint8_t>& bytes) {
  return program == CaseProgram::Mixer ? MixerCaseProblems(bytes) : GasCaseProblems(bytes);
}

bool ProgramOfFile(std::string_view path, std::size_t size, CaseProgram& program) {
  if (EndsWithNoCase(path, ".MIX")) {
    program = CaseProgram::Mixer;
    return true;
  }
  if (EndsWithNoCase(path, ".GAS")) {
    program = CaseProgram::Gas;
    return true;
  }
  // 586 bytes give Mixer and 1595 give Gas; at 1000 program stays as the caller set it.
  if (size == kMixerCaseRecordSize || size == kGasCaseRecordSize) {
    program = size == kMixerCaseRecordSize ? CaseProgram::Mixer : CaseProgram::Gas;
    return true;
  }
  return false;
}
