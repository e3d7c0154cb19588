/*
 * Copies a case between the six blocks in memory and the flat record of a file. Saving copies the
 * blocks to their offsets and then rewrites the reals for the file; loading rewrites the reals
 * first and then copies the bytes into the blocks. A load also recomputes derived values and
 * refills the gas page.
 */
#include "gasmixer/gas_case_file.h"

#include <cstddef>
#include <cstring>

#include "forms/case_check.h"
#include "forms/case_file.h"
#include "forms/forms_state.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_fields.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/liquid_mixture.h"
#include "vessel/head_geometry.h"

namespace {

constexpr CaseFileSetup kGasCaseFile{"GAS", kGasSaveNamePage};

// Applies f to every real of the record, block by block in record order.
template <typename F>
void EachReal(std::vector<std::uint8_t>& record, F f) {
  for (const LayoutBlock& block : kGasCaseBlocks)
    MapRecordReals(record.data(), block.Fields, block.Offset, f);
}

template <typename Block>
void PutBlock(std::vector<std::uint8_t>& record, int offset, const Block& block) {
  // The length comes from the block type, so each block must be laid out in memory exactly as in
  // the record.
  std::memcpy(record.data() + offset, &block, sizeof block);
}

template <typename Block>
void TakeBlock(const std::vector<std::uint8_t>& record, int offset, Block& block) {
  std::memcpy(&block, record.data() + offset, sizeof block);
}

}  // namespace

GasCase GasCaseOf(GasCaseBlocks& s) {
  // The members are references into s, so s must outlive the result.
  return {s.Vessel, s.Liquid, s.Gas, s.GasAux, s.Agitator, s.Upper};
}

std::vector<std::uint8_t> GasCaseRecord(const GasCase& c) {
  std::vector<std::uint8_t> record(kGasCaseRecordSize, 0);
  PutBlock(record, kVesselBlockOffset, c.Vessel);
  PutBlock(record, kLiquidBlockOffset, c.Liquid);
  PutBlock(record, kGasBlockOffset, c.Gas);
  PutBlock(record, kGasAuxBlockOffset, c.GasAux);
  PutBlock(record, kAgitatorBlockOffset, c.Agitator);
  PutBlock(record, kUpperBlockOffset, c.Upper);
  // Done on the record after the copy, so the blocks in memory keep their reals without a value.
  EachReal(record, [](Real48 value) { return value.ForFile(); });
  return record;
}

void TakeGasCaseRecord(const std::vector<std::uint8_t>& record, GasCase& c) {
  // The reals are rewritten in place, so this works on a copy; resize fills a short record with
  // zero bytes and cuts a long one.
  std::vector<std::uint8_t> bytes = record;
  bytes.resize(kGasCaseRecordSize, 0);
  EachReal(bytes, [](Real48 value) { return FileReal(value); });
  TakeBlock(bytes, kVesselBlockOffset, c.Vessel);
  TakeBlock(bytes, kLiquidBlockOffset, c.Liquid);
  TakeBlock(bytes, kGasBlockOffset, c.Gas);
  TakeBlock(bytes, kGasAuxBlockOffset, c.GasAux);
  TakeBlock(bytes, kAgitatorBlockOffset, c.Agitator);
  TakeBlock(bytes, kUpperBlockOffset, c.Upper);
}

void LoadCase(GasMixerState& s) {
  std::vector<std::uint8_t> record;
  // On false the function ends before any block is touched.
  if (!LoadCheckedCaseRecord(s.Forms, kGasCaseFile.Extension, kGasCaseRecordSize, GasCaseProblems,
                             record))
    return;
  TakeLoadedCase(record, s);
}

void TakeLoadedCase(const std::vector<std::uint8_t>& record, GasMixerState& s,
                    CalculationTrace* trace) {
  // The page is filled last because it shows what the load has recomputed.
  TakeLoadedBlocks(record, s, trace);
  FillGasPage(s.Forms, s.Gas, s.Vessel);
}

void SaveCase(GasMixerState& s) {
  SaveCaseRecord(s.Forms, kGasCaseFile, GasCaseRecord(GasCaseOf(s)));
}

std::vector<PageRequirement> GasCaseFilePages() { return {{kGasSaveNamePage, "S48 S56", "1"}}; }
