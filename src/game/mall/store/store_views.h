// Registers the screens of the store, the mystery boxes and the recharge packs.
#pragma once

namespace Game {

void RegisterStoreViews();

}  // namespace Game
