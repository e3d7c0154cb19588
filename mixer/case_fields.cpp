/*
 * Derives the mixer record's field list, and the check of a file's bytes, from the one table
 * kMixerCaseLayout.
 */
#include "mixer/case_fields.h"

#include "mixer/case_record.h"

std::vector<RecordField> MixerCaseFields() {
  std::vector<RecordField> out;
  AppendLayoutFields(out, "CaseRecord", 0, kMixerCaseLayout);
  return out;
}

std::vector<std::string> MixerCaseProblems(const std::vector<std::uint8_t>& bytes) {
  return RecordProblems("vortane", kMixerCaseRecordSize, MixerCaseFields(), bytes);
}
