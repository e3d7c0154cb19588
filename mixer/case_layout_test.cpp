// The mixer's load and save give every real of the record the file's form, whichever field it
// is, and carry every one of them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mixer/case_fields.h"
#include "mixer/case_record.h"
#include "mixer/mixer_state.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CaseLayoutTest, EveryRealWithExponentZeroIsLoadedAsZero) {
  Bytes record(kMixerCaseRecordSize, 0);
  record[0] = '1';
  const std::uint8_t kZeroExponent[6] = {0, 1, 2, 3, 4, 0x85};
  for (const RecordField& f : MixerCaseFields())
    if (f.Kind == RecordKind::Real) std::memcpy(record.data() + f.Offset, kZeroExponent, 6);
  VesselData vessel{};
  FluidData fluid{};
  AgitatorData agitator{};
  TakeCaseRecord(record, vessel, fluid, agitator);
  const Bytes saved = BuildCaseRecord(vessel, fluid, agitator);

  for (const RecordField& f : MixerCaseFields()) {
    if (f.Kind != RecordKind::Real) continue;
    Bytes value(saved.begin() + f.Offset, saved.begin() + f.Offset + 6);
    // the impeller count is limited to 1..10 on load
    Bytes expected = f.Name == "ImpellerCount" ? Bytes{0x81, 0, 0, 0, 0, 0} : Bytes(6, 0);
    EXPECT_EQ(value, expected) << f.Name;
  }
}

TEST(CaseLayoutTest, EveryRealIsCarriedToTheBlocksAndBack) {
  Bytes record(kMixerCaseRecordSize, 0);
  record[0] = '1';
  int n = 0;
  // each real a whole number of its own; the count one that stays in 1..10
  for (const RecordField& f : MixerCaseFields()) {
    if (f.Kind != RecordKind::Real) continue;
    Real48 value = static_cast<Real>(f.Name == "ImpellerCount" ? 3 : ++n);
    std::memcpy(record.data() + f.Offset, value.Bytes, 6);
  }
  VesselData vessel{};
  FluidData fluid{};
  AgitatorData agitator{};
  TakeCaseRecord(record, vessel, fluid, agitator);

  EXPECT_EQ(BuildCaseRecord(vessel, fluid, agitator), record);
}

}  // namespace
