#include "engine/tween/timeline.h"

#include <algorithm>
#include <ranges>

#include "engine/core/frame_time.h"

namespace Engine {
namespace {

// Durations are floats and the clock is a sum of frame times, so an end may be missed by a hair.
constexpr double kTolerance = 1e-5;

}  // namespace

Timeline::Timeline(TweenTarget target, float seconds, SetterFactory begin)
    : target_(std::move(target)), begin_(std::move(begin)), seconds_(seconds > 0 ? seconds : 0) {}

void Timeline::Append(std::shared_ptr<Timeline> step) {
  lastAppendedAt_ = seconds_;
  Join(std::move(step));
}

void Timeline::Join(std::shared_ptr<Timeline> step) {
  if (step->loops < 0) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
  step->nested_ = true;
  seconds_ = std::max(seconds_, lastAppendedAt_ + step->TotalSeconds());
  steps_.push_back({lastAppendedAt_, std::move(step)});
}

void Timeline::Advance() {
  Seek(played_.Step(unscaled ? Clock::Real : Clock::Game));
}

bool Timeline::IsOrphan() const {
  return target_.life.HasEnded() || std::ranges::any_of(steps_, [](const Step& step) {
           return !step.timeline->completed_ && step.timeline->IsOrphan();
         });
}

double Timeline::TotalSeconds() const {
  return seconds_ * std::max(loops, 1);
}

void Timeline::Seek(double time) {
  if (IsOver()) return;
  begun_ = true;
  const bool isEnd = seconds_ == 0 || (loops >= 0 && time + kTolerance >= TotalSeconds());
  const int64_t cycle = seconds_ == 0 ? 0 : isEnd ? std::max(loops, 1) - 1 : static_cast<int64_t>(time / seconds_);

  // Cycles that one long frame has passed over are played out, so that none of their callbacks is lost.
  while (cycle_ < cycle && !IsOver()) {
    PlayCycle(seconds_);
    ++cycle_;
    if (loopType == LoopType::Restart && !IsOver()) Rewind(0);
  }
  PlayCycle(isEnd ? seconds_ : time - seconds_ * static_cast<double>(cycle));

  if (!isEnd || IsOver()) return;
  completed_ = true;
  Guard(onComplete);
}

void Timeline::PlayCycle(double time) {
  if (IsOver()) return;
  if (loopType == LoopType::Yoyo && cycle_ % 2 == 1) return Rewind(seconds_ - time);
  Apply(time);
  // By index, because a step's callback may append another.
  for (size_t i = 0; i < steps_.size() && !IsOver(); ++i) {
    const double start = steps_[i].start;
    if (time + kTolerance >= start) steps_[i].timeline->Seek(std::max(time - start, 0.0));
  }
}

// Undoes the steps, the latest first, and makes them ready to play again. No callback runs on the way back.
void Timeline::Rewind(double time) {
  Apply(time);
  for (const auto& [start, step] : steps_ | std::views::reverse) {
    if (!step->begun_ || step->killed_ || step->IsOrphan() || time > start + step->TotalSeconds()) continue;
    step->completed_ = false;
    step->cycle_ = 0;
    step->Rewind(std::clamp(time - start, 0.0, step->seconds_));
    step->begun_ = time > start;
  }
}

void Timeline::Apply(double time) {
  if (!begin_) return;
  if (!setter_) setter_ = begin_();
  setter_(time >= seconds_ ? 1 : EaseProvider::Get(ease)(static_cast<float>(time / seconds_)));
}

}  // namespace Engine
