#include "game/boot/vand_architecture.h"

#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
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
  RegisterModel<TalentTreeModel>();
  RegisterModel<PartnerModel>();
  RegisterModel<ImmortalModel>();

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
  RegisterSystem<PartnerSystem>();
  RegisterSystem<ImmortalSystem>();

  // The hub

  // The mall

  // Progression
}

}  // namespace Game
