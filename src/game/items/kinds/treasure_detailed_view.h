// One technique, formation, talisman or elixir, with the buttons that equip it from the bag or sell it.
#pragma once

#include "game/items/item_screens.h"
#include "game/items/kinds/detail_controller.h"

namespace Game {

struct TreasureDetailedViewController : DetailController {};

class TreasureDetailedView : public View<TreasureDetailedViewController, TreasureDetailedViewParam> {
  void OnCreate() override;
  void OnShow() override;

  bool IsInBag() const { return Param().iType == TreasureDetailedViewParam::InBag; }
  void Equip();
  void EquipFromBag(std::string_view noun);
  void OfferTalisman();
  void Sell();

  const cfg::item::ItemCfg* item_ = nullptr;
};

}  // namespace Game
