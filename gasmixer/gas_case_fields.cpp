#include "gasmixer/gas_case_fields.h"

#include <cstddef>

#include "gasmixer/case_blocks.h"

namespace {

// The six reals of one liquid, in member order.
void Liquid(BlockFields& f, const std::string& name, std::size_t offset) {
  const char* const kMembers[6][2] = {{"Volume", "gal"},
                                      {"Density", "lb/ft³"},
                                      {"Viscosity", "cP"},
                                      {"HeatCapacity", "Btu/lb·°F"},
                                      {"Conductivity", "Btu/h·ft·°F"},
                                      {"SurfaceTension", "dyn/cm"}};
  for (int i = 0; i < 6; ++i) f.Real(name + "." + kMembers[i][0], offset + 6 * i, kMembers[i][1]);
}

void VesselFields(std::vector<RecordField>& out) {
  BlockFields f(out, "VesselBlock", kVesselBlockOffset);
  using B = VesselBlock;
  f.Flag("VesselEntered", offsetof(B, VesselEntered));
  f.Text("LiquidLevelText", offsetof(B, LiquidLevelText), 9);
  f.Text("CaseTitle", offsetof(B, CaseTitle), 81);
  f.Text("HeadTypeName", offsetof(B, HeadTypeName), 81);
  // 0 until a head type is chosen
  f.Add("HeadTypeCode", offsetof(B, HeadTypeCode), 1, RecordKind::Char, "",
        std::string("\0"
                    "1234",
                    5));
  f.Real("AllowableStress", offsetof(B, AllowableStress), "psi");
  f.Real("JointEfficiency", offsetof(B, JointEfficiency));
  f.Real("CorrosionAllowance", offsetof(B, CorrosionAllowance), "in");
  f.Real("DesignPressure", offsetof(B, DesignPressure), "psi");
  f.Real("PlateDensity", offsetof(B, PlateDensity), "lb/in³");
  f.Real("VesselDiameter", offsetof(B, VesselDiameter), "in");
  f.Real("StraightSide", offsetof(B, StraightSide), "in");
  f.Real("HeadVolume", offsetof(B, HeadVolume), "gal");
  f.Real("CrossSectionArea", offsetof(B, CrossSectionArea), "ft²");
  f.Real("ShellVolume", offsetof(B, ShellVolume), "ft³");
  f.Real("HeadArea", offsetof(B, HeadArea), "ft²");
  f.Real("HeadDepth", offsetof(B, HeadDepth), "in");
  f.Real("ShellArea", offsetof(B, ShellArea), "ft²");
  f.Real("HeadThickness", offsetof(B, HeadThickness), "in");
  f.Reserved(offsetof(B, Reserved257), 24);
  f.Real("LiquidLevel", offsetof(B, LiquidLevel), "in");
  f.Real("DesignVolume", offsetof(B, DesignVolume), "gal");
  f.Reserved(offsetof(B, Reserved293), 6);
}

void LiquidFields(std::vector<RecordField>& out) {
  BlockFields f(out, "LiquidBlock", kLiquidBlockOffset);
  using B = LiquidBlock;
  f.Flag("FluidEntered", offsetof(B, FluidEntered));
  Liquid(f, "FirstLiquid", offsetof(B, FirstLiquid));
  Liquid(f, "SecondLiquid", offsetof(B, SecondLiquid));
  f.Real("LiquidVolume", offsetof(B, LiquidVolume), "gal");
  f.Real("MixtureDensity", offsetof(B, MixtureDensity), "lb/ft³");
  f.Real("MixtureViscosity", offsetof(B, MixtureViscosity), "cP");
  f.Real("MixtureHeatCapacity", offsetof(B, MixtureHeatCapacity), "Btu/lb·°F");
  f.Real("MixtureConductivity", offsetof(B, MixtureConductivity), "Btu/h·ft·°F");
  f.Real("MixtureSurfaceTension", offsetof(B, MixtureSurfaceTension), "dyn/cm");
  f.Real("MixturePrandtl", offsetof(B, MixturePrandtl));
}

void GasFields(std::vector<RecordField>& out) {
  BlockFields f(out, "GasBlock", kGasBlockOffset);
  using B = GasBlock;
  f.Flag("GasEntered", offsetof(B, GasEntered));
  f.Real("GasTemperature", offsetof(B, GasTemperature), "°F");
  f.Real("TopPressure", offsetof(B, TopPressure), "psia");
  f.Real("BottomPressure", offsetof(B, BottomPressure), "psia");
  f.Real("HenryConstant", offsetof(B, HenryConstant), "atm·ft³/lb-mol");
  f.Reserved(offsetof(B, Reserved25), 12);
  f.Real("OutletMoleFraction", offsetof(B, OutletMoleFraction));
  f.Real("InletMoleFraction", offsetof(B, InletMoleFraction));
  f.Real("CompressibilityFactor", offsetof(B, CompressibilityFactor));
  f.Real("OutletMolarFlow", offsetof(B, OutletMolarFlow), "lb-mol/h");
  f.Real("InletMolarFlow", offsetof(B, InletMolarFlow), "lb-mol/h");
  f.Real("GasDiffusivity", offsetof(B, GasDiffusivity), "cm²/s");
  f.Real("OutletMolWeight", offsetof(B, OutletMolWeight), "lb/lb-mol");
  f.Real("InletMolWeight", offsetof(B, InletMolWeight), "lb/lb-mol");
  const char* const kProfiles[6][2] = {{"MassFlow", "lb/h"},      {"StdFlow", "ft³/min"},
                                       {"ActualFlow", "ft³/min"}, {"PartialPressure", "psia"},
                                       {"GasVelocity", "ft/s"},   {"GasPower", "HP/1000 gal"}};
  std::size_t at = offsetof(B, InletMassFlow);
  for (const auto& profile : kProfiles)
    for (const char* end : {"Inlet", "Outlet", "Mean"}) {
      f.Real(std::string(end) + profile[0], at, profile[1]);
      at += 6;
    }
  f.Real("GasHoldup", offsetof(B, GasHoldup));
  f.Real("RefTransferPerVolume", offsetof(B, RefTransferPerVolume), "lb-mol/h·ft³");
  f.Real("SysTransferPerVolume", offsetof(B, SysTransferPerVolume), "lb-mol/h·ft³");
  f.Real("RefTransferRate", offsetof(B, RefTransferRate), "lb-mol/h");
  f.Real("SysTransferRate", offsetof(B, SysTransferRate), "lb-mol/h");
  f.Real("BubbleDiameter", offsetof(B, BubbleDiameter), "in");
  f.Text("FlowRegime", offsetof(B, FlowRegime), 18);
  f.Real("InterfacialArea", offsetof(B, InterfacialArea), "ft²/ft³");
  f.Reserved(offsetof(B, Reserved253), 12);
  f.Real("RefKlaAdjusted", offsetof(B, RefKlaAdjusted), "1/h");
  f.Real("RefKla", offsetof(B, RefKla), "1/h");
  f.Real("SysKlaPerHenry", offsetof(B, SysKlaPerHenry));
  f.Real("SysKla", offsetof(B, SysKla), "1/h");
  f.Real("GasTemperatureR", offsetof(B, GasTemperatureR), "°R");
  f.Add("HoldupMethod", offsetof(B, HoldupMethod), 1, RecordKind::Byte, "", std::string("\0\1", 2));
}

void GasAuxFields(std::vector<RecordField>& out) {
  BlockFields f(out, "GasAuxBlock", kGasAuxBlockOffset);
  using B = GasAuxBlock;
  f.Real("HenryTemperature", offsetof(B, HenryTemperature), "°F");
  f.Real("GasSolubility", offsetof(B, GasSolubility));
  f.Real("HenryResult", offsetof(B, HenryResult), "atm·ft³/lb-mol");
  f.Real("DiffusionTemperature", offsetof(B, DiffusionTemperature), "°F");
  f.Real("AssociationFactor", offsetof(B, AssociationFactor));
  f.Real("SolventViscosity", offsetof(B, SolventViscosity), "cP");
  f.Real("SolventMolWeight", offsetof(B, SolventMolWeight), "lb/lb-mol");
  f.Real("SoluteMolarVolume", offsetof(B, SoluteMolarVolume), "cm³/g-mol");
  f.Real("DiffusivityResult", offsetof(B, DiffusivityResult), "cm²/s");
}

void AgitatorFields(std::vector<RecordField>& out) {
  BlockFields f(out, "AgitatorBlock", kAgitatorBlockOffset);
  using B = AgitatorBlock;
  f.Flag("AgitatorEntered", offsetof(B, AgitatorEntered));
  f.Flag("SizedByPower", offsetof(B, SizedByPower));
  f.Text("ImpellerDescription", offsetof(B, ImpellerDescription), 81);
  // '1' after N)ew, '4' (the disk turbine) once chosen
  f.Add("ImpellerType", offsetof(B, ImpellerType), 1, RecordKind::Char, "", "14");
  f.Add("BladeCount", offsetof(B, BladeCount), 2, RecordKind::Integer);
  f.Real("PowerPerVolumeCopy", offsetof(B, PowerPerVolumeCopy), "HP/1000 gal");
  f.Real("AgitatedHoldup", offsetof(B, AgitatedHoldup));
  f.Real("AerationNumber", offsetof(B, AerationNumber));
  f.Real("GassedPowerRatio", offsetof(B, GassedPowerRatio));
  f.Real("ResetOne", offsetof(B, ResetOne));
  f.Real("UngassedPower", offsetof(B, UngassedPower), "HP");
  f.Reserved(offsetof(B, Reserved122), 6);
  f.Real("ShearRate", offsetof(B, ShearRate), "1/s");
  f.Real("ImpellerDiameter", offsetof(B, ImpellerDiameter), "in");
  f.Reserved(offsetof(B, Reserved140), 12);
  f.Text("ImpellerDescriptionShort", offsetof(B, ImpellerDescriptionShort), 41);
  f.Real("MinimumPowerPerVolume", offsetof(B, MinimumPowerPerVolume), "HP/1000 gal");
  f.Real("TripleMinimumPower", offsetof(B, TripleMinimumPower), "HP/1000 gal");
  f.Real("DiameterRatio", offsetof(B, DiameterRatio));
  f.Real("PowerPerVolume", offsetof(B, PowerPerVolume), "HP/1000 gal");
  f.Reserved(offsetof(B, Reserved217), 6);
  f.Real("GassedPower", offsetof(B, GassedPower), "HP");
  f.Reserved(offsetof(B, Reserved229), 6);
  f.Real("ImpellerTorque", offsetof(B, ImpellerTorque), "ft·lbf");
  f.Real("DispersionIndex", offsetof(B, DispersionIndex));
  f.Real("TipSpeed", offsetof(B, TipSpeed), "ft/min");
  f.Reserved(offsetof(B, Reserved253), 12);
  f.Real("GassedVolume", offsetof(B, GassedVolume), "gal");
  f.Real("HoldupVolume", offsetof(B, HoldupVolume), "gal");
  f.Reserved(offsetof(B, Reserved277), 6);
  f.Add("GassingImpellerCount", offsetof(B, GassingImpellerCount), 2, RecordKind::Integer);
  f.Real("ImpellerSpeed", offsetof(B, ImpellerSpeed), "rpm");
  f.Real("BladeRatio", offsetof(B, BladeRatio));
  f.Real("AgitatedKlaBase", offsetof(B, AgitatedKlaBase));
  f.Real("AgitatedKlaPerHenry", offsetof(B, AgitatedKlaPerHenry));
  f.Real("AgitatedRefKla", offsetof(B, AgitatedRefKla), "1/h");
  f.Real("AgitatedSysKla", offsetof(B, AgitatedSysKla), "1/h");
  f.Real("AgitatedRefRate", offsetof(B, AgitatedRefRate), "lb-mol/h");
  f.Real("AgitatedSysRate", offsetof(B, AgitatedSysRate), "lb-mol/h");
  f.Real("AgitatedSysRatePerVolume", offsetof(B, AgitatedSysRatePerVolume), "lb-mol/h·ft³");
  f.Real("AgitatedRefRatePerVolume", offsetof(B, AgitatedRefRatePerVolume), "lb-mol/h·ft³");
  f.Real("FirstGassedVolume", offsetof(B, FirstGassedVolume), "gal");
  f.Text("GassedLevelText", offsetof(B, GassedLevelText), 9);
  f.Reserved(offsetof(B, Reserved360), 6);
  f.Real("ReynoldsNumber", offsetof(B, ReynoldsNumber));
  f.Real("Spare372", offsetof(B, Spare372));
  f.Real("PumpingNumber", offsetof(B, PumpingNumber));
  f.Real("Spare384", offsetof(B, Spare384));
  f.Reserved(offsetof(B, Reserved390), 12);
  f.Real("Spare402", offsetof(B, Spare402));
  f.Reserved(offsetof(B, Reserved408), 6);
  f.Real("Spare414", offsetof(B, Spare414));
  f.Real("PowerNumber", offsetof(B, PowerNumber));
  f.Real("Spare426", offsetof(B, Spare426));
  f.Real("PumpingCapacity", offsetof(B, PumpingCapacity), "ft³/min");
  f.Real("BulkVelocity", offsetof(B, BulkVelocity), "ft/min");
  f.Real("Spare444", offsetof(B, Spare444));
  f.Reserved(offsetof(B, Reserved450), 12);
}

void UpperFields(std::vector<RecordField>& out) {
  BlockFields f(out, "UpperBlock", kUpperBlockOffset);
  using B = UpperBlock;
  f.Flag("UpperEntered", offsetof(B, UpperEntered));
  f.Flag("UpperSized", offsetof(B, UpperSized));
  f.Text("UpperDescription", offsetof(B, UpperDescription), 81);
  // 0 until the command has run; '0' keeps the type data
  f.Add("UpperType", offsetof(B, UpperType), 1, RecordKind::Char, "",
        std::string("\0"
                    "01234",
                    6));
  f.Add("UpperBladeCount", offsetof(B, UpperBladeCount), 2, RecordKind::Integer);
  f.Reserved(offsetof(B, Reserved86), 18);
  f.Real("HoldupFactor", offsetof(B, HoldupFactor));
  f.Real("UpperUngassedPower", offsetof(B, UpperUngassedPower), "HP");
  f.Reserved(offsetof(B, Reserved116), 6);
  f.Real("AxialSpare", offsetof(B, AxialSpare));
  f.Real("UpperDiameter", offsetof(B, UpperDiameter), "in");
  f.Real("UpperSpeed", offsetof(B, UpperSpeed), "rpm");
  f.Reserved(offsetof(B, Reserved140), 53);
  f.Real("UpperDiameterRatio", offsetof(B, UpperDiameterRatio));
  f.Real("UpperGassedPowerPerVolume", offsetof(B, UpperGassedPowerPerVolume), "HP/1000 gal");
  f.Real("UpperUngassedPowerPerVolume", offsetof(B, UpperUngassedPowerPerVolume), "HP/1000 gal");
  f.Real("UpperGassedPower", offsetof(B, UpperGassedPower), "HP");
  f.Real("UpperTurbinePower", offsetof(B, UpperTurbinePower), "HP");
  f.Real("UpperTorque", offsetof(B, UpperTorque), "ft·lbf");
  f.Reserved(offsetof(B, Reserved229), 6);
  f.Real("UpperTipSpeed", offsetof(B, UpperTipSpeed), "ft/min");
  f.Real("UpperShearRate", offsetof(B, UpperShearRate), "1/s");
  f.Real("UpperShearRateReduced", offsetof(B, UpperShearRateReduced), "1/s");
  f.Real("UpperGassedVolume", offsetof(B, UpperGassedVolume), "gal");
  f.Real("UpperGasVolume", offsetof(B, UpperGasVolume), "gal");
  f.Reserved(offsetof(B, Reserved265), 6);
  f.Add("UpperCount", offsetof(B, UpperCount), 2, RecordKind::Integer);
  f.Real("UpperBladeRatio", offsetof(B, UpperBladeRatio));
  f.Reserved(offsetof(B, Reserved279), 6);
  f.Real("UpperReynolds", offsetof(B, UpperReynolds));
  f.Real("UpperPumpingNumber", offsetof(B, UpperPumpingNumber));
  f.Reserved(offsetof(B, Reserved297), 30);
  f.Real("UpperPowerNumber", offsetof(B, UpperPowerNumber));
  f.Real("UpperPumpingCapacity", offsetof(B, UpperPumpingCapacity), "ft³/min");
  f.Real("UpperVelocity", offsetof(B, UpperVelocity), "ft/min");
  f.Reserved(offsetof(B, Reserved345), 18);
  f.Real("UpperLevelRatio", offsetof(B, UpperLevelRatio));
}

}  // namespace

std::vector<RecordField> GasCaseFields() {
  std::vector<RecordField> out;
  VesselFields(out);
  LiquidFields(out);
  GasFields(out);
  GasAuxFields(out);
  AgitatorFields(out);
  UpperFields(out);
  return out;
}

std::vector<std::string> GasCaseProblems(const std::vector<std::uint8_t>& bytes) {
  return RecordProblems("sparvane", kGasCaseRecordSize, GasCaseFields(), bytes);
}
