/*
 * Compares the gift table with the player's progress, puts reached gifts on sale until an expiry,
 * and lists what is on sale. CheckPushGift picks the rows, and Push records the expiry and the
 * count in the model, saves them and then tells the screens. IsOnSale, GetGiftPacks and
 * GetHasUnlock read those same expiries. Push leaves MinTime alone, so a caller that needs it
 * after a push calls GetHasUnlock first.
 */
#include "game/mall/push/push_gift_system.h"

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "framework/utils/time_util.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using cfg::Mall::PushGiftCfg;
using cfg::Mall::PushGiftKind;

// A difficulty is passed once the plot named in its lock row has been seen. Without a lock row it
// counts as not passed.
bool HasPassedDifficulty(int difficulty) {
  const cfg::LockCfg* lock = ConfigManager::Tables().Lock.FindBy(&cfg::LockCfg::DiffSet, difficulty);
  return lock && UserDataManager::Instance().HasSeenPlot(lock->PassPlotID);
}

bool IsReached(const cfg::Mall::PushGiftType& milestone) {
  switch (milestone.Kind) {
    case PushGiftKind::PushPlotDiff:
      return HasPassedDifficulty(milestone.Difficult);
    case PushGiftKind::PushMysteryDiff:
      return GetModel<MysteryModel>().HasPassed(milestone.Difficult);
    case PushGiftKind::PushSoulLevel:
      return GetModel<VitalSpiritModel>().Level >= milestone.Level;
  }
  return false;
}

// Item stays empty when no matching product is found, and GetGiftPacks uses that to drop timed
// gifts that cannot be paid for.
MallItemData GoodsOf(const PushGiftCfg& row) {
  return {.Item = MallSystem::FindProduct(row.ID, row.ProductId),
          .Id = row.ID,
          .Name = row.Name,
          .Price = MallSystem::PriceOf(row.ID),
          .RewardList = row.GiftContent,
          .ProductId = row.ProductId,
          .PackageId = row.ID};
}

}  // namespace

bool PushGiftSystem::IsUntimed() {
  return StaticHelper::IsPay() && !StaticHelper::BmonthCard();
}

void PushGiftSystem::OnInit() {
  model_ = &GetModel<PushGiftModel>();
  RegisterEvent<CheckPushGiftEvent>(this, &PushGiftSystem::OnCheckPushGiftEvent);
}

void PushGiftSystem::FirstCheckPushGift() {
  if (model_->IsFirst) return;
  CheckPushGift(false);
  // Push saves before this flag is set, and may not run at all, so the flag needs a save of its
  // own.
  model_->IsFirst = true;
  model_->SaveData();
}

void PushGiftSystem::CheckPushGift(bool isPopup) {
  if (!StaticHelper::IsPay()) return;
  for (const PushGiftCfg& row : ConfigManager::Tables().PushGift) {
    // A faulty row is reported, and troubles neither the other rows nor whoever asked for the check.
    Guard([&] {
      const int mostPushes = row.Param.at(1);
      if (model_->PushGiftDataVeryDayDict.GetOr(row.ID) >= mostPushes) return;
      // One reached milestone is enough. The product is looked up first, so a gift that cannot be
      // paid for uses up none of its pushes.
      if (MallSystem::FindProduct(row.ID, row.ProductId) && std::ranges::any_of(row.PushType, IsReached)) {
        Push(row, isPopup);
      }
    });
  }
}

// A gift that is still live starts its time afresh.
void PushGiftSystem::Push(const PushGiftCfg& row, bool isPopup) {
  // The reset comes before the increment, so that a daily gift starts the new day from zero: a 1
  // left from yesterday becomes 0 and then 1, not 2.
  model_->Reset();
  model_->PushGiftDataUnixTimeDict[row.ID] =
      std::trunc(TimeUtil::CurrentUnixTime()) + MORVATH_TAKE_AS(Period, row, Duration);
  ++model_->PushGiftDataVeryDayDict[row.ID];
  model_->SaveData();
  if (isPopup) OpenView<PushGiftView>(PushGiftViewParam{.Data = GoodsOf(row)});
  SendEvent<RefreshPushGiftEvent>();
}

// The expiry itself is already off sale: a gift that expires at 1000 can be bought at 999.9 but
// not at 1000.
bool PushGiftSystem::IsOnSale(const std::string& id) const {
  return IsUntimed() || model_->PushGiftDataUnixTimeDict.GetOr(id) > TimeUtil::CurrentUnixTime();
}

std::vector<MallItemData> PushGiftSystem::GetGiftPacks() const {
  std::vector<MallItemData> packs;
  for (const PushGiftCfg& row : ConfigManager::Tables().PushGift) {
    if (IsOnSale(row.ID)) packs.push_back(GoodsOf(row));
  }
  // Untimed gifts have no expiry worth sorting by, so they keep the order of the table.
  if (IsUntimed()) return packs;
  std::erase_if(packs, [](const MallItemData& pack) { return !pack.Item; });
  // The lookup finds an entry for each pack, because a timed gift is on sale only with a recorded
  // expiry later than now.
  const auto expiryOf = [this](const MallItemData& pack) { return model_->PushGiftDataUnixTimeDict.at(pack.Id); };
  std::ranges::stable_sort(packs, {}, expiryOf);
  return packs;
}

bool PushGiftSystem::GetHasUnlock() {
  const double now = TimeUtil::CurrentUnixTime();
  MinTime = kNoExpiry;
  for (const auto& [id, expiry] : model_->PushGiftDataUnixTimeDict) {
    const auto seconds = Saturate<std::int64_t>(expiry);
    // kNoExpiry is below any real time, so it has to be tested apart or it would win as the
    // minimum. With expiries of 500, 900 and 1200 at time 600, MinTime becomes 900.
    if (expiry > now && (MinTime == kNoExpiry || seconds < MinTime)) MinTime = seconds;
  }
  return MinTime != kNoExpiry && StaticHelper::IsPay();
}

}  // namespace Game
