#pragma once
// The mixer's case file (extension MIX): one record of 586 bytes, no header, little-endian; its
// members in order are kMixerCaseLayout below.
//
// Not in the record: the mixture values and LiquidVolume (recomputed after a load),
// AgitatorDone (cleared), the head type code (found again from HeadTypeName) and every other
// value (kept as it was).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms/page_requirements.h"
#include "numcore/real48.h"
#include "numcore/record_layout.h"

class CalculationTrace;
struct MixerState;
struct MixerCase;
struct VesselData;
struct FluidData;
struct AgitatorData;

constexpr int kSaveNamePage = 17;

struct MixerCaseRecord {
  char ImpellerType;
  Real48 VesselDiameter;
  Real48 StraightSide;
  Real48 HeadVolume;
  Real48 CrossSectionArea;
  Real48 ShellVolume;
  Real48 HeadArea;
  Real48 HeadDepth;
  Real48 ShellArea;
  Real48 BulkVolume;
  Real48 BulkDensity;
  Real48 BulkViscosity;
  Real48 BulkHeatCapacity;
  Real48 BulkConductivity;
  Real48 DisperseVolume;
  Real48 DisperseDensity;
  Real48 DisperseViscosity;
  Real48 DisperseHeatCapacity;
  Real48 DisperseConductivity;
  Int16Le BladeCount;
  Real48 ImpellerDiameter;
  Real48 ImpellerCount;
  Real48 ImpellerSpeed;
  Real48 BladeRatio;
  Real48 DesignPressure;
  Real48 DiameterRatio;
  Real48 ReynoldsNumber;
  Real48 BlendTime;
  Real48 ShearRate;
  Real48 PumpingCapacity;
  Real48 BulkVelocity;
  Real48 SpareReal;
  PascalString<80> HeadTypeName;
  PascalString<80> ImpellerDescription;
  PascalString<80> CaseTitle;
  ByteBool FluidEntered;
  ByteBool TypeEntered;
  ByteBool VesselEntered;
  ByteBool ElevationsValid;
  Real48 AnchorHeightRatio;
  Real48 ImpellerOverhang[10];
  Real48 ImpellerElevation[10];
  Real48 AllowableStress;
  Real48 JointEfficiency;
  Real48 CorrosionAllowance;
  Real48 HeadThickness;
  Real48 PlateDensity;
};
constexpr int kMixerCaseRecordSize = 586;
static_assert(sizeof(MixerCaseRecord) == kMixerCaseRecordSize && alignof(MixerCaseRecord) == 1);

// The record member by member: the unit of a value and what the name does not say.
constexpr LayoutField kMixerCaseLayout[] = {
    RECORD_CODES(MixerCaseRecord, ImpellerType, "01234567", "'1'..'7', '0' no type chosen"),
    RECORD_FIELD(MixerCaseRecord, VesselDiameter, "in", ""),
    RECORD_FIELD(MixerCaseRecord, StraightSide, "in", ""),
    RECORD_FIELD(MixerCaseRecord, HeadVolume, "gal", "one head"),
    RECORD_FIELD(MixerCaseRecord, CrossSectionArea, "ft²", ""),
    RECORD_FIELD(MixerCaseRecord, ShellVolume, "ft³", ""),
    RECORD_FIELD(MixerCaseRecord, HeadArea, "ft²", "one head"),
    RECORD_FIELD(MixerCaseRecord, HeadDepth, "in", ""),
    RECORD_FIELD(MixerCaseRecord, ShellArea, "ft²", ""),
    RECORD_FIELD(MixerCaseRecord, BulkVolume, "gal", ""),
    RECORD_FIELD(MixerCaseRecord, BulkDensity, "lb/ft³", ""),
    RECORD_FIELD(MixerCaseRecord, BulkViscosity, "cP", ""),
    RECORD_FIELD(MixerCaseRecord, BulkHeatCapacity, "Btu/lb·°F", ""),
    RECORD_FIELD(MixerCaseRecord, BulkConductivity, "Btu/h·ft·°F", ""),
    RECORD_FIELD(MixerCaseRecord, DisperseVolume, "gal", ""),
    RECORD_FIELD(MixerCaseRecord, DisperseDensity, "lb/ft³", ""),
    RECORD_FIELD(MixerCaseRecord, DisperseViscosity, "cP", ""),
    RECORD_FIELD(MixerCaseRecord, DisperseHeatCapacity, "Btu/lb·°F", ""),
    RECORD_FIELD(MixerCaseRecord, DisperseConductivity, "Btu/h·ft·°F", ""),
    RECORD_FIELD(MixerCaseRecord, BladeCount, "", "blades"),
    RECORD_FIELD(MixerCaseRecord, ImpellerDiameter, "in", ""),
    RECORD_FIELD(MixerCaseRecord, ImpellerCount, "", "impellers, 1..10"),
    RECORD_FIELD(MixerCaseRecord, ImpellerSpeed, "rpm", ""),
    RECORD_FIELD(MixerCaseRecord, BladeRatio, "", "W/D or pitch ratio"),
    RECORD_FIELD(MixerCaseRecord, DesignPressure, "psi", ""),
    RECORD_FIELD(MixerCaseRecord, DiameterRatio, "", "D/T"),
    RECORD_FIELD(MixerCaseRecord, ReynoldsNumber, "", ""),
    RECORD_FIELD(MixerCaseRecord, BlendTime, "s", ""),
    RECORD_FIELD(MixerCaseRecord, ShearRate, "1/s", ""),
    RECORD_FIELD(MixerCaseRecord, PumpingCapacity, "ft³/min", ""),
    RECORD_FIELD(MixerCaseRecord, BulkVelocity, "ft/min", ""),
    RECORD_FIELD(MixerCaseRecord, SpareReal, "", "carried, used by no calculation"),
    RECORD_FIELD(MixerCaseRecord, HeadTypeName, "", ""),
    RECORD_FIELD(MixerCaseRecord, ImpellerDescription, "", ""),
    RECORD_FIELD(MixerCaseRecord, CaseTitle, "", ""),
    RECORD_FIELD(MixerCaseRecord, FluidEntered, "", ""),
    RECORD_FIELD(MixerCaseRecord, TypeEntered, "", ""),
    RECORD_FIELD(MixerCaseRecord, VesselEntered, "", ""),
    RECORD_FIELD(MixerCaseRecord, ElevationsValid, "", ""),
    RECORD_FIELD(MixerCaseRecord, AnchorHeightRatio, "", "H/D of the anchor"),
    RECORD_FIELD(MixerCaseRecord, ImpellerOverhang, "in", "from the vessel top, impellers 1..10"),
    RECORD_FIELD(MixerCaseRecord, ImpellerElevation, "in",
                 "above the vessel bottom, impellers 1..10"),
    RECORD_FIELD(MixerCaseRecord, AllowableStress, "psi", ""),
    RECORD_FIELD(MixerCaseRecord, JointEfficiency, "", "fraction"),
    RECORD_FIELD(MixerCaseRecord, CorrosionAllowance, "in", ""),
    RECORD_FIELD(MixerCaseRecord, HeadThickness, "in", ""),
    RECORD_FIELD(MixerCaseRecord, PlateDensity, "lb/in³", ""),
};
static_assert(RecordCoversEveryByte(kMixerCaseLayout, kMixerCaseRecordSize));

// The record of the current case, as the file gets it: a real with no value is written as
// zero, the bytes after each string's text are zero.
std::vector<std::uint8_t> BuildCaseRecord(const VesselData& vessel, const FluidData& fluid,
                                          const AgitatorData& agitator);

// The record's values into the blocks. Values a file may hold out of range are made safe: a
// string's length is cut to 80, the impeller count is limited to the 1..10 the position arrays
// hold, an impeller type outside '0'..'7' becomes '0' (no type, nothing computed). The head
// type code follows from HeadTypeName ('0' when the name is none of the four).
void TakeCaseRecord(const std::vector<std::uint8_t>& bytes, VesselData& vessel, FluidData& fluid,
                    AgitatorData& agitator);

// L)oad: a MIX file from the list into the case, the mixture recomputed, AgitatorDone cleared.
// A failure changes nothing.
void LoadCase(MixerState& state);
// What L)oad does with the record once it is read: the values taken, the mixture recomputed
// (phases without one leave the fluid to be entered again), AgitatorDone cleared.
void TakeLoadedCase(const std::vector<std::uint8_t>& record, MixerCase& state,
                    CalculationTrace* trace = nullptr);
// S)ave: the case under a name asked for on page 17.
void SaveCase(MixerState& state);

// Page 17: field 1 the file name (string of 48), field 2 the data directory (string of 56).
std::vector<PageRequirement> CaseFilePages();
