// The immortal who accompanies the present life. Nothing of it outlives the life.
#pragma once

#include <vector>

#include "framework/architecture/architecture.h"
#include "game/namespace.h"

namespace Game {

class ImmortalModel : public AbstractModel {
 public:
  int immortalType = 0;    // 1 or 2; 0 for none
  std::vector<int> gains;  // the talent taken at each stage
  int isWatchAD = 0;       // the refreshes so far, of which only the first is paid for
  int isRefreTalent = 1;   // above 0 while further refreshes are allowed

 private:
  void OnInit() override {}
};

}  // namespace Game
