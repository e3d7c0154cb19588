// The keyboard flow of the gassed agitator's entry pages: the two steps of the diameter page
// with Ctrl+B back, the override page's third step, Ctrl+B on the flooding table, the speed
// page's refusal.
#include <gtest/gtest.h>

#include <string>

#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/gassed_agitator.h"

namespace {

#if defined(TESSALY_GAS_PIC)

class GassedAgitatorFlowTest : public GasProgramTest {
 protected:
  GassedAgitatorFlowTest() {
    FillExampleCase(state.Vessel, state.Liquid, state.Gas);
    state.Gas.GasEntered = true;
  }
};

TEST_F(GassedAgitatorFlowTest, EntryPagesStepBackRepeatAndRefuse) {
  struct Case {
    const char* keys;  // after the first design as offered, before A)ccept
    Real48 AgitatorBlock::*value;
    Real expected;
    const char* refusal;  // empty: none
  };
  const Case kCases[] = {
      // Page 9 edits the diameter twice: Ctrl+B on the second step goes back to the first,
      // and a value typed at the second step is the diameter too.
      {"D30\r{CtrlB}28\r\r", &AgitatorBlock::ImpellerDiameter, 28.0, ""},
      {"D30\r27\r", &AgitatorBlock::ImpellerDiameter, 27.0, ""},
      // Page 22's third step is the power number again.
      {"O4.5\r0.7\r6\r", &AgitatorBlock::PowerNumber, 6.0, ""},
      {"O4.5\r0.7\r6\r", &AgitatorBlock::PumpingNumber, 0.7, ""},
      // Ctrl+B on the flooding table keeps the offered power per volume, twice the limit at
      // D/T 0.45: 2 x 1.0076725 HP/1000 gal at 0.05 ft/s.
      {"B{CtrlB}\r\r", &AgitatorBlock::PowerPerVolumeCopy, 2.015345, ""},
      {"R-5\r100\r", &AgitatorBlock::ImpellerSpeed, 100.0, "The speed cannot be negative"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    state.Agitator.AgitatorEntered = false;
    console.Messages.clear();
    ASSERT_TRUE(Run(std::string("\r\r\r") + c.keys + "A", [this] { GassedAgitatorMenu(state); }));
    EXPECT_NEAR(state.Agitator.*c.value, c.expected, 1e-6);
    if (*c.refusal != '\0') {
      EXPECT_TRUE(MessageSeen(c.refusal));
    }
  }
}

#endif

}  // namespace
