/*
 * Turns taps and holds on an elixir cell into uses of the item. A tap goes through OnClick and
 * asks for a save with its one use, while OnUpdate repeats unsaved uses during a hold and saves
 * once after it. Both end in Use, which updates the number and reports to the list through the
 * callback given to Fill.
 */
#include "game/hub/home/elixir_button_helper.h"

#include "config/config_manager.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/state/bag/item_helper.h"

namespace Game {

void ElixirButtonHelper::OnCreated() {
  press_ = GetComponent<ButtonLongPress>();
  GetComponent<Button>()->onClick.Set({this, &ElixirButtonHelper::OnClick});
}

void ElixirButtonHelper::Fill(int elixirId, Action<Vec2, bool> onUsed) {
  itemId_ = elixirId;
  onUsed_ = std::move(onUsed);
  const cfg::item::ItemElixirCfg& row = ConfigManager::Tables().Elixir.Get(elixirId);
  ElixirName->SetText(ColoredName(*row.ItemID_Ref));
  ShowItemArt(*row.ItemID_Ref, ElixirBG, Elixir);
  ElixirNum->SetText("{}", ItemHelper::GetCount(elixirId));
  ExpValue->SetText("+{}", row.AddSpirit);
}

// The release that ends a hold is no tap.
void ElixirButtonHelper::OnClick() {
  if (!press_->held) Use(true);
}

void ElixirButtonHelper::OnUpdate() {
  constexpr double kSecondsBetweenUses = 0.05;
  if (!press_->onPress) {
    // The exchange clears the time and tells whether the hold used anything, so idle updates do
    // not save.
    if (std::exchange(lastUseOfHold_, std::nullopt)) ItemHelper::SaveData();
  } else if (!lastUseOfHold_ || Time::Real() - *lastUseOfHold_ > kSecondsBetweenUses) {
    lastUseOfHold_ = Time::Real();
    Use(false);
  }
}

void ElixirButtonHelper::Use(bool isSave) {
  if (!GetSystem<VitalSpiritSystem>().UseElixir(itemId_, isSave)) return;
  const int left = ItemHelper::GetCount(itemId_);
  ElixirNum->SetText("{}", left);
  // A copy, since the last use has this cell filled again.
  const Action<Vec2, bool> onUsed = onUsed_;
  onUsed(ElixirBG->Transform().WorldPosition(), left == 0);
}

}  // namespace Game
