/*
 * Applies the item rules on top of ItemHelper, which does the counting: the life's bag, the lists
 * for the bag screens, stamina pills, conversion into points and the opening of random boxes.
 * Adding to the life's bag and removing from it end in CheckHasCan, which works out the tab flags
 * again and sends the event. Pills and conversions change the items first and announce the result
 * through SendOnceKept.
 */
#include "game/items/bag/item_bag_system.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/kinds/sale.h"
#include "game/items/souls/general_soul_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/shown_once_kept.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

constexpr std::string_view kStaminaSign = "Power";

bool IsSurplusFragment(const Item* item) {
  const GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  // An item that is no soul's piece has no entry here and does not count as surplus.
  const int* soulId = souls.PieceIdToSoulIdDict.TryGet(item->ID);
  return soulId && souls.IsAtTopLevel(*soulId);
}

}  // namespace

void ItemBagSystem::OnInit() {
  // CheckHasCan walks only the tabs already in the map, so all of them, 1 to 5, are entered here.
  for (int tab = 1; tab <= kLastTab; ++tab) TabStatusDict[tab] = false;
}

void ItemBagSystem::initEachGame() const {
  ItemHelper::ClearBag(InsideBag);
}

void ItemBagSystem::AddBagById(int id, int num) {
  ItemHelper::AddItem(id, num);
  CheckHasCan();
}

void ItemBagSystem::RemoveBagById(int id) {
  if (!ItemHelper::UseItem(id, 1)) ShowToast("使用物品失败");
  SendEvent(BagRefreshEvent{});
  CheckHasCan();
}

int ItemBagSystem::GetItemBagNumById(int id) const {
  return ItemHelper::GetCount(id);
}

void ItemBagSystem::SellStone(int id) {
  CheckHasCan();
  if (const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(id)) PayForSale(*item, "道具", item->BuyPrice.Num);
}

void ItemBagSystem::CheckHasCan() {
  for (auto& [tab, hasItems] : TabStatusDict) hasItems = !ItemHelper::GetItemListByTabType(tab, InsideBag).empty();
  SendEvent(ItemBagInsideTabEvent{});
}

std::vector<CategoryModel> ItemBagSystem::GetBagItemCategories(int tab, int bagType,
                                                               std::span<const std::string> tabNames) const {
  std::vector<CategoryModel> categories;
  // With kAllTabs this starts at tab 1 and takes one tab for each name. With tab 3 it takes tab 3
  // alone and the first name, so tabNames must begin with that tab's own.
  for (int next = std::max(1, tab); const std::string& name : tabNames) {
    std::vector<const Item*> items = ItemHelper::GetItemListByTabType(next++, bagType);
    // Quality decides first: 2 of a better item come before 90 of a lesser one. Equal pairs keep
    // the order they came in.
    std::ranges::stable_sort(items, std::greater(),
                             [](const Item* item) { return std::pair(item->Cfg->Quality, item->LeftNum); });
    categories.push_back({name, std::move(items)});
    if (tab != kAllTabs) break;
  }
  return categories;
}

bool ItemBagSystem::UseOneItem(const Item& item) const {
  const cfg::item::ItemPowerCfg* pill = ConfigManager::Tables().ItemPower.GetOrDefault(item.ID);
  // Each refusal comes before UseItem, so a pill is spent only when its stamina can be given.
  if (!pill || item.Cfg->ChildSign != kStaminaSign || !GetSystem<UserSystem>().IsCanUsePowerItem()) return false;
  if (!ItemHelper::UseItem(item.ID, 1)) return false;
  GetModel<UserModel>().ChangePower(pill->PowerNum);
  SendOnceKept(BagRefreshEvent{}, fmt::format("丹药使用成功，体力回复{}", pill->PowerNum));
  return true;
}

int ItemBagSystem::OneKeyChangeJiFen(int tab) const {
  std::vector<const Item*> items = ItemHelper::GetItemListByType(tab, OutsideBag);
  if (tab == ItemType::Soul) std::erase_if(items, std::not_fn(IsSurplusFragment));
  if (items.empty()) return 0;

  int points = 0;
  for (const Item* item : items) {
    // The worth is taken before the exchange uses up LeftNum. Only items whose exchange succeeds
    // add to the points.
    const int worth = ItemHelper::GetExChangeNum2(item->ID, item->LeftNum);
    if (ItemHelper::ExChangeItem2(item->ID, item->LeftNum, false)) points = SaturatingAdd(points, worth);
  }
  // One save covers the whole batch, and the task counts it once, however many items it held.
  ItemHelper::SaveData();
  AddTaskProgress(TaskConst::BagExchange);
  SendOnceKept(BagRefreshEvent{}, points > 0 ? fmt::format("转化成功获得积分{}", points) : std::string());
  return points;
}

bool ItemBagSystem::Exchange(int id, int num) const {
  const bool isDone = ItemHelper::ExChangeItem2(id, num);
  if (isDone) AddTaskProgress(TaskConst::BagExchange);
  SendOnceKept(BagRefreshEvent{}, isDone ? "转化成功" : "");
  return isDone;
}

OrderedMap<int, int> ItemBagSystem::GetRandomItems(int randomId, int count) {
  // Up to this many boxes are opened one by one, as they always were, so that a seed draws what it drew before.
  // More are shared out at once, with the same odds, at a cost that hardly grows with their number.
  constexpr int kOpenedOneByOne = 1000;

  OrderedMap<int, int> drawn;
  const cfg::item::ItemRandomCfg* box = ConfigManager::Tables().ItemRandom.GetOrDefault(randomId);
  // Leaving before the random stream is asked means that an unknown box or a count of 0 uses up no
  // outcome.
  if (!box || count <= 0) return drawn;
  QualityPools contents;
  // An item listed twice in the box is entered twice, and so is twice as likely within its
  // quality.
  for (const cfg::item::ItemCfg* item : box->ContentList_Ref) contents[item->Quality].push_back(item->ID);

  // However many boxes are opened together, they are one outcome.
  RandomGenerator luck = RuleStreams::Next(Outcome::kRandomBox);
  // A quality without contents gives nothing for the boxes that draw it.
  if (count <= kOpenedOneByOne) {
    for (int i = 0; i < count; ++i) {
      const std::vector<int>& candidates = contents[StaticHelper::RandomTypeQuality(box->WeightDict, luck)];
      if (!candidates.empty()) ++drawn[luck.Pick(candidates)];
    }
    return drawn;
  }

  const auto share = [&](cfg::TypeQuality quality, int64_t boxes) {
    const std::vector<int>& candidates = contents[quality];
    if (candidates.empty() || boxes == 0) return;
    const std::vector<int64_t> evenly(candidates.size(), 1);
    // The weights are equal, so 3000 boxes over two items come to about 1500 each.
    const std::vector<int64_t> byItem = luck.Split(boxes, evenly);
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (byItem[i] > 0) drawn[candidates[i]] += static_cast<int>(byItem[i]);  // all of them add up to `count`
    }
  };
  if (box->WeightDict.empty()) {
    // Without weights every box counts as quality B.
    share(cfg::TypeQuality::B, count);
    return drawn;
  }
  const std::vector<int64_t> byQuality = luck.Split(count, StaticHelper::RandomTypeQualityOdds(box->WeightDict));
  // byQuality is matched to WeightDict by position, so the odds must keep its order and length.
  for (size_t i = 0; i < byQuality.size(); ++i) share(box->WeightDict[i].Type, byQuality[i]);
  return drawn;
}

}  // namespace Game
