#include "game/boot/vand_architecture.h"

#include "game/state/user/user_system.h"

namespace Game {

// Models start in the order listed, then systems in theirs.
void VandArchitecture::Init() {
  RegisterModels();
  RegisterSystems();
}

void VandArchitecture::RegisterModels() {
  // The account
  RegisterModel<UserModel>();

  // Items

  // Companions

  // The hub

  // The mall

  // Progression
}

void VandArchitecture::RegisterSystems() {
  // The account
  RegisterSystem<UserSystem>();

  // Items

  // The life run

  // Companions

  // The hub

  // The mall

  // Progression
}

}  // namespace Game
