// Whether the game was started with --dev. The run's one is Global<DeveloperMode>().
#pragma once

namespace Game {

struct DeveloperMode {
  bool isOn = false;
};

}  // namespace Game
