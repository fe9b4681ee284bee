#include "game/liferun/settlement/settlement_system.h"

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "engine/format/arithmetic.h"
#include "game/companions/partner/partner_model.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/hub_screens.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/souls/general_soul_model.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "platform/sdk_helper.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

class FinishView;

namespace {

using cfg::item::Simple;

constexpr int kSideModeMultiplier = 2;

struct UnclaimedRewards {
  static constexpr std::string_view kStorageKey = "UnclaimedRewards";

  std::vector<Simple> goods;  // with the experience, which no multiplier touches
  std::vector<Simple> chapterRewards;
  // The multiplier that the settlement offers for them, until the player takes them: a start offers it again. None in
  // a save from before the offer was kept, which pays them as they are.
  int times = 0;

  MORVATH_FIELDS(goods, chapterRewards, times)
};

UnclaimedRewards ExchangeUnclaimed(UnclaimedRewards next) {
  StorageManager::SaveData();
  return std::exchange(StorageManager::GetOrCreateStorageModel<UnclaimedRewards>(), std::move(next));
}

bool HasAny(const UnclaimedRewards& rewards) {
  return !rewards.goods.empty() || !rewards.chapterRewards.empty();
}

std::vector<Simple> GoodsAndExperience() {
  const GlobalUserData& life = CurrentLife();
  std::vector<Simple> items;
  for (const GoodsInfo& goods : life.Goods()) items.push_back({goods.ID, goods.Num});
  if (life.PlayerExp() > 0) items.push_back({GlobalUserData::ExpItemId, life.PlayerExp()});
  return items;
}

// One stamina for each whole decade that was not lived.
int RefundAt(int age) {
  constexpr int kDecade = 10;
  const int decadesBegun = CeilToInt(static_cast<double>(age) / kDecade);
  return std::max(0,
                  SaturatingSub(ConfigManager::Constants().PlotYears, SaturatingMul(decadesBegun, kDecade)) / kDecade);
}

// Grows with the square of the way from the first ending to the last, from 1 to `magnification`.
float ChapterFactor(float magnification) {
  const PlotManager& story = PlotManager::Instance();
  if (story.BiggestIndex == story.SmallestIndex || !story.CurPlotDefine()) return 1;
  const auto reached = static_cast<float>(SaturatingSub(story.CurPlotDefine()->Index, story.SmallestIndex));
  const auto whole = static_cast<float>(SaturatingSub(story.BiggestIndex, story.SmallestIndex));
  return reached * reached * (magnification - 1) / (whole * whole) + 1;
}

// The dialog opens the boxes among them.
GainsDialogViewParam ChapterGains(std::span<const Simple> rewards, int times, Action<> onConfirm) {
  GainsDialogViewParam gains{.CallBack = std::move(onConfirm)};
  for (const auto& [id, num] : rewards)
    gains.items[id] = SaturatingAdd(gains.items.GetOr(id), SaturatingMul(num, times));
  return gains;
}

// Pays what the settlement left unclaimed, its goods and chapter rewards `times` over and the experience once, in the
// frame of the claim and so in one write with what paid for the multiplier. Nothing of it is shown, and `then` does not
// run, before that write is on the disk: a kill before then leaves the rewards unclaimed and their price unpaid.
Task<> ClaimUnclaimed(int times, Action<> then) {
  const UnclaimedRewards owed = ExchangeUnclaimed({});
  std::vector<Simple> goods = owed.goods;
  for (Simple& line : goods) {
    if (line.Id != GlobalUserData::ExpItemId) line.Num = SaturatingMul(line.Num, times);
  }
  ItemHelper::AddItems(goods);
  std::optional<GainsDialogViewParam> gains;
  if (!owed.chapterRewards.empty()) gains = CreditGains(ChapterGains(owed.chapterRewards, times, then));
  co_await StorageManager::Keep();
  if (gains) {
    ShowGains(std::move(*gains));
  } else if (then) {
    then();
  }
}

std::string NamesOf(std::span<const Simple> rewards) {
  std::string names;
  for (const auto& [id, num] : rewards) {
    const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(id);
    if (!item) continue;
    if (!names.empty()) names += "、";
    names += fmt::format("{}×{}", item->Name, num);
  }
  return names;
}

// A settlement whose multiplier was on offer when the game ended, before the player took the rewards. The offer stands
// until one of its answers is paid; until then the rewards stay unclaimed on the disk.
void OfferAgain(const UnclaimedRewards& unclaimed) {
  constexpr int kAdPlacement = 2;
  const int times = unclaimed.times;
  std::string rewards = NamesOf(unclaimed.goods);
  const std::string chapter = NamesOf(unclaimed.chapterRewards);
  if (!chapter.empty()) rewards += (rewards.empty() ? "" : "、") + chapter;
  OpenView<CommonSelectView>(CommonSelectViewParam{
      .Content = fmt::format("上次轮回的奖励尚未领取：{}", rewards),
      .ActionSure =
          [times] { SDKHelper::WatchRewardAd([times] { ClaimUnclaimed(times, nullptr); }, kAdPlacement, {}, true); },
      .ActionCancel = [] { ClaimUnclaimed(1, nullptr); },
      .CancelText = "领取",
      .SureText = fmt::format("{}倍获得", times)});
}

}  // namespace

const Settlement& SettlementSystem::Settle(bool isSucc, bool isLocked) {
  if (settlement_) return *settlement_;
  (isSucc ? CurrentLife().IsSucc : CurrentLife().IsDead) = true;
  settlement_ = {.plotType = PlotManager::Instance().PlotType, .isSucc = isSucc, .isLocked = isLocked};
  isGetReward_ = false;
  GetSystem<ItemBagSystem>().initEachGame();
  GameStorageSystem::ClearData();

  if (settlement_->IsWholeLife()) {
    SettleWholeLife();
  } else if (settlement_->plotType == PLOTTYPE::PlotType2) {
    SettleMystery();
  } else {
    SettleChapter();
  }
  if (isLocked) {
    const int owed = SaturatingSub(StaminaCostOfLife(), settlement_->refundPower);
    if (owed > 0) {
      settlement_->refundPower = SaturatingAdd(settlement_->refundPower, owed);
      GetModel<UserModel>().ChangePower(owed);
    }
  }
  const bool offersMultiplier = (settlement_->IsWholeLife() || isSucc) && IsHasGoods();
  const UnclaimedRewards left = ExchangeUnclaimed({.goods = GoodsAndExperience(),
                                                   .chapterRewards = settlement_->chapterRewards,
                                                   .times = offersMultiplier ? Multiplier() : 0});
  // An offer of an earlier life that this run never answered is paid as it stands.
  ItemHelper::AddItems(left.goods);
  if (!left.chapterRewards.empty()) CreditGains(ChapterGains(left.chapterRewards, 1, nullptr));
  return *settlement_;
}

void SettlementSystem::SettleWholeLife() {
  GlobalUserData& life = CurrentLife();
  const PlotManager& story = PlotManager::Instance();
  const bool isBig = story.PlotType == PLOTTYPE::PlotType3;
  const int difficulty = isBig ? story.SelectBigPlotDiff : static_cast<int>(life.gameDifficult);
  life.CreateGoods(life.LifeCurr(), GoodsSourceOf(story.PlotType, difficulty, story.SelectBigPlotID));
  settlement_->refundPower = RefundAt(life.LifeCurr());
  GetModel<UserModel>().ChangePower(settlement_->refundPower);
}

void SettlementSystem::SettleMystery() {
  if (!settlement_->isSucc) return;
  auto& mystery = GetModel<MysteryModel>();
  const int floor = mystery.CurDifficult;
  settlement_->wasClearedBefore = mystery.HasPassed(floor);
  if (settlement_->wasClearedBefore) return;
  CurrentLife().CreateGoods(CurrentLife().LifeCurr(), GoodsSourceOf(PLOTTYPE::PlotType2, floor));
  mystery.PassDifficultList.push_back(floor);
  mystery.UpDifficult();
  mystery.SaveData();
}

void SettlementSystem::SettleChapter() {
  auto& chapters = GetModel<DovOrozOvoModel>();
  const int difficulty = chapters.Difficulty;
  if (settlement_->isSucc) chapters.ChangeClearStats(difficulty, 1);
  if (const PlotDefine* last = PlotManager::Instance().CurPlotDefine()) {
    GetSystem<DovOrozOvoSystem>().NewBestRecord(difficulty, *last);
  }

  const auto* row = ConfigManager::Tables().DovOrozOvoDifficulty.GetOrDefault(difficulty);
  if (!settlement_->isSucc || !row) return;
  const float factor = ChapterFactor(MORVATH_TAKE_AS(Factor, *row, Magnification));
  for (const auto& [id, num] : row->PassReward) {
    settlement_->chapterRewards.push_back({id, RoundToInt(factor * static_cast<float>(num))});
  }
}

std::vector<Simple> SettlementSystem::Rewards() const {
  return settlement_ && !settlement_->chapterRewards.empty() ? settlement_->chapterRewards : GoodsAndExperience();
}

bool SettlementSystem::IsHasGoods() const {
  return settlement_ && !isGetReward_ && !(CurrentLife().Goods().empty() && settlement_->chapterRewards.empty());
}

int SettlementSystem::Multiplier() const {
  return settlement_ && settlement_->IsWholeLife() ? MORVATH_TAKE_AS(Factor, ConfigManager::Constants(), ZhenYuanTimes)
                                                   : kSideModeMultiplier;
}

// What the life's goods were is in the unclaimed rewards, which Settle wrote from them.
void SettlementSystem::Rebirth(int times) {
  if (!settlement_ || std::exchange(isGetReward_, true)) return;
  ClaimUnclaimed(times, {this, &SettlementSystem::GoHome});
}

// The screens close first, so that none of them hears the life being emptied.
void SettlementSystem::GoHome() {
  settlement_.reset();
  CloseView<FinishView>();
  CloseView<BattleView>();
  CloseView<MainView>();
  GetModel<GeneralSoulModel>().AttrsCtrl.Reset();
  GetModel<PartnerModel>().starSelectedIdex = 0;
  GetSystem<BattleSystem>().Reset();
  CurrentLife().ResetValue();
  OpenView<VitalSpiritView>();
}

void SettlementSystem::CreditUnclaimedRewards() {
  const UnclaimedRewards* unclaimed = StorageManager::GetStorageModel<UnclaimedRewards>();
  if (!unclaimed || !HasAny(*unclaimed)) return;
  if (unclaimed->times > 1) return OfferAgain(*unclaimed);
  ClaimUnclaimed(1, nullptr);
}

}  // namespace Game
