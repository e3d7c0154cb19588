#pragma once
// Vessel geometry of both programs: the four head types with their volume, area and depth,
// the straight shell, the liquid level of the batch and the sizing of a vessel from a total
// volume and a straight-side to diameter ratio. Lengths in in, areas in ft2, volumes in US gal
// or ft3 (7.48 gal per ft3).

#include "design/constants.h"
#include "numcore/real48.h"

class CalculationTrace;
struct VesselData;

// The name texts of the head types, trailing blanks included, as HeadTypeName holds them.
inline constexpr const char* kFlatBottomName = "Flat Bottom      ";
inline constexpr const char* kFlangedDishedName = "ASME F & D";
inline constexpr const char* kEllipticalName = "2 to 1 Elliptical";
inline constexpr const char* kHemisphericalName = "Hemispherical";
inline constexpr const char* kNoHeadName = "None selected    ";  // before a head is chosen

// True for the codes of the four head types, '1'..'4'.
bool IsHeadTypeCode(char code);

// HeadTypeName, HeadVolume, HeadArea, HeadDepth and HeadThickness for code '1'..'4' at the
// vessel's diameter, plate data and design pressure; any other code changes nothing.
// HeadTypeCode is the caller's to store.
void SetHeadType(VesselData& vessel, char code, CalculationTrace* trace = nullptr);

// ShellVolume (ft3) and ShellArea (ft2) of the straight side from D and H.
void ComputeShellGeometry(VesselData& vessel, CalculationTrace* trace = nullptr);

// CrossSectionArea, ft2: pi/4 (D/12)^2.
Real CrossSection(Real D);

// The liquid height above the bottom head's tangent line for a batch of liquidVolume gal,
// to one decimal, into LiquidLevel, and its text into LiquidLevelText: "Full" at or above
// the straight side, "Empty" at 1.0 in or below. The level is held as a 16-bit count of
// tenths, so it is limited to -3276.8 .. 3276.7 in.
void UpdateLiquidLevel(VesselData& vessel, Real liquidVolume, CalculationTrace* trace = nullptr);

// The diameter (whole inches) of a cylinder of shellVolume ft3 at H/D = ratio.
Real SizingDiameter(Real shellVolume, Real ratio);

// Sizes the vessel for totalVolume gal at H/D = ratio with heads of headCode: five passes of
// diameter and head volume, then the straight side, both to whole inches. Sets D, H,
// CrossSectionArea, ShellVolume and the head values; returns the actual ratio H/D.
Real SizeVessel(VesselData& vessel, Real totalVolume, Real ratio, char headCode);
