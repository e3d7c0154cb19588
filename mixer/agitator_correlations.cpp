#include "mixer/agitator_correlations.h"

#include <algorithm>
#include <cmath>

#include "forms/power.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

namespace {

constexpr Real kPi = 3.14159265358979323846L;
constexpr Real kWaterDensity = 63.3;  // lb/ft3, the divisor that makes rho a specific gravity
constexpr Real kGallonsPerCubicFoot = 7.48;

void Note(CorrelationTrace* trace, std::string_view branch) {
  if (trace != nullptr) trace->Branches.emplace_back(branch);
}

// Z = L + HeadDepth, in: the liquid depth above the vessel bottom.
Real LiquidDepth(const FluidData& fluid, const VesselData& vessel) {
  return LiquidLevelAboveTangent(fluid.LiquidVolume, vessel.HeadVolume, vessel.CrossSectionArea) +
         vessel.HeadDepth;
}

// limiting a value to at most k: a value greater than or equal to k becomes k
Real AtMost(Real value, Real k) { return value >= k ? k : value; }

Real ElevationOf(const AgitatorData& agitator, int i) {  // E[i], i = 1..10
  return agitator.ImpellerElevation[i - 1];
}

// Type '1', axial turbine with 45 degree blades.
void AxialTurbine(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
                  CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  Real T = vessel.VesselDiameter;
  a.ShearRate = 0;
  a.DiameterRatio = D / T;
  ImpellerReynolds(a, fluid);
  a.PumpingNumber =
      PitchedBladePumpingNumber(a.ReynoldsNumber, D / T, a.BladeRatio, a.BladeCount, trace);
  FlowAndVelocity(a, vessel);
  a.PowerNumber = AxialTurbinePowerNumber(a.ReynoldsNumber, a.BladeRatio, trace);
  a.PowerNumber = a.PowerNumber * Power(a.BladeCount / 4.0L, 0.53);
  a.AgitatorPower = ImpellerPowerHp(a, fluid, vessel, a.ImpellerCount, a.PowerNumber,
                                    a.ImpellerSpeed, D, fluid.MixtureDensity);
  BlendTimeFromFlow(a, fluid, vessel);
}

// Type '2', propeller or hydrofoil with three blades.
void Propeller(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
               CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  a.ShearRate = 0;
  ImpellerReynolds(a, fluid);
  a.DiameterRatio = D / vessel.VesselDiameter;
  a.PowerNumber = PropellerPowerNumber(a.ReynoldsNumber, a.BladeRatio, trace);
  a.AgitatorPower = ImpellerPowerHp(a, fluid, vessel, a.ImpellerCount, a.PowerNumber,
                                    a.ImpellerSpeed, D, fluid.MixtureDensity);
  a.PumpingNumber = 0.56 * a.BladeRatio;
  FlowAndVelocity(a, vessel);
  BlendTimeFromFlow(a, fluid, vessel);
}

// Types '3' flat blade and '4' disk blade turbine.
void Turbine(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
             CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  Real T = vessel.VesselDiameter;
  Real w = a.BladeRatio;
  Real B = a.BladeCount;
  a.DiameterRatio = D / T;
  ImpellerReynolds(a, fluid);
  a.PumpingNumber = 6.0 * Power(B / 6.0, 0.7) * w * Power(D / T, 0.3);
  FlowAndVelocity(a, vessel);
  a.ShearRate = (a.ImpellerSpeed / 60.0) * 9.7 * Power(D / T, 0.3) / w;
  a.PowerNumber = TurbinePowerNumber(a.ImpellerType, a.ReynoldsNumber, w, trace);
  a.PowerNumber = a.PowerNumber * Power(B / 6.0, 0.8);
  a.AgitatorPower = ImpellerPowerHp(a, fluid, vessel, a.ImpellerCount, a.PowerNumber,
                                    a.ImpellerSpeed, D, fluid.MixtureDensity);
  BlendTimeFromFlow(a, fluid, vessel);
}

// Type '5', retreat blade with three blades; the shear rate is not computed.
void RetreatBlade(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
                  CorrelationTrace* trace) {
  Real D = a.ImpellerDiameter;
  a.DiameterRatio = D / vessel.VesselDiameter;
  ImpellerReynolds(a, fluid);
  a.PowerNumber = RetreatBladePowerNumber(a.ReynoldsNumber, trace);
  a.PumpingNumber = 0.29;
  a.AgitatorPower = ImpellerPowerHp(a, fluid, vessel, a.ImpellerCount, a.PowerNumber,
                                    a.ImpellerSpeed, D, fluid.MixtureDensity);
  FlowAndVelocity(a, vessel);
  BlendTimeFromFlow(a, fluid, vessel);
}

// Flow, velocity and blend time of the close-clearance impellers from theta0, the time of the
// characteristic number of revolutions, s: the vessel volume V_v = ShellVolume + 2 HeadVolume /
// 7.48 ft3 is turned over three times in theta0, Q = 3 V_v / theta0 x 60 ft3/min, v = Q/A,
// BlendTime = theta0 x 5/3.
void CloseClearanceFlow(AgitatorData& a, const VesselData& vessel, Real theta0) {
  Real Vv = vessel.ShellVolume + 2.0 * vessel.HeadVolume / kGallonsPerCubicFoot;
  a.PumpingCapacity = 3.0 * Vv / theta0 * 60.0;
  a.BulkVelocity = a.PumpingCapacity / vessel.CrossSectionArea;
  a.BlendTime = theta0 * 5.0 / 3.0;
}

// Shear rate between a close-clearance impeller and the wall: N pi D / ((T - D) x 60), 1/s.
Real WallGapShearRate(Real N, Real D, Real T) { return N * kPi * D / ((T - D) * 60.0); }

// Type '6', anchor: one impeller; DiameterRatio and Nq are not set.
void Anchor(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
            CorrelationTrace* trace) {
  a.ImpellerCount = 1.0;
  ImpellerReynolds(a, fluid);
  a.PowerNumber = AnchorPowerNumber(a.ReynoldsNumber, trace);
  a.PowerNumber = a.PowerNumber * a.AnchorHeightRatio;
  Real N = a.ImpellerSpeed;
  Real D = a.ImpellerDiameter;
  a.AgitatorPower =
      ImpellerPowerHp(a, fluid, vessel, 1.0, a.PowerNumber, N, D, fluid.MixtureDensity);
  Real theta0 = 10000.0 * 0.1 / (N / 60.0);  // one thousand revolutions
  CloseClearanceFlow(a, vessel, theta0);
  a.ShearRate = WallGapShearRate(N, D, vessel.VesselDiameter);
}

// Type '7', double helical ribbon: D is held below the vessel diameter; Np takes the Reynolds
// number of the diameter as entered.
void Ribbon(AgitatorData& a, const FluidData& fluid, const VesselData& vessel,
            CorrelationTrace* trace) {
  Real T = vessel.VesselDiameter;
  a.ShearRate = 0;
  ImpellerReynolds(a, fluid);
  if (a.ImpellerDiameter >= T) {
    a.ImpellerDiameter = 0.95 * T;
    Note(trace, "type 7: D >= T, D = 0.95 T");
  }
  Real D = a.ImpellerDiameter;
  Real N = a.ImpellerSpeed;
  a.PowerNumber = RibbonPowerNumber(a.ReynoldsNumber, a.RibbonPitchRatio, T, D);
  a.AgitatorPower =
      ImpellerPowerHp(a, fluid, vessel, a.ImpellerCount, a.PowerNumber, N, D, fluid.MixtureDensity);
  Real theta0 = 0.1 * a.RibbonPitchRatio * 500.0 / (N / 60.0);
  CloseClearanceFlow(a, vessel, theta0);
  a.ShearRate = WallGapShearRate(N, D, T);
}

}  // namespace

bool CorrelationTrace::Took(std::string_view branch) const {
  return std::find(Branches.begin(), Branches.end(), branch) != Branches.end();
}

int ImpellerLoopCount(Real n) {
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::lround(std::clamp<Real>(n, 0, kImpellerSlots)));
}

int WholeCount(Real n) {
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::lround(std::clamp<Real>(n, -32768, 32767)));
}

void RecomputeAgitator(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                       CorrelationTrace* trace) {
  switch (agitator.ImpellerType) {
    case '1':
      AxialTurbine(agitator, fluid, vessel, trace);
      break;
    case '2':
      Propeller(agitator, fluid, vessel, trace);
      break;
    case '3':
    case '4':
      Turbine(agitator, fluid, vessel, trace);
      break;
    case '5':
      RetreatBlade(agitator, fluid, vessel, trace);
      break;
    case '6':
      Anchor(agitator, fluid, vessel, trace);
      break;
    case '7':
      Ribbon(agitator, fluid, vessel, trace);
      break;
    default:  // '0': no type chosen, nothing to compute
      break;
  }
}

void ImpellerReynolds(AgitatorData& agitator, const FluidData& fluid) {
  Real D = agitator.ImpellerDiameter;
  agitator.ReynoldsNumber = fluid.MixtureDensity / kWaterDensity * 10.7 * agitator.ImpellerSpeed *
                            D * D / fluid.MixtureViscosity;
}

// x = w/0.125:
//   Re <= 10:        Np = 50/Re x sqrt(x)
//   10 < Re <= 100:  Np = 56.56854 x sqrt(w) / sqrt(Re)
//   100 < Re <= 600: Np = 4.81135859 x x^0.8 x Re^-0.1910142
//   Re > 600:        Np = 1.3 x (w/0.2)^0.65
Real AxialTurbinePowerNumber(Real Re, Real w, CorrelationTrace* trace) {
  Real x = w / 0.125;
  if (Re <= 10.0) {
    Note(trace, "type 1 Np: Re <= 10");
    return 50.0 / Re * std::sqrt(x);
  }
  if (Re <= 100.0) {
    Note(trace, "type 1 Np: 10 < Re <= 100");
    return 56.56854 * std::sqrt(w) / std::sqrt(Re);
  }
  if (Re <= 600.0) {
    Note(trace, "type 1 Np: 100 < Re <= 600");
    return 4.81135859 * Power(x, 0.8) * Power(Re, -0.1910142);
  }
  Note(trace, "type 1 Np: Re > 600");
  return 1.3 * Power(w / 0.2, 0.65);
}

//   Re <= 10:         Np = 45/Re
//   10 < Re <= 200:   Np = 13/sqrt(Re)
//   200 < Re <= 1000: Np = (p/1.5)^1.5 x (5.515/sqrt(Re) + 0.5)
//   Re > 1000:        Np = 0.57 x (p/1.5)^1.5
// No blade-count term: the propeller has three blades.
Real PropellerPowerNumber(Real Re, Real p, CorrelationTrace* trace) {
  if (Re <= 10.0) {
    Note(trace, "type 2 Np: Re <= 10");
    return 45.0 / Re;
  }
  if (Re <= 200.0) {
    Note(trace, "type 2 Np: 10 < Re <= 200");
    return 13.0 / std::sqrt(Re);
  }
  if (Re <= 1000.0) {
    Note(trace, "type 2 Np: 200 < Re <= 1000");
    return Power(p / 1.5, 1.5) * (5.515 / std::sqrt(Re) + 0.5);
  }
  Note(trace, "type 2 Np: Re > 1000");
  return 0.57 * Power(p / 1.5, 1.5);
}

// x = w/0.2, for the flat blade ('3') and the disk blade ('4') turbine with six blades:
//   Re <= 10:          Np = 71 x sqrt(x) / Re
//   10 < Re <= 100:    Np = 11.4 x x^0.8 x Re^-0.239645
//   100 < Re <= 400:   Np = 3.5 x
//   400 < Re <= 2000:  Np = 2.2179 x Re^0.079519885 x x
//   2000 < Re <= 5000: '3': Np = 4 x;  '4': Np = 1.3661202 x x x Re^0.1464155
//   Re > 5000:         '3': Np = 4 x;  '4': Np = 5 x
Real TurbinePowerNumber(char type, Real Re, Real w, CorrelationTrace* trace) {
  Real x = w / 0.2;
  if (Re <= 10.0) {
    Note(trace, "type 3/4 Np: Re <= 10");
    return 71.0 * std::sqrt(x) / Re;
  }
  if (Re <= 100.0) {
    Note(trace, "type 3/4 Np: 10 < Re <= 100");
    return 11.4 * Power(x, 0.8) * Power(Re, -0.239645);
  }
  if (Re <= 400.0) {
    Note(trace, "type 3/4 Np: 100 < Re <= 400");
    return 3.5 * x;
  }
  if (Re <= 2000.0) {
    Note(trace, "type 3/4 Np: 400 < Re <= 2000");
    return 2.2179 * Power(Re, 0.079519885) * x;
  }
  if (Re <= 5000.0) {
    Note(trace, "type 3/4 Np: 2000 < Re <= 5000");
    return type == '4' ? 1.3661202 * x * Power(Re, 0.1464155) : 4.0 * x;
  }
  Note(trace, "type 3/4 Np: Re > 5000");
  return type == '4' ? 5.0 * x : 4.0 * x;
}

//   Re <= 10:           Np = 50/Re
//   10 < Re <= 100:     Np = 21.832446 x Re^-0.66690987
//   100 < Re <= 400:    Np = 2.818063 x Re^-0.20327403
//   400 < Re <= 10000:  Np = 1.0399062 x Re^-0.0559205
//   Re > 10000:         Np = 0.55
Real RetreatBladePowerNumber(Real Re, CorrelationTrace* trace) {
  if (Re <= 10.0) {
    Note(trace, "type 5 Np: Re <= 10");
    return 50.0 / Re;
  }
  if (Re <= 100.0) {
    Note(trace, "type 5 Np: 10 < Re <= 100");
    return 21.832446 * Power(Re, -0.66690987);
  }
  if (Re <= 400.0) {
    Note(trace, "type 5 Np: 100 < Re <= 400");
    return 2.818063 * Power(Re, -0.20327403);
  }
  if (Re <= 10000.0) {
    Note(trace, "type 5 Np: 400 < Re <= 10000");
    return 1.0399062 * Power(Re, -0.0559205);
  }
  Note(trace, "type 5 Np: Re > 10000");
  return 0.55;
}

// The anchor of height ratio 1 (the caller multiplies by H/D):
//   Re <= 10:           Np = 280/Re
//   10 < Re <= 400:     Np = 204 x Re^-0.79668
//   400 < Re <= 30000:  Np = 16.376 x Re^-0.35978
//   Re > 30000:         Np = 0.4
Real AnchorPowerNumber(Real Re, CorrelationTrace* trace) {
  if (Re <= 10.0) {
    Note(trace, "type 6 Np: Re <= 10");
    return 280.0 / Re;
  }
  if (Re <= 400.0) {
    Note(trace, "type 6 Np: 10 < Re <= 400");
    return 204.0 * Power(Re, -0.79668);
  }
  if (Re <= 30000.0) {
    Note(trace, "type 6 Np: 400 < Re <= 30000");
    return 16.376 * Power(Re, -0.35978);
  }
  Note(trace, "type 6 Np: Re > 30000");
  return 0.4;
}

Real RibbonPowerNumber(Real Re, Real pitchRatio, Real T, Real D) {
  return 78.0 / (Re * std::sqrt(pitchRatio) * std::sqrt((T - D) / D));
}

// a = 0.09148 - 0.05208 ln Re, b = ln r, c = ln 0.25:
//   Re <= 2000:          Nq = a b - a c + 0.113177 ln Re - 0.0703
//   2000 < Re <= 10000:  Nq = 0.05053 ln Re + 0.4005 + a b - a c
//   Re > 10000:          Nq = 0.4 (c - b) + 0.88
// then Nq x w/0.2 x (B/4)^0.7.
Real PitchedBladePumpingNumber(Real Re, Real r, Real w, int B, CorrelationTrace* trace) {
  Real a = 0.09148 - 0.05208 * std::log(Re);
  Real b = std::log(r);
  Real c = std::log(0.25L);
  Real Nq;
  if (Re <= 2000.0) {
    Note(trace, "type 1 Nq: Re <= 2000");
    Nq = a * b - a * c + 0.113177 * std::log(Re) - 0.0703;
  } else if (Re <= 10000.0) {
    Note(trace, "type 1 Nq: 2000 < Re <= 10000");
    Nq = 0.05053 * std::log(Re) + 0.4005 + a * b - a * c;
  } else {
    Note(trace, "type 1 Nq: Re > 10000");
    Nq = 0.4 * (c - b) + 0.88;
  }
  Nq = Nq * w / 0.2;
  return Nq * Power(B / 4.0L, 0.7);
}

// Type '1': the lowest impeller at r = E[1]/D, F[1] = 1 / (0.7748595356 + 0.2275321672 r)
// below r = 1, otherwise 1; the upper impellers 1.
// Types '3', '4': F[i] = f1 + f2 - 1 with the submergence term
//   s = (Z - E[i])/D at most 2, f2 = s / (0.2843007073 + 0.8445029187 s) at most 1,
// and f1 the clearance term of the lowest impeller,
//   c = E[1]/D, f1 = c / (0.139166138 + 0.9603762609 c) at most 1,
// or the spacing term of an upper one, g = (E[i] - E[i-1])/D, f1 = 0.6775653892 g^0.2689663587
// at most 1. PositionFactor = (F[1] + ... + F[n]) / n, BottomPositionFactor = F[1].
void PositionFactors(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel) {
  agitator.PositionFactor = 1.0;
  agitator.BottomPositionFactor = 1.0;
  char type = agitator.ImpellerType;
  if (type != '1' && type != '3' && type != '4') return;
  Real D = agitator.ImpellerDiameter;
  Real n = agitator.ImpellerCount;
  int k = ImpellerLoopCount(n);
  Real Z = LiquidDepth(fluid, vessel);
  Real sum = 0;
  Real bottom = 1.0;
  for (int i = 1; i <= k; ++i) {
    Real F;
    if (type == '1') {
      F = 1.0;
      Real r = ElevationOf(agitator, 1) / D;
      if (i == 1 && r < 1.0) F = 1.0 / (0.7748595356 + 0.2275321672 * r);
    } else {
      Real s = AtMost((Z - ElevationOf(agitator, i)) / D, 2.0);
      Real f2 = AtMost(s / (0.2843007073 + 0.8445029187 * s), 1.0);
      Real f1;
      if (i == 1) {
        Real c = ElevationOf(agitator, 1) / D;
        f1 = AtMost(c / (0.139166138 + 0.9603762609 * c), 1.0);
      } else {
        Real g = (ElevationOf(agitator, i) - ElevationOf(agitator, i - 1)) / D;
        f1 = AtMost(0.6775653892 * Power(g, 0.2689663587), 1.0);
      }
      F = f1 + f2 - 1.0;
    }
    if (i == 1) bottom = F;
    sum += F;
  }
  agitator.PositionFactor = sum / n;
  agitator.BottomPositionFactor = bottom;
}

Real ImpellerPowerHp(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel,
                     Real n, Real Np, Real N, Real D, Real rho) {
  PositionFactors(agitator, fluid, vessel);
  return Np * Power(D, 5) * (n * rho / kWaterDensity * N * N * N) / 1.523e13;
}

void FlowAndVelocity(AgitatorData& agitator, const VesselData& vessel) {
  Real D = agitator.ImpellerDiameter;
  agitator.PumpingCapacity = Power(D / 12.0, 3) * agitator.ImpellerSpeed * agitator.PumpingNumber;
  switch (agitator.ImpellerType) {
    case '1':
    case '2':
      agitator.BulkVelocity = agitator.PumpingCapacity / vessel.CrossSectionArea;
      break;
    case '3':
    case '4':
    case '5':
      agitator.BulkVelocity = agitator.PumpingCapacity / (2.0 * vessel.CrossSectionArea);
      break;
    default:
      break;
  }
}

//   Re <= 300:             f = 40000/Re
//   300 < Re <= 1000:      f = 25000/Re
//   1000 < Re <= 10000:    f = 732.93/sqrt(Re)
//   10000 < Re <= 100000:  f = 54.95/Re^0.2
//   Re > 100000:           f = 6
// then f is raised to 6 when it is below.
Real MixingFactor(Real Re, CorrelationTrace* trace) {
  Real f;
  if (Re <= 300.0) {
    Note(trace, "mixing factor: Re <= 300");
    f = 40000.0 / Re;
  } else if (Re <= 1000.0) {
    Note(trace, "mixing factor: 300 < Re <= 1000");
    f = 25000.0 / Re;
  } else if (Re <= 10000.0) {
    Note(trace, "mixing factor: 1000 < Re <= 10000");
    f = 732.93 / std::sqrt(Re);
  } else if (Re <= 100000.0) {
    Note(trace, "mixing factor: 10000 < Re <= 100000");
    f = 54.95 / Power(Re, 0.2);
  } else {
    Note(trace, "mixing factor: Re > 100000");
    f = 6.0;
  }
  if (f < 6.0) f = 6.0;
  return f;
}

void BlendTimeFromFlow(AgitatorData& agitator, const FluidData& fluid, const VesselData& vessel) {
  Real a;
  switch (agitator.ImpellerType) {
    case '1':
      a = 2.3;
      break;
    case '2':
      a = 2.05;
      break;
    case '3':
    case '4':
    case '5':
      a = 2.5;
      break;
    default:  // no exponent for this type: its blend time stays as it is
      return;
  }
  Real f = MixingFactor(agitator.ReynoldsNumber);
  Real N = agitator.ImpellerSpeed;
  Real n = agitator.ImpellerCount;
  Real A = vessel.CrossSectionArea;
  Real DT = agitator.ImpellerDiameter / vessel.VesselDiameter;
  Real theta1 = 60.0 * f / (N * Power(DT, a) * n);
  Real theta2 =
      5.0 * 60.0 * (fluid.LiquidVolume / kGallonsPerCubicFoot) / (n * agitator.BulkVelocity * A);
  agitator.BlendTime = theta2 > theta1 ? theta2 : theta1;
}

Real ShaftTorque(const AgitatorData& agitator) {
  return agitator.AgitatorPower * 63025.0 / agitator.ImpellerSpeed;
}

Real HydraulicBendingMoment(const AgitatorData& agitator) {
  Real n = agitator.ImpellerCount;
  Real F =
      agitator.AgitatorPower * 19000.0 / (n * agitator.ImpellerDiameter * agitator.ImpellerSpeed);
  Real moment = 0;
  for (int i = 1; i <= ImpellerLoopCount(n); ++i) moment += F * agitator.ImpellerOverhang[i - 1];
  return moment;
}
