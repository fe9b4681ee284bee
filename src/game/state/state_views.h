// Registers the views and components of the account and of the platform's services.
#pragma once

namespace Game {

void RegisterStateViews();

}  // namespace Game
