// The widgets that the detail screens of souls and of the other holdings share.
#pragma once

#include <span>

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct DetailController : UIController {
  // Everything but the attributes and the buttons.
  void ShowItem(const cfg::item::ItemCfg& item, std::span<const int> fetterIds) const;

  Handle<Image> IconBg, Icon;
  Handle<Text> Name, Desc, AttrText, FetterTitle, fetterText, SellPrice;
  Handle<SceneObject> FetterBlock, ButtonRow, PriceRow;
  Handle<Button> SellBtn, EquipBtn;
  Handle<Text> EquipText;
  MORVATH_COMPONENT(UIController, IconBg, Icon, Name, Desc, AttrText, FetterTitle, fetterText, SellPrice, FetterBlock,
                    ButtonRow, PriceRow, SellBtn, EquipBtn, EquipText)
};

// A section's title in the colour of the item's quality.
std::string SectionTitle(std::string_view title, const cfg::item::ItemCfg& item);

}  // namespace Game
