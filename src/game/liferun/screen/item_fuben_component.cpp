/*
 * Drives a dungeon's entry by its status. Init subscribes to the story's changes, and UpdateState
 * switches the lock, the effect and the passed mark. A tap on an open entry goes through
 * AskToEnter, which may put a question first, to Enter, which checks the story again. A tap on a
 * locked one shows the requirement in the bubble.
 */
#include "game/liferun/screen/item_fuben_component.h"

#include "engine/format/text.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

using cfg::FubenType;

std::string RequirementOf(const cfg::FubenDefine& dungeon) {
  // Types other than DJ name a period; DJ names a plot's years, attributes or both.
  if (dungeon.Type != FubenType::DJ) {
    const cfg::PeriodDefine* period = PromotionCtrl::GetPeriodDefine(dungeon.Promotion);
    return "境界达到" + (period ? period->Name : "");
  }
  std::string text;
  if (const PlotDefine* plot = dungeon.ReqAge != 0 ? PlotManager::Instance().GetPlotCfgByID(dungeon.ReqAge) : nullptr) {
    // Both kinds of colon are dropped, so Years of "20:" becomes "20后".
    text = ReplaceAll(ReplaceAll(plot->Years, ":", ""), "：", "") + "后";
  }
  for (const cfg::Role::AddAttr& needed : dungeon.ReqAttrs) {
    text += fmt::format("{}达到{}", StaticHelper::GetAttrNameByType(needed.Type), needed.Value);
  }
  return text;
}

}  // namespace

void ItemFubenComponent::Init(Handle<RunScene> scene, Handle<DetailBubble> bubble) {
  scene_ = scene;
  bubble_ = bubble;
  PlotManager& story = PlotManager::Instance();
  // In a side mode only the DJ entry is shown.
  SetActive(type == FubenType::DJ || !IsSideMode(story.PlotType));
  BtnFuben->onClick.Set({this, &ItemFubenComponent::OnClick});
  const Action<FuBenStatus> listener(this, &ItemFubenComponent::UpdateState);
  // Taken off first, so that a second Init does not leave the listener registered twice.
  story.UnRegisterStateChange(type, listener);
  story.RegisterStateChange(type, listener);
  UpdateState(story.GetFuBenStatusByType(type));
}

void ItemFubenComponent::UpdateState(FuBenStatus status) {
  using enum FuBenStatus;
  // In a side mode a running dungeon changes neither the entry nor the landscape.
  if (status == ING && IsSideMode(PlotManager::Instance().PlotType)) return;
  ObjFunBenLock->SetActive(status == LOCK || status == UNKNOW);
  kSkeletonFuben->SetActive(status == CANENTER || status == ING);
  passedMark->SetActive(status == PASSALL);
  if (status == ING) scene_->ShowLandscape(landscape);
}

void ItemFubenComponent::OnClick() {
  const PlotManager& story = PlotManager::Instance();
  if (story.GetFuBenStatusByType(type) == FuBenStatus::CANENTER) {
    PlaySound("SFX/Interactive5.mp3");
    AskToEnter();
  } else if (const cfg::FubenDefine* next = story.GetNextChallengeFuben(type); next && ObjFunBenLock->IsActiveSelf()) {
    bubble_->Show(*this, title, RequirementOf(*next) + "且不处于连续剧情中开启");
  }
}

void ItemFubenComponent::AskToEnter() {
  const Action<> enter(this, &ItemFubenComponent::Enter);
  if (type == FubenType::FL) {
    ShowAlert({.title = "提示", .content = "是否进入挑战?", .btnConfirmCallback = enter});
  } else if (type == FubenType::DJ && PlotManager::Instance().PlotType == PLOTTYPE::PlotType1) {
    OpenView<RobSureView>(RobSureViewParam{.sureAction = enter});
  } else {
    Enter();
  }
}

void ItemFubenComponent::Enter() {
  PlotManager& story = PlotManager::Instance();
  // The status is a frame old, and an answer older still: the story may have moved on to an event meanwhile.
  if (story.IsInEvent() || story.IsInFuBen()) return;
  // The mode is read after entering, and the scenery stays if the entry fails.
  if (story.EnterFunben(type) && IsSideMode(story.PlotType)) scene_->scenery->SetActive(false);
}

}  // namespace Game
