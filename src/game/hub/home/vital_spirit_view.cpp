/*
 * Runs the life cycle of the home screen and decides when its parts are redrawn. OnPreload loads
 * the atlases, OnCreate binds the buttons, and OnShow attaches the listeners before the first full
 * Refresh. From then on events redraw single parts, a timer redraws whatever depends on the clock,
 * and a return of the focus fetches the overcharge value again. OnDestroy unloads the screen's
 * atlas and saves the bag and the model.
 */
#include "game/hub/home/vital_spirit_view.h"

#include "game/hub/mystery/mystery_model.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/liferun/life_cycle.h"
#include "game/mall/mall_events.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/user_system.h"
#include "platform/plugin_bridge_service.h"
#include "ui/audio/audio_manager.h"
#include "ui/resources/res_manager.h"

namespace Game {
namespace {

constexpr char kAtlas[] = "VitalAtlas";
constexpr float kClubButtonSize = 100;
// Shorter than a second, so that a countdown in whole seconds changes soon after the clock does.
constexpr double kCountdownStep = 0.2;

}  // namespace

Task<> VitalSpiritView::OnPreload() {
  GetSystem<WelkinSystem>().WelkinNodeInit();
  co_await ResManager::LoadSpriteAtlasAsync(kAtlas);
  co_await ResManager::LoadSpriteAtlasAsync("CommonAtlas");
}

void VitalSpiritView::OnCreate() {
  // Comes before OnShow adds the listeners, so levels gained here play no level-up effect on this
  // view.
  system_.ConvertExpToLevel();
  BindCultivationPanel();
  BindElixirList();
  BindEntries();
  PluginBridgeService::CreateWXGameClubButton(ui->GameHub->Transform().WorldPosition(), kClubButtonSize);
}

void VitalSpiritView::OnShow() {
  ListenWhileShown<ExpChangeEvent>(&VitalSpiritView::PlayExpGainEffect);
  ListenWhileShown<VitalSpiritLevelChangeEvent>(&VitalSpiritView::RefreshEntries);
  ListenWhileShown<VitalSpiritLevelChangeEvent>(&VitalSpiritView::PlayLevelUpEffect);
  ListenForCounts<VitalSpiritExpChangeEvent>(&VitalSpiritView::RefreshCultivation);
  ListenWhileShown<RefreshMysteryEvent>(&VitalSpiritView::RefreshMysteryUI);
  ListenWhileShown<RefreshPushGiftEvent>(&VitalSpiritView::RefreshPushGift);
  ListenForCounts<RefreshPowerEvent>(&VitalSpiritView::RefreshPowerUI);
  ListenWhileShown<WelkinNoedRefreshEvent>(&VitalSpiritView::RefreshWelkin);
  // A full Refresh also closes the elixir list and takes a new lastExp_, so this event does both.
  ListenWhileShown<ItemHelperRefreshEvent>(&VitalSpiritView::Refresh);
  ListenWhileShown<OverChargeRefreshEvent>(
      [this](const OverChargeRefreshEvent& event) { ui->OverChargeDot->SetActive(event.IsPoint); });
  RepeatCountsWhileShown(kCountdownStep, &VitalSpiritView::RefreshCountdowns);

  PlayMusic("BGM/Start_BGM.mp3");
  Refresh();
}

void VitalSpiritView::Refresh() {
  // Unlocks and the daily reset count are brought up to date first, because the drawing calls
  // below read them.
  system_.UpdateUnlockStatus();
  model_.UpdateRefreshStatus();
  SendEvent(CheckPushGiftEvent{});

  // Experience gained before this point is taken as already seen.
  lastExp_ = ItemHelper::GetCount(kExpItemId);
  ui->elixirScrollView->SetActive(false);
  RefreshCultivation();
  RefreshEntries();
  RefreshCountdowns();

  StaticHelper::ContinueGame();
  auto& user = GetSystem<UserSystem>();
  user.CheckOverChargeMoneyStandard();
  user.CheckRedPointOverCharge();
}

void VitalSpiritView::RefreshCountdowns() {
  RefreshPowerUI();
  RefreshNewbieTaskUI();
  UpdatePushGiftTime();
  RefreshMysteryUI();
}

// The lines before the co_await run at once. The red dots, the overcharge entry and the
// cultivation panel wait for the value to arrive.
Task<> VitalSpiritView::RefreshOnFocus() {
  PluginBridgeService::ShowWXGameClubButton();
  // Back from a screen that may have given something whose write is still on its way.
  CountsWhileShown (&VitalSpiritView::RefreshPowerUI)();
  // Made while the view is shown but run only after the wait, by which time the player may have
  // left.
  const Action<> redrawCultivation = CountsWhileShown(&VitalSpiritView::RefreshCultivation);
  RefreshWelkin();
  co_await GetSystem<UserSystem>().GetOverChargeValue(true);
  SendEvent(RedDotRefreshEvent{});
  SendEvent(DovOrozOvoTreasurePointEvent{});
  SendEvent(DovOrozOvoDailyEvent{});
  RefreshOverChargeUI();
  redrawCultivation();
}

void VitalSpiritView::OnBlur() {
  // The platform draws this button, not the view's own ui, so it has to be hidden by hand when
  // another screen takes the focus.
  PluginBridgeService::HideWXGameClubButton();
}

void VitalSpiritView::OnDestroy() {
  // CommonAtlas is left loaded; only the atlas named for this screen goes.
  ResManager::UnloadIfLoaded(kAtlas);
  ItemHelper::SaveData();
  model_.SaveData();
}

}  // namespace Game
