#include "gasmixer/gas_dispersion.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "forms/power.h"

namespace {

constexpr Real kStdMolarVolume = 379.0;   // ft3 per lb-mol at standard conditions (60 F)
constexpr Real kAtmosphere = 14.73;       // psia
constexpr Real kStdTemperatureR = 492.0;  // R, of the actual-flow correction
constexpr Real kGallonsPerFt3 = 7.48;
constexpr Real kFt3PerGallon = 0.1337;
constexpr Real kCentipoise = 2.42;  // lb/ft h per cP

Real NoValue() { return std::numeric_limits<Real>::quiet_NaN(); }

}  // namespace

Real LogMean(Real a, Real b) {
  if (a == b) return a;
  if (!(a * b > 0)) return NoValue();
  return (a - b) / std::log(a / b);
}

Real GasHoldupOf(int method, Real v, Real rho, Real sigma, GasDispersionTrace* trace) {
  if (method == 1) {
    Real vm = v / 3.2808;  // m/s
    Real r = (rho / 63.3) * (sigma / 72.0);
    if (r == 0 && trace != nullptr) trace->PropertyFactorZero = true;
    Real f = Power(r, 0.333333);
    if (trace != nullptr) trace->HoldupBranch = "property";
    return 1.0 / (f * 0.35 / vm + 2.0);
  }
  if (v < Stored(0.01)) {
    if (trace != nullptr) trace->HoldupBranch = "air-water linear";
    return 0.875 * v;
  }
  if (trace != nullptr) trace->HoldupBranch = "air-water curve";
  return 0.014129835599 + 0.61313675424 * v - 0.3846638406 * v * v + 0.079053796291 * v * v * v;
}

Real TransferCoefficient(Real d, Real D, Real rho, Real mu, Real eps, Real v) {
  Real Dp = D * 3.8736;  // ft2/h
  Real dp = d / 12.0;    // ft
  Real vp = v * 3600.0;  // ft/h
  Real Sc = mu * kCentipoise / (rho * Dp);
  Real Re = dp * rho * vp / (mu * kCentipoise * eps);
  return 3.31 * Dp * eps / (dp * dp) * Power(Sc, 0.3333) * std::sqrt(Re);
}

Real BubbleDiameterOf(Real sigma, Real rho) {
  return 0.125 * Power(sigma / 72.0, 0.6) * Power(63.3 / rho, 0.2);
}

Real BottomPressureOf(Real topPressure, const LiquidBlock& liquid, const VesselBlock& vessel) {
  Real h =
      (liquid.LiquidVolume - vessel.HeadVolume) / kGallonsPerFt3 * 12.0 / vessel.CrossSectionArea;
  return topPressure + liquid.MixtureDensity * h / 1728.0;
}

Real WilkeChangDiffusivity(Real temperatureF, Real associationFactor, Real solventMolWeight,
                           Real solventViscosity, Real soluteMolarVolume) {
  // Power() takes a molar volume of 0 or less as giving 1, which would pass for a value.
  if (!(soluteMolarVolume > 0)) return NoValue();
  Real TK = (temperatureF + 460.0) / 1.8;
  return 7.4e-8 * std::sqrt(associationFactor * solventMolWeight) * TK /
         (solventViscosity * Power(soluteMolarVolume, 0.6));
}

Real HenryConstantOf(Real solubility, Real temperatureF) {
  Real V = (temperatureF + 460.0) * 359.0 / 492.0;  // ft3 per lb-mol of gas at 1 atm
  return V / solubility;
}

const char* FlowRegimeOf(Real48 meanGasVelocity) {
  // A velocity with no value has no regime either: the field shows stars like a number.
  if (!meanGasVelocity.IsValid()) return "*********";
  if (meanGasVelocity <= Stored(0.2)) return "Quiescent";
  return "Turbulent";
}

void ComputeGasDispersion(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel,
                          GasDispersionTrace* trace) {
  const Real A = vessel.CrossSectionArea;
  const Real rho = liquid.MixtureDensity;
  const Real V = liquid.LiquidVolume;

  gas.InletMassFlow = gas.InletMolWeight * gas.InletMolarFlow;
  gas.OutletMassFlow = gas.OutletMolWeight * gas.OutletMolarFlow;
  gas.MeanMassFlow = LogMean(gas.InletMassFlow, gas.OutletMassFlow);

  gas.InletStdFlow = gas.InletMolarFlow * kStdMolarVolume / 60.0;
  gas.OutletStdFlow = gas.OutletMolarFlow * kStdMolarVolume / 60.0;
  gas.MeanStdFlow = LogMean(gas.InletStdFlow, gas.OutletStdFlow);

  gas.InletActualFlow = gas.CompressibilityFactor * gas.InletStdFlow *
                        (kAtmosphere / gas.BottomPressure) *
                        (gas.GasTemperatureR / kStdTemperatureR);
  gas.OutletActualFlow = gas.CompressibilityFactor * gas.OutletStdFlow *
                         (kAtmosphere / gas.TopPressure) * (gas.GasTemperatureR / kStdTemperatureR);
  gas.MeanActualFlow = LogMean(gas.InletActualFlow, gas.OutletActualFlow);

  gas.InletPartialPressure = gas.BottomPressure * gas.InletMoleFraction;
  gas.OutletPartialPressure = gas.TopPressure * gas.OutletMoleFraction;
  gas.MeanPartialPressure = LogMean(gas.InletPartialPressure, gas.OutletPartialPressure);

  gas.InletGasVelocity = gas.InletActualFlow / (A * 60.0);
  gas.OutletGasVelocity = gas.OutletActualFlow / (A * 60.0);
  gas.MeanGasVelocity = LogMean(gas.InletGasVelocity, gas.OutletGasVelocity);

  // 0.2431 turns lb/ft3 x ft/s into HP per 1000 gal.
  gas.InletGasPower = rho * gas.InletGasVelocity * 0.2431;
  gas.OutletGasPower = rho * gas.OutletGasVelocity * 0.2431;
  gas.MeanGasPower = LogMean(gas.InletGasPower, gas.OutletGasPower);

  gas.GasHoldup =
      GasHoldupOf(gas.HoldupMethod, gas.MeanGasVelocity, rho, liquid.MixtureSurfaceTension, trace);

  gas.FlowRegime = FlowRegimeOf(gas.MeanGasVelocity);

  gas.InterfacialArea = gas.GasHoldup * 72.0 / gas.BubbleDiameter;

  // The reference system: air-water properties at the system's own holdup and velocity.
  gas.RefKla = TransferCoefficient(0.125, 0.000025, 63.3, 1.0, gas.GasHoldup, gas.MeanGasVelocity);
  gas.RefKlaAdjusted = gas.RefKla / 1.115;
  gas.RefTransferPerVolume = gas.RefKlaAdjusted * 0.12 * 0.0001;
  gas.RefTransferRate = gas.RefTransferPerVolume * V * kFt3PerGallon;

  gas.SysKla = TransferCoefficient(gas.BubbleDiameter, gas.GasDiffusivity, rho,
                                   liquid.MixtureViscosity, gas.GasHoldup, gas.MeanGasVelocity);
  gas.SysTransferPerVolume =
      gas.SysKla * (gas.MeanPartialPressure / kAtmosphere) / gas.HenryConstant;
  gas.SysKlaPerHenry = gas.SysTransferPerVolume * 10000.0 / (gas.MeanPartialPressure / kAtmosphere);
  gas.SysTransferRate = gas.SysTransferPerVolume * V * kFt3PerGallon;
}

std::array<Real48, 18> ProfileResults(const GasBlock& gas) {
  return {gas.InletMassFlow,        gas.OutletMassFlow,        gas.MeanMassFlow,
          gas.InletStdFlow,         gas.OutletStdFlow,         gas.MeanStdFlow,
          gas.InletActualFlow,      gas.OutletActualFlow,      gas.MeanActualFlow,
          gas.InletPartialPressure, gas.OutletPartialPressure, gas.MeanPartialPressure,
          gas.InletGasVelocity,     gas.OutletGasVelocity,     gas.MeanGasVelocity,
          gas.InletGasPower,        gas.OutletGasPower,        gas.MeanGasPower};
}

std::string GasInputProblem(const GasBlock& gas, const LiquidBlock& liquid) {
  bool allValid = true;
  for (Real48 r : ProfileResults(gas))
    if (!r.IsValid()) allValid = false;
  for (Real48 r : {gas.GasHoldup, gas.RefTransferPerVolume, gas.SysTransferPerVolume,
                   gas.RefTransferRate, gas.SysTransferRate, gas.InterfacialArea,
                   gas.RefKlaAdjusted, gas.RefKla, gas.SysKlaPerHenry, gas.SysKla})
    if (!r.IsValid()) allValid = false;
  if (allValid) return {};

  // The inputs in the order the calculation meets them; the first one that cannot give a
  // value is the one to check.
  struct Check {
    bool Bad;
    const char* Text;
  };
  const Check kChecks[] = {
      {!(gas.GasTemperatureR > 0), " Check the gas temperature: it must be above -460 F"},
      {!(gas.TopPressure > 0), " Check the top pressure: it must be above 0 psia"},
      {!(gas.BottomPressure > 0),
       " Check the top pressure and the liquid: the sparger pressure is not above 0"},
      {!(gas.InletMolarFlow > 0), " Check the inlet gas flow: it must be above 0 lb-mol/h"},
      {!(gas.OutletMolarFlow > 0), " Check the outlet gas flow: it must be above 0 lb-mol/h"},
      {!(gas.InletMolWeight > 0), " Check the inlet molecular weight: it must be above 0"},
      {!(gas.OutletMolWeight > 0), " Check the outlet molecular weight: it must be above 0"},
      {!(gas.CompressibilityFactor > 0), " Check the compressibility factor Z"},
      {!(gas.InletMoleFraction > 0), " Check the inlet mole %: no solute gives no mean pressure"},
      {!(gas.OutletMoleFraction > 0), " Check the outlet mole %: no solute gives no mean pressure"},
      {!(gas.HenryConstant != 0), " Check Henry's constant: it must not be 0 (F2 computes it)"},
      {!(gas.GasDiffusivity > 0), " Check the diffusivity: it must be above 0 (F1 computes it)"},
      {!(liquid.MixtureViscosity > 0), " Check the liquid viscosity: it must be above 0 cP"},
      {!(liquid.MixtureDensity > 0), " Check the liquid density: it must be above 0"},
  };
  for (const Check& c : kChecks)
    if (c.Bad) return c.Text;
  return " Some gas results have no value (*): check the gas inputs";
}
