// What the three stores have on their shelves, and when that changes.
#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/mall/mall_system.h"
#include "game/mall/rules/weighted_pick.h"
#include "game/state/bag/item_helper.h"
#include "game/state/luck/rule_streams.h"
#include "ui/core/toast.h"

namespace Game {

using cfg::Mall::CollectMallCfg;

// Fills the shelves of the three stores and decides when they are due for new goods. A restock,
// timed or paid for, clears the store's bought counts, puts goods on the shelf with a count of 0
// and sets the next refresh time. Two stores draw a limited number of rows by weight, while the
// limited store takes its whole table. Only the two drawn stores have a currency and a price for
// an early restock.
std::string_view MallSystem::CurrencyOf(MallType store) {
  if (store == MallType::CollectMall) return ItemFlag::JiFen;
  return store == MallType::LingYuMall ? ItemFlag::LingYu : std::string_view();
}

int MallSystem::RestockCost(MallType store) {
  if (store == MallType::CollectMall) return ConfigManager::Constants().CollectMallRefreshDaoJuNum;
  return store == MallType::LingYuMall ? ConfigManager::Constants().LingYuMallRefreshDaoJuNum : 0;
}

bool MallSystem::BuyRestock(MallType store) {
  const Item* currency = ItemHelper::GetItemByFlag(CurrencyOf(store));
  if (!currency) return false;
  if (currency->LeftNum < RestockCost(store)) ShowToast("道具不足，无法刷新");
  // The message above does not end the method. Whether the shelf changes depends on this payment,
  // and the restock comes after it so that a refused payment leaves the goods as they are.
  if (!ItemHelper::UseItem(currency->ID, RestockCost(store))) return false;
  Restock(store);
  AnnounceOnceKept({});
  return true;
}

void MallSystem::Restock(MallType store) {
  if (store == MallType::CollectMall) GetRandomInitCollectMall();
  if (store == MallType::LingYuMall) GetInitLingYuMallDict();
  if (store == MallType::LimitedMall) GetInitLimitedMallDict();
}

void MallSystem::GetRandomInitCollectMall() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  DrawShelf(MallType::CollectMall, ConfigManager::Tables().CollectMall.DataList, constants.CollectMallProductNum);
  ScheduleRefresh(MallType::CollectMall, constants.CollectMallRefreshTime);
}

void MallSystem::GetInitLingYuMallDict() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  DrawShelf(MallType::LingYuMall, ConfigManager::Tables().LingYuMall.DataList, constants.LingYuMallProductNum);
  ScheduleRefresh(MallType::LingYuMall, constants.LingYuMallRefreshTime);
}

void MallSystem::GetInitLimitedMallDict() {
  // Entries made for cards sold as limited packs go as well. ListLimitedStore enters them again
  // with a count of 0, so they can be bought once more.
  model_->LimitedMallDict.clear();
  for (const auto& row : ConfigManager::Tables().LimitedMall) model_->LimitedMallDict[row.ID] = 0;
  ScheduleRefresh(MallType::LimitedMall, ConfigManager::Constants().LimitedMallRefreshTime);
}

// Rows without weight only fill a shelf that the others cannot.
void MallSystem::DrawShelf(MallType store, std::span<const CollectMallCfg> rows, int count) {
  BoughtCounts& shelf = *model_->StoreDict(store);
  shelf.clear();
  RandomGenerator luck =
      RuleStreams::Next(store == MallType::CollectMall ? Outcome::kPointsStoreShelf : Outcome::kJadeStoreShelf);
  // The draw removes pointers from this list, and the config rows stay untouched.
  std::vector<const CollectMallCfg*> candidates = PointersTo(rows);
  // A table with fewer rows than the shelf has places ends the loop early: 4 rows for 6 places
  // give 4 goods.
  while (std::ssize(shelf) < count && !candidates.empty()) {
    const CollectMallCfg* picked = PickByWeight(candidates, &CollectMallCfg::Weight, luck);
    // No pick means that no weight is left to draw by, so the remaining places are filled in list
    // order.
    if (!picked) picked = candidates.front();
    shelf[picked->ID] = 0;
    // A drawn row must leave the list. Drawn again, it would only overwrite its own entry, and the
    // shelf would not grow.
    std::erase(candidates, picked);
  }
}

bool MallSystem::IsRestockDue(MallType store, double now) {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  int period = constants.LimitedMallRefreshTime;
  if (store == MallType::CollectMall) period = constants.CollectMallRefreshTime;
  if (store == MallType::LingYuMall) period = constants.LingYuMallRefreshTime;
  double due = model_->GetRefreshTime(store);
  // The due time is written back only if it was changed, and the period is at least 1, as in
  // ScheduleRefresh.
  if (TimeUtil::BringDueBack(due, now, std::max(period, 1))) model_->SetRefreshTime(store, due);
  return now > due;
}

// A refresh that was due keeps the store's rhythm; one that is paid for early starts a full period.
void MallSystem::ScheduleRefresh(MallType store, int period) {
  // A period of 0 would make the remainder below undefined and the store due again at once.
  period = std::max(period, 1);
  const double now = TimeUtil::CurrentUnixTime();
  const double due = model_->GetRefreshTime(store);
  // With a period of 100, a refresh due at 1000 but made at 1250 is 50 into the current period, so
  // the next is due at 1300. One paid for at 950 is not overdue and sets 1050. A due time of 0
  // means none was set, and a full period starts now.
  const double overdue = due != 0 && now > due ? std::fmod(now - due, period) : 0;
  model_->SetRefreshTime(store, std::trunc(now - overdue) + period);
}

}  // namespace Game
