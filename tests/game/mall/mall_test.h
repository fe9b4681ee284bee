// The fixture of the mall's tests.
#pragma once

#include "game/mall/mall_system.h"
#include "game/mall/recharge/recharge_view.h"
#include "game/mall/store/limited_mall_view.h"
#include "game/mall/store/store_main_view.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

class MallTest : public GameTest {
 protected:
  static constexpr int kLingYu = 10008;

  static MallSystem& Mall() { return GetSystem<MallSystem>(); }
  static MallModel& Model() { return GetModel<MallModel>(); }
  static int Count(int itemId) { return ItemHelper::GetCount(itemId); }
  static void SetCount(int itemId, int count) { ItemHelper::AddItem(itemId, count - Count(itemId)); }

  // The package's effect, without its rewards and their dialog.
  static void Deliver(const std::string& packageId) { MallSystem::BuyProductDirectly("gift", {}, packageId); }

  void DismissGains() {
    Click("GainsDialogView/sureButton");
    ASSERT_TRUE(WaitUntil([] { return !IsViewOpen<GainsDialogView>(); }));
  }
  void Pay() {
    Click("PaymentSheetView/confirmButton");
    DismissGains();
  }

  // Sums what is reported to the tasks from now on.
  void WatchTasks() {
    RegisterEvent<TaskProcessEvent>(
        [this](const TaskProcessEvent& event) { progress[event.TaskStrId] += event.Value; });
  }

  std::map<std::string, int> progress;
};

}  // namespace Game
