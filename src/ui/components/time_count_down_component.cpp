/*
 * Runs a timer down in OnUpdate and reports to the stored actions. Both Init methods go through
 * Begin, which sets the time, the clock and the completion, and then report the starting value.
 * When the time is up, the completion runs before the last report of the seconds, and OnUpdate
 * does nothing more until the next start.
 */
#include "ui/components/time_count_down_component.h"

namespace Tavix {

void TimeCountDownComponent::Init(float seconds, bool isUnscaled, Completion onComplete, Action<float> onSecondPass) {
  Begin(seconds, isUnscaled, std::move(onComplete));
  onSecondPass_ = std::move(onSecondPass);
  sinceSecond_ = 0;
  ShowSeconds();
}

void TimeCountDownComponent::InitSecondsOnFrameCallBack(float seconds, bool isUnscaled, Completion onComplete,
                                                        Action<float> onFramePass) {
  Begin(seconds, isUnscaled, std::move(onComplete));
  onFramePass_ = std::move(onFramePass);
  ShowEachFrame();
}

void TimeCountDownComponent::Dispose() {
  onComplete_ = nullptr;
  // With no time remaining, OnUpdate returns before it makes a call.
  remaining_ = sinceSecond_ = 0;
}

void TimeCountDownComponent::Begin(float seconds, bool isUnscaled, Completion onComplete) {
  remaining_ = seconds;
  clock_ = isUnscaled ? Clock::Real : Clock::Game;
  onComplete_ = std::move(onComplete);
}

void TimeCountDownComponent::OnUpdate() {
  if (remaining_ <= 0) return;
  // Not clamped at zero: with 0.01 left, a frame of 0.03 reports -0.02.
  remaining_ -= Time::Delta(clock_);
  sinceSecond_ += Time::Delta(clock_);
  ShowEachFrame();
  if (sinceSecond_ > 1) {
    // Starting again from 0 drops the part over a second, so the reports slip slightly behind
    // whole seconds.
    sinceSecond_ = 0;
    ShowSeconds();
  }
  if (remaining_ > 0) return;
  onComplete_(&GetObject());
  ShowSeconds();
}

}  // namespace Tavix
