// The payment for anything that a life sells.
#pragma once

#include <string_view>

#include "config/core/item.h"

namespace Game {

// Credits the stones and tells the player, calling the item a `noun`. Taking the item away is up to the caller.
void PayForSale(const cfg::item::ItemCfg& item, std::string_view noun, int stones);

}  // namespace Game
