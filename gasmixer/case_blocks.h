/*
 * Fixes where each stored value of a gas mixer case lies, to the byte, and pairs each block with a
 * table that gives its fields a unit and a note. Offsets near the end place the blocks one behind
 * the other, and kGasCaseBlocks joins name, offset, size and table for code that walks the whole
 * record. Compile-time checks hold sizes, tables and offsets together, so a member cannot be
 * resized alone. Swapping two members of equal size changes what the bytes of a saved case mean
 * even though the total stays the same.
 */
#pragma once
// The six program-wide blocks of the gas mixer. Their byte images, one after the other
// (kGasCaseBlocks), are the 1595-byte case record, copied byte for byte to and from a case file;
// each block's members in order are the layout table below its struct. Reserved bytes are zero
// after program start and N)ew, never read or written by the calculations, and saved and loaded
// as they are. Values marked "not read" are written by the program and kept in the file, never
// used.

#include <cstddef>
#include <cstdint>

#include "numcore/real48.h"
#include "numcore/record_layout.h"
#include "vessel/vessel_data.h"

// The vessel values, shared with the mixer program (vessel/vessel_data.h).
using VesselBlock = VesselData;
// The head type codes are given with an explicit length because the first one is NUL, at which a
// plain C string would end. An octal escape takes at most three digits, so "\0001234" is the NUL
// followed by the characters '1' to '4', five codes in all. Written with a shorter escape, the NUL
// would swallow the digit after it.
constexpr LayoutField kVesselBlockLayout[] = {
    RECORD_FIELD(VesselBlock, VesselEntered, "", "the vessel has been defined once"),
    RECORD_FIELD(VesselBlock, LiquidLevelText, "",
                 "the level as shown: one decimal, or \"Full\" / \"Empty\""),
    RECORD_FIELD(VesselBlock, CaseTitle, "", ""),
    RECORD_FIELD(VesselBlock, HeadTypeName, "", "exactly as the head type table words it"),
    RECORD_CODES(VesselBlock, HeadTypeCode, std::string_view("\0001234", 5),
                 "0 until a head type is chosen, '1' flat, '2' F & D, '3' 2:1 elliptical, '4' "
                 "hemispherical"),
    RECORD_FIELD(VesselBlock, AllowableStress, "psi", "S of the plate"),
    RECORD_FIELD(VesselBlock, JointEfficiency, "", "fraction, E"),
    RECORD_FIELD(VesselBlock, CorrosionAllowance, "in", "CA, added to every thickness"),
    RECORD_FIELD(VesselBlock, DesignPressure, "psi", "internal design pressure P"),
    RECORD_FIELD(VesselBlock, PlateDensity, "lb/in³", ""),
    RECORD_FIELD(VesselBlock, VesselDiameter, "in", "inside diameter D"),
    RECORD_FIELD(VesselBlock, StraightSide, "in", "tangent-to-tangent height H"),
    RECORD_FIELD(VesselBlock, HeadVolume, "gal", "one head"),
    RECORD_FIELD(VesselBlock, CrossSectionArea, "ft²", ""),
    RECORD_FIELD(VesselBlock, ShellVolume, "ft³", "the straight side"),
    RECORD_FIELD(VesselBlock, HeadArea, "ft²", "inside area of one head"),
    RECORD_FIELD(VesselBlock, HeadDepth, "in", "one head"),
    RECORD_FIELD(VesselBlock, ShellArea, "ft²", "the straight side"),
    RECORD_FIELD(VesselBlock, HeadThickness, "in", "required head thickness"),
    RECORD_FIELD(VesselBlock, Reserved257, "", "carried, never read"),
    RECORD_FIELD(VesselBlock, LiquidLevel, "in",
                 "above the bottom head's tangent line (gas program)"),
    RECORD_FIELD(VesselBlock, DesignVolume, "gal", "the total volume last entered in D)esign"),
    RECORD_FIELD(VesselBlock, Reserved293, "", "carried, never read"),
};
// The check takes the table and sizeof together. A change to the shared vessel struct therefore
// has to be followed by the table above, and by the offsets of all the blocks behind it.
static_assert(RecordCoversEveryByte(kVesselBlockLayout, sizeof(VesselBlock)));

// One liquid of the batch: six reals in this order.
struct LiquidRecord {
  // Both liquids use this record, so a value of the second lies 36 bytes after the same value of
  // the first: the volumes are at bytes 1 and 37 of LiquidBlock.
  Real48 Volume;
  // Holds lb/ft³ whichever way it was entered. An entry of 1.2 counts as a specific gravity and
  // becomes 1.2 x 63.3 = 75.96, while 62.4 is above 3 and stays as it is.
  Real48 Density;
  Real48 Viscosity;
  Real48 HeatCapacity;
  Real48 Conductivity;
  Real48 SurfaceTension;
};
// Six reals of six bytes each. An alignment of 1 means that the compiler puts no padding before or
// between them, even at an odd offset.
static_assert(sizeof(LiquidRecord) == 36 && alignof(LiquidRecord) == 1);

// The two liquids as entered come first and the values of their mixture after them. The mixture
// values are stored results, so a change to either liquid leaves them out of date until they are
// calculated again.
struct LiquidBlock {
  ByteBool FluidEntered;
  LiquidRecord FirstLiquid;
  LiquidRecord SecondLiquid;
  Real48 LiquidVolume;
  Real48 MixtureDensity;
  Real48 MixtureViscosity;
  Real48 MixtureHeatCapacity;
  Real48 MixtureConductivity;
  Real48 MixtureSurfaceTension;
  // The factor 2.42 turns cP into lb/ft·h, which makes the number dimensionless. With a heat
  // capacity of 1.0, a viscosity of 1.0 cP and a conductivity of 0.35, it is 2.42 / 0.35 = 6.9.
  Real48 MixturePrandtl;
};
// 1 byte for the flag, 2 x 36 for the liquids and 7 x 6 for the mixture make 115.
static_assert(sizeof(LiquidBlock) == 115 && alignof(LiquidBlock) == 1);
// The members of the nested records are listed one by one, so each real has its own unit and note
// instead of one entry for 36 bytes.
constexpr LayoutField kLiquidBlockLayout[] = {
    RECORD_FIELD(LiquidBlock, FluidEntered, "", "the liquid data have been entered"),
    RECORD_FIELD(LiquidBlock, FirstLiquid.Volume, "gal", "amount in the batch"),
    RECORD_FIELD(LiquidBlock, FirstLiquid.Density, "lb/ft³",
                 "an entry of 3 or less was a specific gravity, x 63.3"),
    RECORD_FIELD(LiquidBlock, FirstLiquid.Viscosity, "cP", "dynamic viscosity"),
    RECORD_FIELD(LiquidBlock, FirstLiquid.HeatCapacity, "Btu/lb·°F", ""),
    RECORD_FIELD(LiquidBlock, FirstLiquid.Conductivity, "Btu/h·ft·°F", ""),
    RECORD_FIELD(LiquidBlock, FirstLiquid.SurfaceTension, "dyn/cm", ""),
    RECORD_FIELD(LiquidBlock, SecondLiquid.Volume, "gal",
                 "amount in the batch; exactly 0 means one liquid only"),
    RECORD_FIELD(LiquidBlock, SecondLiquid.Density, "lb/ft³",
                 "an entry of 3 or less was a specific gravity, x 63.3"),
    RECORD_FIELD(LiquidBlock, SecondLiquid.Viscosity, "cP", "dynamic viscosity"),
    RECORD_FIELD(LiquidBlock, SecondLiquid.HeatCapacity, "Btu/lb·°F", ""),
    RECORD_FIELD(LiquidBlock, SecondLiquid.Conductivity, "Btu/h·ft·°F", ""),
    RECORD_FIELD(LiquidBlock, SecondLiquid.SurfaceTension, "dyn/cm", ""),
    RECORD_FIELD(LiquidBlock, LiquidVolume, "gal", "mixture volume (the batch)"),
    RECORD_FIELD(LiquidBlock, MixtureDensity, "lb/ft³", ""),
    RECORD_FIELD(LiquidBlock, MixtureViscosity, "cP", ""),
    RECORD_FIELD(LiquidBlock, MixtureHeatCapacity, "Btu/lb·°F", ""),
    RECORD_FIELD(LiquidBlock, MixtureConductivity, "Btu/h·ft·°F", ""),
    RECORD_FIELD(LiquidBlock, MixtureSurfaceTension, "dyn/cm", ""),
    RECORD_FIELD(LiquidBlock, MixturePrandtl, "", "c mu 2.42 / k of the mixture"),
};
static_assert(RecordCoversEveryByte(kLiquidBlockLayout, sizeof(LiquidBlock)));

// The gas inputs and the dispersion and mass-transfer results. Inlet is the sparger at the
// vessel bottom, outlet the liquid surface, mean their logarithmic mean.
struct GasBlock {
  // One byte, which puts the reals after it at odd offsets, starting with 1. They must not be read
  // through a pointer to a type that needs alignment.
  ByteBool GasEntered;
  Real48 GasTemperature;
  Real48 TopPressure;
  Real48 BottomPressure;
  // Stored in full and scaled only for the page: 7,600,000 here is shown as 760.
  Real48 HenryConstant;
  // The number in a reserved name is its byte offset within the block: one flag and four reals
  // take bytes 0 to 24, so this gap starts at 25. The name has to change if anything before it
  // changes size.
  std::uint8_t Reserved25[12];
  // Outlet stands before inlet here, and again for the molar flows and molecular weights. From
  // InletMassFlow on, inlet comes first. Code that steps through the reals by position has to
  // allow for the turn.
  Real48 OutletMoleFraction;
  Real48 InletMoleFraction;
  Real48 CompressibilityFactor;
  Real48 OutletMolarFlow;
  Real48 InletMolarFlow;
  Real48 GasDiffusivity;
  Real48 OutletMolWeight;
  Real48 InletMolWeight;
  Real48 InletMassFlow;
  Real48 OutletMassFlow;
  Real48 MeanMassFlow;
  // The molar flow is per hour and this one per minute, so 60 lb-mol/h at 379 ft³ each give 379
  // ft³/min.
  Real48 InletStdFlow;
  Real48 OutletStdFlow;
  Real48 MeanStdFlow;
  Real48 InletActualFlow;
  Real48 OutletActualFlow;
  Real48 MeanActualFlow;
  Real48 InletPartialPressure;
  Real48 OutletPartialPressure;
  // A logarithmic mean lies below the ordinary one: 40 psia at the inlet and 20 at the outlet give
  // 20 / ln 2 = 28.9, not 30.
  Real48 MeanPartialPressure;
  Real48 InletGasVelocity;
  Real48 OutletGasVelocity;
  Real48 MeanGasVelocity;
  Real48 InletGasPower;
  Real48 OutletGasPower;
  Real48 MeanGasPower;
  Real48 GasHoldup;
  Real48 RefTransferPerVolume;
  Real48 SysTransferPerVolume;
  Real48 RefTransferRate;
  Real48 SysTransferRate;
  Real48 BubbleDiameter;
  // 17 characters and a length byte take 18 bytes, from 229 to 246, so InterfacialArea starts at
  // 247.
  PascalString<17> FlowRegime;
  // The 72 is the 6 of a sphere's surface per volume times 12 inches per foot. A holdup of 0.10
  // with bubbles of 0.12 in gives 72 x 0.10 / 0.12 = 60 ft²/ft³.
  Real48 InterfacialArea;
  std::uint8_t Reserved253[12];
  Real48 RefKlaAdjusted;
  Real48 RefKla;
  // The mean partial pressure is taken in atmospheres. At 29.46 psia, which is 2 atm, a rate of
  // 0.02 lb-mol/h·ft³ gives 0.02 x 10000 / 2 = 100.
  Real48 SysKlaPerHenry;
  Real48 SysKla;
  // A derived copy that has to follow GasTemperature: 70 °F is stored here as 530.
  Real48 GasTemperatureR;
  // A binary 0 or 1 in one byte, not the character '0' or '1' that the type codes of the other
  // blocks use.
  std::uint8_t HoldupMethod;
};
// The reals, the two gaps of 12 bytes, the 18-byte text and the two single bytes add up to 296. A
// new value can take over reserved bytes without moving the others, but the table entry has to be
// split with it.
static_assert(sizeof(GasBlock) == 296 && alignof(GasBlock) == 1);
// The codes of HoldupMethod have an explicit length of 2 for the same reason as the head types:
// the first is NUL.
constexpr LayoutField kGasBlockLayout[] = {
    RECORD_FIELD(GasBlock, GasEntered, "", "gas data entered and calculated once"),
    RECORD_FIELD(GasBlock, GasTemperature, "°F", "gas and batch temperature"),
    RECORD_FIELD(GasBlock, TopPressure, "psia", "above the liquid surface"),
    RECORD_FIELD(GasBlock, BottomPressure, "psia", "at the sparger: top plus the liquid head"),
    RECORD_FIELD(GasBlock, HenryConstant, "atm·ft³/lb-mol",
                 "Henry's constant of the solute (page shows / 10000)"),
    RECORD_FIELD(GasBlock, Reserved25, "", "carried, never read"),
    RECORD_FIELD(GasBlock, OutletMoleFraction, "", "fraction, solute in the gas at the surface"),
    RECORD_FIELD(GasBlock, InletMoleFraction, "", "fraction, solute in the gas at the sparger"),
    RECORD_FIELD(GasBlock, CompressibilityFactor, "", "Z (0 or above 2 is taken as 1.0)"),
    RECORD_FIELD(GasBlock, OutletMolarFlow, "lb-mol/h", ""),
    RECORD_FIELD(GasBlock, InletMolarFlow, "lb-mol/h", ""),
    RECORD_FIELD(GasBlock, GasDiffusivity, "cm²/s", "solute in the liquid"),
    RECORD_FIELD(GasBlock, OutletMolWeight, "lb/lb-mol", ""),
    RECORD_FIELD(GasBlock, InletMolWeight, "lb/lb-mol", ""),
    RECORD_FIELD(GasBlock, InletMassFlow, "lb/h", ""),
    RECORD_FIELD(GasBlock, OutletMassFlow, "lb/h", ""),
    RECORD_FIELD(GasBlock, MeanMassFlow, "lb/h", ""),
    RECORD_FIELD(GasBlock, InletStdFlow, "ft³/min", "at 379 ft3 per lb-mol"),
    RECORD_FIELD(GasBlock, OutletStdFlow, "ft³/min", ""),
    RECORD_FIELD(GasBlock, MeanStdFlow, "ft³/min", ""),
    RECORD_FIELD(GasBlock, InletActualFlow, "ft³/min", "at the local pressure and gas temperature"),
    RECORD_FIELD(GasBlock, OutletActualFlow, "ft³/min", ""),
    RECORD_FIELD(GasBlock, MeanActualFlow, "ft³/min", ""),
    RECORD_FIELD(GasBlock, InletPartialPressure, "psia", "solute"),
    RECORD_FIELD(GasBlock, OutletPartialPressure, "psia", ""),
    RECORD_FIELD(GasBlock, MeanPartialPressure, "psia", ""),
    RECORD_FIELD(GasBlock, InletGasVelocity, "ft/s", "superficial over the vessel cross-section"),
    RECORD_FIELD(GasBlock, OutletGasVelocity, "ft/s", ""),
    RECORD_FIELD(GasBlock, MeanGasVelocity, "ft/s", ""),
    RECORD_FIELD(GasBlock, InletGasPower, "HP/1000 gal", "power of the rising gas"),
    RECORD_FIELD(GasBlock, OutletGasPower, "HP/1000 gal", ""),
    RECORD_FIELD(GasBlock, MeanGasPower, "HP/1000 gal", ""),
    RECORD_FIELD(GasBlock, GasHoldup, "", "fraction, gas volume of the dispersion"),
    RECORD_FIELD(GasBlock, RefTransferPerVolume, "lb-mol/h·ft³", "reference air-water system"),
    RECORD_FIELD(GasBlock, SysTransferPerVolume, "lb-mol/h·ft³", "the user's system"),
    RECORD_FIELD(GasBlock, RefTransferRate, "lb-mol/h", "for the batch, reference system"),
    RECORD_FIELD(GasBlock, SysTransferRate, "lb-mol/h", "for the batch, the user's system"),
    RECORD_FIELD(GasBlock, BubbleDiameter, "in", "correlation or entered with B)ubble size"),
    RECORD_FIELD(GasBlock, FlowRegime, "", "\"Turbulent\" or \"Quiescent\""),
    RECORD_FIELD(GasBlock, InterfacialArea, "ft²/ft³", "72 x holdup / bubble diameter"),
    RECORD_FIELD(GasBlock, Reserved253, "", "carried, never read"),
    RECORD_FIELD(GasBlock, RefKlaAdjusted, "1/h", "RefKla / 1.115"),
    RECORD_FIELD(GasBlock, RefKla, "1/h", "air-water properties at the system's holdup"),
    RECORD_FIELD(GasBlock, SysKlaPerHenry, "", "SysTransferPerVolume x 10000 / (mean pp / 14.73)"),
    RECORD_FIELD(GasBlock, SysKla, "1/h", "the user's system"),
    RECORD_FIELD(GasBlock, GasTemperatureR, "°R", "GasTemperature + 460"),
    RECORD_CODES(GasBlock, HoldupMethod, std::string_view("\0\1", 2),
                 "0 air-water holdup curve, 1 property correlation"),
};
static_assert(RecordCoversEveryByte(kGasBlockLayout, sizeof(GasBlock)));

// Inputs and last results of the two auxiliary gas pages (diffusivity, Henry's constant).
struct GasAuxBlock {
  // This block has a temperature for each page, apart from GasTemperature, so a trial on one page
  // does not have to touch the case's own gas data.
  Real48 HenryTemperature;
  Real48 GasSolubility;
  // A separate field from GasBlock's HenryConstant, in the same unit. The two can differ, so a
  // reader has to choose between the page's last result and the constant of the case.
  Real48 HenryResult;
  Real48 DiffusionTemperature;
  Real48 AssociationFactor;
  Real48 SolventViscosity;
  Real48 SolventMolWeight;
  Real48 SoluteMolarVolume;
  Real48 DiffusivityResult;
};
// Nine reals and no flag: 9 x 6 = 54. The block starts at the even offset 710, but its neighbours
// begin wherever the sizes put them.
static_assert(sizeof(GasAuxBlock) == 54 && alignof(GasAuxBlock) == 1);
constexpr LayoutField kGasAuxBlockLayout[] = {
    RECORD_FIELD(GasAuxBlock, HenryTemperature, "°F", ""),
    RECORD_FIELD(GasAuxBlock, GasSolubility, "", "ft3 of gas (1 atm) dissolved per ft3 of liquid"),
    RECORD_FIELD(GasAuxBlock, HenryResult, "atm·ft³/lb-mol", "the last Henry's constant computed"),
    RECORD_FIELD(GasAuxBlock, DiffusionTemperature, "°F", ""),
    RECORD_FIELD(GasAuxBlock, AssociationFactor, "",
                 "of the solvent (2.6 water, 1.0 unassociated)"),
    RECORD_FIELD(GasAuxBlock, SolventViscosity, "cP", ""),
    RECORD_FIELD(GasAuxBlock, SolventMolWeight, "lb/lb-mol", ""),
    RECORD_FIELD(GasAuxBlock, SoluteMolarVolume, "cm³/g-mol", "at the normal boiling point"),
    RECORD_FIELD(GasAuxBlock, DiffusivityResult, "cm²/s", "the last diffusivity computed"),
};
static_assert(RecordCoversEveryByte(kGasAuxBlockLayout, sizeof(GasAuxBlock)));

// The gassing impeller: a disk turbine at the bottom, above the sparger.
struct AgitatorBlock {
  ByteBool AgitatorEntered;
  ByteBool SizedByPower;
  // 80 characters and the length byte fill bytes 2 to 82, so ImpellerType is the single byte 83
  // and BladeCount starts at 84.
  PascalString<80> ImpellerDescription;
  char ImpellerType;
  Int16Le BladeCount;
  Real48 PowerPerVolumeCopy;
  Real48 AgitatedHoldup;
  Real48 AerationNumber;
  // Links the two powers: with a ratio of 0.5, an ungassed power of 20 HP goes with a GassedPower
  // of 10 HP. A change to one of the three calls for the others to be worked out again.
  Real48 GassedPowerRatio;
  Real48 ResetOne;
  Real48 UngassedPower;
  std::uint8_t Reserved122[6];
  Real48 ShearRate;
  Real48 ImpellerDiameter;
  std::uint8_t Reserved140[12];
  // Cuts at 40 characters. The sample text in the table below has 39 and fits whole; a longer one
  // loses its end, which is where W/D stands.
  PascalString<40> ImpellerDescriptionShort;
  Real48 MinimumPowerPerVolume;
  // Derived from the field before it, so the two have to be written together: a limit of 1.5
  // HP/1000 gal gives 4.5 here.
  Real48 TripleMinimumPower;
  Real48 DiameterRatio;
  Real48 PowerPerVolume;
  std::uint8_t Reserved217[6];
  Real48 GassedPower;
  std::uint8_t Reserved229[6];
  // Based on the power without gas. As torque in ft·lbf is 5252 x HP / rpm, 10 HP at 100 rpm give
  // about 525.
  Real48 ImpellerTorque;
  Real48 DispersionIndex;
  Real48 TipSpeed;
  std::uint8_t Reserved253[12];
  Real48 GassedVolume;
  Real48 HoldupVolume;
  std::uint8_t Reserved277[6];
  // Two bytes, which moves the reals after it from odd offset 283 to 285 and leaves them odd.
  Int16Le GassingImpellerCount;
  Real48 ImpellerSpeed;
  Real48 BladeRatio;
  Real48 AgitatedKlaBase;
  // Has no factor of 10000, unlike SysKlaPerHenry: the same 0.02 lb-mol/h·ft³ at 2 atm gives 0.01
  // here and 100 there. The two cannot be exchanged or compared without scaling.
  Real48 AgitatedKlaPerHenry;
  Real48 AgitatedRefKla;
  Real48 AgitatedSysKla;
  Real48 AgitatedRefRate;
  Real48 AgitatedSysRate;
  // The system's rate stands before the reference rate here, the reverse of the pair for the whole
  // batch just above.
  Real48 AgitatedSysRatePerVolume;
  Real48 AgitatedRefRatePerVolume;
  Real48 FirstGassedVolume;
  // Eight characters and a length byte take bytes 351 to 359. The field holds either a number as
  // text or a word, so it cannot be converted to a real without a test.
  PascalString<8> GassedLevelText;
  std::uint8_t Reserved360[6];
  Real48 ReynoldsNumber;
  // The spare reals carry their offset in their name as the reserved bytes do, but they have a
  // type because the program writes values to them.
  Real48 Spare372;
  Real48 PumpingNumber;
  Real48 Spare384;
  std::uint8_t Reserved390[12];
  Real48 Spare402;
  std::uint8_t Reserved408[6];
  Real48 Spare414;
  Real48 PowerNumber;
  Real48 Spare426;
  // The diameter is stored in inches and goes in as feet. For Nq 0.75, 100 rpm and 24 in, Q is
  // 0.75 x 100 x 2^3 = 600 ft³/min.
  Real48 PumpingCapacity;
  // Uses twice the cross-section: a Q of 600 ft³/min in a vessel of 30 ft² gives 600 / 60 = 10
  // ft/min.
  Real48 BulkVelocity;
  Real48 Spare444;
  std::uint8_t Reserved450[12];
};
// The largest block, and the one with the most gaps. The offsets in the names of its reserved and
// spare members help to find which member has moved when this sum no longer comes out.
static_assert(sizeof(AgitatorBlock) == 462 && alignof(AgitatorBlock) == 1);
// ImpellerType lists only '1' and '4', and NUL is not among them. A block filled with zeros
// therefore does not hold a listed type until the start value '1' has been written.
constexpr LayoutField kAgitatorBlockLayout[] = {
    RECORD_FIELD(AgitatorBlock, AgitatorEntered, "", "the command has run its first design"),
    RECORD_FIELD(AgitatorBlock, SizedByPower, "",
                 "1 after sizing from the chosen power (not read)"),
    RECORD_FIELD(AgitatorBlock, ImpellerDescription, "",
                 "\"Disk Type with  6 Blades at W/D = 0.200\""),
    RECORD_CODES(AgitatorBlock, ImpellerType, "14", "'4' disk turbine once chosen, '1' at start"),
    RECORD_FIELD(AgitatorBlock, BladeCount, "", "blades"),
    RECORD_FIELD(AgitatorBlock, PowerPerVolumeCopy, "HP/1000 gal", "written by B)hp (not read)"),
    RECORD_FIELD(AgitatorBlock, AgitatedHoldup, "", "fraction, holdup of the agitated dispersion"),
    RECORD_FIELD(AgitatorBlock, AerationNumber, "", "Na = gas flow / (N D^3)"),
    RECORD_FIELD(AgitatorBlock, GassedPowerRatio, "", "Pg / P"),
    RECORD_FIELD(AgitatorBlock, ResetOne, "", "1.0 written by the defaults reset (not read)"),
    RECORD_FIELD(AgitatorBlock, UngassedPower, "HP", "P"),
    RECORD_FIELD(AgitatorBlock, Reserved122, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, ShearRate, "1/s", ""),
    RECORD_FIELD(AgitatorBlock, ImpellerDiameter, "in", "D"),
    RECORD_FIELD(AgitatorBlock, Reserved140, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, ImpellerDescriptionShort, "",
                 "first 40 characters of the description"),
    RECORD_FIELD(AgitatorBlock, MinimumPowerPerVolume, "HP/1000 gal", "flooding limit"),
    RECORD_FIELD(AgitatorBlock, TripleMinimumPower, "HP/1000 gal", "3 x the limit"),
    RECORD_FIELD(AgitatorBlock, DiameterRatio, "", "D / VesselDiameter"),
    RECORD_FIELD(AgitatorBlock, PowerPerVolume, "HP/1000 gal", "gassed power per volume"),
    RECORD_FIELD(AgitatorBlock, Reserved217, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, GassedPower, "HP", "Pg"),
    RECORD_FIELD(AgitatorBlock, Reserved229, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, ImpellerTorque, "ft·lbf", "from the ungassed power"),
    RECORD_FIELD(AgitatorBlock, DispersionIndex, "", "power between the limit and 3 x the limit"),
    RECORD_FIELD(AgitatorBlock, TipSpeed, "ft/min", ""),
    RECORD_FIELD(AgitatorBlock, Reserved253, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, GassedVolume, "gal", "liquid plus holdup"),
    RECORD_FIELD(AgitatorBlock, HoldupVolume, "gal", "gas held in the agitated batch"),
    RECORD_FIELD(AgitatorBlock, Reserved277, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, GassingImpellerCount, "",
                 "gassing impellers, 1 after every sizing"),
    RECORD_FIELD(AgitatorBlock, ImpellerSpeed, "rpm", "N"),
    RECORD_FIELD(AgitatorBlock, BladeRatio, "", "blade width / impeller diameter, W/D"),
    RECORD_FIELD(AgitatorBlock, AgitatedKlaBase, "", "base of the agitated kLa correlation"),
    RECORD_FIELD(AgitatorBlock, AgitatedKlaPerHenry, "", "sys rate per volume / (mean pp / 14.73)"),
    RECORD_FIELD(AgitatorBlock, AgitatedRefKla, "1/h", "air-water kLa of the agitated vessel"),
    RECORD_FIELD(AgitatorBlock, AgitatedSysKla, "1/h", "kLa of the system"),
    RECORD_FIELD(AgitatorBlock, AgitatedRefRate, "lb-mol/h", "for the batch, reference system"),
    RECORD_FIELD(AgitatorBlock, AgitatedSysRate, "lb-mol/h", "for the batch, the user's system"),
    RECORD_FIELD(AgitatorBlock, AgitatedSysRatePerVolume, "lb-mol/h·ft³", "the user's system"),
    RECORD_FIELD(AgitatorBlock, AgitatedRefRatePerVolume, "lb-mol/h·ft³", "reference system"),
    RECORD_FIELD(AgitatorBlock, FirstGassedVolume, "gal",
                 "liquid x (1 + holdup) at first entry (not read)"),
    RECORD_FIELD(AgitatorBlock, GassedLevelText, "", "gassed level, or \"Full\" / \"Empty\""),
    RECORD_FIELD(AgitatorBlock, Reserved360, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, ReynoldsNumber, "", "impeller Reynolds number"),
    RECORD_FIELD(AgitatorBlock, Spare372, "", "0 (not read)"),
    RECORD_FIELD(AgitatorBlock, PumpingNumber, "", "Nq"),
    RECORD_FIELD(AgitatorBlock, Spare384, "", "0.001 (not read)"),
    RECORD_FIELD(AgitatorBlock, Reserved390, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, Spare402, "", "0 (not read)"),
    RECORD_FIELD(AgitatorBlock, Reserved408, "", "carried, never read"),
    RECORD_FIELD(AgitatorBlock, Spare414, "", "0 (not read)"),
    RECORD_FIELD(AgitatorBlock, PowerNumber, "", "Np"),
    RECORD_FIELD(AgitatorBlock, Spare426, "", "0 (not read)"),
    RECORD_FIELD(AgitatorBlock, PumpingCapacity, "ft³/min", "Q = Nq N (D/12)^3"),
    RECORD_FIELD(AgitatorBlock, BulkVelocity, "ft/min", "Q / (2 x cross-section)"),
    RECORD_FIELD(AgitatorBlock, Spare444, "", "0.001 (not read)"),
    RECORD_FIELD(AgitatorBlock, Reserved450, "", "carried, never read"),
};
static_assert(RecordCoversEveryByte(kAgitatorBlockLayout, sizeof(AgitatorBlock)));

// The upper impellers on the shaft above the gassing turbine, all at the gassing speed.
struct UpperBlock {
  // Flags, description, type and blade count lie at the same offsets as in AgitatorBlock. The
  // layouts part at byte 86, so the two structs cannot stand in for each other.
  ByteBool UpperEntered;
  ByteBool UpperSized;
  PascalString<80> UpperDescription;
  char UpperType;
  Int16Le UpperBladeCount;
  std::uint8_t Reserved86[18];
  // Turns power in plain liquid into power in the gassed batch. A holdup of 0.25 gives 1 / 1.25 =
  // 0.8, and an UpperUngassedPower of 10 HP then gives an UpperGassedPower of 8 HP.
  Real48 HoldupFactor;
  // For one impeller. A total for the shaft has to bring in UpperCount.
  Real48 UpperUngassedPower;
  std::uint8_t Reserved116[6];
  Real48 AxialSpare;
  Real48 UpperDiameter;
  // A copy, as the upper impellers turn on the gassing turbine's shaft. When ImpellerSpeed
  // changes, this one is out of date until it is copied again.
  Real48 UpperSpeed;
  std::uint8_t Reserved140[53];
  Real48 UpperDiameterRatio;
  Real48 UpperGassedPowerPerVolume;
  Real48 UpperUngassedPowerPerVolume;
  Real48 UpperGassedPower;
  Real48 UpperTurbinePower;
  Real48 UpperTorque;
  std::uint8_t Reserved229[6];
  Real48 UpperTipSpeed;
  Real48 UpperShearRate;
  Real48 UpperShearRateReduced;
  // Both volumes come from the liquid volume: 1000 gal with a holdup of 0.10 give 1100 gal here
  // and 100 gal in UpperGasVolume.
  Real48 UpperGassedVolume;
  Real48 UpperGasVolume;
  std::uint8_t Reserved265[6];
  Int16Le UpperCount;
  // Has two meanings, so UpperType must be known before it is read: a blade width ratio for
  // turbines, a pitch ratio for a propeller.
  Real48 UpperBladeRatio;
  std::uint8_t Reserved279[6];
  Real48 UpperReynolds;
  Real48 UpperPumpingNumber;
  std::uint8_t Reserved297[30];
  Real48 UpperPowerNumber;
  Real48 UpperPumpingCapacity;
  Real48 UpperVelocity;
  std::uint8_t Reserved345[18];
  Real48 UpperLevelRatio;
};
static_assert(sizeof(UpperBlock) == 369 && alignof(UpperBlock) == 1);
// UpperType has both NUL and the character '0' among its codes, with different meanings. The
// literal is therefore the escape \000 followed by 01234, six codes, and its length is given
// because of the NUL.
constexpr LayoutField kUpperBlockLayout[] = {
    RECORD_FIELD(UpperBlock, UpperEntered, "", "the command has been accepted once"),
    RECORD_FIELD(UpperBlock, UpperSized, "",
                 "1 after the first design, 0 after D)iameter (not read)"),
    RECORD_FIELD(UpperBlock, UpperDescription, "", "type text with blade data or pitch"),
    RECORD_CODES(UpperBlock, UpperType, std::string_view("\00001234", 6),
                 "0 until the command has run, '0' keeps the type data, '1' axial 45 deg, '2' "
                 "propeller, '3' flat, '4' disk"),
    RECORD_FIELD(UpperBlock, UpperBladeCount, "", "blades (types '1', '3', '4')"),
    RECORD_FIELD(UpperBlock, Reserved86, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, HoldupFactor, "", "1 / (1 + AgitatedHoldup)"),
    RECORD_FIELD(UpperBlock, UpperUngassedPower, "HP", "one impeller in ungassed liquid"),
    RECORD_FIELD(UpperBlock, Reserved116, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, AxialSpare, "", "0, written by the axial-turbine design (not read)"),
    RECORD_FIELD(UpperBlock, UpperDiameter, "in", "one upper impeller"),
    RECORD_FIELD(UpperBlock, UpperSpeed, "rpm", "copy of ImpellerSpeed"),
    RECORD_FIELD(UpperBlock, Reserved140, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperDiameterRatio, "", "UpperDiameter / VesselDiameter"),
    RECORD_FIELD(UpperBlock, UpperGassedPowerPerVolume, "HP/1000 gal", ""),
    RECORD_FIELD(UpperBlock, UpperUngassedPowerPerVolume, "HP/1000 gal", "not read"),
    RECORD_FIELD(UpperBlock, UpperGassedPower, "HP", "ungassed x HoldupFactor"),
    RECORD_FIELD(UpperBlock, UpperTurbinePower, "HP",
                 "flat or disk turbine design step (not read)"),
    RECORD_FIELD(UpperBlock, UpperTorque, "ft·lbf", "from UpperUngassedPower (not read)"),
    RECORD_FIELD(UpperBlock, Reserved229, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperTipSpeed, "ft/min", ""),
    RECORD_FIELD(UpperBlock, UpperShearRate, "1/s", "flat or disk upper turbine (not read)"),
    RECORD_FIELD(UpperBlock, UpperShearRateReduced, "1/s", "that / 2.3 (not read)"),
    RECORD_FIELD(UpperBlock, UpperGassedVolume, "gal", "liquid x (1 + holdup) (not read)"),
    RECORD_FIELD(UpperBlock, UpperGasVolume, "gal", "holdup x liquid (not read)"),
    RECORD_FIELD(UpperBlock, Reserved265, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperCount, "", "upper impellers"),
    RECORD_FIELD(UpperBlock, UpperBladeRatio, "", "W/D, or the pitch ratio of a propeller"),
    RECORD_FIELD(UpperBlock, Reserved279, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperReynolds, "", "one upper impeller"),
    RECORD_FIELD(UpperBlock, UpperPumpingNumber, "", "Nq"),
    RECORD_FIELD(UpperBlock, Reserved297, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperPowerNumber, "", "Np"),
    RECORD_FIELD(UpperBlock, UpperPumpingCapacity, "ft³/min", "Q of one impeller"),
    RECORD_FIELD(UpperBlock, UpperVelocity, "ft/min", "bulk velocity from Q"),
    RECORD_FIELD(UpperBlock, Reserved345, "", "carried, never read"),
    RECORD_FIELD(UpperBlock, UpperLevelRatio, "", "StraightSide / VesselDiameter at the proposal"),
};
// Covers the long gaps too: the 53 bytes at 140 and the 30 at 297 need table entries like the
// values do.
static_assert(RecordCoversEveryByte(kUpperBlockLayout, sizeof(UpperBlock)));

// Byte offsets of the blocks in the case record, and its size.
constexpr int kVesselBlockOffset = 0;
// Each offset is the one before plus that block's size: 299 + 115 = 414, + 296 = 710, + 54 = 764,
// + 462 = 1226, + 369 = 1595. They are written as numbers and checked against sizeof below, so a
// struct that changes size stops the build instead of quietly shifting the blocks behind it.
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
// The last block has to end exactly at the record size, so no bytes are left over after it.
static_assert(kGasCaseRecordSize == kUpperBlockOffset + sizeof(UpperBlock));

// The record block by block, with the name casetool gives each and what it holds.
constexpr LayoutBlock kGasCaseBlocks[] = {
    {"VesselBlock", kVesselBlockOffset, sizeof(VesselBlock), kVesselBlockLayout, "vessel"},
    {"LiquidBlock", kLiquidBlockOffset, sizeof(LiquidBlock), kLiquidBlockLayout, "liquid"},
    {"GasBlock", kGasBlockOffset, sizeof(GasBlock), kGasBlockLayout, "gas"},
    {"GasAuxBlock", kGasAuxBlockOffset, sizeof(GasAuxBlock), kGasAuxBlockLayout,
     "gas, auxiliary pages"},
    {"AgitatorBlock", kAgitatorBlockOffset, sizeof(AgitatorBlock), kAgitatorBlockLayout,
     "gassing agitator"},
    {"UpperBlock", kUpperBlockOffset, sizeof(UpperBlock), kUpperBlockLayout, "upper agitators"},
};
// Checks the list as a whole against the record size. A new block needs a struct, a layout table,
// an offset and an entry here, and the record size has to grow with it.
static_assert(RecordBlocksCoverEveryByte(kGasCaseBlocks, kGasCaseRecordSize));
