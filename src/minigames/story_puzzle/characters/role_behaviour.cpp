/*
 * Moves the girl through the story by three animator layers. An item is tested against her present
 * state: a right one counts a step, a harmful one ends in failure, and others are refused. Her
 * looks change in OnStateEnter, once the animator arrives at a state, not when the item is
 * dropped. The looping shake is replaced when she moves and ended when the game is passed.
 */
#include "minigames/story_puzzle/characters/role_behaviour.h"

#include "engine/tween/tweens.h"
#include "minigames/story_puzzle/characters/fa_hai_behaviour.h"
#include "minigames/story_puzzle/characters/snake_behaviour.h"

namespace Game {

namespace {

enum Layer : size_t { kWound, kLife, kForm };
enum Body : size_t { kRagged, kChanged, kRobed };

constexpr Vec2 kChangedPosition{624, 279};
constexpr Vec2 kShakeOffset{3, 0};
constexpr float kShakeSeconds = 0.06F;
constexpr float kFaintSeconds = 1;
constexpr float kWinSoundDelay = 1.5F;

}  // namespace

void RoleBehaviour::OnStart() {
  PowuEvents::AddListener(PowuGameEvent::GamePass, this, {this, &RoleBehaviour::Rejoice});
  Shake();
}

bool RoleBehaviour::CheckState(const std::string& eventName) {
  if (IsRightStep(eventName)) {
    CountStep();
    Anim().SetBool(eventName);
  } else if (eventName == "die" && Anim().IsIn("normal", kLife)) {
    PlayClip(dieClip);
    Anim().SetBool("die");
    After(kFaintSeconds, [this] { Fail(); });
  } else if (eventName == "outu" && Anim().IsIn("Injury", kWound)) {
    Fail();
  } else {
    return false;
  }
  return true;
}

bool RoleBehaviour::IsRightStep(const std::string& eventName) const {
  // The wound takes "grass" before "bengdai", because the second needs the state "grass";
  // "finally" depends on the form layer alone.
  return (eventName == "grass" && Anim().IsIn("Injury", kWound)) ||
         (eventName == "bengdai" && Anim().IsIn("grass", kWound)) ||
         (eventName == "finally" && Anim().IsIn("xiaoqing", kForm));
}

void RoleBehaviour::OnPointerDown(const PointerEvent& /*event*/) {
  PlayClip(Looks().Pick(randChatArray));
}

void RoleBehaviour::Injure() {
  Tweens::Fade(injury, 1, kFadeSeconds).SetEase(Ease::Linear);
  Anim().SetBool("Injury");
}

void RoleBehaviour::BeginChange() {
  Anim().Play("change", kForm);
}

void RoleBehaviour::OnStateEnter(const std::string& state) {
  if (state == "xiaoqing") ChangeXiaoQing();
  if (state == "finally") ChangeFinally();
}

void RoleBehaviour::Shake() {
  // Read once as the middle of the swing. She goes 3 right in 0.06 seconds, then 6 left in 0.12,
  // so both strokes have the same speed.
  const Vec2 rest = Transform().AnchoredPosition();
  shakeSeq_ = Sequence(this)
                  .Append(Tweens::AnchorPos(this, rest + kShakeOffset, kShakeSeconds).SetEase(Ease::Linear))
                  .Append(Tweens::AnchorPos(this, rest - kShakeOffset, 2 * kShakeSeconds).SetEase(Ease::Linear))
                  .SetLoops(kLoopForever);
}

void RoleBehaviour::Rejoice() {
  shakeSeq_.Kill();
  shakeLeft->SetActive(false);
  shakeRight->SetActive(false);
  Tweens::Fade(happyFaceImg, 1, kFadeSeconds);
  After(kWinSoundDelay, [this] { PlayClip(winClip); });
}

void RoleBehaviour::ChangeXiaoQing() {
  PlayClip(changeClip);
  // The running loop swings around the old place and would pull her back there, so it ends before
  // the move, and the Shake below reads the new position.
  shakeSeq_.Kill();
  bodyArray.at(kRagged)->SetActive(false);
  bodyArray.at(kChanged)->SetActive(true);
  Fellow<SnakeBehaviour>().HideHead();
  Transform().SetAnchoredPosition(kChangedPosition);
  // Fellow also finds inactive objects, which lets the monk be reached while he is still hidden.
  Fellow<FaHaiBehaviour>().SetActive(true);
  Shake();
}

void RoleBehaviour::ChangeFinally() {
  bodyArray.at(kChanged)->SetActive(false);
  bodyArray.at(kRobed)->SetActive(true);
  Tweens::Fade(cloth, 1, kFadeSeconds);
}

}  // namespace Game
