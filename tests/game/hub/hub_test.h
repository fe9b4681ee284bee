// The fixture of the hub's tests.
#pragma once

#include "game/hub/hub_screens.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/state/bag/item_helper.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

using testing::Contains;
using testing::ElementsAre;

class HubTest : public GameTest {
 protected:
  static constexpr int kLingYu = 10008;
  // Counted from the harness's starting time. After another jump of the clock it no longer lands
  // on midnight.
  static constexpr double kUntilMidnight = 14 * kHour;

  // No gift pops up at a level or a floor.
  HubTest() {
    PatchTables([](cfg::Tables& tables) { tables.PushGift = {}; });
  }

  static VitalSpiritModel& Spirit() { return GetModel<VitalSpiritModel>(); }
  // The total at which the current level begins plus what was gained since. At level 1 from 100,
  // with 150 gained, that is 250.
  static int TotalExp() {
    return ConfigManager::Tables().PlayerLevel.Get(Spirit().Level).ExpInTotal + Spirit().UsedExp;
  }
  // Adds just the missing experience, so it ends exactly at the start of the level. It is meant
  // for going up.
  static void ReachLevel(int level) {
    ItemHelper::AddItem(kExpItemId, ConfigManager::Tables().PlayerLevel.Get(level).ExpInTotal - TotalExp());
  }

  template <class Screen>
  void AwaitTop() {
    ASSERT_TRUE(WaitUntil([] { return IsTopView<Screen>() && !IsViewOpening<Screen>(); }));
    StepSeconds(0.5);
  }
  void DismissGains() {
    Click("GainsDialogView/sureButton");
    ASSERT_TRUE(WaitUntil([] { return !IsViewOpen<GainsDialogView>(); }));
  }
};

}  // namespace Game
