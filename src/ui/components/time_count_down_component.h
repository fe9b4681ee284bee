// Counts seconds down to zero once, and reports the remaining time on the way.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class TimeCountDownComponent : public Component {
 public:
  // A completion action may leave out the component's object, which it is given so that it can destroy it.
  using Completion = Action<Handle<SceneObject>>;

  // `onSecondPass` runs at once, about every second, and at the end.
  void Init(float seconds, bool isUnscaled, Completion onComplete, Action<float> onSecondPass);
  // `onFramePass` runs at once and in every frame.
  void InitSecondsOnFrameCallBack(float seconds, bool isUnscaled, Completion onComplete, Action<float> onFramePass);
  // Stops without any call.
  void Dispose();

  void ShowEachFrame() const { onFramePass_(remaining_); }
  void ShowSeconds() const { onSecondPass_(remaining_); }

 private:
  void Begin(float seconds, bool isUnscaled, Completion onComplete);
  void OnUpdate() override;

  Action<float> onSecondPass_;
  Action<float> onFramePass_;
  Completion onComplete_;
  Clock clock_ = Clock::Game;
  float remaining_ = 0;
  float sinceSecond_ = 0;
};

}  // namespace Tavix
