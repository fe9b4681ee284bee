/*
 * Registers three component types used inside these screens, then the four screens themselves.
 */
#include "game/mall/cards/card_views.h"

#include "game/mall/cards/card_view.h"
#include "game/mall/level_pass/upgrade_reward_grid_item_holder.h"
#include "game/mall/level_pass/upgrade_reward_view.h"
#include "game/mall/skip_ad/skip_ad_bundle_view.h"
#include "game/mall/skip_ad/skip_ad_consume_view.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterCardViews() {
  ComponentRegistry::Register<PassPanel, UpgradeRewardGridItemHolder, UpgradeRewardSlot>();
  RegisterView<CardView>();
  RegisterView<SkipAdBundleView>();
  // This view takes a parameter, so it is registered with one: its intro text and a limit of 5 to
  // consume.
  RegisterView<SkipAdConsumeView>(SkipAdConsumeViewParam{.IntroContent = "一键领取", .MaxConsumeAmount = 5});
  RegisterView<UpgradeRewardView>();
}

}  // namespace Game
