#pragma once
// The gas mixer's case record field by field, for the check of a file before option 6 takes it
// and for casetool: every byte of the 1595-byte record (the six blocks of
// gasmixer/case_blocks.h) in one named field.

#include <cstdint>
#include <string>
#include <vector>

#include "forms/case_check.h"

// The fields in offset order, block by block; together they cover every byte once.
std::vector<RecordField> GasCaseFields();
// Why the bytes are no record the gas mixer writes; none when they are one.
std::vector<std::string> GasCaseProblems(const std::vector<std::uint8_t>& bytes);
