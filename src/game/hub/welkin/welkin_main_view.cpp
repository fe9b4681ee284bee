/*
 * Draws the current stage of the star map and lets the player raise the current node or open a box
 * by watching an ad. The up button only asks the system for the rise; the screen follows when
 * WelkinNoedRefreshEvent arrives, either at once or after the star's burst. While a burst plays,
 * isPlaying_ refuses further rises and puts off redrawing the map. The cost and the ad count also
 * have listeners of their own.
 */
#include "game/hub/welkin/welkin_main_view.h"

#include "config/config_manager.h"
#include "game/hub/welkin/welkin_widgets.h"
#include "game/liferun/run_screens.h"
#include "game/mall/mall_events.h"
#include "game/mall/mall_system.h"
#include "game/state/bag/item.h"
#include "platform/sdk_helper.h"
#include "ui/resources/res_manager.h"

namespace Game {
namespace {

constexpr char kAtlas[] = "QiXinGongAtlas";
constexpr int kStages = 7;
constexpr cfg::ADBoxType kBox = cfg::ADBoxType::QiXingGong;

}  // namespace

Task<> WelkinMainView::OnPreload() {
  // The nodes must exist before OnShow draws them, and the atlas holds the sprites that RefreshMap
  // names. OnClose unloads the atlas again.
  system_.WelkinNodeInit();
  co_await ResManager::LoadSpriteAtlasAsync(kAtlas);
}

void WelkinMainView::OnCreate() {
  OnClick(ui->UpBtn, &WelkinMainView::OnClickUpBtn);
  OnClick(ui->ADBtn, &WelkinMainView::OnClickADBtn);
  OnClick(ui->PreViewBtn, [this] {
    OpenView<AttrView>(AttrViewParam{.Title = "七星功加成", .Dict = system_.GetCurActivateAttrDict()});
  });
}

void WelkinMainView::OnShow() {
  // A burst cut short by leaving would not reach the line that clears this, and the up button
  // would stay dead.
  isPlaying_ = false;
  ListenWhileShown<WelkinNoedRefreshEvent>(&WelkinMainView::OnWelkinNoedRefreshEvent);
  ListenForCounts<ItemTypeEvent>(&WelkinMainView::RefreshCost);
  ListenForCounts<WatchBoxAdSucEvent>(&WelkinMainView::RefreshAdText);
  RepeatCountsWhileShown(1, &WelkinMainView::RefreshAdText);
  RefreshUI();
  RefreshAdText();
}

void WelkinMainView::OnClose() {
  ResManager::UnloadIfLoaded(kAtlas);
}

void WelkinMainView::RefreshUI() {
  RefreshText();
  RefreshMap();
  RefreshCost();
}

void WelkinMainView::RefreshText() {
  // No current node means that the whole skill is complete: the tips replace the description.
  const WelkinNode* node = CurrentNode();
  ui->TipsObj->SetActive(!node);
  ui->DescText->SetActive(node != nullptr);
  ui->TitleText->SetText(!node || node->IsBreakThrough() ? "功法突破" : "功法修炼");
  if (!node) {
    ui->UpBtnText->SetText("功法大成");
    ui->NameText->SetText("功法大成");
    return;
  }
  ui->UpBtnText->SetText(node->IsBreakThrough() ? "突破" : "修炼");
  ui->NameText->SetText(node->Cfg.BagName + node->Cfg.Name);
  ui->DescText->SetText(node->Cfg.Desc);
}

// Breakthroughs have no place on the map.
void WelkinMainView::RefreshMap() {
  const int stage = system_.GetCurTopIndex().index;
  // With stage 2, markers 0 to 2 get the second sprite and 3 to 6 the first.
  ui->TopContent->Fill<Image>(std::views::iota(0, kStages), [stage](Image& marker, int index) {
    marker.SetSpriteAt(stage < index ? "QiXinGongAtlas/Qixingong_Icon_2_1" : "QiXinGongAtlas/Qixingong_Icon_2_2");
  });

  // The stars come from the stage after the top one: with an index of 2, list 3 is drawn.
  std::vector<const WelkinNode*> stars = system_.GetCurNodeList(stage + 1);
  std::erase_if(stars, std::mem_fn(&WelkinNode::IsBreakThrough));
  std::vector<const WelkinNode*> children;
  for (const WelkinNode* star : stars) {
    // A line belongs to the star it leads to, so one is drawn for each child that is not a
    // breakthrough.
    std::ranges::remove_copy_if(star->NextNodeList, std::back_inserter(children), &WelkinNode::IsBreakThrough);
  }
  ui->NodeContent->Fill<WelkinStar>(stars, &WelkinStar::Show);
  ui->LineContent->Fill<WelkinLine>(children, &WelkinLine::Show);
}

void WelkinMainView::RefreshCost() {
  const WelkinNode* node = CurrentNode();
  // Without a node the list is empty, which clears the costs. Both branches must be spans of the
  // same type.
  ui->ExpendContent->Fill<WelkinCost>(node ? std::span(node->Cfg.Expend) : std::span<const cfg::item::Simple>(),
                                      &WelkinCost::Show);
}

void WelkinMainView::OnClickUpBtn() {
  const WelkinNode* node = CurrentNode();
  if (!node || isPlaying_) return;
  // UnLock means ready to be raised, not raised already; a node that is neither ready nor learned
  // still lacks its conditions.
  if (node->Status == WelkinLevelStatus::UnLock) {
    system_.UpLevelById(node->Cfg.ID);
  } else if (node->IsLearned()) {
    ShowToast("已修炼");
  } else {
    ShowToast(node->IsBreakThrough() ? "不满足突破条件无法突破" : "不满足修炼条件无法修炼");
  }
}

void WelkinMainView::OnWelkinNoedRefreshEvent(const WelkinNoedRefreshEvent& event) {
  RefreshText();
  // The texts are already new, and the map catches up when the running burst ends in RefreshUI.
  if (isPlaying_) return;
  // Looks for the star only if the event wants the effect. A node that is not on the map, such as
  // a breakthrough, is not found, and the screen is redrawn at once.
  for (size_t i = 0; event.IsPlayEffect && i < ui->NodeContent->Count(); ++i) {
    const Handle<WelkinStar> star = ui->NodeContent->At<WelkinStar>(i);
    if (star->NodeId() != event.NodeId) continue;
    isPlaying_ = true;
    StartWhileShown(PlayEffect(star, event.Str));
    return;
  }
  RefreshUI();
  // A new stage on the map is news enough.
  const bool isNewStage = event.IsNeedCreate && CurrentNode();
  if (!isNewStage && !event.Str.empty()) ShowToast(event.Str);
}

// Takes the news by value, because it outlives the event. The map is redrawn only after the burst,
// since filling it again could disturb the star that is playing, and the flag is cleared first so
// that the button works again.
Routine WelkinMainView::PlayEffect(Handle<WelkinStar> star, std::string news) {
  star->Burst->SetActive(true);
  co_await star->Burst->PlayToEnd("1");
  isPlaying_ = false;
  RefreshUI();
  ShowToast(news);
}

void WelkinMainView::RefreshAdText() {
  auto& mall = GetModel<MallModel>();
  mall.UpdateBoxAdInfo();
  const auto* box = ConfigManager::Tables().AdBoxSetting.FindBy(&cfg::AdBox::AdBoxSettingCfg::Type, kBox);
  // A box without a row in the settings shows a limit of 0.
  ui->ADBtnText->SetText("今日:{}/{}", mall.GetBoxADLeftNum(kBox), box ? box->DayWatchTimes : 0);
}

void WelkinMainView::OnClickADBtn() {
  if (!GetSystem<MallSystem>().CheckIsCanWatchBoxAd(kBox)) {
    // If views are left, only the waiting time can be the reason given, so the count picks the
    // message.
    ShowToast(GetModel<MallModel>().GetBoxADLeftNum(kBox) > 0 ? "宝箱冷却中" : "今日次数已用完");
    return;
  }
  // The box is paid for by then, so it opens even if this screen has gone; its count is drawn once it is kept.
  const auto openBox = [](bool isWatched) {
    if (isWatched) GetSystem<MallSystem>().OnWatchBoxAdSuccess(kBox);
  };
  SDKHelper::WatchRewardAd(openBox, 0, "广告点2", true);
}

}  // namespace Game
