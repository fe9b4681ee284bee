// The state behind a Tween. A plain tween has a setter; a sequence has steps, which are timelines themselves.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/played_time.h"
#include "engine/tween/tween.h"

namespace Engine {

class Timeline {
 public:
  // Takes the eased progress.
  using Setter = std::function<void(float)>;
  // Called at the first step, so that it can read the start value.
  using SetterFactory = std::function<Setter()>;

  Timeline(TweenTarget target, float seconds, SetterFactory begin = {});

  void Append(std::shared_ptr<Timeline> step);
  void Join(std::shared_ptr<Timeline> step);

  // Moves on by the frame's time.
  void Advance();
  void Kill() { killed_ = true; }
  bool IsOver() const { return completed_ || killed_ || IsOrphan(); }
  bool IsNested() const { return nested_; }
  // Set to loop forever: it never completes, and while it plays alone the game may rest.
  bool IsEndless() const { return loops < 0; }
  Handle<SceneObject> Target() const { return target_.object; }

  Ease ease = Ease::Linear;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Action<> onComplete;
  TaskSource<> ended;

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsOrphan() const;
  double TotalSeconds() const;
  void Seek(double time);
  void PlayCycle(double time);
  void Rewind(double time);
  void Apply(double time);

  TweenTarget target_;
  SetterFactory begin_;
  Setter setter_;
  std::vector<Step> steps_;
  double seconds_;  // of one cycle
  double lastAppendedAt_ = 0;
  PlayedTime played_;
  int64_t cycle_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace Engine
