// Where the go button of an item's tip leads.
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "game/hub/hub_screens.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/item_screens.h"
#include "game/mall/mall_screens.h"
#include "ui/core/toast.h"

namespace Game {

class ItemBagTipView;

namespace {

using cfg::item::JumpType;

// False for a type that leads to no screen.
bool OpenTarget(JumpType type) {
  switch (type) {
    case JumpType::JumpToTreasure:
      OpenView<GeneralSoulBagView>();
      return true;
    case JumpType::JumpToSummon:
      OpenView<LuckyView>();
      return true;
    case JumpType::JumpToZhenYuan:
      OpenElixirList();
      return true;
    default:
      return false;
  }
}

}  // namespace

void ItemBagSystem::GoToViewByJumpType(JumpType type, const Item& item) const {
  if (type == JumpType::JumpToNUByUse) {
    if (!UseOneItem(item)) return ShowToast("体力已满无法使用丹药");
    ShowToast(fmt::format("丹药使用成功，体力回复{}", ConfigManager::Tables().ItemPower.Get(item.ID).PowerNum));
    CloseView<ItemBagTipView>();
  } else if (OpenTarget(type)) {
    CloseView<ItemBagTipView>();
    CloseView<ItemBagView>();
  } else {
    Log::Error("=================跳转错误类型界面===============");
  }
}

}  // namespace Game
