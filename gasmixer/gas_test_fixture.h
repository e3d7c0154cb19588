#pragma once
// The fixture of the gas mixer's dialogue tests: the program state on a headless console with
// the compiled screen library, after N)ew, and the vessel of the worked example (D 61 in,
// H 59 in, 2:1 elliptical heads, 1003.6 gal).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/fake_console.h"
#include "forms/screen_library.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/main_menu.h"
#include "vessel/head_geometry.h"

inline bool Has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

class GasProgramTest : public testing::Test {
 protected:
  GasProgramTest() : state(console) {
    EXPECT_EQ(ReadScreenFile(state.Forms.Library, TESSALY_GAS_PIC, kGasPageCount), "");
    EXPECT_EQ(ReadSequenceFile(state.Forms.Library, TESSALY_GAS_INP), "");
    ResetCase(state);
    ResetAgitatorDefaults(state.Agitator);
  }

  void DefineVessel() {
    VesselBlock& v = state.Vessel;
    v.VesselDiameter = 61.0;
    v.StraightSide = 59.0;
    v.HeadTypeCode = '3';
    SetHeadType(v, '3');
    v.CrossSectionArea = CrossSection(61.0);
    ComputeShellGeometry(v);
    v.VesselEntered = true;
  }

  // Runs the dialogue on the keys; true when it returned, false when the keys ran out (the
  // screen then shows where the dialogue stands).
  template <typename Dialogue>
  bool Run(std::string_view keys, Dialogue dialogue) {
    console.Type(keys);
    try {
      dialogue();
      return true;
    } catch (const KeyScriptEnded&) {
      return false;
    }
  }

  std::string Row(int row) const { return console.RowText(row); }
  // The cursor stands right of the field being edited.
  bool EditingField(int page, int field) const {
    const FieldDescriptor& d = state.Forms.Library.PageFields[page].Fields[field - 1];
    return console.CursorRow == d.Row && console.CursorColumn == d.Column + d.Width;
  }
  bool MessageSeen(std::string_view part) const {
    for (const std::string& m : console.Messages)
      if (Has(m, part)) return true;
    return Has(Row(25), part);
  }

  FakeConsole console;
  GasMixerState state;
};
