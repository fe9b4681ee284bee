/*
 * Fills the chapter mode's screen and keeps it current while it is shown. OnShow draws everything
 * once, and the repeating RefreshCounter then updates the countdown and compares the model's
 * LastLoginTime with shownDay_. A difference leads to OnNewDay, which redraws the request text and
 * the cards' records without building the cards again. The expand buttons of all cards share
 * isScaling_, which is set at the tap and cleared when the movement ends.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_view.h"

#include "config/config_manager.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_stage_card.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_view.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "game/state/static_helper.h"
#include "game/state/user/acquire_power_view.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

std::string Green(std::string_view text) {
  return StringExtension::Coloring(text, "#3cd779");
}

}  // namespace

void DovOrozOvoView::OnCreate() {
  OnClick(ui->PurchasePowerButton, [] { OpenView<AcquirePowerView>(); });
  OnClick(ui->TreasureButton, [] { OpenView<DovOrozOvoTreasureView>(); });
  OnClick(ui->HintButton,
          [] { ShowMessage({.title = "异闻录说明", .content = ConfigManager::Constants().DovOrozOvoDesc}); });
}

void DovOrozOvoView::OnShow() {
  // Toggle runs only while the screen is shown, so one that is cut short may never reach its last
  // line. Without this reset the expand buttons would then stay dead.
  isScaling_ = false;
  model_.RefreshDict();
  // Taken before RefreshCounter first runs, so that its comparison finds no change and OnNewDay
  // does not repeat the full draw below.
  shownDay_ = model_.LastLoginTime;
  ListenForCounts<RefreshPowerEvent>(&DovOrozOvoView::RefreshPower);
  RepeatWhileShown(0, &DovOrozOvoView::RefreshCounter);
  RefreshPower();
  ShowRequestText();
  ShowStages();
  RefreshCounter();
}

void DovOrozOvoView::OnFocus() {
  SendEvent(DovOrozOvoTreasurePointEvent{});
}

void DovOrozOvoView::RefreshPower() {
  ui->PowerBar->SetProgress(GetModel<UserModel>().Power(), ConfigManager::Constants().UserMaxPowerNum);
}

void DovOrozOvoView::RefreshCounter() {
  ui->CounterText->SetText(Green(StaticHelper::SecondsToCD(Saturate<std::int64_t>(system_.GetNewRefreshTime()))));
  // The exchange returns the old day and stores the new one in a single step, so OnNewDay runs
  // once for each change.
  if (std::exchange(shownDay_, model_.LastLoginTime) != model_.LastLoginTime) OnNewDay();
}

void DovOrozOvoView::OnNewDay() {
  ShowRequestText();
  for (size_t i = 0; i < ui->Stages->Count(); ++i) ui->Stages->At<DovOrozOvoStageCard>(i)->RefreshRecords();
  SendEvent(DovOrozOvoTreasureEvent{});
  SendEvent(DovOrozOvoTreasurePointEvent{});
}

void DovOrozOvoView::ShowRequestText() {
  const int clears = system_.GetCurrentStatus();
  const int needed = ConfigManager::Constants().DovOrozOvoRequestPassTime;
  const std::string count = std::to_string(clears);
  ui->RequestText->SetText("{}/{}", clears == needed ? count : Green(count), needed);
}

void DovOrozOvoView::ShowStages() {
  std::vector<const cfg::Plot::DovOrozOvoStageCfg*> stages;
  for (const auto& stage : ConfigManager::Tables().DovOrozOvoStage) {
    if (stage.IsPublish) stages.push_back(&stage);
  }
  ui->NoStages->SetActive(stages.empty());
  ui->Stages->Fill<DovOrozOvoStageCard>(stages, [this](DovOrozOvoStageCard& card, const auto* stage) {
    card.Show(stage);
    OnClick(card.ExpandButton, [this, &card] {
      // Tests and sets the flag at once: the first tap finds false and starts the movement, and a
      // tap on any card during it finds true and does nothing.
      if (!std::exchange(isScaling_, true)) StartWhileShown(Toggle(&card));
    });
  });
}

Routine DovOrozOvoView::Toggle(Handle<DovOrozOvoStageCard> card) {
  co_await StartWhileShown(card->Toggle());
  isScaling_ = false;
}

}  // namespace Game
