// Registers the screens of the lucky draw.
#pragma once

namespace Game {

void RegisterLuckyViews();

}  // namespace Game
