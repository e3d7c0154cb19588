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

constexpr int kReal = 6;

// Consecutive reals of a block: the record offsets of the first and of the last.
struct RealRun {
  int First;
  int Last;
};

constexpr RealRun Reals(int block, std::size_t first, std::size_t last) {
  return {block + static_cast<int>(first), block + static_cast<int>(last)};
}

// Every real of the record, block by block in record order.
constexpr RealRun kRealRuns[] = {
    Reals(kVesselBlockOffset, offsetof(VesselBlock, AllowableStress),
          offsetof(VesselBlock, HeadThickness)),
    Reals(kVesselBlockOffset, offsetof(VesselBlock, LiquidLevel),
          offsetof(VesselBlock, DesignVolume)),
    Reals(kLiquidBlockOffset, offsetof(LiquidBlock, FirstLiquid),
          offsetof(LiquidBlock, MixturePrandtl)),
    Reals(kGasBlockOffset, offsetof(GasBlock, GasTemperature), offsetof(GasBlock, HenryConstant)),
    Reals(kGasBlockOffset, offsetof(GasBlock, OutletMoleFraction),
          offsetof(GasBlock, BubbleDiameter)),
    Reals(kGasBlockOffset, offsetof(GasBlock, InterfacialArea),
          offsetof(GasBlock, InterfacialArea)),
    Reals(kGasBlockOffset, offsetof(GasBlock, RefKlaAdjusted), offsetof(GasBlock, GasTemperatureR)),
    Reals(kGasAuxBlockOffset, offsetof(GasAuxBlock, HenryTemperature),
          offsetof(GasAuxBlock, DiffusivityResult)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, PowerPerVolumeCopy),
          offsetof(AgitatorBlock, UngassedPower)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, ShearRate),
          offsetof(AgitatorBlock, ImpellerDiameter)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, MinimumPowerPerVolume),
          offsetof(AgitatorBlock, PowerPerVolume)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, GassedPower),
          offsetof(AgitatorBlock, GassedPower)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, ImpellerTorque),
          offsetof(AgitatorBlock, TipSpeed)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, GassedVolume),
          offsetof(AgitatorBlock, HoldupVolume)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, ImpellerSpeed),
          offsetof(AgitatorBlock, FirstGassedVolume)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, ReynoldsNumber),
          offsetof(AgitatorBlock, Spare384)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, Spare402),
          offsetof(AgitatorBlock, Spare402)),
    Reals(kAgitatorBlockOffset, offsetof(AgitatorBlock, Spare414),
          offsetof(AgitatorBlock, Spare444)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, HoldupFactor),
          offsetof(UpperBlock, UpperUngassedPower)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, AxialSpare), offsetof(UpperBlock, UpperSpeed)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperDiameterRatio),
          offsetof(UpperBlock, UpperTorque)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperTipSpeed),
          offsetof(UpperBlock, UpperGasVolume)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperBladeRatio),
          offsetof(UpperBlock, UpperBladeRatio)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperReynolds),
          offsetof(UpperBlock, UpperPumpingNumber)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperPowerNumber),
          offsetof(UpperBlock, UpperVelocity)),
    Reals(kUpperBlockOffset, offsetof(UpperBlock, UpperLevelRatio),
          offsetof(UpperBlock, UpperLevelRatio)),
};

constexpr bool WholeReals() {
  for (const RealRun& run : kRealRuns)
    if (run.Last < run.First || (run.Last - run.First) % kReal != 0) return false;
  return true;
}
static_assert(WholeReals(), "a run of reals must span whole reals");

// Applies f to the bytes of every real of the record.
template <typename F>
void EachReal(std::vector<std::uint8_t>& record, F f) {
  for (const RealRun& run : kRealRuns) {
    for (int offset = run.First; offset <= run.Last; offset += kReal) {
      std::uint8_t* at = record.data() + offset;
      Real48 value;
      std::memcpy(value.Bytes, at, kReal);
      value = f(value);
      std::memcpy(at, value.Bytes, kReal);
    }
  }
}

template <typename Block>
void PutBlock(std::vector<std::uint8_t>& record, int offset, const Block& block) {
  std::memcpy(record.data() + offset, &block, sizeof block);
}

template <typename Block>
void TakeBlock(const std::vector<std::uint8_t>& record, int offset, Block& block) {
  std::memcpy(&block, record.data() + offset, sizeof block);
}

}  // namespace

GasCase GasCaseOf(GasMixerState& s) {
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
  EachReal(record, [](Real48 value) { return value.ForFile(); });
  return record;
}

void TakeGasCaseRecord(const std::vector<std::uint8_t>& record, GasCase& c) {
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
  if (!LoadCheckedCaseRecord(s.Forms, kGasCaseFile.Extension, kGasCaseRecordSize, GasCaseProblems,
                             record))
    return;
  TakeLoadedCase(record, s);
}

void TakeLoadedCase(const std::vector<std::uint8_t>& record, GasMixerState& s,
                    CalculationTrace* trace) {
  GasCase c = GasCaseOf(s);
  TakeGasCaseRecord(record, c);
  // What the record does not hold, in this order. The head type byte is HeadTypeCode itself,
  // so a save after the load writes the loaded head type back.
  ComputeLiquidMixture(s.Liquid, trace);
  UpdateLiquidLevel(s.Vessel, s.Liquid.LiquidVolume, trace);
  SetHeadType(s.Vessel, s.Vessel.HeadTypeCode, trace);
  FillGasPage(s.Forms, s.Gas, s.Vessel);
}

void SaveCase(GasMixerState& s) {
  SaveCaseRecord(s.Forms, kGasCaseFile, GasCaseRecord(GasCaseOf(s)));
}

std::vector<PageRequirement> GasCaseFilePages() { return {{kGasSaveNamePage, "S48 S56", "1"}}; }
