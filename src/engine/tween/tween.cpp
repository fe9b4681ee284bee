/*
 * Carries out the calls of the Tween and Sequence handles on the Timeline behind them. A handle
 * holds only a weak reference: the player owns a running timeline, and a sequence owns its steps.
 * Each call therefore locks first and does nothing once the timeline is gone.
 */
#include "engine/tween/tween.h"

#include "engine/core/global.h"
#include "engine/tween/timeline_player.h"

namespace Engine {
namespace {

// The Lifetime is a temporary that dies on return, so a tween made for a null target is over
// before its first step.
LifeWatch EndedLife() {
  return Lifetime().Watch();
}

}  // namespace

TweenTarget::TweenTarget(const Component* target)
    : object(target ? &target->GetObject() : nullptr), life(target ? target->WatchLife() : EndedLife()) {}

TweenTarget::TweenTarget(const SceneObject* target)
    : object(const_cast<SceneObject*>(target)), life(target ? target->WatchLife() : EndedLife()) {}

Tween Tween::SetEase(Ease ease) const {
  if (const auto timeline = timeline_.lock()) timeline->ease = ease;
  return *this;
}

// Set this before the tween joins a sequence, which measures the step's whole length, loops
// included, as it takes it in.
Tween Tween::SetLoops(int loops, LoopType type) const {
  if (const auto timeline = timeline_.lock()) {
    timeline->loops = loops;
    timeline->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (const auto timeline = timeline_.lock()) timeline->unscaled = unscaled;
  return *this;
}

Tween Tween::OnComplete(Action<> action) const {
  if (const auto timeline = timeline_.lock()) timeline->onComplete = std::move(action);
  return *this;
}

bool Tween::IsActive() const {
  const auto timeline = timeline_.lock();
  return timeline && !timeline->IsOver();
}

void Tween::Kill() const {
  if (const auto timeline = timeline_.lock()) timeline->Kill();
}

Task<> Tween::operator co_await() const {
  const auto timeline = timeline_.lock();
  if (!timeline || timeline->IsOver()) return {};
  // The player drops nested timelines from its list without waiting for their end, so `ended`
  // might never be set for a step.
  if (timeline->IsNested()) throw std::logic_error("await the sequence, not one of its steps");
  return timeline->ended.GetTask();
}

// Starts with no length and plays at once. If still empty at the next update it completes there,
// so steps must be added before.
Sequence::Sequence(TweenTarget target)
    : Tween(Global<TimelinePlayer>().Play(std::make_shared<Timeline>(std::move(target), 0))) {}

Sequence Sequence::Append(const Tween& tween) const {
  const auto step = tween.timeline_.lock();
  if (const auto timeline = timeline_.lock(); timeline && step) timeline->Append(step);
  return *this;
}

// After appended steps of 0.2 and 0.5 seconds, a joined one of 1 second starts at 0.2 and
// lengthens the sequence to 1.2.
Sequence Sequence::Join(const Tween& tween) const {
  const auto step = tween.timeline_.lock();
  if (const auto timeline = timeline_.lock(); timeline && step) timeline->Join(step);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // Kept in a local because a Tween would not keep it alive until the sequence holds it.
  const auto pause = std::make_shared<Timeline>(TweenTarget(), seconds);
  return Append(Tween(pause));
}

Sequence Sequence::AppendCallback(Action<> action) const {
  const auto instant = std::make_shared<Timeline>(TweenTarget(), 0);
  return Append(Tween(instant).OnComplete(std::move(action)));
}

}  // namespace Engine
