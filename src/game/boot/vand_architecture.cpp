/*
 * Fills the game's root container with the models and systems of each feature. Init runs both
 * lists, the models' before the systems'. The two lists follow the same feature order, and most
 * systems stand beside a model of the same feature. Other code then reaches an entry by its type,
 * as the companion screens do with GetModel and GetSystem, so a type has to be listed here before
 * such a call can find it.
 */
#include "game/boot/vand_architecture.h"

#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/fetters/fetter_system.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_system.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_card_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/user/user_system.h"

namespace Game {

// Models start in the order listed, then systems in theirs.
void VandArchitecture::Init() {
  // The models go first, so that every one of them is registered by the time the first system is.
  RegisterModels();
  RegisterSystems();
}

// Nineteen models, grouped by feature. The place in the list is the place in the starting order,
// so a model that needs another while starting has to stand below it.
void VandArchitecture::RegisterModels() {
  // The account
  RegisterModel<UserModel>();

  // Items
  RegisterModel<GeneralSoulModel>();
  RegisterModel<TreasureModel>();
  RegisterModel<FetterModel>();
  RegisterModel<ZhenFaModel>();
  RegisterModel<FuLuModel>();
  RegisterModel<ConsumableModel>();

  // Companions
  RegisterModel<TalentTreeModel>();
  RegisterModel<PartnerModel>();
  RegisterModel<ImmortalModel>();

  // The hub
  RegisterModel<VitalSpiritModel>();
  RegisterModel<MysteryModel>();
  RegisterModel<WelkinModel>();
  RegisterModel<DovOrozOvoModel>();

  // The mall
  RegisterModel<MallModel>();
  RegisterModel<LuckyModel>();
  RegisterModel<PushGiftModel>();

  // Progression
  RegisterModel<AchievementModel>();
  RegisterModel<TaskModel>();
}

// Twenty-four systems, five more than there are models: the item bag, battle, settlement, push
// card and red dot systems have no model of their own name in the list above. As with the models,
// moving a line changes the starting order.
void VandArchitecture::RegisterSystems() {
  // The account
  RegisterSystem<UserSystem>();

  // Items
  RegisterSystem<GeneralSoulSystem>();
  RegisterSystem<TreasureSystem>();
  RegisterSystem<FetterSystem>();
  RegisterSystem<ZhenFaSystem>();
  RegisterSystem<FuLuSystem>();
  RegisterSystem<ConsumableSystem>();
  RegisterSystem<ItemBagSystem>();

  // The life run
  RegisterSystem<BattleSystem>();
  RegisterSystem<SettlementSystem>();

  // Companions
  RegisterSystem<TalentTreeSystem>();
  RegisterSystem<PartnerSystem>();
  RegisterSystem<ImmortalSystem>();

  // The hub
  RegisterSystem<VitalSpiritSystem>();
  RegisterSystem<MysterySystem>();
  RegisterSystem<WelkinSystem>();
  RegisterSystem<DovOrozOvoSystem>();

  // The mall
  RegisterSystem<MallSystem>();
  RegisterSystem<LuckySystem>();
  RegisterSystem<PushGiftSystem>();
  RegisterSystem<PushCardSystem>();

  // Progression
  RegisterSystem<AchieveSystem>();
  RegisterSystem<TaskSystem>();
  RegisterSystem<RedDotSystem>();
}

}  // namespace Game
