/*
 * Registers the hub's component types and its views in one call. Three of the views come with an
 * opener that changes a model before it opens the screen, so that there is something to see, and
 * one comes with a ready parameter.
 */
#include "game/hub/hub_screens.h"

#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_stage_card.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_items_view.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_view.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_view.h"
#include "game/hub/home/elixir_button_helper.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/mystery/mystery_card_view.h"
#include "game/hub/mystery/mystery_view.h"
#include "game/hub/welkin/welkin_main_view.h"
#include "game/hub/welkin/welkin_widgets.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

template <class Screen>
void OpenAfterAnIdleNight() {
  constexpr double kSeconds = 5 * 60 * 60;
  auto& model = GetModel<MysteryModel>();
  // Moves the start of the idle time back by 18,000 s, as if the player had been away for five
  // hours. The change adds up: a second call makes it ten.
  model.OnHookUnixTime -= kSeconds;
  model.SetCardStatus("3001", true);
  OpenView<Screen>();
}

void OpenTreasuresAfterTwoClears() {
  // Recorded before the view opens, so that its first draw already finds the clears.
  GetModel<DovOrozOvoModel>().ChangeClearStats(1, 2);
  OpenView<DovOrozOvoTreasureView>();
}

}  // namespace

void RegisterHubViews() {
  // Among these are the cells that lists fill by type, such as ElixirButtonHelper in the elixir
  // list and MysteryCardItem in the card view.
  ComponentRegistry::Register<ElixirButtonHelper, WelkinStar, WelkinLine, WelkinCost, MysteryCardItem,
                              DovOrozOvoLevelRow, DovOrozOvoStageCard, MazeTreasureGridItemHolder,
                              DovOrozOvoTreasurePreviewContent>();
  RegisterView<VitalSpiritView>();
  RegisterView<WelkinMainView>();
  RegisterView<MysteryView>(&OpenAfterAnIdleNight<MysteryView>);
  RegisterView<MysteryCardView>(&OpenAfterAnIdleNight<MysteryCardView>);
  RegisterView<DovOrozOvoView>();
  RegisterView<DovOrozOvoTreasureView>(&OpenTreasuresAfterTwoClears);
  RegisterView<DovOrozOvoTreasureItemsView>(DovOrozOvoTrasureItemsViewParam{.DifficultyList = {1, 2}});
}

}  // namespace Game
