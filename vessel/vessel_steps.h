#pragma once
// The steps of the vessel menu's commands on the vessel block, with no screen: the menu runs
// them between its pages, and the designs of both programs run them for the vessel's inputs.
//   first entry: the title (C)ase), the sizing (D)esign), then the design pressure and the
//                plate data (W)eight), then the summary;
//   D)esign:  the total volume, H/D and the head type, sized again;
//   R)ating:  the diameter and the straight side as given, and the head type;
//   W)eight:  the design pressure (once the vessel exists) and the plate data;
//   C)ase:    the title.
// A flat-bottomed vessel is unpressurised: every step that chooses the head or takes the
// pressure leaves it at 0.00001 psi.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/design_quantity.h"
#include "numcore/real48.h"

class CalculationTrace;
struct VesselData;

inline constexpr double kFlatBottomPressure = 0.00001;  // psi
inline constexpr int kCaseTitleWidth = 59;              // what the vessel page takes of a title

// A flat bottom's design pressure, 0.00001 psi; other heads keep theirs. Every step below that
// chooses the head or takes the pressure runs it, and the menu runs it on entry for a vessel
// loaded from a case.
void UnpressuriseFlatBottom(VesselData& vessel);

// The placeholder values of a vessel not yet defined: small, never zero, so that every
// division stays defined; no head chosen, no title.
void ResetVesselValues(VesselData& vessel);

void TakeCaseTitle(VesselData& vessel, std::string_view title);

// D)esign: DesignVolume, the first estimate of the diameter (all of the volume in the shell),
// the head of headCode at it, then the sizing; returns the actual ratio H/D.
Real DesignVessel(VesselData& vessel, Real totalVolume, Real ratio, char headCode);

// R)ating: the diameter D and the straight side H (in) as given, then the head of headCode.
void RateVessel(VesselData& vessel, Real diameter, Real straightSide, char headCode);

// W)eight: the design pressure, psi (taken only once the vessel has been entered).
void TakeDesignPressure(VesselData& vessel, Real pressure);
// W)eight: the plate data, S psi, E, CA in, density lb/in3, and the head values at them.
struct PlateData {
  Real AllowableStress;
  Real JointEfficiency;
  Real CorrosionAllowance;
  Real PlateDensity;
};
PlateData PlateDataOf(const VesselData& vessel);
void TakePlateData(VesselData& vessel, const PlateData& plate);

// The first entry: every input of the vessel page, then VesselEntered.
struct VesselEntry {
  std::string_view CaseTitle;
  Real TotalVolume;                    // gal
  Real HeightRatio;                    // H/D wanted
  char HeadType;                       // '1'..'4'
  std::optional<Real> DesignPressure;  // none: as the page offers it after the sizing
  PlateData Plate;
};
void EnterVessel(VesselData& vessel, const VesselEntry& entry);

// The vessel page's results, as the summary works them out after every command.
struct VesselSummary {
  Real DesignPressure;  // psi, the thicknesses' pressure (0.00001 for a flat bottom)
  Real TotalVolume;     // gal, 2 Vh + 7.48 Vs
  Real HeightRatio;     // H/D
  Real HeadsVolumeCubicFeet;
  Real HeadsVolume;
  Real HeadsArea;
  Real ShellVolumeGallons;
  Real TotalVolumeCubicFeet;
  Real TotalArea;
  Real ShellThickness;  // in
  Real Weight;          // lb
  Real BaffleWidth;     // in
  Real BaffleClearance;
};

// Shell geometry, thicknesses, weight and (with a liquid) the level of the batch. The vessel
// block keeps the shell's volume and area and the level with its text; the rest is returned.
VesselSummary ComputeVesselSummary(VesselData& vessel, bool fluidEntered, Real liquidVolume,
                                   CalculationTrace* trace = nullptr);

// The vessel page's numbers by the names casetool's reports give them, worked out on a copy of
// the vessel as the summary works them; nullopt for a name that is none of them.
std::span<const DesignQuantity> VesselResultNames();
std::optional<DesignValue> VesselResult(const VesselData& vessel, bool fluidEntered,
                                        Real liquidVolume, std::string_view name);
// The vessel's inputs that no page result gives back, as the vessel holds them: the head type
// code (1 to 4; none before a head is chosen) and the plate data. nullopt for another name.
std::optional<DesignValue> VesselInputValue(const VesselData& vessel, std::string_view name);

// The vessel's inputs by name, in the units of the vessel page, held until Run applies them as
// the commands that take them do: the first entry once the volume, the ratio and the head type
// are all given, and after it C)ase for the title, D)esign for the volume, the ratio and the
// head (the others as the page shows them), W)eight for the pressure and the plate data, then
// R)ating for the diameter and the straight side (the other as the page shows it, with the head
// type set, unless D)esign took it, or else the vessel's own); then
// the summary, as the page is shown after every command.
class VesselInputs {
 public:
  static std::span<const DesignQuantity> Names();
  // nullopt when name is no vessel input; otherwise empty when taken, or the refusal.
  std::optional<std::string> Set(std::string_view name, Real value);
  std::optional<std::string> SetText(std::string_view name, std::string_view text);
  bool Pending() const {
    return Title_ || Volume_ || Ratio_ || Head_ || Pressure_ || PlateSet_ || Rating();
  }
  // Applies what was set; false (the inputs kept) while a vessel not yet entered lacks the
  // volume, the ratio or the head type: Waiting() then says which.
  bool Run(VesselData& vessel, bool fluidEntered, Real liquidVolume,
           CalculationTrace* trace = nullptr);
  std::string Waiting() const;

 private:
  std::optional<std::string> Title_;
  bool Rating() const { return Diameter_ || StraightSide_; }

  std::optional<Real48> Volume_, Ratio_, Pressure_, Diameter_, StraightSide_;
  std::optional<char> Head_;
  std::optional<Real48> Plate_[4];
  bool PlateSet_ = false;
};
