#pragma once
// The six program-wide blocks of the gas mixer. Their byte images, one after the other, are the
// 1595-byte case record, copied byte for byte to and from a case file.
//
// Record layout (offsets in bytes from the record start, little-endian, reals 6-byte, integers
// 16-bit, flags one byte 0 or 1, string[N] a length byte then N characters):
//    0 VesselBlock (299) | 299 LiquidBlock (115) | 414 GasBlock (296) | 710 GasAuxBlock (54)
//  764 AgitatorBlock (462) | 1226 UpperBlock (369)
// Offsets inside each block are asserted below. Reserved bytes are zero after program start
// and N)ew, never read or written by the calculations, and saved and loaded as they are.
// Values marked "not read" are written by the program and kept in the file, never used.

#include <cstddef>
#include <cstdint>

#include "numcore/real48.h"
#include "vessel/vessel_data.h"

// The vessel values, shared with the mixer program (vessel/vessel_data.h).
using VesselBlock = VesselData;

// One liquid of the batch: six reals in this order.
struct LiquidRecord {
  Real48 Volume;          // US gal, amount in the batch
  Real48 Density;         // lb/ft3 (an entry of 3 or less was a specific gravity, x 63.3)
  Real48 Viscosity;       // cP, dynamic viscosity
  Real48 HeatCapacity;    // Btu/lb F
  Real48 Conductivity;    // Btu/h ft F
  Real48 SurfaceTension;  // dyn/cm
};
static_assert(sizeof(LiquidRecord) == 36 && alignof(LiquidRecord) == 1);

struct LiquidBlock {
  ByteBool FluidEntered;         // the liquid data have been entered
  LiquidRecord FirstLiquid;      // as entered
  LiquidRecord SecondLiquid;     // as entered; a volume of exactly 0 means one liquid only
  Real48 LiquidVolume;           // US gal, mixture volume (the batch)
  Real48 MixtureDensity;         // lb/ft3
  Real48 MixtureViscosity;       // cP
  Real48 MixtureHeatCapacity;    // Btu/lb F
  Real48 MixtureConductivity;    // Btu/h ft F
  Real48 MixtureSurfaceTension;  // dyn/cm
  Real48 MixturePrandtl;         // -, c mu 2.42 / k of the mixture
};
static_assert(sizeof(LiquidBlock) == 115 && alignof(LiquidBlock) == 1);
static_assert(offsetof(LiquidBlock, FirstLiquid) == 1);
static_assert(offsetof(LiquidBlock, SecondLiquid) == 37);
static_assert(offsetof(LiquidBlock, LiquidVolume) == 73);
static_assert(offsetof(LiquidBlock, MixtureSurfaceTension) == 103);
static_assert(offsetof(LiquidBlock, MixturePrandtl) == 109);

// The gas inputs and the dispersion and mass-transfer results. Inlet is the sparger at the
// vessel bottom, outlet the liquid surface, mean their logarithmic mean.
struct GasBlock {
  ByteBool GasEntered;           // gas data entered and calculated once
  Real48 GasTemperature;         // F, gas and batch temperature
  Real48 TopPressure;            // psia, above the liquid surface
  Real48 BottomPressure;         // psia, at the sparger: top plus the liquid head
  Real48 HenryConstant;          // Henry's constant of the solute (page shows / 10000)
  std::uint8_t Reserved25[12];   // carried, never read
  Real48 OutletMoleFraction;     // fraction, solute in the gas at the surface
  Real48 InletMoleFraction;      // fraction, solute in the gas at the sparger
  Real48 CompressibilityFactor;  // -, Z (0 or above 2 is taken as 1.0)
  Real48 OutletMolarFlow;        // lb-mol/h
  Real48 InletMolarFlow;         // lb-mol/h
  Real48 GasDiffusivity;         // cm2/s, solute in the liquid
  Real48 OutletMolWeight;        // lb/lb-mol
  Real48 InletMolWeight;         // lb/lb-mol
  Real48 InletMassFlow;          // lb/h
  Real48 OutletMassFlow;         // lb/h
  Real48 MeanMassFlow;           // lb/h
  Real48 InletStdFlow;           // ft3/min at 379 ft3 per lb-mol
  Real48 OutletStdFlow;          // ft3/min
  Real48 MeanStdFlow;            // ft3/min
  Real48 InletActualFlow;        // ft3/min at the local pressure and gas temperature
  Real48 OutletActualFlow;       // ft3/min
  Real48 MeanActualFlow;         // ft3/min
  Real48 InletPartialPressure;   // psia, solute
  Real48 OutletPartialPressure;  // psia
  Real48 MeanPartialPressure;    // psia
  Real48 InletGasVelocity;       // ft/s, superficial over the vessel cross-section
  Real48 OutletGasVelocity;      // ft/s
  Real48 MeanGasVelocity;        // ft/s
  Real48 InletGasPower;          // HP per 1000 gal, power of the rising gas
  Real48 OutletGasPower;         // HP per 1000 gal
  Real48 MeanGasPower;           // HP per 1000 gal
  Real48 GasHoldup;              // fraction, gas volume of the dispersion
  Real48 RefTransferPerVolume;   // per ft3, reference air-water system
  Real48 SysTransferPerVolume;   // per ft3, the user's system
  Real48 RefTransferRate;        // for the batch, reference system
  Real48 SysTransferRate;        // for the batch, the user's system
  Real48 BubbleDiameter;         // in, correlation or entered with B)ubble size
  PascalString<17> FlowRegime;   // "Turbulent" or "Quiescent"
  Real48 InterfacialArea;        // ft2 per ft3, 72 x holdup / bubble diameter
  std::uint8_t Reserved253[12];  // carried, never read
  Real48 RefKlaAdjusted;         // 1/h, RefKla / 1.115
  Real48 RefKla;                 // 1/h, air-water properties at the system's holdup
  Real48 SysKlaPerHenry;         // -, SysTransferPerVolume x 10000 / (mean pp / 14.73)
  Real48 SysKla;                 // 1/h, the user's system
  Real48 GasTemperatureR;        // R, GasTemperature + 460
  std::uint8_t HoldupMethod;     // 0 air-water holdup curve, 1 property correlation
};
static_assert(sizeof(GasBlock) == 296 && alignof(GasBlock) == 1);
static_assert(offsetof(GasBlock, GasTemperature) == 1);
static_assert(offsetof(GasBlock, HenryConstant) == 19);
static_assert(offsetof(GasBlock, OutletMoleFraction) == 37);
static_assert(offsetof(GasBlock, InletMolWeight) == 79);
static_assert(offsetof(GasBlock, InletMassFlow) == 85);
static_assert(offsetof(GasBlock, OutletPartialPressure) == 145);
static_assert(offsetof(GasBlock, MeanPartialPressure) == 151);
static_assert(offsetof(GasBlock, GasHoldup) == 193);
static_assert(offsetof(GasBlock, SysTransferRate) == 217);
static_assert(offsetof(GasBlock, BubbleDiameter) == 223);
static_assert(offsetof(GasBlock, FlowRegime) == 229);
static_assert(offsetof(GasBlock, InterfacialArea) == 247);
static_assert(offsetof(GasBlock, RefKlaAdjusted) == 265);
static_assert(offsetof(GasBlock, SysKla) == 283);
static_assert(offsetof(GasBlock, GasTemperatureR) == 289);
static_assert(offsetof(GasBlock, HoldupMethod) == 295);

// Inputs and last results of the two auxiliary gas pages (diffusivity, Henry's constant).
struct GasAuxBlock {
  Real48 HenryTemperature;      // F
  Real48 GasSolubility;         // ft3 of gas (1 atm) dissolved per ft3 of liquid
  Real48 HenryResult;           // the last Henry's constant computed
  Real48 DiffusionTemperature;  // F
  Real48 AssociationFactor;     // -, of the solvent (2.6 water, 1.0 unassociated)
  Real48 SolventViscosity;      // cP
  Real48 SolventMolWeight;      // lb/lb-mol
  Real48 SoluteMolarVolume;     // cm3/g-mol at the normal boiling point
  Real48 DiffusivityResult;     // cm2/s, the last diffusivity computed
};
static_assert(sizeof(GasAuxBlock) == 54 && alignof(GasAuxBlock) == 1);
static_assert(offsetof(GasAuxBlock, AssociationFactor) == 24);
static_assert(offsetof(GasAuxBlock, DiffusivityResult) == 48);

// The gassing impeller: a disk turbine at the bottom, above the sparger.
struct AgitatorBlock {
  ByteBool AgitatorEntered;                   // the command has run its first design
  ByteBool SizedByPower;                      // 1 after sizing from the chosen power (not read)
  PascalString<80> ImpellerDescription;       // "Disk Type with  6 Blades at W/D = 0.200"
  char ImpellerType;                          // '4' disk turbine once chosen, '1' at start
  Int16Le BladeCount;                         // blades
  Real48 PowerPerVolumeCopy;                  // HP per 1000 gal, written by B)hp (not read)
  Real48 AgitatedHoldup;                      // fraction, holdup of the agitated dispersion
  Real48 AerationNumber;                      // -, Na = gas flow / (N D^3)
  Real48 GassedPowerRatio;                    // -, Pg / P
  Real48 ResetOne;                            // 1.0 written by the defaults reset (not read)
  Real48 UngassedPower;                       // HP, P
  std::uint8_t Reserved122[6];                // carried, never read
  Real48 ShearRate;                           // 1/s
  Real48 ImpellerDiameter;                    // in, D
  std::uint8_t Reserved140[12];               // carried, never read
  PascalString<40> ImpellerDescriptionShort;  // first 40 characters of the description
  Real48 MinimumPowerPerVolume;               // HP per 1000 gal, flooding limit
  Real48 TripleMinimumPower;                  // HP per 1000 gal, 3 x the limit
  Real48 DiameterRatio;                       // -, D / VesselDiameter
  Real48 PowerPerVolume;                      // HP per 1000 gal, gassed power per volume
  std::uint8_t Reserved217[6];                // carried, never read
  Real48 GassedPower;                         // HP, Pg
  std::uint8_t Reserved229[6];                // carried, never read
  Real48 ImpellerTorque;                      // ft lbf, from the ungassed power
  Real48 DispersionIndex;                     // -, power between the limit and 3 x the limit
  Real48 TipSpeed;                            // ft/min
  std::uint8_t Reserved253[12];               // carried, never read
  Real48 GassedVolume;                        // US gal, liquid plus holdup
  Real48 HoldupVolume;                        // US gal, gas held in the agitated batch
  std::uint8_t Reserved277[6];                // carried, never read
  Int16Le GassingImpellerCount;               // gassing impellers, 1 after every sizing
  Real48 ImpellerSpeed;                       // rpm, N
  Real48 BladeRatio;                          // -, blade width / impeller diameter, W/D
  Real48 AgitatedKlaBase;                     // -, base of the agitated kLa correlation
  Real48 AgitatedKlaPerHenry;                 // -, sys rate per volume / (mean pp / 14.73)
  Real48 AgitatedRefKla;                      // 1/h, air-water kLa of the agitated vessel
  Real48 AgitatedSysKla;                      // 1/h, kLa of the system
  Real48 AgitatedRefRate;                     // for the batch, reference system
  Real48 AgitatedSysRate;                     // for the batch, the user's system
  Real48 AgitatedSysRatePerVolume;            // per ft3, the user's system
  Real48 AgitatedRefRatePerVolume;            // per ft3, reference system
  Real48 FirstGassedVolume;                   // US gal, liquid x (1 + holdup) at first entry
                                              // (not read)
  PascalString<8> GassedLevelText;            // gassed level, or "Full" / "Empty"
  std::uint8_t Reserved360[6];                // carried, never read
  Real48 ReynoldsNumber;                      // -, impeller Reynolds number
  Real48 Spare372;                            // 0 (not read)
  Real48 PumpingNumber;                       // -, Nq
  Real48 Spare384;                            // 0.001 (not read)
  std::uint8_t Reserved390[12];               // carried, never read
  Real48 Spare402;                            // 0 (not read)
  std::uint8_t Reserved408[6];                // carried, never read
  Real48 Spare414;                            // 0 (not read)
  Real48 PowerNumber;                         // -, Np
  Real48 Spare426;                            // 0 (not read)
  Real48 PumpingCapacity;                     // ft3/min, Q = Nq N (D/12)^3
  Real48 BulkVelocity;                        // ft/min, Q / (2 x cross-section)
  Real48 Spare444;                            // 0.001 (not read)
  std::uint8_t Reserved450[12];               // carried, never read
};
static_assert(sizeof(AgitatorBlock) == 462 && alignof(AgitatorBlock) == 1);
static_assert(offsetof(AgitatorBlock, ImpellerDescription) == 2);
static_assert(offsetof(AgitatorBlock, ImpellerType) == 83);
static_assert(offsetof(AgitatorBlock, BladeCount) == 84);
static_assert(offsetof(AgitatorBlock, PowerPerVolumeCopy) == 86);
static_assert(offsetof(AgitatorBlock, ResetOne) == 110);
static_assert(offsetof(AgitatorBlock, ShearRate) == 128);
static_assert(offsetof(AgitatorBlock, ImpellerDiameter) == 134);
static_assert(offsetof(AgitatorBlock, ImpellerDescriptionShort) == 152);
static_assert(offsetof(AgitatorBlock, MinimumPowerPerVolume) == 193);
static_assert(offsetof(AgitatorBlock, PowerPerVolume) == 211);
static_assert(offsetof(AgitatorBlock, GassedPower) == 223);
static_assert(offsetof(AgitatorBlock, ImpellerTorque) == 235);
static_assert(offsetof(AgitatorBlock, TipSpeed) == 247);
static_assert(offsetof(AgitatorBlock, GassedVolume) == 265);
static_assert(offsetof(AgitatorBlock, HoldupVolume) == 271);
static_assert(offsetof(AgitatorBlock, GassingImpellerCount) == 283);
static_assert(offsetof(AgitatorBlock, ImpellerSpeed) == 285);
static_assert(offsetof(AgitatorBlock, BladeRatio) == 291);
static_assert(offsetof(AgitatorBlock, AgitatedRefRatePerVolume) == 339);
static_assert(offsetof(AgitatorBlock, FirstGassedVolume) == 345);
static_assert(offsetof(AgitatorBlock, GassedLevelText) == 351);
static_assert(offsetof(AgitatorBlock, ReynoldsNumber) == 366);
static_assert(offsetof(AgitatorBlock, PumpingNumber) == 378);
static_assert(offsetof(AgitatorBlock, Spare384) == 384);
static_assert(offsetof(AgitatorBlock, Spare402) == 402);
static_assert(offsetof(AgitatorBlock, PowerNumber) == 420);
static_assert(offsetof(AgitatorBlock, PumpingCapacity) == 432);
static_assert(offsetof(AgitatorBlock, BulkVelocity) == 438);
static_assert(offsetof(AgitatorBlock, Spare444) == 444);
static_assert(offsetof(AgitatorBlock, Reserved450) == 450);

// The upper impellers on the shaft above the gassing turbine, all at the gassing speed.
struct UpperBlock {
  ByteBool UpperEntered;               // the command has been accepted once
  ByteBool UpperSized;                 // 1 after the first design, 0 after D)iameter
                                       // (not read)
  PascalString<80> UpperDescription;   // type text with blade data or pitch
  char UpperType;                      // '1' axial 45 deg, '2' propeller, '3' flat, '4' disk
  Int16Le UpperBladeCount;             // blades (types '1', '3', '4')
  std::uint8_t Reserved86[18];         // carried, never read
  Real48 HoldupFactor;                 // -, 1 / (1 + AgitatedHoldup)
  Real48 UpperUngassedPower;           // HP, one impeller in ungassed liquid
  std::uint8_t Reserved116[6];         // carried, never read
  Real48 AxialSpare;                   // 0, written by the axial-turbine design (not read)
  Real48 UpperDiameter;                // in, one upper impeller
  Real48 UpperSpeed;                   // rpm, copy of ImpellerSpeed
  std::uint8_t Reserved140[53];        // carried, never read
  Real48 UpperDiameterRatio;           // -, UpperDiameter / VesselDiameter
  Real48 UpperGassedPowerPerVolume;    // HP per 1000 gal
  Real48 UpperUngassedPowerPerVolume;  // HP per 1000 gal (not read)
  Real48 UpperGassedPower;             // HP, ungassed x HoldupFactor
  Real48 UpperTurbinePower;            // HP, flat or disk turbine design step (not read)
  Real48 UpperTorque;                  // ft lbf, from UpperUngassedPower (not read)
  std::uint8_t Reserved229[6];         // carried, never read
  Real48 UpperTipSpeed;                // ft/min
  Real48 UpperShearRate;               // 1/s, flat or disk upper turbine (not read)
  Real48 UpperShearRateReduced;        // 1/s, that / 2.3 (not read)
  Real48 UpperGassedVolume;            // US gal, liquid x (1 + holdup) (not read)
  Real48 UpperGasVolume;               // US gal, holdup x liquid (not read)
  std::uint8_t Reserved265[6];         // carried, never read
  Int16Le UpperCount;                  // upper impellers
  Real48 UpperBladeRatio;              // -, W/D, or the pitch ratio of a propeller
  std::uint8_t Reserved279[6];         // carried, never read
  Real48 UpperReynolds;                // -, one upper impeller
  Real48 UpperPumpingNumber;           // -, Nq
  std::uint8_t Reserved297[30];        // carried, never read
  Real48 UpperPowerNumber;             // -, Np
  Real48 UpperPumpingCapacity;         // ft3/min, Q of one impeller
  Real48 UpperVelocity;                // ft/min, bulk velocity from Q
  std::uint8_t Reserved345[18];        // carried, never read
  Real48 UpperLevelRatio;              // -, StraightSide / VesselDiameter at the proposal
};
static_assert(sizeof(UpperBlock) == 369 && alignof(UpperBlock) == 1);
static_assert(offsetof(UpperBlock, UpperDescription) == 2);
static_assert(offsetof(UpperBlock, UpperType) == 83);
static_assert(offsetof(UpperBlock, UpperBladeCount) == 84);
static_assert(offsetof(UpperBlock, HoldupFactor) == 104);
static_assert(offsetof(UpperBlock, AxialSpare) == 122);
static_assert(offsetof(UpperBlock, UpperDiameter) == 128);
static_assert(offsetof(UpperBlock, UpperSpeed) == 134);
static_assert(offsetof(UpperBlock, UpperDiameterRatio) == 193);
static_assert(offsetof(UpperBlock, UpperGassedPower) == 211);
static_assert(offsetof(UpperBlock, UpperTorque) == 223);
static_assert(offsetof(UpperBlock, UpperTipSpeed) == 235);
static_assert(offsetof(UpperBlock, UpperGasVolume) == 259);
static_assert(offsetof(UpperBlock, UpperCount) == 271);
static_assert(offsetof(UpperBlock, UpperBladeRatio) == 273);
static_assert(offsetof(UpperBlock, UpperReynolds) == 285);
static_assert(offsetof(UpperBlock, UpperPumpingNumber) == 291);
static_assert(offsetof(UpperBlock, UpperPowerNumber) == 327);
static_assert(offsetof(UpperBlock, UpperVelocity) == 339);
static_assert(offsetof(UpperBlock, UpperLevelRatio) == 363);

// Byte offsets of the blocks in the case record, and its size.
constexpr int kVesselBlockOffset = 0;
constexpr int kLiquidBlockOffset = 299;
constexpr int kGasBlockOffset = 414;
constexpr int kGasAuxBlockOffset = 710;
constexpr int kAgitatorBlockOffset = 764;
constexpr int kUpperBlockOffset = 1226;
constexpr int kGasCaseRecordSize = 1595;
static_assert(kLiquidBlockOffset == kVesselBlockOffset + sizeof(VesselBlock));
static_assert(kGasBlockOffset == kLiquidBlockOffset + sizeof(LiquidBlock));
static_assert(kGasAuxBlockOffset == kGasBlockOffset + sizeof(GasBlock));
static_assert(kAgitatorBlockOffset == kGasAuxBlockOffset + sizeof(GasAuxBlock));
static_assert(kUpperBlockOffset == kAgitatorBlockOffset + sizeof(AgitatorBlock));
static_assert(kGasCaseRecordSize == kUpperBlockOffset + sizeof(UpperBlock));
