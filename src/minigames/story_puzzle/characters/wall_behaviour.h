// The cracked wall. Knocked through, it lets in the wind and the rain until it is boarded up.
#pragma once

#include <vector>

#include "minigames/story_puzzle/characters/event_behaviour.h"

namespace Game {

class WallBehaviour : public EventBehaviour {
 public:
  bool CheckState(const std::string& eventName) override;

  Handle<Animator> waterAnimator, rainAnimator, baozhiAnimator;
  Handle<Image> mubanImg, yanwuImg, dongImg, chuiImg;  // the board, the mist, the hole, the hammer
  Handle<AudioSource> dongAudioSource;
  Handle<AudioClip> windClip, knockClip;
  std::vector<std::string> dongSpArray;  // the hole after each knock
  MORVATH_COMPONENT(EventBehaviour, waterAnimator, rainAnimator, baozhiAnimator, mubanImg, yanwuImg, dongImg, chuiImg,
                    dongAudioSource, windClip, knockClip, dongSpArray)

 private:
  void OnStateEnter(const std::string& state) override;
  void BlowPaperAway();
  void KnockThrough();
  void Knock(size_t index);
  void BreakOpen();
  void Rain();
  void Fixied();
};

}  // namespace Game
