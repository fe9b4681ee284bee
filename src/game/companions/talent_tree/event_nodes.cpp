/*
 * Holds what learned nodes do when their event comes: change the current life, and in most cases
 * tell the player. TalentEventNode calls Answer only when Cfg() is not null, so the row can be
 * read here without a check. The length of EffectValue is not assured, so each answer that indexes
 * it tests the length first.
 */
#include "game/companions/talent_tree/event_nodes.h"

#include "config/config_manager.h"
#include "engine/canvas/screen.h"
#include "engine/format/arithmetic.h"
#include "game/companions/talent_tree/attr_nodes.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/item_type.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

// A little below the toast of the sale itself.
void ShowSaleToast(std::string content) {
  ShowToast({.content = std::move(content), .screenPoint = Vec2{0.5F * Screen::kWidth, 0.45F * Screen::kHeight}});
}

}  // namespace

// With values {3, 1205}, a count of 3 or more adds talent 1205 and a count of 2 removes it. This
// runs at every change of the count, even one that stays on the same side of the threshold, and
// the event goes out after the life has changed.
void TalentEventGFGiveTalent::Answer(const FetterCountChange& fetters) {
  if (EffectValue().size() < 2) return;
  const GFGiveTalentEvent given{.talentId = EffectValue()[1], .isActive = fetters.count >= EffectValue()[0]};
  given.isActive ? CurrentLife().AddTalent(given.talentId) : CurrentLife().RemoveTalent(given.talentId);
  SendEvent(given);
}

void TalentEventRemoveGF::Answer(const SellItem& sale) {
  if (EffectValue().empty()) return;
  const cfg::item::ItemCfg& item = ConfigManager::Tables().Item.Get(sale.Id);
  if (item.Type != ItemType::Technique) return;
  // Multiplies before dividing, so the fraction is lost only at the end: a price of 250 at 15
  // percent gives 3750 / 100 = 37.
  const int gain = SaturatingMul(item.BuyPrice.Num, EffectValue()[0]) / 100;
  CurrentLife().AddStone(gain);
  ShowSaleToast(fmt::format("天赋:{}发动,额外获得灵石{}", Row().Name, gain));
}

void TalentEventRemoveZF::Answer(const SellItem& sale) {
  if (ConfigManager::Tables().Item.Get(sale.Id).Type != ItemType::Formation) return;
  const cfg::item::ItemZhenFaCfg* formation = GetSystem<ZhenFaSystem>().GetZhenFaCfg(sale.Id);
  if (!formation) return;
  // The bonus comes from the sold formation's own row, not from the node's level.
  const auto [type, value] = formation->TalentAddAttr;
  CurrentLife().AllAttrsCtrl.AddValue(type, value, "TalentEventRemoveZF");
  ShowSaleToast(fmt::format("天赋:{}发动,获得{}{}%", Row().Name, StaticHelper::GetAttrNameByType(type), value));
}

void TalentEventUseFL::Answer(const UseFuluEvent& /*use*/) {
  using enum AttrType;
  static constexpr AttrType kBindAttrTypes[] = {ZH, QY, JJ, ML, FK, WK, TZ, XW};
  if (EffectValue().empty()) return;
  // Drawn after the check for values, so a row without them uses up no draw of this stream.
  const AttrType type = RuleStreams::Next(Outcome::kTalentEventAttr).Pick(kBindAttrTypes);
  CurrentLife().AllAttrsCtrl.AddValue(type, EffectValue()[0], "TalentEventUseFL");
  ShowToast(fmt::format("天赋:{}发动,{}增加{}", Row().Name, StaticHelper::GetAttrNameByType(type), EffectValue()[0]));
}

// Replaces the node's entry in the store instead of adding to it, so a second start event does not
// double the bonus.
void TalentEventAddAttr::Answer(const LifeStartEvent& /*start*/) {
  WriteNodeAttrs(*this, CurrentLife().AllAttrsCtrl);
}

}  // namespace Game
