/*
 * Fills the widgets common to the detail screens from an item's row and its fetters, leaving
 * attributes and buttons to the caller.
 */
#include "game/items/kinds/detail_controller.h"

#include "game/items/fetters/fetter_text.h"

namespace Game {

void DetailController::ShowItem(const cfg::item::ItemCfg& item, std::span<const int> fetterIds) const {
  ShowItemArt(item, IconBg, Icon);
  Name->SetText(ColoredName(item));
  Desc->SetText(item.Desc);

  const std::string fetters = FetterStateText(fetterIds);
  // FetterStateText is empty when no fetter has a row, and the whole block is then hidden.
  FetterBlock->SetActive(!fetters.empty());
  FetterTitle->SetText(SectionTitle("【套装】", item));
  fetterText->SetText(fetters);
}

std::string SectionTitle(std::string_view title, const cfg::item::ItemCfg& item) {
  return StringExtension::Coloring(title, ColorString::GetColorStringByQuality(item.Quality));
}

}  // namespace Game
