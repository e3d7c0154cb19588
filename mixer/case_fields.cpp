#include "mixer/case_fields.h"

#include <cstddef>

#include "mixer/case_record.h"

std::vector<RecordField> MixerCaseFields() {
  std::vector<RecordField> out;
  BlockFields f(out, "CaseRecord", 0);
  using R = MixerCaseRecord;
  f.Add("ImpellerType", offsetof(R, ImpellerType), 1, RecordKind::Char, "", "01234567");
  f.Real("VesselDiameter", offsetof(R, VesselDiameter), "in");
  f.Real("StraightSide", offsetof(R, StraightSide), "in");
  f.Real("HeadVolume", offsetof(R, HeadVolume), "gal");
  f.Real("CrossSectionArea", offsetof(R, CrossSectionArea), "ft²");
  f.Real("ShellVolume", offsetof(R, ShellVolume), "ft³");
  f.Real("HeadArea", offsetof(R, HeadArea), "ft²");
  f.Real("HeadDepth", offsetof(R, HeadDepth), "in");
  f.Real("ShellArea", offsetof(R, ShellArea), "ft²");
  for (const char* phase : {"Bulk", "Disperse"}) {
    std::size_t at = phase[0] == 'B' ? offsetof(R, BulkVolume) : offsetof(R, DisperseVolume);
    std::string p = phase;
    f.Real(p + "Volume", at, "gal");
    f.Real(p + "Density", at + 6, "lb/ft³");
    f.Real(p + "Viscosity", at + 12, "cP");
    f.Real(p + "HeatCapacity", at + 18, "Btu/lb·°F");
    f.Real(p + "Conductivity", at + 24, "Btu/h·ft·°F");
  }
  f.Add("BladeCount", offsetof(R, BladeCount), 2, RecordKind::Integer);
  f.Real("ImpellerDiameter", offsetof(R, ImpellerDiameter), "in");
  f.Real("ImpellerCount", offsetof(R, ImpellerCount));
  f.Real("ImpellerSpeed", offsetof(R, ImpellerSpeed), "rpm");
  f.Real("BladeRatio", offsetof(R, BladeRatio));
  f.Real("DesignPressure", offsetof(R, DesignPressure), "psi");
  f.Real("DiameterRatio", offsetof(R, DiameterRatio));
  f.Real("ReynoldsNumber", offsetof(R, ReynoldsNumber));
  f.Real("BlendTime", offsetof(R, BlendTime), "s");
  f.Real("ShearRate", offsetof(R, ShearRate), "1/s");
  f.Real("PumpingCapacity", offsetof(R, PumpingCapacity), "ft³/min");
  f.Real("BulkVelocity", offsetof(R, BulkVelocity), "ft/min");
  f.Real("SpareReal", offsetof(R, SpareReal));
  f.Text("HeadTypeName", offsetof(R, HeadTypeName), 81);
  f.Text("ImpellerDescription", offsetof(R, ImpellerDescription), 81);
  f.Text("CaseTitle", offsetof(R, CaseTitle), 81);
  f.Flag("FluidEntered", offsetof(R, FluidEntered));
  f.Flag("TypeEntered", offsetof(R, TypeEntered));
  f.Flag("VesselEntered", offsetof(R, VesselEntered));
  f.Flag("ElevationsValid", offsetof(R, ElevationsValid));
  f.Real("AnchorHeightRatio", offsetof(R, AnchorHeightRatio));
  f.Reals("ImpellerOverhang", offsetof(R, ImpellerOverhang), 10, "in");
  f.Reals("ImpellerElevation", offsetof(R, ImpellerElevation), 10, "in");
  f.Real("AllowableStress", offsetof(R, AllowableStress), "psi");
  f.Real("JointEfficiency", offsetof(R, JointEfficiency));
  f.Real("CorrosionAllowance", offsetof(R, CorrosionAllowance), "in");
  f.Real("HeadThickness", offsetof(R, HeadThickness), "in");
  f.Real("PlateDensity", offsetof(R, PlateDensity), "lb/in³");
  return out;
}

std::vector<std::string> MixerCaseProblems(const std::vector<std::uint8_t>& bytes) {
  return RecordProblems("vortane", kMixerCaseRecordSize, MixerCaseFields(), bytes);
}
