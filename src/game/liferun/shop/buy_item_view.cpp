/*
 * Sells one soul or elixir for the life's stones, then leads the story on and closes. Param()
 * decides which of the two kinds is drawn, priced and handed over. The offers come through
 * PlotManager, and a paid redraw replaces the ones it holds. Buying, redrawing, asking for free
 * stones and leaving all pass IsTrading first, so nothing more is traded once an item is sold or
 * the question of leaving is up.
 */
#include "game/liferun/shop/buy_item_view.h"

#include "config/config_manager.h"
#include "engine/format/number_format.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "platform/sdk_helper.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

// Takes the stones as soon as it succeeds, so callers test everything else before it. A refusal
// leaves the balance untouched, and a balance equal to the price is enough.
bool Pay(int stones) {
  if (CurrentLife().Stone() < stones) {
    ShowToast("灵石不足！");
    return false;
  }
  CurrentLife().AddStone(-stones);
  return true;
}

// Of the gifts of stones that a life of this age may take.
int GiftsAllowed() {
  return GetSystem<GeneralSoulSystem>().GetWatchAdNumAboutStone(CurrentLife().LifeCurr());
}

// Held at zero when more gifts were taken than the present age allows, since callers compare the
// result with exactly 0.
int GiftsLeft() {
  return std::max(0, GiftsAllowed() - GetModel<GeneralSoulModel>().WatchADNum);
}

const cfg::TalentTreeUpgradeCfg* DiscountTalent() {
  return GetSystem<TalentTreeSystem>().GetDanyaoDiscountTalentCfg();
}

void ExplainDiscount() {
  // Needs a talent to exist: OnShow activates the button that leads here only when
  // DiscountTalent() finds one.
  const cfg::TalentTreeUpgradeCfg& talent = *DiscountTalent();
  const int percent = talent.AddAttrs.empty() ? 0 : talent.AddAttrs.front().Value;
  ShowAlert({.title = "提示",
             .content = fmt::format("天赋:{}发动,购买丹药所需金币减少{}%", talent.ItemID_Ref->Name, percent),
             .onlyOneButton = true});
}

// Offers kept from an older pack may name rows that are gone.
std::vector<int> StillSold(std::vector<int> ids) {
  std::erase_if(ids, [](int id) { return !ConfigManager::Tables().Item.GetOrDefault(id); });
  return ids;
}

}  // namespace

void BuyItemView::OnCreate() {
  OnClick(ui->_buttonClose, &BuyItemView::AskToLeave);
  OnClick(ui->_buttonRefreshGeneral, &BuyItemView::BuyNewOffers);
  OnClick(ui->watchAdBtn, &BuyItemView::AskForStones);
  OnClick(ui->btnDanyaoDiscount, &ExplainDiscount);
}

void BuyItemView::OnShow() {
  hasSold_ = false;
  // Read once per showing, so every redraw until the next showing costs the same as the label
  // says.
  refreshPrice_ = GetSystem<GeneralSoulSystem>().GetRefreshPrice();
  CurrentLife().RefreshStone.Add(WhileShown(&BuyItemView::RefreshSelfStone));
  CurrentLife().PromotionCtrl.periodChangeEvent.Register(WhileShown(&BuyItemView::RefreshProbability));
  ui->_title->SetText(Param().title);
  ui->btnDanyaoDiscount->SetActive(!SellsSouls() && DiscountTalent());
  ShowOffers(StillSold(PlotManager::Instance().KeptOffers([this] { return DrawNewOffers(); })));
  RefreshSelfStone();
  RefreshProbability();
  RefreshWatchBtnUI();
}

// The question whether to leave covers the shop only after a few frames, and its answer leads the story on too.
bool BuyItemView::IsTrading() const {
  // hasSold_ covers the time between a purchase and the end of the closing, when a second tap
  // could still arrive.
  return !hasSold_ && !IsViewOpening<ConfirmGiveUpView>() && !IsViewOpen<ConfirmGiveUpView>();
}

std::vector<int> BuyItemView::DrawNewOffers() const {
  return SellsSouls() ? GetSystem<GeneralSoulSystem>().getRandomSoulList()
                      : GetSystem<ConsumableSystem>().getRandomItemList();
}

void BuyItemView::ShowOffers(const std::vector<int>& ids) {
  ui->_contentRoot->Fill<ShopOffer>(ids, [this](ShopOffer& offer, int id) {
    offer.Show(id, SellsSouls());
    // The handler keeps the cell rather than the id, so Buy reads the item and price that the cell
    // holds at the moment of the tap.
    OnClick(offer.RootSelected, [this, &offer] { Buy(offer); });
  });
}

void BuyItemView::RefreshSelfStone() {
  ui->_selfStone->SetText("{}", CurrentLife().Stone());
  ui->_priceRefresh->SetText(ColoredPrice(refreshPrice_));
  // The offers are repriced too, because the colour of each price depends on the stones just
  // shown.
  for (size_t i = 0; i < ui->_contentRoot->Count(); ++i) ui->_contentRoot->At<ShopOffer>(i)->RefreshPrice();
}

void BuyItemView::RefreshProbability() {
  ui->probabilityTitle->SetText(SellsSouls() ? "法宝概率:" : "丹药概率:");
  const std::vector<float> chances =
      SellsSouls() ? GetSystem<GeneralSoulSystem>().getProbability() : GetSystem<ConsumableSystem>().getProbability();
  // Stops at the shorter of the two lists, so a differing number of chances and labels cannot run
  // past either.
  for (size_t i = 0; i < std::min(chances.size(), ui->probabilityList.size()); ++i) {
    ui->probabilityList[i]->SetText(FormatNumber(chances[i], "P0"));
  }
}

void BuyItemView::RefreshWatchBtnUI() {
  ui->watchAdBtn->SetActive(GiftsAllowed() > 0);
  // An age without gifts hides the button altogether, while used-up gifts only change its look:
  // with 3 allowed and 3 taken the label reads 0/3, the 0 in red.
  ui->watchAdBtn->SetLooksAble(GiftsLeft() > 0);
  const std::string left =
      GiftsLeft() > 0 ? std::to_string(GiftsLeft()) : StringExtension::Coloring("0", ColorString::redColor);
  ui->watchAdNumText->SetText("{}/{}", left, GiftsAllowed());
  ui->watchRewadText->SetText("{}", ConfigManager::Constants().StoneByWatchAd);
}

void BuyItemView::Buy(const ShopOffer& offer) {
  // IsTrading has to come first, since Pay would already have taken the stones. The charge is the
  // price shown in the cell, not one worked out anew.
  if (!IsTrading() || !Pay(offer.ShownPrice())) return;
  hasSold_ = true;
  const int id = offer.ItemId();
  if (SellsSouls()) {
    SendEvent(BuyItemEvent{.SoulId = id});
  } else {
    GetSystem<ConsumableSystem>().AddConsumable(id);
  }
  // The first entry of plots is where a purchase leads and the second where giving up leads; at()
  // throws if the story supplies fewer.
  PlotManager::Instance().CallBackDrawCardSuccEvent(Param().plots.at(0), ConfigManager::Tables().Item.Get(id).Name);
  Close();
}

void BuyItemView::BuyNewOffers() {
  if (!IsTrading() || !Pay(refreshPrice_)) return;
  std::vector<int> ids = DrawNewOffers();
  ShowOffers(ids);
  // Comes after ShowOffers because the list is moved away here. OnShow asks PlotManager for its
  // offers, so the paid draw has to replace the old one there.
  PlotManager::Instance().ReplaceOffers(std::move(ids));
}

void BuyItemView::AskForStones() {
  constexpr int kAdIndex = 1;
  if (!IsTrading()) return;
  if (GiftsAllowed() == 0) return ShowToast("你无广告观看次数");
  if (GiftsLeft() == 0) return ShowToast("广告观看次数已用完");
  SDKHelper::WatchRewardAd(WhileAlive(&BuyItemView::GetReward), kAdIndex, "广告点5", true);
}

void BuyItemView::GetReward() {
  // Checked again because the advertisement ran since AskForStones looked: with 3 allowed and 2
  // taken, a first reward uses the last gift and a second one ends here.
  if (GiftsLeft() == 0) return;
  const int stones = ConfigManager::Constants().StoneByWatchAd;
  ++GetModel<GeneralSoulModel>().WatchADNum;
  CurrentLife().AddStone(stones);
  // Said now, while how the stones were paid for is known; shown once they are on the disk.
  StartWhileShown(ShowRewardOnceKept(SDKHelper::GainToast(fmt::format("{}灵石", stones))));
}

Routine BuyItemView::ShowRewardOnceKept(std::string toast) {
  // The count and the stones have already changed in memory; only the button and the toast wait
  // for the write.
  co_await StorageManager::Keep();
  RefreshWatchBtnUI();
  ShowToast(toast);
}

void BuyItemView::AskToLeave() {
  if (!IsTrading()) return;
  OpenView<ConfirmGiveUpView>(ConfirmGiveUpViewParam{
      .idPlot = Param().plots.at(1), .text = SellsSouls() ? "你是否放弃法宝购买" : "你是否放弃丹药购买"});
}

}  // namespace Game
