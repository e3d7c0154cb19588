#pragma once
// The vessel values of both programs, in one packed block: the gas program's case record
// holds it byte for byte as its first 299 bytes; the mixer program keeps the same block and
// writes its own record from it field by field.
//
// Layout (offsets in bytes, little-endian, reals 6-byte, strings a length byte then N bytes):
//   0 VesselEntered | 1 LiquidLevelText string[8] | 10 CaseTitle string[80]
//  91 HeadTypeName string[80] | 172 HeadTypeCode | 173 AllowableStress | 179 JointEfficiency
// 185 CorrosionAllowance | 191 DesignPressure | 197 PlateDensity | 203 VesselDiameter
// 209 StraightSide | 215 HeadVolume | 221 CrossSectionArea | 227 ShellVolume | 233 HeadArea
// 239 HeadDepth | 245 ShellArea | 251 HeadThickness | 257 24 reserved bytes | 281 LiquidLevel
// 287 DesignVolume | 293 6 reserved bytes. Reserved bytes are carried, never read.

#include <cstddef>

#include "numcore/real48.h"

struct VesselData {
  ByteBool VesselEntered;           // the vessel has been defined once
  PascalString<8> LiquidLevelText;  // the level as shown: one decimal, or "Full" / "Empty"
  PascalString<80> CaseTitle;
  PascalString<80> HeadTypeName;  // exactly as the head type table words it
  char HeadTypeCode;              // '1' flat, '2' F & D, '3' 2:1 elliptical, '4' hemispherical
  Real48 AllowableStress;         // psi, S of the plate
  Real48 JointEfficiency;         // fraction, E
  Real48 CorrosionAllowance;      // in, CA, added to every thickness
  Real48 DesignPressure;          // psi, internal design pressure P
  Real48 PlateDensity;            // lb/in3
  Real48 VesselDiameter;          // in, inside diameter D
  Real48 StraightSide;            // in, tangent-to-tangent height H
  Real48 HeadVolume;              // US gal, one head
  Real48 CrossSectionArea;        // ft2
  Real48 ShellVolume;             // ft3, the straight side
  Real48 HeadArea;                // ft2, inside area of one head
  Real48 HeadDepth;               // in, one head
  Real48 ShellArea;               // ft2, the straight side
  Real48 HeadThickness;           // in, required head thickness
  std::uint8_t Reserved257[24];   // carried, never read
  Real48 LiquidLevel;             // in, above the bottom head's tangent line (gas program)
  Real48 DesignVolume;            // US gal, the total volume last entered in D)esign
  std::uint8_t Reserved293[6];    // carried, never read
};
static_assert(sizeof(VesselData) == 299 && alignof(VesselData) == 1);
static_assert(offsetof(VesselData, HeadTypeCode) == 172);
static_assert(offsetof(VesselData, AllowableStress) == 173);
static_assert(offsetof(VesselData, VesselDiameter) == 203);
static_assert(offsetof(VesselData, HeadThickness) == 251);
static_assert(offsetof(VesselData, LiquidLevel) == 281);
static_assert(offsetof(VesselData, DesignVolume) == 287);
