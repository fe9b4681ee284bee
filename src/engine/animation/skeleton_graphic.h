// Shows a figure or an effect and plays one of its animations at a time. The figure's origin is the object's pivot.
//
//   figure->SetData(row.SkRes);          // loops its first animation
//   effect->PlayOnceAndHide("flash");
//   co_await effect->PlayToEnd("1");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/event.h"
#include "engine/core/played_time.h"
#include "engine/scene/component.h"

namespace Engine {

struct Clip;
class SkeletonPuppet;

class SkeletonGraphic : public Component {
 public:
  SkeletonGraphic();
  ~SkeletonGraphic() override;

  // Swaps the figure and loops its first animation. Null or an empty address shows nothing.
  void SetData(Handle<SkeletonData> data);
  void SetData(std::string_view address);
  void SetData(std::nullptr_t) { SetData(Handle<SkeletonData>()); }
  Handle<SkeletonData> Data() const { return data_; }

  // Takes effect at once; the animation goes on. An empty name means no skin.
  void SetSkin(std::string skin);
  const std::string& Skin() const { return skin_; }

  // Time passes only while the object is active. An animation that does not exist is logged and completes in the next
  // frame, so that nothing waits for ever. An empty name means the first animation.
  void Play(std::string_view name, bool loop = false);
  void PlayAt(int index, bool loop = false);
  // Shows the object, and hides it again at the animation's end.
  void PlayOnceAndHide(std::string_view name = {});
  // Ends when the animation does, or when another takes its place.
  Task<> PlayToEnd(std::string_view name = {});
  // Plays the present animation from its beginning. Showing the object again after the end does so too.
  void Restart();

  const std::string& CurrentAnimation() const;
  bool IsPlaying() const { return !finished_; }
  bool IsLooping() const { return loop_; }
  bool HasAnimation(std::string_view name) const;
  int AnimationCount() const;

  void SetColor(Color color);

  // The handlers stay through changes of data, skin and animation.
  Event<> onComplete;  // once for each cycle
  Event<const std::string&> onEvent;

  float speed = 1;
  bool unscaledTime = false;
  MORVATH_COMPONENT(Component, data_, skin_, animation_, loop_, color_, speed, unscaledTime, parts_)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnUpdate() override;

  void Dress();
  void Show();
  void Begin(const Clip* clip, bool loop);
  // These answer false when a handler has started something else, or put an end to this component.
  bool RaiseEventsUpTo(double time);
  bool CompleteCycle();
  bool IsStillOn(int play) const;

  Handle<SkeletonData> data_;
  std::string skin_;
  std::string animation_;
  bool loop_ = true;
  Color color_;
  OptionalHandle<SceneObject> parts_;  // listed so that a copy finds the pictures copied with it, and replaces them

  std::shared_ptr<const Skeleton> skeleton_;
  std::unique_ptr<SkeletonPuppet> puppet_;
  const Clip* clip_ = nullptr;  // in skeleton_
  PlayedTime played_;
  double cycleBegan_ = 0;  // in played time
  double time_ = 0;        // into the cycle
  size_t nextEvent_ = 0;
  int play_ = 0;  // counts the starts
  bool finished_ = true;
  bool hideAtEnd_ = false;
  TaskSource<> ended_;
};

}  // namespace Engine
