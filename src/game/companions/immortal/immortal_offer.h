// What the offer at an immortal's new stage is opened with.
#pragma once

#include "config/feature/immortal.h"
#include "game/companions/companion_screens.h"

namespace Game {

struct ImmortalSelectTalentViewParam : UIViewParam {
  int talentID = 0;
  const cfg::Immortal::ImmortalCfg* immortalCfg = nullptr;  // the stage being reached
};

}  // namespace Game
