// Registers the screens of the cards and passes, the skip-ad cards and the level pass.
#pragma once

namespace Game {

void RegisterCardViews();

}  // namespace Game
