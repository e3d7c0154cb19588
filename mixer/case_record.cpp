#include "mixer/case_record.h"

#include <cstring>
#include <string>
#include <utility>

#include "forms/case_check.h"
#include "forms/case_file.h"
#include "mixer/case_fields.h"
#include "mixer/fluid_properties.h"
#include "mixer/mixer_state.h"
#include "vessel/head_geometry.h"

namespace {

constexpr CaseFileSetup kMixerCaseFile{"MIX", kSaveNamePage};
constexpr Real kFewestImpellers = 1.0;
constexpr Real kMostImpellers = 10.0;  // the position arrays hold ten

template <int N>
void CopyText(PascalString<N>& to, const PascalString<80>& from) {
  to = from.Get();
}

// The head type whose name the record holds; the names are compared without trailing blanks.
char HeadCodeOf(const std::string& name) {
  auto bare = [](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  const std::pair<char, const char*> kHeads[] = {
      {'1', kFlatBottomName},
      {'2', kFlangedDishedName},
      {'3', kEllipticalName},
      {'4', kHemisphericalName},
  };
  for (const auto& [code, headName] : kHeads)
    if (bare(name) == bare(headName)) return code;
  return '0';
}

// Every real of the record with the program value it holds, in record order; Copy is called
// as copy(record value, program value). The blocks may be const (saving) or not (loading). The
// reals are copied as they are: the file's form is made on the record's bytes, from its layout.
template <class Record, class Vessel, class Fluid, class Agitator, class Copy>
void EachReal(Record& r, Vessel& vessel, Fluid& fluid, Agitator& agitator, Copy copy) {
  copy(r.VesselDiameter, vessel.VesselDiameter);
  copy(r.StraightSide, vessel.StraightSide);
  copy(r.HeadVolume, vessel.HeadVolume);
  copy(r.CrossSectionArea, vessel.CrossSectionArea);
  copy(r.ShellVolume, vessel.ShellVolume);
  copy(r.HeadArea, vessel.HeadArea);
  copy(r.HeadDepth, vessel.HeadDepth);
  copy(r.ShellArea, vessel.ShellArea);
  copy(r.BulkVolume, fluid.BulkVolume);
  copy(r.BulkDensity, fluid.BulkDensity);
  copy(r.BulkViscosity, fluid.BulkViscosity);
  copy(r.BulkHeatCapacity, fluid.BulkHeatCapacity);
  copy(r.BulkConductivity, fluid.BulkConductivity);
  copy(r.DisperseVolume, fluid.DisperseVolume);
  copy(r.DisperseDensity, fluid.DisperseDensity);
  copy(r.DisperseViscosity, fluid.DisperseViscosity);
  copy(r.DisperseHeatCapacity, fluid.DisperseHeatCapacity);
  copy(r.DisperseConductivity, fluid.DisperseConductivity);
  copy(r.ImpellerDiameter, agitator.ImpellerDiameter);
  copy(r.ImpellerCount, agitator.ImpellerCount);
  copy(r.ImpellerSpeed, agitator.ImpellerSpeed);
  copy(r.BladeRatio, agitator.BladeRatio);
  copy(r.DesignPressure, vessel.DesignPressure);
  copy(r.DiameterRatio, agitator.DiameterRatio);
  copy(r.ReynoldsNumber, agitator.ReynoldsNumber);
  copy(r.BlendTime, agitator.BlendTime);
  copy(r.ShearRate, agitator.ShearRate);
  copy(r.PumpingCapacity, agitator.PumpingCapacity);
  copy(r.BulkVelocity, agitator.BulkVelocity);
  copy(r.SpareReal, agitator.SpareReal);
  copy(r.AnchorHeightRatio, agitator.AnchorHeightRatio);
  for (int i = 0; i < kImpellerSlots; ++i) {
    copy(r.ImpellerOverhang[i], agitator.ImpellerOverhang[i]);
    copy(r.ImpellerElevation[i], agitator.ImpellerElevation[i]);
  }
  copy(r.AllowableStress, vessel.AllowableStress);
  copy(r.JointEfficiency, vessel.JointEfficiency);
  copy(r.CorrosionAllowance, vessel.CorrosionAllowance);
  copy(r.HeadThickness, vessel.HeadThickness);
  copy(r.PlateDensity, vessel.PlateDensity);
}

}  // namespace

std::vector<std::uint8_t> BuildCaseRecord(const VesselData& vessel, const FluidData& fluid,
                                          const AgitatorData& agitator) {
  // The bytes are allocated before the record is filled: GCC 12 at -O2 loses a string's length
  // stored into the record before an allocation that comes between it and the copy.
  std::vector<std::uint8_t> bytes(kMixerCaseRecordSize);
  MixerCaseRecord r{};  // zero: the bytes after each string's text stay zero
  r.ImpellerType = agitator.ImpellerType;
  EachReal(r, vessel, fluid, agitator, [](Real48& stored, const Real48& value) { stored = value; });
  r.BladeCount = agitator.BladeCount;
  r.HeadTypeName = vessel.HeadTypeName.Get();
  r.ImpellerDescription = agitator.ImpellerDescription.Get();
  r.CaseTitle = vessel.CaseTitle.Get();
  r.FluidEntered = fluid.FluidEntered;
  r.TypeEntered = agitator.TypeEntered;
  r.VesselEntered = static_cast<bool>(vessel.VesselEntered);
  r.ElevationsValid = agitator.ElevationsValid;
  std::memcpy(bytes.data(), &r, sizeof r);
  MapRecordReals(bytes.data(), kMixerCaseLayout, 0, [](Real48 value) { return value.ForFile(); });
  return bytes;
}

void TakeCaseRecord(const std::vector<std::uint8_t>& bytes, VesselData& vessel, FluidData& fluid,
                    AgitatorData& agitator) {
  std::vector<std::uint8_t> record = bytes;
  record.resize(kMixerCaseRecordSize, 0);
  MapRecordReals(record.data(), kMixerCaseLayout, 0, FileReal);
  MixerCaseRecord r;
  std::memcpy(&r, record.data(), sizeof r);

  bool knownType = r.ImpellerType >= '0' && r.ImpellerType <= '7';
  agitator.ImpellerType = knownType ? r.ImpellerType : '0';
  EachReal(r, vessel, fluid, agitator, [](const Real48& stored, Real48& value) { value = stored; });
  Real count = agitator.ImpellerCount;
  if (count < kFewestImpellers) count = kFewestImpellers;
  if (count > kMostImpellers) count = kMostImpellers;
  agitator.ImpellerCount = count;
  agitator.BladeCount = r.BladeCount.Get();
  CopyText(vessel.HeadTypeName, r.HeadTypeName);
  vessel.HeadTypeCode = HeadCodeOf(vessel.HeadTypeName.Get());
  CopyText(agitator.ImpellerDescription, r.ImpellerDescription);
  CopyText(vessel.CaseTitle, r.CaseTitle);
  fluid.FluidEntered = r.FluidEntered;
  agitator.TypeEntered = knownType && r.TypeEntered;
  vessel.VesselEntered = static_cast<bool>(r.VesselEntered);
  agitator.ElevationsValid = r.ElevationsValid;
}

void LoadCase(MixerState& state) {
  std::vector<std::uint8_t> record;
  if (!LoadCheckedCaseRecord(state.Forms, kMixerCaseFile.Extension, kMixerCaseRecordSize,
                             MixerCaseProblems, record))
    return;
  TakeLoadedCase(record, state);
}

void TakeLoadedCase(const std::vector<std::uint8_t>& record, MixerCase& state,
                    CalculationTrace* trace) {
  TakeCaseRecord(record, state.Vessel, state.Fluid, state.Agitator);
  // Phases that make no mixture leave the fluid to be entered again rather than keep the
  // mixture of the case before.
  if (!ComputeMixture(state.Fluid, trace)) state.Fluid.FluidEntered = false;
  state.Agitator.AgitatorDone = false;
}

void SaveCase(MixerState& state) {
  SaveCaseRecord(state.Forms, kMixerCaseFile,
                 BuildCaseRecord(state.Vessel, state.Fluid, state.Agitator));
}

std::vector<PageRequirement> CaseFilePages() { return {{kSaveNamePage, "S48 S56", "1"}}; }
