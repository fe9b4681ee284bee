/*
 * Takes the wall from whole to broken to boarded up, with the animator's state deciding which item
 * is accepted. The hammer works in "Idle" and ends by playing "bigDong", whose entry brings the
 * rain; the board works in "bigDong" and plays "done", whose entry ends it. Breaking through and
 * boarding up each count a step.
 */
#include "minigames/story_puzzle/characters/wall_behaviour.h"

#include "engine/tween/tweens.h"
#include "minigames/story_puzzle/characters/fire_behaviour.h"

namespace Game {

namespace {

constexpr size_t kPatchLayer = 1;
constexpr Vec2 kPaperBlownTo{-264, 351};
constexpr float kPaperFlightSeconds = 2;
constexpr float kSwingDegrees = 90;
constexpr float kSwingSeconds = 0.5F;
constexpr float kCrumbleSeconds = 0.1F;

}  // namespace

bool WallBehaviour::CheckState(const std::string& eventName) {
  if (eventName == "baozhi" && Anim().IsIn("bigDong") && !Anim().IsIn("done", kPatchLayer)) {
    // The paper is used up, but no step is counted and the wall stays in "bigDong", so the board
    // still fits afterwards.
    BlowPaperAway();
  } else if (eventName == "muban" && Anim().IsIn("bigDong")) {
    CountStep();
    Tweens::Fade(mubanImg, 1, kFadeSeconds);
    Anim().Play("done");
  } else if (eventName == "knock" && Anim().IsIn("Idle")) {
    KnockThrough();
  } else {
    return false;
  }
  return true;
}

void WallBehaviour::OnStateEnter(const std::string& state) {
  if (state == "bigDong") Rain();
  if (state == "done") Fixied();
}

void WallBehaviour::BlowPaperAway() {
  const Handle<Image> paper = baozhiAnimator->GetComponent<Image>();
  Sequence(this)
      .Append(Tweens::Fade(paper, 1, kFadeSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] { baozhiAnimator->Play("Move"); })
      .Append(Tweens::AnchorPos(paper, kPaperBlownTo, kPaperFlightSeconds).SetEase(Ease::Linear))
      .Join(Tweens::Fade(paper, 0, kPaperFlightSeconds).SetEase(Ease::Linear));
}

void WallBehaviour::KnockThrough() {
  chuiImg->SetActive(true);
  const Sequence swings(this);
  for (size_t index = 0; index < dongSpArray.size(); ++index) {
    // The hammer is raised only between blows. Three sprites give three blows and two raises, 2.5
    // seconds in all.
    if (index > 0) swings.Append(Tweens::Rotate(chuiImg, 0, kSwingSeconds));
    swings.Append(Tweens::Rotate(chuiImg, kSwingDegrees, kSwingSeconds));
    // The index is captured by value, because the callback runs long after the loop has ended.
    swings.AppendCallback([this, index] { Knock(index); });
  }
  swings.OnComplete([this] {
    chuiImg->SetActive(false);
    After(kCrumbleSeconds, {this, &WallBehaviour::BreakOpen});
  });
}

void WallBehaviour::Knock(size_t index) {
  dongImg->SetAlpha(1);
  dongImg->SetSpriteAt(dongSpArray.at(index));
  dongAudioSource->Play(knockClip);
}

void WallBehaviour::BreakOpen() {
  // The step counts once the hole is open, not when the hammer is dropped.
  CountStep();
  Anim().SetBool("knock");
  Anim().Play("bigDong");
}

void WallBehaviour::Rain() {
  PlayClip(windClip);
  waterAnimator->Play("water");
  rainAnimator->Play("appear");
  // Opening the wall reaches the fire through this flag on the fire's animator.
  Fellow<FireBehaviour>().Anim().SetBool("diffuse");
  Tweens::Fade(yanwuImg, 1, kFadeSeconds);
}

void WallBehaviour::Fixied() {
  GetComponent<AudioSource>()->Stop();
  yanwuImg->SetActive(false);
  rainAnimator->SetActive(false);
  dongImg->SetAlpha(1);
}

}  // namespace Game
