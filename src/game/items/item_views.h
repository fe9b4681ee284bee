// Registers the screens of the items, the souls and the bags.
#pragma once

namespace Game {

void RegisterItemViews();

}  // namespace Game
