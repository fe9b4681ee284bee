/*
 * Shows one partner's relic and drives its next step. OnShow registers the listeners and fills the
 * screen once; after that a finished step redraws the main texts and the cost, an item change
 * redraws only the cost, and a watched ad or the repeating timer redraws only the ad counter. The
 * upgrade button redraws nothing itself: it asks PartnerSystem for the step, and the screen
 * follows when RelicViewRefreshEvent arrives. The relic is looked up anew through CurRelic each
 * time, so no pointer to it is held between calls.
 */
#include "game/companions/relic/relic_view.h"

#include "config/config_manager.h"
#include "game/companions/companion_events.h"
#include "game/companions/companion_screens.h"
#include "game/companions/partner/partner_system.h"
#include "game/mall/mall_events.h"
#include "game/mall/mall_model.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item_helper.h"
#include "platform/sdk_helper.h"

namespace Game {
namespace {

using StringExtension::Coloring;

// The counter, the check before the ad and the reward all use this one type, so they speak of the
// same box.
constexpr cfg::ADBoxType kBox = cfg::ADBoxType::PartnerRelic;

// The step that completes a stage also brings the stage's exclusive bonus.
std::string DescribeStep(const Relic& relic) {
  // Needs a next level, since its row is read without a check. RefreshUI calls this only for a
  // relic that is not at the top.
  std::string text =
      "<color=#DBC2A1>升级效果</color>\n<color=#DBC2A1>通用属性加成:</color>" + relic.GetNextLevelData()->AddAttrDesc;
  // With a stage maximum of 10, the step from 9 to 10 goes on to the exclusive text, and the step
  // from 8 to 9 stops here.
  if (relic.CurLevel() + 1 != relic.CurStageMaxLeve()) return text;
  const std::string& exclusive = relic.GetCurStageRelicData()->ExclusiveAddAttrDesc;
  if (StringExtension::IsNullOrEmptyOrWhiteSpace(exclusive)) return text;
  return text + "\n<color=#DBC2A1>专属属性加成:</color>" + exclusive;
}

void ShowMaterial(ItemCell& cell, const cfg::item::Simple& cost) {
  // Owning exactly the cost counts as enough: 5 of 5 gives "5/5" in the second colour, 3 of 5
  // gives "3/5" in the first.
  const int owned = ItemHelper::GetCount(cost.Id);
  cell.Show(cost.Id, Coloring(fmt::format("{}/{}", owned, cost.Num), owned < cost.Num ? "#8A262D" : "#46FE81"));
}

}  // namespace

void ShowRelicFigure(Handle<SkeletonGraphic> figure, const Relic& relic) {
  figure->SetData(relic.RelicCfg()->ResStr);
  // A figure without skeleton data is left alone rather than asked to play.
  if (figure->Data()) figure->Play("animation", true);
}

void RelicView::OnCreate() {
  OnClick(ui->UpBtn, &RelicView::OnClickUpBtn);
  OnClick(ui->PreViewBtn, &RelicView::OnClickPreViewBtn);
  OnClick(ui->ADBtn, &RelicView::OnClickADBtn);
}

void RelicView::OnShow() {
  const Relic& relic = CurRelic();
  ListenWhileShown<RelicViewRefreshEvent>(&RelicView::OnStep);
  ListenForCounts<ItemTypeEvent>(&RelicView::CreateExpendUI);
  ListenForCounts<WatchBoxAdSucEvent>(&RelicView::RefreshAdText);
  RepeatCountsWhileShown(1, &RelicView::RefreshAdText);
  ui->UpRedPoint->HandAddRegister(RedDotConst::PartnerRelicUpPath(relic.PartnerId()));
  ui->ADRedPoint->HandAddRegister(RedDotConst::PartnerRelicAdPath(relic.PartnerId()));
  ui->Title->SetText(relic.Name());
  ShowRelicFigure(ui->RelicSK, relic);
  RefreshUI();
  RefreshAdText();
}

// Throws rather than return null, which lets the callers use the relic and its RelicCfg without
// checks of their own.
const Relic& RelicView::CurRelic() const {
  const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(Param().PartnerId);
  if (!relic || !relic->RelicCfg()) throw std::out_of_range(fmt::format("partner {} has no relic", Param().PartnerId));
  return *relic;
}

void RelicView::RefreshUI() {
  const Relic& relic = CurRelic();
  const bool isAtTop = relic.IsMaxStageAndLevel();
  // The top is ruled out first, so a finished relic never counts as locked, and TipsObj and
  // ConText are never on together.
  const bool isLocked = !isAtTop && !relic.IsNextStageUnLock();
  ui->StageText->SetText(relic.IsAwake() ? Coloring(relic.GetCurLevelData()->StageName, "#E58B06")
                                         : Coloring("未唤醒", "#FB515D"));
  ui->UpBtnText->SetText(relic.StepName());
  ui->TipsObj->SetActive(isAtTop);
  ui->DescText->SetActive(!isAtTop);
  if (!isAtTop) ui->DescText->SetText(DescribeStep(relic));
  ui->ConText->SetActive(isLocked);
  if (isLocked) ui->ConText->SetText("突破条件:{}", relic.GetNextStageRelicData()->ConditionDesc);
  CreateExpendUI();
}

void RelicView::CreateExpendUI() {
  const RelicLevelData* next = CurRelic().GetNextLevelData();
  // A relic with no next level has nothing to pay for, so the whole cost group is hidden.
  ui->ExpendContent->SetActive(next != nullptr);
  if (next) ui->ExpendContent->Fill<ItemCell>(next->ConsumeGoods, &ShowMaterial);
}

void RelicView::RefreshAdText() {
  MallModel& mall = GetModel<MallModel>();
  // Has to come before the count is read, or the text would show the state before the update. With
  // 3 daily views, 2 extra and 4 left it reads "4/5"; a box without a row counts 0 daily views.
  mall.UpdateBoxAdInfo();
  const auto* box = ConfigManager::Tables().AdBoxSetting.FindBy(&cfg::AdBox::AdBoxSettingCfg::Type, kBox);
  ui->ADBtnText->SetText("今日:{}/{}", mall.GetBoxADLeftNum(kBox),
                         (box ? box->DayWatchTimes : 0) + mall.WatchAdExtraTimes(kBox));
}

void RelicView::OnClickUpBtn() {
  const Relic& relic = CurRelic();
  // The refusals go from the most final to the least: top reached, next stage locked, then a step
  // that PartnerSystem turns down.
  if (relic.IsMaxStageAndLevel()) return ShowToast(relic.StepName());
  if (!relic.IsNextStageUnLock()) return ShowToast(relic.GetNextStageRelicData()->ConditionDesc);
  if (!GetSystem<PartnerSystem>().UpRelicByPartnerId(relic.PartnerId())) ShowToast("材料不足");
}

// The step is on the disk by now.
void RelicView::OnStep(const RelicViewRefreshEvent& step) {
  // The event names its partner, and a step of another one must not play the effect here.
  if (step.partnerId != Param().PartnerId) return;
  RefreshUI();
  ui->RelicUpSK->PlayOnceAndHide("ShenQi_up");
}

void RelicView::OnClickADBtn() {
  if (!GetSystem<MallSystem>().CheckIsCanWatchBoxAd(kBox)) return ShowToast("今日次数已用完");
  // The box is paid for by then, so it opens even if this screen has gone.
  const auto open = [partner = Param().PartnerId] {
    // The callback holds the partner's ID by value and nothing of the view, so it can run after
    // the view is gone.
    GetSystem<MallSystem>().OnWatchBoxAdSuccess(kBox, ExtraRelicADParam{partner});
  };
  SDKHelper::WatchRewardAd(open, 0, "广告点2", true);
}

void RelicView::OnClickPreViewBtn() {
  OpenView<PartnerAttrMainView>(PartnerAttrMainViewParam{
      .PartnerId = Param().PartnerId, .IsShowTab = false, .Tab = PartnerAttrMainViewParam::kRelicTab});
}

}  // namespace Game
