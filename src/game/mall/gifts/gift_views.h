// Registers the screens of the pushed gifts, the overflow gifts, the bundles and the rewards for recharging.
#pragma once

namespace Game {

void RegisterGiftViews();

}  // namespace Game
