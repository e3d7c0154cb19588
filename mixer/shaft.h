#pragma once
// Sizing of the agitator shaft from a table of stock sizes: strength under torque and
// hydraulic bending, then the first critical speed, for a top-supported (overhung) shaft and
// for one with a bottom steady bearing. Pure functions of the agitator block; no screen.

#include "numcore/real48.h"

class CalculationTrace;
struct AgitatorData;

constexpr int kStockSizeCount = 13;  // 1.5 .. 9 in
constexpr int kNoStockSize = 0;      // the index when no stock size will do

// Stock size i (1..13), in, and the hub weight of an impeller on it, lb.
Real StockShaftSize(int i);
Real HubWeight(int i);

// d = (16 sqrt(T^2 + M^2) / (pi x 6000))^0.3333, in, at 6000 psi shear; T and M in in lbf.
Real ShearDiameter(Real T, Real M, CalculationTrace* trace = nullptr);
// d = (16 (M + sqrt(T^2 + M^2)) / (pi x 10000))^0.3333, in, at 10000 psi tension.
Real TensionDiameter(Real T, Real M, CalculationTrace* trace = nullptr);
// The first stock size strictly larger than both strength diameters, or kNoStockSize.
int FirstStockSize(Real shearDiameter, Real tensionDiameter);

// HubWeights[i] + sqrt(0.35 x D^3 x (P/n) / N) x B/4 x w/0.2, lb. A blade count or blade
// ratio of 0 is taken as 4 blades and 0.2, and stored so.
Real ImpellerWeight(AgitatorData& agitator, int i, CalculationTrace* trace = nullptr);

// W + sum over j = 2..n of W x (O[j]/L1)^3 + 0.22226768 x (d/2)^2 x L1, lb: the upper
// impellers by the cube of their lever arm, and a quarter of the shaft's weight over L1 =
// ImpellerOverhang[1]; 0.22226768 = pi x 0.283 / 4 for steel of 0.283 lb/in3.
Real TopSupportedEquivalentWeight(AgitatorData& agitator, int i, CalculationTrace* trace = nullptr);
// 388000 d^2 / (L1 x sqrt(We) x sqrt(L1 + Sb)), rpm, with the bearing span Sb = 0.1 Hv.
Real TopSupportedCriticalSpeed(AgitatorData& agitator, int i, CalculationTrace* trace = nullptr);
// From the first stock size up, the first size whose critical speed the operating speed does
// not pass 70 % of; kNoStockSize when none of the thirteen will do.
int TopSupportedSize(AgitatorData& agitator, int first, CalculationTrace* trace = nullptr);

// Sum over j = 1..n of 8.895 x W x rj^2 x (1 - rj)^2 x (rj + 3), lb, rj = E[j] / Hv.
Real SteadyBearingEquivalentWeight(AgitatorData& agitator, int i,
                                   CalculationTrace* trace = nullptr);
// 1580000 d^2 / (Hv sqrt(Hv) (We + 0.5 Ws)^(1/4)), rpm, Ws = 0.22226768 d^2 Hv the shaft.
Real SteadyBearingCriticalSpeed(AgitatorData& agitator, int i, CalculationTrace* trace = nullptr);
int SteadyBearingSize(AgitatorData& agitator, int first, CalculationTrace* trace = nullptr);

// Both shafts of the current agitator. A shaft with no stock size has kNoStockSize and its
// diameter, weights and critical speed are Invalid().
struct ShaftDesign {
  Real48 Torque;           // in lbf
  Real48 BendingMoment;    // in lbf
  Real48 ShearDiameter;    // in
  Real48 TensionDiameter;  // in
  int TopIndex = kNoStockSize;
  int SteadyIndex = kNoStockSize;
  Real48 TopDiameter;             // in
  Real48 SteadyDiameter;          // in
  Real48 TopImpellerWeight;       // lb
  Real48 SteadyImpellerWeight;    // lb
  Real48 TopEquivalentWeight;     // lb
  Real48 SteadyEquivalentWeight;  // lb
  Real48 TopCriticalSpeed;        // rpm
  Real48 SteadyCriticalSpeed;     // rpm
};

// Needs VesselOverallHeight, the elevations and the overhangs of PlaceImpellers.
ShaftDesign ComputeShaft(AgitatorData& agitator, CalculationTrace* trace = nullptr);
