#pragma once
// Heat transfer of the agitated batch at the vessel wall: the process-side film coefficient
// from the impeller Reynolds number, its heated-wall and cooled-wall corrections, and overall
// coefficients with a service-side film or resistance. All in Btu/(h ft2 F); no state.

#include "numcore/real48.h"

class CalculationTrace;

// What the coefficients are computed from. Each program passes its own values: the mixer its
// Reynolds number, impeller and mixture; the gas program its gassing or upper impeller and its
// liquid.
struct HeatTransferInputs {
  Real Re;                // impeller Reynolds number
  Real Pr;                // Prandtl number of the batch
  Real D;                 // in, impeller diameter
  Real T;                 // in, vessel inside diameter
  Real k;                 // Btu/(h ft F), thermal conductivity of the batch
  Real mu;                // cP, viscosity of the batch
  Real LiquidVolume;      // US gal, the batch
  Real HeadVolume;        // US gal, one head
  Real CrossSectionArea;  // ft2 of the vessel
  Real HeadDepth;         // in, one head
};

// Pr = 2.42 x mu x cp / k, mu in cP (2.42 turns cP into lb/(ft h)), cp in Btu/(lb F), k in
// Btu/(h ft F). The one formula of the film coefficient and of every displayed Prandtl number.
Real PrandtlNumber(Real mu, Real cp, Real k);

// L = (LiquidVolume - HeadVolume) / 7.48 x 12 / CrossSectionArea, in: the liquid level above
// the bottom head's tangent line (one head's volume taken off). The gas program keeps it as
// its LiquidLevel.
Real LiquidLevelAboveTangent(Real liquidVolume, Real headVolume, Real crossSectionArea);

// h0 = Nu x k / (T/12), with, for Re > 200,
//   Nu = 0.85 x Re^0.66 x Pr^0.33 x (D/T)^0.13 x (T / (L + HeadDepth))^0.56,
// and for Re <= 200 (no geometry terms) Nu = 2.9 x Re^0.333 x Pr^0.33.
Real48 ProcessFilmBase(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);
// 1.54 x h0.
Real48 ProcessFilmScaled(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);
// Exponent e of the viscosity ratio, from the batch viscosity mu in cP:
// e = 0.1 x (mu x 0.00008621)^-0.21 for 0.2 < mu < 2000, otherwise 0.14.
Real ViscosityRatioExponent(Real mu, CalculationTrace* trace = nullptr);
// 1.4^e x ProcessFilmScaled: the batch is 1.4 times as viscous as the liquid at a heated wall.
Real48 ProcessFilmHeating(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);
// 0.35^e x ProcessFilmScaled: at a cooled wall the batch is 0.35 times as viscous.
Real48 ProcessFilmCooling(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);
// 0.65 x ProcessFilmHeating.
Real48 ReducedFilmHeating(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);
// 0.65 x ProcessFilmCooling.
Real48 ReducedFilmCooling(const HeatTransferInputs& in, CalculationTrace* trace = nullptr);

enum class ServiceVariant {
  A,  // h_s = 0.023 x 274420.224^0.6 x 4.7^0.333 x 2.357563851 x 0.8766, about 145.83
  B,  // h_s = 0.023 x 299520^0.66 x 4.7^0.333 x 2.16 x 0.8703, about 297.92
};
// The cooling medium's film h_s, a fixed number for each variant.
Real48 ServiceFilmCoefficient(ServiceVariant variant);

enum class OverallVariant {
  Reduced,  // from the reduced process film (cooling: service variant A)
  Full,     // from the full process film (cooling: service variant B)
};
// U = 1 / (1/(A x film) + 1/h_s): Reduced uses ReducedFilmCooling and h_s(A), Full uses
// ProcessFilmCooling and h_s(B). A is the area ratio applied to the process film.
Real48 OverallCooling(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant,
                      CalculationTrace* trace = nullptr);
// U = 1 / (1/(A x film) + 0.000666667), the fixed resistance of the heating medium in
// h ft2 F/Btu; film ReducedFilmHeating or ProcessFilmHeating.
Real48 OverallHeating(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant,
                      CalculationTrace* trace = nullptr);

// The five coefficients of the mixer's agitator page, the same values the functions above give
// one by one (ProcessFilmBase, ReducedFilmHeating, ReducedFilmCooling, OverallCooling and
// OverallHeating, Reduced, at an area ratio of 1), each worked out once: for a design evaluated
// with no trace, as over a grid of speeds and diameters.
struct WallCoefficients {
  Real48 ProcessFilm;
  Real48 ReducedFilmHeating;
  Real48 ReducedFilmCooling;
  Real48 OverallCoolingReducedFilm;
  Real48 OverallHeatingReducedFilm;
};
WallCoefficients ReducedWallCoefficients(const HeatTransferInputs& in);
