#include "heattransfer/heat_transfer.h"

#include "forms/power.h"

namespace {

constexpr Real kGallonsPerCubicFoot = 7.48;
constexpr Real kCentipoiseToLbPerFtHour = 2.42;

}  // namespace

Real PrandtlNumber(Real mu, Real cp, Real k) { return kCentipoiseToLbPerFtHour * mu * cp / k; }

Real LiquidLevelAboveTangent(Real liquidVolume, Real headVolume, Real crossSectionArea) {
  return (liquidVolume - headVolume) / kGallonsPerCubicFoot * 12.0 / crossSectionArea;
}

Real48 ProcessFilmBase(const HeatTransferInputs& in) {
  Real L = LiquidLevelAboveTangent(in.LiquidVolume, in.HeadVolume, in.CrossSectionArea);
  Real Nu;
  if (in.Re > 200.0) {
    Nu = 0.85 * Power(in.Re, 0.66) * Power(in.Pr, 0.33) * Power(in.D / in.T, 0.13) *
         Power(in.T / (L + in.HeadDepth), 0.56);
  } else {
    Nu = 2.9 * Power(in.Re, 0.333) * Power(in.Pr, 0.33);
  }
  return Nu * in.k / (in.T / 12.0);
}

Real48 ProcessFilmScaled(const HeatTransferInputs& in) { return 1.54 * ProcessFilmBase(in); }

Real ViscosityRatioExponent(Real mu) {
  if (mu > Stored(0.2) && mu < 2000.0) return 0.1 * Power(mu * 0.00008621, -0.21);
  return 0.14;
}

Real48 ProcessFilmHeating(const HeatTransferInputs& in) {
  return Power(1.4, ViscosityRatioExponent(in.mu)) * ProcessFilmScaled(in);
}

Real48 ProcessFilmCooling(const HeatTransferInputs& in) {
  return Power(0.35, ViscosityRatioExponent(in.mu)) * ProcessFilmScaled(in);
}

Real48 ReducedFilmHeating(const HeatTransferInputs& in) { return 0.65 * ProcessFilmHeating(in); }

Real48 ReducedFilmCooling(const HeatTransferInputs& in) { return 0.65 * ProcessFilmCooling(in); }

Real48 ServiceFilmCoefficient(ServiceVariant variant) {
  if (variant == ServiceVariant::A)
    return 0.023 * Power(274420.224, 0.6) * Power(4.7, 0.333) * 2.357563851 * 0.8766;
  return 0.023 * Power(299520.0, 0.66) * Power(4.7, 0.333) * 2.16 * 0.8703;
}

Real48 OverallCooling(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant) {
  if (variant == OverallVariant::Reduced) {
    Real film = ReducedFilmCooling(in);
    return 1.0 / (1.0 / (areaRatio * film) + 1.0 / ServiceFilmCoefficient(ServiceVariant::A));
  }
  Real film = ProcessFilmCooling(in);
  return 1.0 / (1.0 / (areaRatio * film) + 1.0 / ServiceFilmCoefficient(ServiceVariant::B));
}

Real48 OverallHeating(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant) {
  Real film = variant == OverallVariant::Reduced ? ReducedFilmHeating(in).Get()
                                                 : ProcessFilmHeating(in).Get();
  return 1.0 / (1.0 / (areaRatio * film) + Stored(0.000666667));
}
