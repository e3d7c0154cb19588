// The gas file's save and load give every real of the record the file's form, whichever block
// and field it is.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_fields.h"
#include "gasmixer/gas_case_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Blocks {
  VesselBlock Vessel;
  LiquidBlock Liquid;
  GasBlock Gas;
  GasAuxBlock GasAux;
  AgitatorBlock Agitator;
  UpperBlock Upper;
  GasCase Case() { return {Vessel, Liquid, Gas, GasAux, Agitator, Upper}; }
};

// A record whose bytes are all nonzero (every real then has a value), each real replaced by
// the six bytes given.
Bytes RecordWithReals(const std::uint8_t (&real)[6]) {
  Bytes record(kGasCaseRecordSize);
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(1 + i % 7);
  for (const RecordField& f : GasCaseFields())
    if (f.Kind == RecordKind::Real) std::memcpy(record.data() + f.Offset, real, 6);
  return record;
}

Bytes BlockBytes(const Blocks& b) {
  Bytes record(kGasCaseRecordSize);
  const void* images[] = {&b.Vessel, &b.Liquid, &b.Gas, &b.GasAux, &b.Agitator, &b.Upper};
  int i = 0;
  for (const LayoutBlock& block : kGasCaseBlocks)
    std::memcpy(record.data() + block.Offset, images[i++], block.Size);
  return record;
}

// The record with every real zero and every other byte as it was.
Bytes RealsZeroed(Bytes record) {
  for (const RecordField& f : GasCaseFields())
    if (f.Kind == RecordKind::Real) std::memset(record.data() + f.Offset, 0, 6);
  return record;
}

TEST(GasCaseLayoutTest, EveryRealWithNoValueIsSavedAsZero) {
  const std::uint8_t kInvalid[6] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // Real48::Invalid()
  const Bytes image = RecordWithReals(kInvalid);
  Blocks b;
  int i = 0;
  void* images[] = {&b.Vessel, &b.Liquid, &b.Gas, &b.GasAux, &b.Agitator, &b.Upper};
  for (const LayoutBlock& block : kGasCaseBlocks)
    std::memcpy(images[i++], image.data() + block.Offset, block.Size);

  EXPECT_EQ(GasCaseRecord(b.Case()), RealsZeroed(image));
}

TEST(GasCaseLayoutTest, EveryRealWithExponentZeroIsLoadedAsZero) {
  const std::uint8_t kZeroExponent[6] = {0, 1, 2, 3, 4, 0x85};
  const Bytes record = RecordWithReals(kZeroExponent);
  Blocks b;
  GasCase c = b.Case();
  TakeGasCaseRecord(record, c);

  EXPECT_EQ(BlockBytes(b), RealsZeroed(record));
}

}  // namespace
