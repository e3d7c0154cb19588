#include <gtest/gtest.h>

#include <string>

#include "explore/scaleup.h"
#include "explore/scaleup_pilots.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/main_menu.h"

// The gas program's menus apart from the mixer's: the two main menus share their names.
namespace {

using namespace scaleup_test;

// The gas program loads each case with option 6 and shows page 8 with option 4.
TEST_F(ProgramLoadTest, TheScaledGasCaseShowsThePilotsGassedPowerPerVolume) {
  const std::vector<std::uint8_t> pilot = PilotAerator();
  const ScaleOutcome o = ScaleGasCase(pilot, 2000, ScaleRule::PowerPerVolume);
  ASSERT_EQ(o.Refusal, "");
  Real shown[2], speed = 0;
  int i = 0;
  for (const auto& [name, record] : {std::pair{"PILOT.GAS", pilot}, {"PLANT.GAS", o.Record}}) {
    FakeConsole console;
    GasMixerState state(console);
    StartGasMixer(state, TESSALY_GAS_INP, TESSALY_GAS_PIC);
    state.Forms.DataDirectory = Place(name, record);
    console.Type("6\r\r4\r");
    EXPECT_THROW(MainMenu(state, GasDesignModules()), KeyScriptEnded);
    state.Forms.Screen.Flush();
    EXPECT_EQ(state.Forms.CaseFileName, name);
    shown[i++] = std::stold(FieldText(state.Forms, console, kGassedAgitatorPage, 17));
    speed = std::stold(FieldText(state.Forms, console, kGassedAgitatorPage, 16));
  }
  EXPECT_GT(shown[0], 0);
  EXPECT_NEAR(shown[1] / shown[0], 1, 3 * 0.05 / speed + 0.01 / shown[0]);
}

}  // namespace
