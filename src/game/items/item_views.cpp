/*
 * Registers the item screens and the components they use, in three groups called by
 * RegisterItemViews. Screens that need a parameter or prepared data come with an opener that fills
 * it from sample rows. The openers are lambdas, so tables, models and systems are read when one
 * runs and not at registration.
 */
#include "game/items/item_views.h"

#include "config/config_manager.h"
#include "game/items/bag/item_bag_tip_view.h"
#include "game/items/bag/item_bag_view.h"
#include "game/items/bag/item_consumables_view.h"
#include "game/items/kinds/treasure_detailed_view.h"
#include "game/items/souls/general_soul_bag_view.h"
#include "game/items/souls/soul_conversion_view.h"
#include "game/items/souls/soul_detailed_view.h"
#include "game/items/souls/soul_exchange_view.h"
#include "game/items/souls/soul_up_level_view.h"
#include "game/items/techniques/treasure_bag_view.h"
#include "game/items/techniques/treasure_model.h"
#include "game/state/bag/item_helper.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

// The samples take the rows with the most to show.
const SoulBaseCfg& SampleSoul() {
  // Dereferences the result directly, so the table must not be empty. Among equals the first row
  // wins.
  return *std::ranges::max_element(ConfigManager::Tables().SoulBase, {},
                                   [](const SoulBaseCfg& soul) { return soul.FettersID.size(); });
}

int SampleTechnique() {
  return std::ranges::max_element(ConfigManager::Tables().Treasure, {},
                                  [](const auto& row) { return row.FetterIdList.size(); })
      ->ID;
}

// Goes through ItemHelper::AddItem to get an item to show, so each opener that uses it asks for
// one more fragment.
const Item* SampleFragments() {
  return ItemHelper::AddItem(SampleSoul().PieceID, 1);
}

// Fits only views whose parameter has a SoulID. SoulUpTipsView and SoulDetailedView take an ID and
// more, and are registered by hand.
template <class SoulView>
void RegisterSoulView() {
  RegisterView<SoulView>([] { OpenView<SoulView>(typename SoulView::ParamType{.SoulID = SampleSoul().ID}); });
}

void RegisterSoulViews() {
  ComponentRegistry::Register<SoulItem, SoulProgressBar, SoulTalentRow>();
  RegisterView<GeneralSoulBagView>();
  RegisterSoulView<SoulUpLevelView>();
  RegisterSoulView<SoulConversionView>();
  RegisterSoulView<SoulExchangeView>();
  RegisterView<SoulUpTipsView>([] {
    const SoulBaseCfg& soul = SampleSoul();
    OpenView<SoulUpTipsView>(
        SoulUpTipsViewParam{.ID = soul.ID,
                            .preAttrs = soul.BaseEffect,
                            .curAttrs = GetSystem<GeneralSoulSystem>().getSoulCurBaseAttrs(soul.ID)});
  });
  RegisterView<SoulDetailedView>([] {
    // The mode has to be named, as the parameter defaults to Preview.
    OpenView<SoulDetailedView>(SoulDetailedViewParam{.ID = SampleSoul().ID, .iType = SoulDetailedViewParam::InBag});
  });
}

void RegisterBagViews() {
  ComponentRegistry::Register<BagCellHolder>();
  RegisterView<ItemBagView>(ItemBagViewParam::Home());
  RegisterView<ItemBagTipView>([] { OpenView<ItemBagTipView>(ItemBagTipViewParam{.Item = SampleFragments()}); });
  RegisterView<ItemConsumablesView>(
      [] { OpenView<ItemConsumablesView>(ItemConsumablesViewParam{.leftItem = SampleFragments()}); });
}

void RegisterTechniqueViews() {
  ComponentRegistry::Register<TreasureBagCell>();
  RegisterView<TreasureBagView>([] {
    // Replaces the model's list before the screen opens, so running this opener discards what was
    // in it. The two entries are the table's first technique and the one with the most fetters,
    // which may be the same id twice.
    GetModel<TreasureModel>().TreasureBagList = {ConfigManager::Tables().Treasure.begin()->ID, SampleTechnique()};
    OpenView<TreasureBagView>();
  });
  RegisterView<TreasureDetailedView>([] {
    OpenView<TreasureDetailedView>(
        TreasureDetailedViewParam{.ID = SampleTechnique(), .iType = TreasureDetailedViewParam::InBag});
  });
}

}  // namespace

void RegisterItemViews() {
  RegisterSoulViews();
  RegisterBagViews();
  RegisterTechniqueViews();
}

}  // namespace Game
