/*
 * Turns the block layout table into one flat list of named fields, and checks the bytes of a
 * record against it.
 */
#include "gasmixer/gas_case_fields.h"

#include "gasmixer/case_blocks.h"

std::vector<RecordField> GasCaseFields() {
  std::vector<RecordField> out;
  for (const LayoutBlock& block : kGasCaseBlocks)
    AppendLayoutFields(out, block.Name, block.Offset, block.Fields);
  return out;
}

std::vector<std::string> GasCaseProblems(const std::vector<std::uint8_t>& bytes) {
  return RecordProblems("sparvane", kGasCaseRecordSize, GasCaseFields(), bytes);
}
