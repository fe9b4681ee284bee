// Steps every running tween once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace Engine {

class TimelinePlayer {
 public:
  TimelinePlayer();

  Tween Play(std::shared_ptr<Timeline> timeline);
  const std::vector<std::shared_ptr<Timeline>>& Playing() const { return playing_; }

 private:
  static bool Moves(const Timeline& timeline);
  void Update();

  std::vector<std::shared_ptr<Timeline>> playing_;
};

}  // namespace Engine
