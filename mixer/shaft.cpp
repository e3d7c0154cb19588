#include "mixer/shaft.h"

#include <cmath>

#include "forms/power.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"

namespace {

constexpr Real kStockShaftSizes[kStockSizeCount] = {1.5, 2,   2.5, 3, 3.5, 4, 4.5,
                                                    5,   5.5, 6,   7, 8,   9};  // in
constexpr Real kHubWeights[kStockSizeCount] = {10,  20,  25,  40,  50,  60, 75,
                                               100, 125, 150, 200, 250, 300};  // lb
constexpr Real kSteelFactor = 0.22226768;   // pi x 0.283 / 4, lb/in3 of steel times pi/4
constexpr Real kStrengthExponent = 0.3333;  // taken as a stored real, not a third

Real OverhangOf(const AgitatorData& agitator, int j) { return agitator.ImpellerOverhang[j - 1]; }
Real ElevationOf(const AgitatorData& agitator, int j) { return agitator.ImpellerElevation[j - 1]; }

Real BearingSpan(const AgitatorData& agitator) { return 0.1 * agitator.VesselOverallHeight; }

// The operating speed passes 70 % of the critical speed; exactly 70 % is still allowed.
bool TooCloseToCritical(Real N, Real criticalSpeed) {
  return N > Real48(Stored(0.7) * criticalSpeed).Get();
}

// From size first up, the first whose critical speed the operating speed keeps within 70 %
// of; the index never passes the thirteenth size.
int SizeBelowCritical(AgitatorData& agitator, int first,
                      Real (*criticalSpeed)(AgitatorData&, int)) {
  if (first == kNoStockSize) return kNoStockSize;
  for (int i = first; i <= kStockSizeCount; ++i)
    if (!TooCloseToCritical(agitator.ImpellerSpeed, criticalSpeed(agitator, i))) return i;
  return kNoStockSize;
}

}  // namespace

Real StockShaftSize(int i) { return kStockShaftSizes[i - 1]; }
Real HubWeight(int i) { return kHubWeights[i - 1]; }

Real ShearDiameter(Real T, Real M) {
  return Power(16.0 * std::sqrt(T * T + M * M) / 18849.55592153876, Stored(kStrengthExponent));
}

Real TensionDiameter(Real T, Real M) {
  return Power(16.0 * (M + std::sqrt(T * T + M * M)) / 31415.926535897932,
               Stored(kStrengthExponent));
}

int FirstStockSize(Real shearDiameter, Real tensionDiameter) {
  for (int i = 1; i <= kStockSizeCount; ++i) {
    Real d = StockShaftSize(i);
    if (d > shearDiameter && d > tensionDiameter) return i;
  }
  return kNoStockSize;
}

Real ImpellerWeight(AgitatorData& agitator, int i) {
  if (agitator.BladeCount == 0) agitator.BladeCount = 4;
  if (agitator.BladeRatio == 0) agitator.BladeRatio = 0.2;
  Real D = agitator.ImpellerDiameter;
  Real blades = std::sqrt(0.35 * D * D * D *
                          (agitator.AgitatorPower / ImpellerLoopCount(agitator.ImpellerCount)) /
                          agitator.ImpellerSpeed) *
                agitator.BladeCount / 4.0 * agitator.BladeRatio / 0.2;
  return HubWeight(i) + blades;
}

Real TopSupportedEquivalentWeight(AgitatorData& agitator, int i) {
  Real d = StockShaftSize(i);
  Real L1 = OverhangOf(agitator, 1);
  Real W = ImpellerWeight(agitator, i);
  Real We = W;
  for (int j = 2; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j)
    We += W * Power(OverhangOf(agitator, j) / L1, 3);
  return We + kSteelFactor * (d / 2) * (d / 2) * L1;
}

Real TopSupportedCriticalSpeed(AgitatorData& agitator, int i) {
  Real d = StockShaftSize(i);
  Real L1 = OverhangOf(agitator, 1);
  Real We = Real48(TopSupportedEquivalentWeight(agitator, i));
  return Real48(388000.0 * d * d / (L1 * std::sqrt(We) * std::sqrt(L1 + BearingSpan(agitator))));
}

int TopSupportedSize(AgitatorData& agitator, int first) {
  return SizeBelowCritical(agitator, first, TopSupportedCriticalSpeed);
}

Real SteadyBearingEquivalentWeight(AgitatorData& agitator, int i) {
  Real W = ImpellerWeight(agitator, i);
  Real Hv = agitator.VesselOverallHeight;
  Real We = 0;
  for (int j = 1; j <= ImpellerLoopCount(agitator.ImpellerCount); ++j) {
    Real r = ElevationOf(agitator, j) / Hv;
    We += 8.895 * W * r * r * Power(1.0 - r, 2) * (r + 3.0);
  }
  return We;
}

Real SteadyBearingCriticalSpeed(AgitatorData& agitator, int i) {
  Real d = StockShaftSize(i);
  Real Hv = agitator.VesselOverallHeight;
  Real We = Real48(SteadyBearingEquivalentWeight(agitator, i));
  Real Ws = kSteelFactor * d * d * Hv;
  return Real48(1580000.0 * d * d / (Hv * std::sqrt(Hv) * std::sqrt(std::sqrt(We + 0.5 * Ws))));
}

int SteadyBearingSize(AgitatorData& agitator, int first) {
  return SizeBelowCritical(agitator, first, SteadyBearingCriticalSpeed);
}

ShaftDesign ComputeShaft(AgitatorData& agitator) {
  ShaftDesign shaft;
  shaft.Torque = ShaftTorque(agitator);
  shaft.BendingMoment = HydraulicBendingMoment(agitator);
  shaft.ShearDiameter = ShearDiameter(shaft.Torque, shaft.BendingMoment);
  shaft.TensionDiameter = TensionDiameter(shaft.Torque, shaft.BendingMoment);
  int first = FirstStockSize(shaft.ShearDiameter, shaft.TensionDiameter);
  shaft.TopIndex = TopSupportedSize(agitator, first);
  shaft.SteadyIndex = SteadyBearingSize(agitator, first);
  const Real48 none = Real48::Invalid();
  int it = shaft.TopIndex;
  int is = shaft.SteadyIndex;
  shaft.TopDiameter = it == kNoStockSize ? none : Real48(StockShaftSize(it));
  shaft.SteadyDiameter = is == kNoStockSize ? none : Real48(StockShaftSize(is));
  shaft.TopImpellerWeight = it == kNoStockSize ? none : Real48(ImpellerWeight(agitator, it));
  shaft.SteadyImpellerWeight = is == kNoStockSize ? none : Real48(ImpellerWeight(agitator, is));
  shaft.TopEquivalentWeight =
      it == kNoStockSize ? none : Real48(TopSupportedEquivalentWeight(agitator, it));
  shaft.SteadyEquivalentWeight =
      is == kNoStockSize ? none : Real48(SteadyBearingEquivalentWeight(agitator, is));
  shaft.TopCriticalSpeed =
      it == kNoStockSize ? none : Real48(TopSupportedCriticalSpeed(agitator, it));
  shaft.SteadyCriticalSpeed =
      is == kNoStockSize ? none : Real48(SteadyBearingCriticalSpeed(agitator, is));
  return shaft;
}
