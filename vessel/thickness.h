#pragma once
// Wall thickness under internal pressure and plate weight of the vessel: the thin-wall shell
// formula with its thick-wall form, the head formulas by head type, the 0.25 in minimum and
// the weight of the shell with its two heads. S psi, E fraction, CA in, P psi.

#include "numcore/real48.h"

class CalculationTrace;
struct VesselData;

inline constexpr Real kMinimumThickness = 0.25;  // in, no plate is thinner

// Required shell thickness, in, at the vessel's diameter.
Real ShellThickness(const VesselData& vessel, Real S, Real E, Real CA, Real P,
                    CalculationTrace* trace = nullptr);

// Required thickness, in, of a head of type code '1'..'4' at the vessel's diameter; the
// minimum thickness for any other code.
Real RequiredHeadThickness(const VesselData& vessel, char code, Real S, Real E, Real CA, Real P,
                           CalculationTrace* trace = nullptr);

// Plate weight, lb, of the shell and its two heads (a flat-bottomed vessel has a flat top of
// the same plate), from D, StraightSide, HeadArea, HeadThickness and PlateDensity.
Real VesselWeight(const VesselData& vessel, Real S, Real E, Real CA, Real P,
                  CalculationTrace* trace = nullptr);

// At or above S x E the shell formulas have no physical answer (and the head formulas none
// above 10 S x E): the thicknesses shown are then not valid.
bool PressureBeyondPlate(Real S, Real E, Real P);
