/*
 * Words the toast from the coloured item name and the noun, and credits the amount exactly as
 * given.
 */
#include "game/items/kinds/sale.h"

#include "game/state/life/user_data_manager.h"
#include "ui/components/item_cell.h"
#include "ui/core/toast.h"

namespace Game {

void PayForSale(const cfg::item::ItemCfg& item, std::string_view noun, int stones) {
  ShowToast(fmt::format("出售{}{}获得{}灵石", ColoredName(item), noun, stones));
  CurrentLife().AddStone(stones);
}

}  // namespace Game
