#pragma once
// What the sparged gas does in the unagitated liquid: flows, partial pressures, superficial
// velocities and gas power at the sparger (inlet) and the surface (outlet) with their
// logarithmic means, the holdup, bubble size, interfacial area, flow regime and kLa, for the
// air-water reference and the user's system; and the inputs the gas pages compute (bottom
// pressure, Wilke-Chang diffusivity, Henry's constant). Pure functions of the blocks: no
// console.
//
// Units: pressures psia, temperatures F (R = F + 460), molar flows lb-mol/h, flows ft3/min,
// velocities ft/s, densities lb/ft3, viscosities cP, diffusivities cm2/s, lengths in.

#include <array>
#include <string>

#include "gasmixer/case_blocks.h"
#include "numcore/calculation_trace.h"
#include "numcore/real48.h"

// (a - b) / ln(a / b); a when a = b. Values of opposite sign, or one of them zero, have no
// logarithmic mean: NaN.
Real LogMean(Real a, Real b);

// The basis of every result, with the holdup's branch ("air-water linear", "air-water curve",
// "property"), for a report or a test; the menu passes one to learn of a zero property factor.
using GasDispersionTrace = CalculationTrace;
// The property holdup met a density x surface tension of 0 (and took the factor as 1).
bool PropertyFactorIsZero(const CalculationTrace& trace);

// Gas holdup (fraction) at the superficial velocity v (ft/s) by method 0 (the air-water
// curve: 0.875 v below 0.01 ft/s, the cubic above) or 1 (from the liquid's density rho and
// surface tension sigma: 1 / (f 0.35 / v + 2), v in m/s, f = ((rho/63.3)(sigma/72))^0.333333).
// A density-surface-tension factor of 0 is flagged in the trace and goes on with f = 1.
Real GasHoldupOf(int method, Real v, Real rho, Real sigma, GasDispersionTrace* trace = nullptr);

// kLa, 1/h, for bubble diameter d (in), diffusivity D (cm2/s), density rho (lb/ft3),
// viscosity mu (cP), at holdup eps and superficial velocity v (ft/s):
// 3.31 D' eps / d'^2 Sc^0.3333 Re^0.5 with D' ft2/h, d' ft, Sc = 2.42 mu / (rho D'),
// Re = d' rho v' / (2.42 mu eps), v' ft/h.
Real TransferCoefficient(Real d, Real D, Real rho, Real mu, Real eps, Real v,
                         CalculationTrace* trace = nullptr, std::string_view quantity = "kLa");

// Bubble diameter, in: 0.125 (sigma / 72)^0.6 (63.3 / rho)^0.2.
Real BubbleDiameterOf(Real sigma, Real rho, CalculationTrace* trace = nullptr);

// "Quiescent" up to 0.2 ft/s (as stored), "Turbulent" above; stars for a velocity with no
// value.
const char* FlowRegimeOf(Real48 meanGasVelocity);

// psia at the sparger: the top pressure plus the head of the liquid above the bottom head's
// tangent line, h = (V - one head) / 7.48 x 12 / A in.
Real BottomPressureOf(Real topPressure, const LiquidBlock& liquid, const VesselBlock& vessel,
                      CalculationTrace* trace = nullptr);

// Wilke-Chang: 7.4e-8 sqrt(phi M) T / (mu Vm^0.6), cm2/s, T in K from the temperature in F.
// A molar volume of 0 or less has no diffusivity: NaN.
Real WilkeChangDiffusivity(Real temperatureF, Real associationFactor, Real solventMolWeight,
                           Real solventViscosity, Real soluteMolarVolume);

// Henry's constant from a solubility at a temperature in F: the molar volume of the gas at
// 1 atm, (T + 460) 359 / 492 ft3/lb-mol, over the solubility (ft3 of gas per ft3 of liquid):
// atm ft3 per lb-mol.
Real HenryConstantOf(Real solubility, Real temperatureF);

// The diffusivity page's computation after its last input: the Wilke-Chang diffusivity of the
// inputs in aux into DiffusivityResult and, when there is one, into the gas (which otherwise
// keeps the one it had). True when a diffusivity was computed.
bool ComputeDiffusivityStep(GasAuxBlock& aux, GasBlock& gas);
// The Henry page's: Henry's constant of aux's solubility and temperature into HenryResult and,
// when there is one, into H. True when a constant was computed.
bool ComputeHenryStep(GasAuxBlock& aux, Real48& H);

// Every result of the gas block from its inputs, the liquid mixture and the vessel; each
// result is stored (rounded as the case file holds it) before the next one reads it.
void ComputeGasDispersion(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel,
                          GasDispersionTrace* trace = nullptr);

// The results that change from the sparger to the surface, in the order of the gas page:
// inlet, outlet and mean of the mass flow, standard flow, actual flow, partial pressure,
// superficial velocity and gas power.
std::array<Real48, 18> ProfileResults(const GasBlock& gas);

// Empty when every result has a value; otherwise a message-line text naming the input to
// check.
std::string GasInputProblem(const GasBlock& gas, const LiquidBlock& liquid);
