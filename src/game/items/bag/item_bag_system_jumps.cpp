// Where the go button of an item's tip leads.
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "game/companions/companion_screens.h"
#include "game/hub/hub_screens.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/item_screens.h"
#include "game/mall/mall_screens.h"
#include "ui/core/toast.h"

namespace Game {

class ItemBagTipView;

namespace {

using cfg::item::JumpType;

// The tree is a template argument so that each one yields a function without parameters, as
// Jump::open needs.
template <cfg::TalentTreeType tree>
void OpenTree() {
  OpenView<TalentTreeView>(TalentTreeViewParam{.type = tree});
}

template <class Target>
void OpenPlain() {
  OpenView<Target>();
}

struct Jump {
  JumpType type;
  void (*open)();
};

// The first row that matches a type wins, so a type needs a single row. JumpToNUByUse is handled
// before the lookup, and JumpToNU has no row.
constexpr Jump kJumps[] = {
    {JumpType::JumpToTreasure, &OpenPlain<GeneralSoulBagView>},
    {JumpType::JumpToExercises, &OpenTree<cfg::TalentTreeType::GFTREE>},
    {JumpType::JumpToPellet, &OpenTree<cfg::TalentTreeType::DYTREE>},
    {JumpType::JumpToZhenFa, &OpenTree<cfg::TalentTreeType::ZFTREE>},
    {JumpType::JumpToFuLu, &OpenTree<cfg::TalentTreeType::FLTREE>},
    {JumpType::JumpToSummon, &OpenPlain<LuckyView>},
    {JumpType::JumpToZhenYuan, &OpenElixirList},
    {JumpType::JumpToFriend, &OpenPlain<PartnerView>},
};

}  // namespace

// Using a pill closes the tip alone and leaves the bag open; a refusal closes neither. A jump
// opens its target first, then closes the tip and the bag. A type without a row only logs an
// error.
void ItemBagSystem::GoToViewByJumpType(JumpType type, const Item& item) const {
  if (type == JumpType::JumpToNUByUse) {
    if (!UseOneItem(item)) return ShowToast("体力已满无法使用丹药");
    CloseView<ItemBagTipView>();
  } else if (const Jump* jump = std::ranges::find(kJumps, type, &Jump::type); jump != std::end(kJumps)) {
    jump->open();
    CloseView<ItemBagTipView>();
    CloseView<ItemBagView>();
  } else {
    Log::Error("=================跳转错误类型界面===============");
  }
}

}  // namespace Game
