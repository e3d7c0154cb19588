#pragma once
// The mixer's case record field by field, for the check of a file before L)oad takes it and for
// casetool: every byte of the 586-byte record in one named field, as kMixerCaseLayout
// (mixer/case_record.h) describes it.

#include <cstdint>
#include <string>
#include <vector>

#include "forms/case_check.h"

// The fields in offset order; together they cover every byte once.
std::vector<RecordField> MixerCaseFields();
// Why the bytes are no record the mixer writes; none when they are one.
std::vector<std::string> MixerCaseProblems(const std::vector<std::uint8_t>& bytes);
