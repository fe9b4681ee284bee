/*
 * Plays the snake's part as a chain in which each tween's completion starts the next step. The
 * "start" event only sets an animator flag; entering "Move" then runs the crawl and the bite, and
 * entering "knock" runs the blow, the flight and the vanishing. The chain reaches out to the girl
 * twice, to injure her and to begin her change.
 */
#include "minigames/story_puzzle/characters/snake_behaviour.h"

#include "engine/tween/tweens.h"
#include "minigames/story_puzzle/characters/fire_behaviour.h"
#include "minigames/story_puzzle/characters/role_behaviour.h"

namespace Game {

namespace {

constexpr Vec2 kLair{1120, -21};
constexpr Vec2 kAtRole{240, -21};
constexpr Vec2 kHole{918, 158};
constexpr float kCrawlSeconds = 3;
constexpr float kRunSeconds = 1.5F;
constexpr float kBiteDegrees = 10;
constexpr float kBiteSeconds = 0.3F;
constexpr float kStickDegrees = 90;
constexpr float kStickSeconds = 0.5F;

}  // namespace

bool SnakeBehaviour::CheckState(const std::string& eventName) {
  // A false answer leaves the dropped item in its slot, so the snake takes nothing but this event.
  if (eventName != "start") return false;
  Anim().SetBool("start");
  return true;
}

void SnakeBehaviour::OnStateEnter(const std::string& state) {
  if (state == "Move") MoveToRole();
  if (state == "knock") MoveToHole();
}

void SnakeBehaviour::MoveToRole() {
  Transform().SetAnchoredPosition(kLair);
  // Both points share y = -21, so the crawl is level: 880 units in 3 seconds, about 293 a second.
  Tweens::AnchorPos(this, kAtRole, kCrawlSeconds).SetEase(Ease::Linear).OnComplete({this, &SnakeBehaviour::Bite});
}

void SnakeBehaviour::Bite() {
  Sequence(this)
      .Append(Tweens::Rotate(headImg, kBiteDegrees, kBiteSeconds).SetEase(Ease::Linear))
      .Append(Tweens::Rotate(headImg, 0, kBiteSeconds).SetEase(Ease::Linear))
      .OnComplete([this] {
        Anim().Play("Idle");
        Fellow<RoleBehaviour>().Injure();
      });
}

void SnakeBehaviour::MoveToHole() {
  // The stick appears, swings and fades for half a second each. The knock sounds at 1.0 s, as the
  // swing ends, and the flight starts at 1.5 s.
  Sequence(this)
      .Append(Tweens::Fade(gun, 1, kStickSeconds))
      .Append(Tweens::Rotate(gun, kStickDegrees, kStickSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] { PlayClip(knockClip); })
      .Append(Tweens::Fade(gun, 0, kStickSeconds))
      .OnComplete({this, &SnakeBehaviour::RunOff});
}

void SnakeBehaviour::RunOff() {
  Anim().Play("Run");
  CountStep();
  Sequence(this)
      .Append(Tweens::AnchorPos(this, kHole, kRunSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] { GetComponent<CanvasGroup>()->SetAlpha(0); })
      .Append(Tweens::Fade(PeekingHead(), 1, kFadeSeconds).SetEase(Ease::Linear))
      .OnComplete({this, &SnakeBehaviour::Vanish});
}

void SnakeBehaviour::Vanish() {
  Anim().Play("done");
  // The girl's change needs both the snake gone and the fire diffused. This covers the case where
  // the fire was first.
  if (Fellow<FireBehaviour>().IsDiffused()) {
    PeekingHead()->GetComponent<Animator>()->Play("sway");
    Fellow<RoleBehaviour>().BeginChange();
  }
  SetActive(false);
}

Handle<Image> SnakeBehaviour::PeekingHead() const {
  return GetObject().Parent()->Find("SnakeHead")->GetComponent<Image>();
}

}  // namespace Game
