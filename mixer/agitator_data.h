#pragma once
// The agitator of the mixer program: its configuration (type, blades, diameter, speed, count,
// positions) and the results of the performance correlations, which the summary page and the
// shaft sizing read.

#include <cstdint>

#include "numcore/real48.h"

constexpr int kImpellerSlots = 10;  // elements 1..10 of the position arrays

struct AgitatorData {
  char ImpellerType = '0';  // '1'..'7'; '0' no type chosen
  PascalString<80> ImpellerDescription{};
  bool TypeEntered = false;                    // type data have been entered
  std::int16_t BladeCount = 0;                 // number of blades
  Real48 BladeRatio{};                         // W/D (types 1, 3, 4) or pitch ratio (type 2)
  Real48 AnchorHeightRatio{};                  // H/D of the anchor (type 6)
  Real48 RibbonPitchRatio{};                   // S/d of the ribbon (type 7)
  Real48 ImpellerDiameter{};                   // in, D
  Real48 ImpellerSpeed{};                      // rpm, N
  Real48 ImpellerCount{};                      // n, a whole number held as a real
  Real48 ImpellerElevation[kImpellerSlots]{};  // in above the vessel bottom; [0] is impeller 1
  Real48 ImpellerOverhang[kImpellerSlots]{};   // in from the vessel top; [0] is impeller 1
  Real48 VesselOverallHeight{};                // in, StraightSide + 2 x HeadDepth
  bool ElevationsValid = false;                // the elevations belong to the current count

  // Results of the correlations.
  Real48 ReynoldsNumber{};
  Real48 DiameterRatio{};         // D/T
  Real48 PowerNumber{};           // Np of one impeller
  Real48 PumpingNumber{};         // Nq
  Real48 PositionFactor{};        // mean position correction of Np over the impellers
  Real48 BottomPositionFactor{};  // position correction of the lowest impeller
  Real48 AgitatorPower{};         // HP, all impellers
  Real48 PumpingCapacity{};       // ft3/min
  Real48 BulkVelocity{};          // ft/min
  Real48 BlendTime{};             // s
  Real48 ShearRate{};             // 1/s
  Real48 SpareReal{};             // carried in the case file, used by no calculation
  bool AgitatorDone = false;      // the summary has been shown: the shaft may be sized
};
