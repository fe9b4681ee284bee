// The rules of the mall. Its state is the MallModel; each concern has a source file in rules/.
#pragma once

#include "config/feature/mall_shelf.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/mall/mall_model.h"

namespace Game {

struct OnBuyRewardEvent {
  Tavix::GetRewardEvent GetRewardEvent;
};

// Whose relic the relic box is opened for.
struct ExtraRelicADParam {
  int PartnerId = 0;
};

class MallSystem : public AbstractSystem {
 public:
  using MallType = Game::MallType;
  enum class ActivityType { NU, OverflowGift };

  // --- Catalogues

  // Stocks one of the three stores afresh, and sets the time of its next refresh.
  void Restock(MallType store);
  void GetRandomInitCollectMall();
  void GetInitLingYuMallDict();
  void GetInitLimitedMallDict();
  // Pays for an early restock of a currency store, or says that too little is held. The store's screens hear of the
  // new shelf once it is on the disk with the fee.
  bool BuyRestock(MallType store);
  // The flag of the item that a store charges, and how much of it an early restock costs. Empty and 0 for real money.
  static std::string_view CurrencyOf(MallType store);
  static int RestockCost(MallType store);

  // Null without such a row.
  static const cfg::Mall::CollectMallCfg* GetCollectMallCfgById(const std::string& id);
  static const cfg::Mall::LingYuMallCfg* GetLingYuMallCfgById(const std::string& id);
  static const cfg::Mall::LimitedMallCfg* GetLimitedMallCfgById(const std::string& id);
  static const cfg::Mall::RechargeCfg* GetRechargeCfgById(const std::string& id);
  // Throws without such a row.
  static const cfg::MallItemCfg& GetMallItemCfg(const std::string& packageId);
  static int PriceOf(const std::string& packageId);
  // The payment manager's product of that id at the package's price.
  static std::optional<IAP::Item> FindProduct(const std::string& packageId, const std::string& productId);

  // Only item bundles read `bundleType`; without one they are listed whatever their type.
  std::vector<MallItemData> GetMallDataList(MallType mallType, std::optional<cfg::BundleType> bundleType = {});
  static std::vector<RechargeItemData> GetRechageItemDatas();
  // Those not bought yet, cheapest first.
  std::vector<const cfg::Mall::OverflowGiftCfg*> GetOverFlowGiftCfgList() const;

  // --- Buying. Goods that are no longer on sale, or whose limit is reached, are refused with a message.

  // In the way of the goods' store. The screens hear of a purchase once it is on the disk, with what paid for it.
  void BuyItem(const MallItemData& goods);
  void BuyItemUseJiFen(MallItemData goods);
  void BuyItemUseLingYu(MallItemData goods);
  void BuyItemUseRMB(MallItemData goods);
  void BuyLingYuByRMB(const std::string& packageId) { PayBuyProduct(packageId); }
  // Whether they can be bought now; if not, the player is told why.
  bool CheckAvailable(const MallItemData& goods) const;
  // As counted now, rather than when the goods were listed.
  int PurchasesLeft(const MallItemData& goods) const;
  bool IsSoldOut(const MallItemData& goods) const { return goods.RestrictionsNum > 0 && PurchasesLeft(goods) <= 0; }

  // --- Real money

  // Ignored until an earlier order has been delivered, cancelled or refused.
  void PayBuyProduct(const std::string& packageId);
  // Delivers a package as if it were paid for.
  static void BuyProductDirectly(std::string productId, std::vector<RewardsInfo> itemList, std::string packageId);
  // Each delivery runs the handlers of the first kind in order, then those of the second.
  void RegisterBeforeGetRewardEvent(Action<const GetRewardEvent&> beforeReward);
  void RegisterGetRewardEvent(Action<const OnBuyRewardEvent&> onReward);

  // --- Cards and passes

  const cfg::Mall::CardMallCfg& MonthCardCfg() const;
  // The forever card on sale, which is discounted for whoever has had the month card.
  const cfg::Mall::CardMallCfg& ForverCardCfg() const;
  void BuyMonthCard();
  void BuyForverCard();
  void SubscribeNewVIP(const std::string& packageId) { PayBuyProduct(packageId); }
  // Refills the month card's waivers when a new day has begun.
  void UpdateMonthCardInfo();
  // Waives one advertisement if a card can.
  bool WatchAd(const Action<bool>& compeleteAd);
  // Per cent by which the cards and passes raise the share of SS rewards.
  int GetAddRewardWeights() const;
  // The quick repetitions that they add to each day.
  int GetAddQuickRepetitions() const;

  // --- Ad boxes

  bool CheckIsCanWatchBoxAd(cfg::ADBoxType type) const;
  // Until any box may be opened again; 0 or less once it may.
  int BoxCooldownSeconds() const;
  // True when today's free box has been taken.
  bool CheckDailyFreeBox(cfg::ADBoxType type) const;
  // The openings left today on the mystery page.
  int GetRewardRemainingTime() const;
  // One opening. The caller has tested the cooldown.
  bool OnWatchBoxAdSuccess(cfg::ADBoxType type, std::optional<ExtraRelicADParam> extraParam = {});
  // The forever card opens all that is left on the mystery page.
  bool BoxOneKeyGetReward();
  // Opens that many boxes of the mystery page for as many skip-ad cards. False, and nothing is spent, when fewer boxes
  // are left, once a new day has refilled them, or fewer cards are held.
  bool ConsumeSkipAdCardForReward(int amount);

  // --- The level pass and the gift pop-up

  std::vector<UpgradeRewardInfo> GetUpgradeRewardInfoList() const;
  // These only mark the reward as claimed.
  void SetBasicUpgradeRewardStatus(int level) { model_->SetUpgradeRewardDict(level, true, false); }
  void SetExtraUpgradeRewardStatus(int level) { model_->SetUpgradeRewardDict(level, true, true); }
  void PurchaseUpgradeReward();
  // Offers the overflow gifts, when it is allowed to.
  void OpenBundleView();

 private:
  // Counts by item id.
  using Rewards = OrderedMap<int, int>;

  void OnInit() override;
  void DrawShelf(MallType store, std::span<const cfg::Mall::CollectMallCfg> rows, int count);
  void ScheduleRefresh(MallType store, int period);
  // Is the store's refresh due at `now`? One that lies further ahead, in a save written before the game kept its time,
  // comes back within a period of now first.
  bool IsRestockDue(MallType store, double now);
  std::vector<MallItemData> ListCurrencyStore(MallType store) const;
  std::vector<MallItemData> ListLimitedStore();

  bool IsOnSale(const MallItemData& goods) const;
  bool Exchange(const MallItemData& goods, MallType store);
  // Sends the refresh, and the purchase of those goods if any, once what the frame changed is on the disk.
  static Task<> AnnounceOnceKept(std::optional<std::string> purchased);
  static void onGetReward(Rewards rewards);

  void RegisterDelivery();
  void OnPurchaseSuccess(const GetRewardEvent& sender);
  void onPurchaseStatusEvent(const PurchaseStatusEvent& sender);
  void OnGetRewardEvent(const OnBuyRewardEvent& sender);

  // Each records the effect of its own packages, before the rewards are credited.
  void OnLimitedMallEvent(const GetRewardEvent& sender);
  void DoBuyMonthCardSuccess(const GetRewardEvent& sender);
  void DoBuyForverCardSuccess(const GetRewardEvent& sender);
  void DoSubscribeNewVIPSucccess(const GetRewardEvent& sender);
  void DoPurchaseUpgradeRewardSuccess(const GetRewardEvent& sender);
  void OnSuccessMysteryCard(const GetRewardEvent& sender);
  void OnBuySuccessOverFlowGift(const GetRewardEvent& sender);
  void OnBuySuccessSkipAdBundle(const GetRewardEvent& sender);
  void OnBuySuccessItemBundle(const GetRewardEvent& sender);
  void OnBuySuccessPushGift(const GetRewardEvent& sender);
  void OnBuyPrivilege(const GetRewardEvent& sender);

  void SetMonthTodayWatchAdInfo(double time);
  void GiveBoxRewards(Rewards rewards);

  MallModel* model_ = nullptr;
  Event<const GetRewardEvent&> onBeforeReward_;
  Event<const OnBuyRewardEvent&> onReward_;
  Task<> order_;
};

}  // namespace Game
