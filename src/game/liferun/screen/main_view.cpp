#include "game/liferun/screen/main_view.h"

#include "config/config_manager.h"
#include "engine/core/frame_time.h"
#include "game/companions/companion_screens.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/items/item_events.h"
#include "game/items/item_type.h"
#include "game/items/kinds/item_kind_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_events.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/mall_events.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

constexpr double kSecondsBetweenNotices = 0.3;
// Of a year that has run on past the player's pace.
constexpr int kStepsOfADrawnOutYearInAFrame = 10;

// Such a popup covers the screen only a few frames after it was asked for.
bool IsPopupOnItsWay() {
  return IsViewOpening<RobSureView>() || IsViewOpening<RobberyEventView>() || IsViewOpening<ImmortalSelectTalentView>();
}

void JudgeUpStage() {
  GetSystem<ImmortalSystem>().JudgeUpStage();
}

}  // namespace

void MainView::OnCreate() {
  BindButtons();
  // The gains float up in this screen, so that a dialog that opens in the same year covers them.
  const Handle<SceneObject> notices = SceneObject::Create("Notices", &ui->GetObject());
  notices->layer = ui->GetObject().layer;
  notices->Transform().Fill();
  const Handle<ToastPlayer> player = notices->AddComponent<ToastPlayer>();
  player->isOverViews = false;
  ui->status->Listen(ui->bubble, player);
  PlayMusic("BGM/Game_BGM.mp3");
}

void MainView::OnShow() {
  TakeStage(WatchShown());
  Listen();
  if (!std::exchange(hasLife_, true)) TakeUpLife();
  SetSkipAdBundleStatus();
  RepeatWhileShown(0, &MainView::OnFrame);
  RepeatWhileShown(kSecondsBetweenNotices, [this] { ui->status->ShowNextNotice(); });
}

void MainView::Listen() {
  GlobalUserData& life = CurrentLife();
  auto& battle = GetSystem<BattleSystem>();
  PlotManager::Instance().PlotChangeEvent.Register(WhileShown(&MainView::RefreshPlot));
  life.PromotionCtrl.periodUpgradeEvent.Register(WhileShown(&MainView::ShowRobEvent));
  life.RefreshYear.Add(WhileShown(&JudgeUpStage));
  battle.BattleStartEvent.Register(WhileShown([this] { ui->imgLock->SetActive(true); }));
  battle.BattleEndEvent.Register(WhileShown(&MainView::OnBattleEnd));
  ListenWhileShown<TypeEventNoParam>([this] { ui->DJFuben->AskToEnter(); });
  ListenWhileShown<RefreshSkipAdBundleEvent>(&MainView::SetSkipAdBundleStatus);
}

// The panels come first: the story's first plot may already give, hurt or lead into a dungeon.
void MainView::TakeUpLife() {
  GlobalUserData& life = CurrentLife();
  PlotManager& story = PlotManager::Instance();
  isContinued_ = TryParam() && Param().IsCache;
  if (!isContinued_) {
    ChargeNewLife();
    auto& souls = GetSystem<GeneralSoulSystem>();
    if (souls.getSoulBaseCfg(souls.curSelectId)) souls.AddSoulItem(souls.curSelectId);
  }
  ui->scene->Show();
  ui->equipment->Show(ui->scene->FLSkeleton);
  ui->battle->Show(ui->scene->kSkeletonAnim);
  for (const auto entry : {ui->GFFuben, ui->ZFFuben, ui->FLFuben, ui->DJFuben}) entry->Init(ui->scene, ui->bubble);
  ui->AutoBtn->SetPace(AutoPlayButton::Pace::Off);
  ui->imgLock->SetActive(GetSystem<BattleSystem>().IsNeedRestore());
  SetMask(life.IsDead);
  ShowFemaleLead();

  SendEvent(FetterCountChange{.count = static_cast<int>(life.listSoulFetter.size())});
  story.Init();
  story.GetBeginPlot();
  ui->status->Show();
  JudgeUpStage();
}

void MainView::OnFrame() {
  PlotManager::Instance().UpdateFubenStatus();
  ui->status->Follow();
  if (CurrentLife().HasEnded() || !IsTopView<MainView>()) return;
  // A battle keeps its pace: its bouts are shown one by one.
  if (PlotManager::Instance().IsYearDrawnOut() && !ui->BtnMask->IsActiveSelf()) return PlayOutTheYear();
  if (ui->AutoBtn->Advance(Time::Delta())) OnButtonBGMaskClick();
}

// A year that has run far longer than any year of the story goes on with no tap and no tick of auto-play to wait for, a
// few events a frame, until one of them waits for the player or the year ends, by its story or by the story's bound.
void MainView::PlayOutTheYear() {
  const PlotManager& story = PlotManager::Instance();
  for (int step = 0; step < kStepsOfADrawnOutYearInAFrame && story.IsYearDrawnOut(); ++step) {
    if (IsPlotEventPending() || IsPopupOnItsWay() || ui->BtnMask->IsActiveSelf() || !IsTopView<MainView>()) return;
    OnButtonBGMaskClick();
  }
}

void MainView::OnButtonBGMaskClick() {
  if ((ui->BtnMask->IsActiveSelf() && !ui->plots->IsSettled()) || IsPopupOnItsWay()) return;
  ui->AutoBtn->RestartWait();
  PlotManager::Instance().GetNextPlot();
}

void MainView::RefreshPlot(const PlotDefine* plot) {
  PlotManager& story = PlotManager::Instance();
  story.DoPlotEffect(plot);
  // A continued life shows its earlier years below the one it was left at, as they were shown.
  if (std::exchange(isContinued_, false)) {
    for (const PlotManager::ShownYear& year : story.EarlierYears()) {
      if (const PlotDefine* row = story.RowOf(year)) ui->plots->Add(row, year.param, &year.secondLine);
    }
  }
  ui->plots->Add(plot, story.ParaStr);
  if (plot) {
    GetSystem<AchieveSystem>().OnPlotShown(plot->ID);
    UserDataManager::Instance().MarkPlotSeen(plot->ID);
    GameStorageSystem::SaveData();
  }
  story.ParaStr.clear();
}

void MainView::ShowRobEvent() {
  const cfg::PeriodDefine& period = *CurrentLife().PromotionCtrl.CurPeriodDefine();
  for (const cfg::Role::AddAttr& gain : period.SetAttrs) {
    AddNeedShowInfo({.label = StaticHelper::GetAttrNameByType(gain.Type), .amount = gain.Value, .isFromPeriod = true});
  }
  OpenView<RobberyEventView>(RobberyEventViewParam{.animName = period.RobberyName, .soundName = period.SoundName});
}

void MainView::ShowBattleHurtEffect(bool isHeavy, bool isMulti, cfg::HurtType hurtType, BattleData battleData,
                                    Action<> callBack) {
  ui->battle->ShowFight(isHeavy, isMulti, hurtType, battleData, std::move(callBack));
}

void MainView::OnBattleEnd() {
  ui->imgLock->SetActive(false);
  ui->battle->ShowEnd();
  ui->equipment->UseUpTalismans();
}

int MainView::getSoulEmptyPlace() const {
  return ui->equipment->FirstFreeSlot(ItemType::Soul);
}

int MainView::GetTreasureEmptyPlace() const {
  return ui->equipment->FirstFreeSlot(ItemType::Technique);
}

int MainView::GetEmptyPlace(int itemType) const {
  const int slot = ui->equipment->FirstFreeSlot(itemType);
  return slot == kNoSlot && itemType == ItemType::Talisman ? 0 : slot;
}

}  // namespace Game
