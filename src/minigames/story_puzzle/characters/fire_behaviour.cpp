/*
 * Decides by the animator's present state whether an item works on the hearth. "come" is accepted
 * in any state, while "explosion" and "diffuse" each need an earlier stage to be reached.
 */
#include "minigames/story_puzzle/characters/fire_behaviour.h"

#include "minigames/story_puzzle/characters/role_behaviour.h"
#include "minigames/story_puzzle/characters/snake_behaviour.h"

namespace Game {

namespace {

constexpr size_t kSmokeLayer = 1;
constexpr float kCatchSeconds = 0.5F;

}  // namespace

bool FireBehaviour::CheckState(const std::string& eventName) {
  if (eventName == "come") {
    CountStep();
    Anim().SetBool("come");
    After(kCatchSeconds, [this] { GetComponent<AudioSource>()->Play(); });
  } else if (eventName == "explosion" && CanFlare()) {
    CountStep();
    Anim().Play("explosion");
  } else if (eventName == "diffuse" && Anim().IsIn("explosion")) {
    // Accepted without counting a step, unlike the two events above.
    Anim().SetBool("diffuse");
  } else {
    return false;
  }
  return true;
}

bool FireBehaviour::IsDiffused() const {
  return Anim().IsIn("diffuse", kSmokeLayer);
}

bool FireBehaviour::CanFlare() const {
  // The flame may be in either of two states, but the smoke layer must still be in "default", so a
  // second explosion is refused once smoke has begun.
  return Anim().IsIn("default", kSmokeLayer) && (Anim().IsIn("continue") || Anim().IsIn("come"));
}

// The girl changes once the smoke has spread and the snake has gone, whichever comes last.
void FireBehaviour::OnStateEnter(const std::string& state) {
  if (state == "diffuse" && Fellow<SnakeBehaviour>().HasGone()) Fellow<RoleBehaviour>().BeginChange();
}

}  // namespace Game
