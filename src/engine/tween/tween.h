// A value that changes over time, and sequences of such changes. tweens.h makes the usual ones:
//
//   Tweens::Scale(panel, 1, 0.3F).SetEase(Ease::OutBack).SetUnscaled();
//   co_await Sequence().Append(Tweens::Fade(label, 1, 0.2F)).AppendInterval(1).Append(Tweens::Fade(label, 0, 0.2F));
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// What a tween belongs to: a scene object, a component, or any span of life. The tween ends silently with it.
struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(LifeWatch span) : life(std::move(span)) {}
  TweenTarget(SceneObject& target) : object(&target), life(target.WatchLife()) {}
  TweenTarget(const Component* target);
  TweenTarget(const SceneObject* target);
  template <class T>
  TweenTarget(Handle<T> target) : TweenTarget(target.Get()) {}

  Handle<SceneObject> object;  // what Tweens::Kill goes by
  LifeWatch life;
};

// Refers to a tween, which plays from the next update on whether or not this is kept. Its start value is the one it
// finds at its first step. Every call on a tween that has ended does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween SetEase(Ease ease) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // Counts real time. Inside a sequence only the sequence's setting counts.
  Tween SetUnscaled(bool unscaled = true) const;
  Tween OnComplete(Action<> action) const;

  bool IsActive() const;
  // Stops where it is, without completing.
  void Kill() const;

  // Resumes when the tween has completed or was killed.
  Task<> operator co_await() const;

 private:
  friend class Sequence;
  std::weak_ptr<Timeline> timeline_;
};

// Tweens laid end to end or side by side. It takes them over, and ends silently when the target of any of them does.
class Sequence : public Tween {
 public:
  explicit Sequence(TweenTarget target = {});

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> action) const;
};

}  // namespace Engine
