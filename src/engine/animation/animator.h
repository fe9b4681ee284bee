// State machines, one for each layer, whose states animate the objects below this one. See docs/animations.md.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/core/event.h"
#include "engine/core/played_time.h"
#include "engine/scene/component.h"

namespace Engine {

class Animator : public Component {
 public:
  // The transitions that wait for it are taken in the next update. Any name may be set.
  void SetBool(std::string_view parameter, bool value = true);
  bool GetBool(std::string_view parameter) const { return trueParameters_.contains(parameter); }

  // Enters the state at once, in the first layer that has it or in the given one. An unknown state is logged.
  void Play(std::string_view state);
  void Play(std::string_view state, size_t layer);

  // Empty for a layer that does not exist.
  std::string_view CurrentState(size_t layer = 0) const;
  bool IsIn(std::string_view state, size_t layer = 0) const { return CurrentState(layer) == state; }

  // With the state's name, for every layer. The first states are entered at the first update.
  Event<const std::string&> onStateEnter;

  MORVATH_COMPONENT(Component, layers_)

 private:
  struct Cursor {
    const AnimatorState* state = nullptr;  // in layers_; null until one is entered
    double time = 0;
    PlayedTime played;
  };

  void OnCreated() override;
  void OnUpdate() override;

  void Enter(size_t layer, const AnimatorState& state);
  void Advance(size_t layer);
  void Apply(const Clip& clip, float time);

  std::vector<AnimatorLayer> layers_;

  std::vector<Cursor> cursors_;
  std::set<std::string, std::less<>> trueParameters_;
  // Where each animated object lay when it was first moved.
  std::unordered_map<Handle<SceneObject>, RectTransform::Placement> rest_;
};

}  // namespace Engine
