#pragma once
// The mixer's case file (extension MIX): one record of 586 bytes, no header. Little-endian;
// reals are 6-byte reals, a string[80] is a length byte and 80 characters, booleans one byte
// (written 0 or 1, read as true when not 0).
//
//   0 ImpellerType (char)        1 VesselDiameter    7 StraightSide     13 HeadVolume
//  19 CrossSectionArea          25 ShellVolume      31 HeadArea         37 HeadDepth
//  43 ShellArea                 49 the ten phase values, bulk then disperse: volume, density,
//     viscosity, heat capacity, conductivity   109 BladeCount (16-bit)   111 ImpellerDiameter
// 117 ImpellerCount            123 ImpellerSpeed   129 BladeRatio      135 DesignPressure
// 141 DiameterRatio            147 ReynoldsNumber  153 BlendTime       159 ShearRate
// 165 PumpingCapacity          171 BulkVelocity    177 spare real (carried, never used)
// 183 HeadTypeName             264 ImpellerDescription               345 CaseTitle
// 426 FluidEntered  427 TypeEntered  428 VesselEntered  429 ElevationsValid
// 430 AnchorHeightRatio        436 ImpellerOverhang[1..10]   496 ImpellerElevation[1..10]
// 556 AllowableStress  562 JointEfficiency  568 CorrosionAllowance  574 HeadThickness
// 580 PlateDensity
//
// Not in the record: the mixture values and LiquidVolume (recomputed after a load),
// AgitatorDone (cleared), the head type code (found again from HeadTypeName) and every other
// value (kept as it was).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms/page_requirements.h"
#include "numcore/real48.h"

class CalculationTrace;
struct MixerState;
struct VesselData;
struct FluidData;
struct AgitatorData;

constexpr int kSaveNamePage = 17;

struct MixerCaseRecord {
  char ImpellerType;            // '1'..'7', '0' no type chosen
  Real48 VesselDiameter;        // in
  Real48 StraightSide;          // in
  Real48 HeadVolume;            // US gal, one head
  Real48 CrossSectionArea;      // ft2
  Real48 ShellVolume;           // ft3
  Real48 HeadArea;              // ft2, one head
  Real48 HeadDepth;             // in
  Real48 ShellArea;             // ft2
  Real48 BulkVolume;            // US gal
  Real48 BulkDensity;           // lb/ft3
  Real48 BulkViscosity;         // cP
  Real48 BulkHeatCapacity;      // Btu/(lb F)
  Real48 BulkConductivity;      // Btu/(h ft F)
  Real48 DisperseVolume;        // US gal
  Real48 DisperseDensity;       // lb/ft3
  Real48 DisperseViscosity;     // cP
  Real48 DisperseHeatCapacity;  // Btu/(lb F)
  Real48 DisperseConductivity;  // Btu/(h ft F)
  Int16Le BladeCount;           // blades
  Real48 ImpellerDiameter;      // in
  Real48 ImpellerCount;         // impellers, 1..10
  Real48 ImpellerSpeed;         // rpm
  Real48 BladeRatio;            // W/D or pitch ratio
  Real48 DesignPressure;        // psi
  Real48 DiameterRatio;         // D/T
  Real48 ReynoldsNumber;
  Real48 BlendTime;        // s
  Real48 ShearRate;        // 1/s
  Real48 PumpingCapacity;  // ft3/min
  Real48 BulkVelocity;     // ft/min
  Real48 SpareReal;        // carried, used by no calculation
  PascalString<80> HeadTypeName;
  PascalString<80> ImpellerDescription;
  PascalString<80> CaseTitle;
  ByteBool FluidEntered;
  ByteBool TypeEntered;
  ByteBool VesselEntered;
  ByteBool ElevationsValid;
  Real48 AnchorHeightRatio;      // H/D of the anchor
  Real48 ImpellerOverhang[10];   // in from the vessel top, impellers 1..10
  Real48 ImpellerElevation[10];  // in above the vessel bottom, impellers 1..10
  Real48 AllowableStress;        // psi
  Real48 JointEfficiency;        // fraction
  Real48 CorrosionAllowance;     // in
  Real48 HeadThickness;          // in
  Real48 PlateDensity;           // lb/in3
};
constexpr int kMixerCaseRecordSize = 586;
static_assert(sizeof(MixerCaseRecord) == kMixerCaseRecordSize && alignof(MixerCaseRecord) == 1);
static_assert(offsetof(MixerCaseRecord, BulkVolume) == 49);
static_assert(offsetof(MixerCaseRecord, BladeCount) == 109);
static_assert(offsetof(MixerCaseRecord, SpareReal) == 177);
static_assert(offsetof(MixerCaseRecord, HeadTypeName) == 183);
static_assert(offsetof(MixerCaseRecord, CaseTitle) == 345);
static_assert(offsetof(MixerCaseRecord, FluidEntered) == 426);
static_assert(offsetof(MixerCaseRecord, AnchorHeightRatio) == 430);
static_assert(offsetof(MixerCaseRecord, ImpellerOverhang) == 436);
static_assert(offsetof(MixerCaseRecord, ImpellerElevation) == 496);
static_assert(offsetof(MixerCaseRecord, AllowableStress) == 556);
static_assert(offsetof(MixerCaseRecord, PlateDensity) == 580);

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
void TakeLoadedCase(const std::vector<std::uint8_t>& record, MixerState& state,
                    CalculationTrace* trace = nullptr);
// S)ave: the case under a name asked for on page 17.
void SaveCase(MixerState& state);

// Page 17: field 1 the file name (string of 48), field 2 the data directory (string of 56).
std::vector<PageRequirement> CaseFilePages();
