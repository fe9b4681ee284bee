#include "game/liferun/start/assign_attr_view.h"

#include "config/config_manager.h"
#include "game/items/item_screens.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/start/run_start.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/progression_screens.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"
#include "game/state/user/voucher.h"
#include "platform/sdk_helper.h"
#include "platform/server_switches.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

constexpr int kAdPlacement = 2;

// The extra points and the free offers are an advertisement's reward. Where a voucher stands in for it, the voucher is
// only promised here and the life spends it as it begins: the start may still be left.
void EarnExtras(Action<> reward) {
  if (!Global<ServerSwitches>().freeAd) {
    return PromiseVoucher([reward] {
      OweVoucherForNewLife();
      reward();
    });
  }
  SDKHelper::WatchRewardAd(
      [reward](bool isWatched) {
        if (isWatched) reward();
      },
      kAdPlacement, "广告点3", true);
}

Task<> OpenRunScreen() {
  StaticHelper::ShowBlock(true);
  co_await OpenView<MainView>(MainViewParam{.IsCache = false});
  StaticHelper::ShowBlock(false);
  CloseView<AssignAttrView>();
}

}  // namespace

void RefreshAssignAttrAchieve() {
  const Handle<AssignAttrView> view = GetSingletonView<AssignAttrView>();
  if (view && view->IsOpen()) view->RefreshAchieve();
}

void SoulOffer::Show(int soulId, bool isSelected) {
  Frame->Show(soulId, fmt::format("{}级", GetModel<GeneralSoulModel>().getSoulLevel(soulId)));
  Frame->button->onClick.Set([soulId] { OpenView<SoulDetailedView>(SoulDetailedViewParam{.ID = soulId}); });
  TextSelected->SetText(isSelected ? "已选择" : "选择");
  selection->SetActive(isSelected);
}

void AssignAttrView::OnCreate() {
  ResetHoldingsForNewLife();
  points_.Grant(ConfigManager::Constants().TotalAssignAttr);
  for (size_t attr = 0; attr < StartingPoints::kAttrs.size(); ++attr) BindStepper(attr);
  OnClick(ui->buttonRandomAssign, [this] {
    RandomGenerator luck = RuleStreams::Next(Outcome::kStartingPoints);
    points_.SpreadAtRandom(luck);
    UpdateText();
  });
  OnClick(ui->buttonWatchAdToAddInitAttr, &AssignAttrView::OnButtonWatchAdToAddInitAttrClick);
  ui->itemWatchAd->Initilize(WhileAlive([this] {
                               AddInitAttr();
                               DrawSoulOffer();
                             }),
                             &EarnExtras);
  OnClick(ui->buttonSelectAchieve,
          [] { OpenView<AchievementView>(AchievementViewParam{.iType = AchievementViewParam::kSelect}); });
  OnClick(ui->buttonEnter, &AssignAttrView::OnButtonEnterClick);
  OnClick(ui->buttonBack, [this] {
    if (!hasEntered_) AbandonNewLife();
  });
  ui->TxtRefreshInit->SetText("初始分配属性点+{}", ConfigManager::Constants().ExtraAttr);
  offeredSouls_ = KeptSoulOffer();
  if (offeredSouls_.empty()) return DrawSoulOffer();
  ShowSoulOffer();
}

void AssignAttrView::OnShow() {
  UpdateText();
  RefreshAchieve();
}

void AssignAttrView::BindStepper(size_t attr) {
  const auto step = [this, attr](void (StartingPoints::*change)(size_t)) {
    return WhileAlive([this, attr, change] {
      StaticHelper::PlayClickSound();
      (points_.*change)(attr);
      UpdateText();
    });
  };
  const AttrStepper& stepper = *ui->steppers.at(attr);
  stepper.label->SetText(StaticHelper::GetAttrNameByType(StartingPoints::kAttrs[attr]));
  stepper.buttonMinus->CallBack = step(&StartingPoints::Minus);
  stepper.buttonPlus->CallBack = step(&StartingPoints::Plus);
}

void AssignAttrView::UpdateText() {
  for (size_t i = 0; i < StartingPoints::kAttrs.size(); ++i) ui->steppers[i]->value->SetText("{}", points_.ValueOf(i));
  ui->textCurrCanUsed->SetText("{}", points_.Free());
}

void AssignAttrView::OnButtonWatchAdToAddInitAttrClick() {
  EarnExtras(WhileAlive(&AssignAttrView::AddInitAttr));
}

// One voucher buys both the extra points and free offers, whichever button it was spent on.
void AssignAttrView::AddInitAttr() {
  if (std::exchange(GetSystem<AchieveSystem>().isUseAdd10Ad, true)) return;
  const int extra = ConfigManager::Constants().ExtraAttr;
  points_.Grant(extra);
  UpdateText();
  ui->TxtRefreshInit->SetText("已获得额外{}点属性点", extra);
  ui->ObjInitAttr->SetActive(false);
  ui->buttonWatchAdToAddInitAttr->SetInteractable(false);
  ui->itemWatchAd->bWatchAd = true;
  ui->itemWatchAd->ShowAdInfo();
}

// A draw bought with a voucher is only paid once the life begins; until then, leaving or closing the game brings back
// the offer before it, which is the one saved. Such a draw is the life's to keep, so that its count goes to the disk
// with the life's first snapshot, and the same press draws it again until then.
void AssignAttrView::DrawSoulOffer() {
  const bool isOnVoucher = IsVoucherOwedByNewLife();
  offeredSouls_ = GetSystem<GeneralSoulSystem>().getRandomSoulListByQuality(
      cfg::TypeQuality::S, isOnVoucher ? Outcome::kStartSoulOfferOnVoucher : Outcome::kStartSoulOffer);
  chosenOffer_.reset();
  if (isOnVoucher) return ShowSoulOffer();
  KeepSoulOffer(offeredSouls_);
  ui->SoulContent->SetCount(0);
  std::move(ShowSoulOfferOnceKept(offeredSouls_)).Start(WatchLife());
}

// A kill before the offer is on the disk brings back the one before it, so this one is not shown until then. One drawn
// again meanwhile waits for its own write.
Routine AssignAttrView::ShowSoulOfferOnceKept(std::vector<int> souls) {
  co_await StorageManager::Keep();
  if (souls == offeredSouls_) ShowSoulOffer();
}

void AssignAttrView::ShowSoulOffer() {
  ui->SoulContent->SetCount(offeredSouls_.size());
  for (size_t i = 0; i < offeredSouls_.size(); ++i) {
    const Handle<SoulOffer> offer = ui->SoulContent->At<SoulOffer>(i);
    offer->Show(offeredSouls_[i], i == chosenOffer_);
    OnClick(offer->button, [this, i] {
      chosenOffer_ = i;
      ShowSoulOffer();
    });
  }
}

void AssignAttrView::RefreshAchieve() {
  const auto* worn = ConfigManager::Tables().Achievement.GetOrDefault(GetModel<AchievementModel>().preSelect);
  if (worn)
    ui->textAchieve->SetText("<color={}>{}</color>", StaticHelper::GetColorByAchieve(worn->Quality), worn->Name);
}

void AssignAttrView::OnButtonEnterClick() {
  if (points_.Free() > 0) return ShowToast("还有可用属性没有分配");
  if (!chosenOffer_) return ShowToast("必须选择一个法宝");
  if (std::exchange(hasEntered_, true)) return;
  EndowNewLife(points_, offeredSouls_[*chosenOffer_]);
  OpenRunScreen();
}

}  // namespace Game
