#pragma once
// Scale-up: a design of either program carried to a new batch by a rule. The vessel is sized
// for the new batch as D)esign sizes it (the total volume in the same proportion to the batch,
// the same H/D and head type), every length of the agitator follows the vessel's diameter (the
// impeller diameters and elevations; the blades keep their ratios), and the speed is the one
// the design itself gives the rule's quantity of the original at, to the 0.1 rpm the pages
// show. The gas program's feed is scaled to the same superficial velocity. Everything is set
// and recomputed through the design interfaces (MixerDesign, GasDesign).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_quantity.h"
#include "numcore/real48.h"

class MixerDesign;
class GasDesign;

enum class ScaleRule { PowerPerVolume, TipSpeed, BlendTime, Reynolds, TorquePerVolume };

// The rule of its command-line name (pv, tip, blend, reynolds, torque); nullopt for another.
std::optional<ScaleRule> ScaleRuleNamed(std::string_view name);
std::string_view ScaleRuleName(ScaleRule rule);
// What the rule keeps, in words ("equal power per volume").
std::string_view ScaleRuleKeeps(ScaleRule rule);
// The design's quantity the rule holds equal: a result of the design, or TorquePer1000Gallons
// (the torque over the batch, ft·lbf per 1000 gal). Empty when the program has none (the gas
// program's designs have no blend time).
std::string_view ScaleRuleQuantity(ScaleRule rule, bool gas);

// The torque over the batch: the torque (the mixer's ShaftTorque, the gas program's
// GassedTorque) per 1000 gal of the batch.
inline constexpr std::string_view kTorquePerVolume = "TorquePer1000Gallons";
inline constexpr std::string_view kTorquePerVolumeUnit = "ft·lbf/1000 gal";

// One row of the side-by-side table.
struct ScaleRow {
  std::string Name;
  std::string Unit;
  DesignValue Old;
  DesignValue New;
};

struct ScaleOutcome {
  // Why the case was not scaled, beginning with the argument it concerns ("--volume 0.5: ...",
  // "--rule blend: ..."); empty when it was.
  std::string Refusal;
  std::vector<std::uint8_t> Record;  // the scaled case, the bytes S)ave writes
  std::vector<ScaleRow> Rows;        // the old and the new design's values
  std::vector<std::string> Notes;    // how each part was scaled, for the output
  Real VolumeRatio = 0;              // new batch over old
  Real LengthRatio = 0;              // new vessel diameter over old
  DesignValue KeptOld, KeptNew;      // the rule's quantity before and after
};

// The case record of each program (valid, as casetool checks it) scaled to a batch of volume
// gal by the rule.
ScaleOutcome ScaleMixerCase(const std::vector<std::uint8_t>& record, Real volume, ScaleRule rule);
ScaleOutcome ScaleGasCase(const std::vector<std::uint8_t>& record, Real volume, ScaleRule rule);

// The outcome as text: the case names and the rule, the notes, then one line per row: the
// name, the unit, the old and new values and their ratio (new/old).
std::string ScaleTable(const ScaleOutcome& outcome, std::string_view from, std::string_view to,
                       ScaleRule rule);
