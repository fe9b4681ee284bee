// The states of one layer of an Animator, as a template gives them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ordered_map.h"

namespace Engine {

struct AnimatorState {
  Clip clip;  // bears the state's name
  bool loop = false;
  OrderedMap<std::string, std::string> when;  // from a parameter to the state it leads to once it is true
  std::string then;                           // follows when the clip has played
};

struct AnimatorLayer {
  const AnimatorState* Find(std::string_view name) const;

  std::vector<AnimatorState> states;  // It begins in the first.
};

void ReadValue(const DataNode& node, AnimatorLayer& layer);

}  // namespace Engine
