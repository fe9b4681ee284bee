/*
 * Runs the lucky draw screen: it shows the prices and the countdown, and turns a tap into a draw
 * with its effect. All three draws pass through Draw, which calls the system, answers a lack of
 * funds or an error, and starts the effect once the result is stored. The refresh methods use
 * pool_ without a check, so OnShow sets it before it calls or registers them.
 */
#include "game/mall/lucky/lucky_view.h"

#include "framework/utils/time_util.h"
#include "game/mall/mall_screens.h"
#include "game/mall/mall_system.h"
#include "game/mall/recharge/offer_recharge.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

using cfg::item::Simple;

constexpr Color kAffordable{0, 1, 0, 1};
constexpr Color kTooDear{1, 0, 0, 1};

// An unknown item leaves the icon as it was.
void ShowIcon(Handle<Image> icon, int itemId) {
  if (const auto* item = ItemHelper::GetItemCfg(itemId)) ShowItemArt(*item, nullptr, icon);
}

// Shows the cost that a tap would charge.
void SetDrawInfo(Simple first, Simple second, Handle<Image> icon, Handle<Text> text) {
  // The first cost is preferred, as in the charge itself. A player with 9 of a first cost of 10
  // sees the second cost, in red if that is out of reach too.
  const Simple cost = LuckySystem::CheckIsItemEnough(first) ? first : second;
  ShowIcon(icon, cost.Id);
  text->SetText("{}", cost.Num);
  text->SetColor(LuckySystem::CheckIsItemEnough(cost) ? kAffordable : kTooDear);
}

void OfferMoreFunds() {
  if (!StaticHelper::IsPay()) return ShowToast("灵玉不足");
  // The bundle screen is opened only when there is a gacha bundle to show; otherwise the player is
  // offered a recharge.
  if (GetSystem<MallSystem>().GetMallDataList(MallType::ItemBundle, cfg::BundleType::Gacha).empty()) {
    OfferRecharge();
  } else {
    OpenView<BundleView>(BundleViewParam{.BundleType = cfg::BundleType::Gacha});
  }
}

}  // namespace

void LuckyView::OnCreate() {
  // The lambdas drop the answer of the draw methods, which only the result screens need.
  OnClick(ui->oneBtn, [this] { OnOneBtnClick(); });
  OnClick(ui->tenBtn, [this] { OnTenBtnClick(); });
  OnClick(ui->hundredBtn, [this] { OnHundredBtnClick(); });
  OnClick(ui->itemDetailBtn, &LuckyView::OnItemDetailBtnClick);
  OnClick(ui->costAddBtn, [] { OpenView<RechargeView>(); });
  OnClick(ui->tipsBtn, [this] { ui->tipsObj->SetActive(true); });
  OnClick(ui->tipsCloseBtn, [this] { ui->tipsObj->SetActive(false); });
  CloseOnClick(ui->closeBtn);
  ui->costAddBtn->SetActive(StaticHelper::IsPay());
  BindEffects();
}

void LuckyView::OnShow() {
  // An effect cut short when the screen closed may have left the view in its animating state, in
  // which Draw refuses every tap.
  SetAnimating(false);
  ui->tipsObj->SetActive(false);
  pool_ = GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId);
  // Without a pool neither the listener nor the timer may be set up, since both lead to methods
  // that dereference pool_.
  if (!pool_) return;
  ShowIcon(ui->costIcon, pool_->Cfg->OneCost2.Id);
  ShowIcon(ui->toolIcon, pool_->Cfg->OneCost.Id);
  ui->guaranteeText->SetActive(pool_->Cfg->MinTenSSCount > 0);
  ui->guaranteeText->SetText("每十连必得{}件红色品质珍宝", pool_->Cfg->MinTenSSCount);
  RefreshUI();
  ListenForCounts<ItemTypeEvent>(&LuckyView::RefreshUI);
  // Only the single draw changes with the clock, so the repeated update leaves the other prices to
  // RefreshUI, which runs when item counts change.
  RepeatCountsWhileShown(1, &LuckyView::UpdateOneDrawInfo);
}

void LuckyView::RefreshUI() {
  const cfg::Lucky::LuckyPoolCfg& prices = *pool_->Cfg;
  ui->costNum->SetText(StaticHelper::ToShowNumber(ItemHelper::GetCountByFlag(ItemFlag::LingYu)));
  ui->toolNum->SetText("{}", ItemHelper::GetCount(prices.OneCost.Id));
  UpdateOneDrawInfo();
  SetDrawInfo(prices.TenCost, prices.TenCost2, ui->tenInfoIcon, ui->tenText);
  SetDrawInfo(prices.HundredCost, prices.HundredCost2, ui->hundredInfoIcon, ui->hundredText);
}

void LuckyView::UpdateOneDrawInfo() {
  const cfg::Lucky::LuckyPoolCfg& prices = *pool_->Cfg;
  const bool isFree = GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId);
  ui->timeParent->SetActive(!isFree);
  if (isFree) {
    ShowIcon(ui->oneInfoIcon, prices.OneCost.Id);
    ui->oneText->SetText("免费");
    ui->oneText->SetColor(kAffordable);
    return;
  }
  // With a FreeRecoverTime of 3600 and the last free draw 600 seconds ago, the text counts down
  // from 3000.
  const auto waited = static_cast<std::int64_t>(TimeUtil::CurrentUnixTime()) - pool_->LastFreeUseTime();
  ui->txtTime->SetText(StaticHelper::SecondsToCD(prices.FreeRecoverTime - waited, "后免费"));
  SetDrawInfo(prices.OneCost, prices.OneCost2, ui->oneInfoIcon, ui->oneText);
}

void LuckyView::OnItemDetailBtnClick() const {
  if (pool_) OpenView<LuckyPoolDetailView>(LuckyPoolDetailViewParam{.LuckyItemCfgs = pool_->LuckyItemCfgs});
}

bool LuckyView::Draw(LuckyDrawResult (LuckySystem::*draw)(int), void (LuckyView::*playEffect)()) {
  // A second draw would replace a result that has not been shown yet.
  if (!pool_ || isAnimating_) return false;
  const LuckyDrawResult result = (GetSystem<LuckySystem>().*draw)(kLuckyPoolId);
  if (result == LuckyDrawResult::NotEnough) OfferMoreFunds();
  if (result == LuckyDrawResult::Error) ShowToast("抽奖异常");
  // The false answer keeps a result screen open when its draw-again button led to no draw.
  if (result != LuckyDrawResult::Success) return false;
  // Set before the routine starts, because that first waits for the storage, and a tap during the
  // wait would otherwise draw again.
  SetAnimating(true);
  StartWhileShown(PlayOnceKept(playEffect));
  return true;
}

// Even the colour of a flash tells what was drawn, so nothing plays before the draw is on the disk.
Routine LuckyView::PlayOnceKept(void (LuckyView::*playEffect)()) {
  co_await StorageManager::Keep();
  (this->*playEffect)();
}

}  // namespace Game
