// The keyboard flow of the gas input on page 6, and the note under the page that names an input
// to check.
#include <gtest/gtest.h>

#include <string>

#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_test_fixture.h"

namespace {

#if defined(TESSALY_GAS_PIC)

// The vessel and the batch of the gassed agitator's worked example.
class GasFlowTest : public GasProgramTest {
 protected:
  GasFlowTest() { FillExampleCase(state.Vessel, state.Liquid, state.Gas); }
  bool Gas(std::string_view keys) {
    return Run(keys, [this] {
      GasMenu(state.Forms, state.Gas, state.GasAux, state.Liquid, state.Vessel);
    });
  }
};

TEST_F(GasFlowTest, InputStepsGoBackWithUpAndLeftAndWrapBothWays) {
  // The steps of page 6 edit fields 1 and 3 to 12; field 2 (the sparger pressure) is shown only.
  struct Case {
    const char* keys;
    int field;  // being edited when the keys have run out
  };
  const Case kCases[] = {
      {"", 1},
      {"\r", 3},
      {"{Down}", 3},
      {"{Right}", 3},
      {"{Esc}", 3},  // an abandoned value moves on
      {"{Up}", 12},  // before the first step: the last
      {"{Left}", 12},
      {"\r{Up}", 1},
      {"\r\r\r\r\r\r\r\r\r\r\r", 1},  // past the last step: the first again
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    state.Gas.GasEntered = false;
    EXPECT_FALSE(Gas(c.keys));
    EXPECT_TRUE(EditingField(kGasPage, c.field));
  }
}

// No solute at the outlet leaves the mean partial pressure without a value and a note below
// the page; once R)epeat gives the outlet 19 mol %, every result has a value again and the
// note must not go on naming the outlet.
TEST_F(GasFlowTest, TheNoteOfAnInputGoesOnceTheInputIsGiven) {
  const std::string noOutlet = "100\r14.7\r{F2}\r\r{F10}\r21\r0\r\r10\r9\r2.5\r29\r28.5\r{F10}";
  ASSERT_FALSE(Gas(noOutlet));
  ASSERT_TRUE(Has(Row(24), "Check the outlet mole %"));
  EXPECT_FALSE(Gas(noOutlet + "R\r\r\r\r19\r{F10}"));
  EXPECT_NEAR(state.Gas.OutletMoleFraction, 0.19, 1e-12);
  EXPECT_TRUE(state.Gas.MeanPartialPressure.IsValid());
  EXPECT_FALSE(Has(console.ScreenText(), "*"));
  EXPECT_FALSE(Has(Row(24), "Check the outlet mole %"));
}

#endif

}  // namespace
