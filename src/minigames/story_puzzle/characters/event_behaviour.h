// A character of the story puzzle. All its state is in the animator on its object, whose rectangle takes the drops.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "minigames/story_puzzle/powu_common.h"

namespace Game {

class EventBehaviour : public Component {
 public:
  // Whether the item that carries this event takes effect, and so is used up.
  virtual bool CheckState(const std::string& /*eventName*/) { return true; }

  Animator& Anim() const { return *GetComponent<Animator>(); }

 protected:
  static constexpr float kFadeSeconds = 1;

  // For every layer of the animator.
  virtual void OnStateEnter(const std::string& /*state*/) {}

  // Another character of this level, shown or not.
  template <class T>
  T& Fellow() const {
    return *Level().GetComponentInChildren<T>(Search::IncludeInactive);
  }

  void CountStep();
  void Fail();
  void After(float seconds, Action<> action);
  void PlayClip(Handle<AudioClip> clip) const { GetComponent<AudioSource>()->Play(clip); }

 private:
  void OnCreated() override;
  SceneObject& Level() const;
};

}  // namespace Game
