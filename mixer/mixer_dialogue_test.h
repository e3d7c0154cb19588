#pragma once
// The fixture of the mixer's dialogue tests: the compiled MIX.PIC and mix.inp, a headless
// console that keeps the message line of every wait, and a 60 in vessel with a water batch.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/screen_library.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

class MixerDialogueTest : public testing::Test {
 protected:
  MixerDialogueTest() : forms(console, 293) {
    EXPECT_EQ(ReadScreenFile(forms.Library, TESSALY_MIX_PIC, 28), "") << "build MIX.PIC first";
    EXPECT_EQ(ReadSequenceFile(forms.Library, TESSALY_MIX_INP), "");
    // T 60 in, straight side 90 in (H/T 1.5), 2:1 heads of 122.4 gal and 15 in depth.
    vessel.VesselEntered = true;
    vessel.VesselDiameter = 60.0;
    vessel.StraightSide = 90.0;
    vessel.HeadDepth = 15.0;
    vessel.HeadVolume = 122.4;
    vessel.CrossSectionArea = 19.634954084936208;
    vessel.ShellVolume = 147.26215563702155;
    // 1000 gal of water: L = (1000 - 122.4) / 7.48 x 12 / 19.635 = 71.704 in.
    fluid.LiquidVolume = 1000.0;
    fluid.MixtureDensity = 62.4;
    fluid.MixtureViscosity = 1.0;
    fluid.MixtureHeatCapacity = 1.0;
    fluid.MixtureConductivity = 0.35;
    fluid.FluidEntered = true;
  }

  // Runs the dialogue on the keys; true when it returned, false when the keys ran out.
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

  std::string Row(int row) {
    forms.Screen.Flush();
    return console.RowText(row);
  }
  // The text a field shows on the screen now.
  std::string FieldText(int page, int field) {
    const FieldDescriptor& d = forms.Library.PageFields[page].Fields[field - 1];
    forms.Screen.Flush();
    std::string text;
    for (int c = d.Column; c < d.Column + d.Width; ++c) text += console.CharAt(d.Row, c);
    return text;
  }
  // The value of a field of the page in the ScreenDataRecord.
  Real Value(int page, int field) {
    return PageValues(forms, page, forms.ScreenDataRecord).GetReal(field);
  }
  // The cursor stands right of the field being edited.
  bool EditingField(int page, int field) const {
    const FieldDescriptor& d = forms.Library.PageFields[page].Fields[field - 1];
    return console.CursorRow == d.Row && console.CursorColumn == d.Column + d.Width;
  }

  FakeConsole console;
  FormsState forms;
  VesselData vessel{};
  FluidData fluid{};
  AgitatorData agitator{};
};
